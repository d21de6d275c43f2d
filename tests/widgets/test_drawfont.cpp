// The typeface of text drawn into pictures: registered from the compiled-in file,
// resolved to that file whatever else is installed (also when "Arial" names
// another family on the machine), with the same advances as the file itself.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>

#include "pipeline/drawfont.h"

namespace {

TEST(DrawFont, TheShippedTypefaceIsRegisteredAndResolved)
{
    ASSERT_TRUE(DrawFont::IsRegistered());
    EXPECT_EQ(DrawFont::Family(), QStringLiteral("DejaVu Sans"));
    const QFont font = DrawFont::Font(28);
    EXPECT_EQ(font.pointSizeF(), 28.0);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), DrawFont::Family());
    EXPECT_EQ(info.style(), QFont::StyleNormal);
    EXPECT_EQ(info.weight(), int(QFont::Normal));
}

TEST(DrawFont, ArialAndNoNameGiveTheShippedTypefaceOtherNamesStay)
{
    struct Case {
        const char* family;
        bool shipped;
    };
    for (const Case& c : {Case{"Arial", true}, Case{"arial", true}, Case{"", true}, Case{"Serif", false}}) {
        SCOPED_TRACE(c.family);
        const QFont font = DrawFont::ForFamily(QString::fromLatin1(c.family), 12.5);
        EXPECT_EQ(font.pointSizeF(), 12.5);
        if (c.shipped)
            EXPECT_EQ(font, DrawFont::Font(12.5));
        else
            EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
    }
}

// The text of the cancel notice laid out with the resolved font advances exactly as
// with the compiled-in file read directly: no other installed face stands in.
TEST(DrawFont, LayoutMatchesTheCompiledInFile)
{
    ASSERT_TRUE(DrawFont::IsRegistered());
    QFile file(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    for (int pixels : {12, 28, 40}) {
        SCOPED_TRACE(pixels);
        QRawFont raw(data, pixels, QFont::PreferNoHinting);
        ASSERT_TRUE(raw.isValid());
        const QString text = QStringLiteral("Berechnung abgebrochen ÄÖÜäöüß");
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        ASSERT_EQ(glyphs.size(), text.size());
        EXPECT_FALSE(glyphs.contains(0u)) << "every character has its own glyph";
        qreal expected = 0;
        for (const QPointF& a : raw.advancesForGlyphIndexes(glyphs))
            expected += a.x();
        QFont font = DrawFont::Font();
        font.setPixelSize(pixels);
        QImage image(8, 8, QImage::Format_RGB32);
        EXPECT_NEAR(QFontMetricsF(font, &image).horizontalAdvance(text), expected, 0.05);
    }
}

} // namespace
