// The start-up web texts' rules: addresses, clock, text handling, the version
// file and the pages built from it.
#include "mainwindow/shell/webtexts.h"

#include "app/options.h"
#include "engine/MP_math.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QSettings>
#include <QSysInfo>
#include <QUrl>

namespace WebTexts {
namespace {
// The publisher's addresses, kept here and nowhere else.
const char* const kPublisherServer = "http://www.velmora.invalid";
const char* const kPublisherSite = "https://www.velmora.invalid/";

// The static is built on the first call and handed out by reference, so SetServerAddress writes
// the same string that ServerAddress reads. An empty string stands for no override.
QString& ServerOverride()
{
    static QString address;
    return address;
}

std::function<double()>& ClockOverride()
{
    static std::function<double()> clock;
    return clock;
}
} // namespace

QString ServerAddress()
{
    const QString& address = ServerOverride();
    return address.isEmpty() ? QString::fromLatin1(kPublisherServer) : address;
}

void SetServerAddress(const QString& address)
{
    // kTextFolder begins with "/", so a trailing slash kept here would be doubled in the joined
    // address. One slash is dropped at most: "host/" becomes "host", "host//" becomes "host/".
    ServerOverride() = address.endsWith(QLatin1Char('/')) ? address.chopped(1) : address;
}

QString PublisherSite() { return QString::fromLatin1(kPublisherSite); }

double Now()
{
    const std::function<double()>& clock = ClockOverride();
    // An empty std::function tests false, and calling one would throw, so the test has to come
    // first.
    return clock ? clock() : MP_UI_GetActualTime();
}

void SetClock(std::function<double()> clock) { ClockOverride() = std::move(clock); }

// constructionEnd must come from Now() under the same clock; a value taken before SetClock changed
// the clock cannot be compared with one taken after.
bool TooLate(double constructionEnd) { return Now() - constructionEnd > kTimeLimitMs; }

QString WelcomePath(const QString& locale) { return "welcome_noctaro_" + locale + ".html"; }
QString VersionPath() { return QStringLiteral("versions.ini"); }
QString SystemLabel(const QString& kernelType, int wordSize)
{
    static const struct {
        const char* kernel;
        const char* label;
    } names[] = {{"linux", "Linux"}, {"darwin", "MacOS"}, {"winnt", "Windows"}, {"freebsd", "FreeBSD"}};
    // A kernel type that is not in the table keeps its own name: "qnx" with 64 gives "qnx 64-Bit".
    // The comparison is case-sensitive.
    QString label = kernelType;
    for (const auto& n : names)
        if (kernelType == QLatin1String(n.kernel))
            label = QString::fromLatin1(n.label);
    return label + " " + QString::number(wordSize) + "-Bit";
}

QString StatPath()
{
    return "stat/" + ProgramTexts::Name() + " " + ProgramTexts::Edition() + "_" +
           SystemLabel(QSysInfo::kernelType(), QSysInfo::WordSize) + ".txt";
}

QString TextOf(const QByteArray& bytes)
{
    // The cut is made on the raw bytes, before decoding, so nothing behind the zero reaches the
    // text. A zero at index 0 gives an empty text.
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString Md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString ForLog(const QString& text)
{
    QString out = text;
    // Each character is replaced in place, so the length stays the same. U+0085 becomes "?", while
    // U+00A0 lies just past the range and stays.
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\n' && u != '\r' && u != '\t') || u == 0x7F || (u >= 0x80 && u < 0xA0))
            c = QLatin1Char('?');
    }
    return out;
}

bool WriteVersionFile(const QString& path, const QString& text)
{
    // A serialised variant would make the settings reader build arbitrary objects
    // from the server's bytes; such a file is not taken.
    if (text.contains(QLatin1String("@Variant("), Qt::CaseInsensitive))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves the
    // former file as it was. A failed write also makes commit return false, which is why the
    // result of write is not looked at.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write((text + "\n").toUtf8());
    return file.commit();
}

QString KeyPrefix() { return ProgramTexts::Name() + " " + ProgramTexts::Edition(); }

// The casts come before the products, so these are computed in 64 bits. 1.21.2653 gives 100000000
// + 2100000 + 2653 = 102102653, the value of kOwnVersion. Numbers sort like versions only while
// minor stays below 1000 and build below 100000.
qint64 SPublished::Number() const { return qint64(major) * 100000000 + qint64(minor) * 100000 + qint64(build); }

SPublished ReadVersionFile(const QString& path, const QString& prefix, const QString& locale)
{
    SPublished v;
    const QSettings ini(path, QSettings::IniFormat);
    // A missing key or a text that is no number reads as 0, so a missing file yields version
    // 0.0.0.
    v.major = ini.value(prefix + "_major").toInt();
    v.minor = ini.value(prefix + "_minor").toInt();
    v.build = ini.value(prefix + "_build").toInt();
    // QUrl lower-cases the scheme, so "HTTPS" passes the comparison as well. A missing key gives
    // an empty URL, which is not valid.
    const QUrl url(ini.value(prefix + "_mac_url").toString(), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        v.url = url.toString();
    // Any other locale, such as "it_IT", gets the English news.
    const QString suffix = locale == QLatin1String("de_DE")   ? "_de_DE"
                           : locale == QLatin1String("fr_FR") ? "_fr_FR"
                                                              : "_en_GB";
    v.news = ini.value(prefix + suffix).toString();
    return v;
}

QString UpdateMessage(const QString& prefix, const SPublished& published)
{
    // Escaping also turns double quotes into entities, so a quote in the address does not end the
    // href attribute below.
    const QString address = published.url.toHtmlEscaped();
    QString text = "<center><p><font size=\"4\" color=\"#001f00\">";
    text += "<b>" + QCoreApplication::translate("HDRMainWindow", "Eine neue Version ist verfügbar") + "</b><br/>";
    text += prefix.toHtmlEscaped() +
            QString::asprintf(" V%d.%02d.%05d", published.major, published.minor, published.build) +
            "<br/><br/>";
    text += QCoreApplication::translate("HDRMainWindow", "Zum Download bitte den Link anklicken") + "</font><br/>";
    text += "<font size=\"4\" color=\"#1f0000\"><a href=\"" + address + "\">" + address + "</a></font><br/>";
    text += "</p></center>";
    return text;
}

QString DefaultInfoPage(int backgroundColour)
{
    // The mask drops everything above 24 bits and the padding restores leading zeros: 0x0102 gives
    // "000102".
    QString page = "<html><body bgcolor=\"#" +
                   QString::number(backgroundColour & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')) + "\">" +
                   "<center> <p><img src=\"images\\noctaroback.png\" ></p></center>";
    page.replace("<img src=\"images\\", "<img src=\"../images/", Qt::CaseInsensitive);
    return page;
}

} // namespace WebTexts
