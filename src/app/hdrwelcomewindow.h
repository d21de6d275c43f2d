// The welcome window: an HTML start page with a show-always check box, whose
// state is kept as "ShowAlways" in welcome.ini of the folder given at
// construction, and a close button. Links open in the desktop browser.
#pragma once

#include "widgets/hdrdialogs.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& text, const QString& settingsFolder, bool showCheckBox, QWidget* parent);
    ~HDRWelcomeWindow() override;

    void SetIniPath(const QString& folder) { m_strIniFolder = folder; }
    QString IniFile() const { return m_strIniFolder + "welcome.ini"; }
    // Appends to the page and shows the whole page again.
    void AppendText(const QString& text);
    void ShowAlwaysFromSettings();
    void ShowAlwaysToSettings();
    // Ticks the show-always box and stores it.
    void Reset();

    const QString& Text() const { return m_strText; }
    QCheckBox* ShowAlwaysCheckBox() const { return m_pShowAlwaysCheckBox; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bShowCheckBox = true;
    QString m_strText;
    QString m_strIniFolder;
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
};
