// Writes the help PDFs: noctarohelp2_<locale>.pdf for each locale, from the short
// help text in German (de_DE) or English (every other locale), laid out by Qt's
// text document and written by its PDF writer.
// Usage: noctaro_helppdfs <german.html> <english.html> <output folder> <locale>...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

bool WritePdf(const QString& html, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(96);
    writer.setTitle("Noctaro");
    writer.setCreator("Noctaro");
    QTextDocument document;
    document.setHtml(html);
    document.setPageSize(QSizeF(writer.width(), writer.height()));
    document.print(&writer);
    return QFileInfo(path).size() > 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: noctaro_helppdfs <german.html> <english.html> <folder> <locale>...\n");
        return 2;
    }
    QString texts[2];
    for (int i = 0; i < 2; ++i) {
        QFile f(args[1 + i]);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1 + i]));
            return 1;
        }
        texts[i] = QString::fromUtf8(f.readAll());
    }
    if (!QDir().mkpath(args[3]))
        return 1;
    for (int i = 4; i < args.size(); ++i) {
        const QString& locale = args[i];
        const QString path = args[3] + "/noctarohelp2_" + locale + ".pdf";
        if (!WritePdf(locale == QLatin1String("de_DE") ? texts[0] : texts[1], path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
