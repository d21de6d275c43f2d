// The About window: the version line with the legal notice and links, the
// credits and the licences of the shipped libraries, each in a framed text
// area, and an OK button. All texts but the version number are translations.
#pragma once

#include "widgets/hdrdialogs.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "V1.21.02653";

    // `homepageURL` replaces the placeholder "CODE_HOMEPAGEURL" in the texts.
    explicit HDRAboutWindow(QWidget* parent = nullptr, const QString& homepageURL = QString());

    // The first area's text: edition, version kind, version and the About text.
    static QString VersionText(const QString& homepageURL);
    void CloseControlled() { reject(); }

    QPushButton* m_pOKButton = nullptr;
    QTextBrowser* m_pVersionBrowser = nullptr;
    QTextBrowser* m_pCreditsBrowser = nullptr;
    QTextBrowser* m_pLicenseBrowser = nullptr;

public slots:
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
