// The information dock: an HTML page with the context help of what the user
// works with, or the welcome text. As the welcome panel (title-screen mode) it
// centres its text without scroll bars; as the information dock proper it keeps
// size limits that depend on where it is docked once a document is loaded.
#pragma once

#include "widgets/hdrdockwidget.h"

#include <QString>

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QSize sizeHint() const override { return QSize(1, 1); }
    void GetInfoText(QString& text) override;

    void UpdateText(const QString& text);
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    // On: the size limits of showing apply at once; off: any size.
    void EnableFixedSize(bool fixed);

    QString Text() const { return m_strText; }
    QString Html() const;
    bool IsTitleScreen() const { return m_bTitleScreen; }
    bool IsFixedSize() const { return m_bFixedSize; }

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strText;
    // A text a dialog puts aside while it shows its own help, restored when it closes.
    QString m_strSavedText;
    bool m_bFixedSize = false;
    bool m_bTitleScreen = false;

signals:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ApplySizeLimits();
    void CentreAndHideScrollBars();
};
