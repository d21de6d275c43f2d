// The help PDFs the build writes beside bin/: one per locale, whole PDF files,
// the German text for de_DE and the English one for the other locales. Beside
// them, the start-page picture of the default information page.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray HelpPdf(const char* locale)
{
    const QString app = QCoreApplication::applicationDirPath();
    QFile f(app.left(app.lastIndexOf('/')) + "/help/noctarohelp2_" + locale + ".pdf");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(HelpPdfs, OnePerLocaleGermanOnlyForGermany)
{
    for (const char* locale : {"de_DE", "en_GB", "en_US", "es_ES", "fr_FR", "it_IT"}) {
        const QByteArray pdf = HelpPdf(locale);
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << locale;
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << locale;
    }
    // The English locales share one text; German differs from it.
    EXPECT_EQ(HelpPdf("en_GB").size(), HelpPdf("fr_FR").size());
    EXPECT_NE(HelpPdf("de_DE"), HelpPdf("en_GB"));
}

TEST(StartPicture, DrawnBesideBin)
{
    const QString app = QCoreApplication::applicationDirPath();
    const QImage image(app.left(app.lastIndexOf('/')) + "/images/noctaroback.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(640, 400));
}

} // namespace
