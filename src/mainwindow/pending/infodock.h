// The information dock: an HTML page (the start page or a dock's info text),
// the title-screen flag and an optional fixed size.
#pragma once

#include <QDockWidget>
#include <QString>

class QTextBrowser;

class HDRInfoDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void EnableFixedSize(bool fixed);
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    void UpdateText(const QString& text);
    QString Text() const { return m_strText; }
    QString Html() const;
    bool IsTitleScreen() const { return m_bTitleScreen; }
    bool IsFixedSize() const { return m_bFixedSize; }

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QTextBrowser* m_pBrowser = nullptr;
    QString m_strText;
    bool m_bTitleScreen = false;
    bool m_bFixedSize = false;
};
