// The rules of the start-up web texts, apart from the window that acts on them:
// where the publisher's server and web site are, the clock of the 2000-ms rule
// (both replaceable, so tests can serve the texts from a loopback server and
// decide what is late), how downloaded bytes become a text, how the stored
// version file is read, and the pages built from it and from the theme.
//
// Everything downloaded is treated as untrusted: texts are capped in size by the
// downloader, the address of an update is taken only as an http(s) URL and is
// escaped before it enters a page, and texts are cleaned of control characters
// before they reach the log.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace WebTexts {

// The publisher's web-text server without a trailing "/" (a placeholder under the
// reserved .invalid domain unless replaced) and the folder of the texts on it.
QString ServerAddress();
// Replaces the server address; an empty address restores the publisher's.
void SetServerAddress(const QString& address);
inline constexpr const char* kTextFolder = "/lumetra/int/";
// The publisher's web site, opened by the maker-logo button.
QString PublisherSite();

// Milliseconds on the engine's clock unless replaced; an empty function restores it.
double Now();
void SetClock(std::function<double()> clock);
// A text is in time up to and including 2000 ms after the construction end.
inline constexpr double kTimeLimitMs = 2000.0;
bool TooLate(double constructionEnd);

// The program's own version 1.21.2653 in the published encoding.
inline constexpr qint64 kOwnVersion = 102102653;

// Paths on the server below the text folder (blanks are encoded when the URL is formed).
QString WelcomePath(const QString& locale);
QString VersionPath();
QString StatPath();
// The running system as the usage text's name gives it: "Linux 64-Bit" for the
// kernel type "linux" (QSysInfo::kernelType) and a word size of 64.
QString SystemLabel(const QString& kernelType, int wordSize);

// The bytes up to the first zero byte, or all of them, read as UTF-8.
QString TextOf(const QByteArray& bytes);
// The lower-case hexadecimal MD5 digest of the text's UTF-8 form.
QString Md5Hex(const QString& text);
// A text fit for the log: control characters other than line ends and tabs become "?".
QString ForLog(const QString& text);
// Writes the text and a line end as the whole new content of the file; false when it cannot.
bool WriteVersionFile(const QString& path, const QString& text);

// The key prefix of the version file: display name, one blank, edition name.
QString KeyPrefix();

// What the stored version file says for this program and interface locale.
struct SPublished {
    int major = 0;
    int minor = 0;
    int build = 0;
    QString url;  // the download address; empty unless it is an http(s) URL
    QString news; // the news of the locale; empty when there is none
    // major × 100000000 + minor × 100000 + build, in 64 bits (major 22 and above
    // do not fit 32).
    qint64 Number() const;
};
SPublished ReadVersionFile(const QString& path, const QString& prefix, const QString& locale);
// The HTML update notice for a published version, texts translated in the context HDRMainWindow.
QString UpdateMessage(const QString& prefix, const SPublished& published);

// The default information page on the theme background colour 0xRRGGBB, always
// written with six hexadecimal digits, showing images/noctaroback.png.
QString DefaultInfoPage(int backgroundColour);

} // namespace WebTexts
