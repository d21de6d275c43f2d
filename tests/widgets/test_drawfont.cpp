// The typeface of text drawn into pictures: registered from the compiled-in file,
// resolved to that file whatever else is installed (also when "Arial" names
// another family on the machine), with the same advances as the file itself.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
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

// The face the database resolves the drawing font to is the compiled-in file itself:
// the same font header (version, dates, checksum) and, for the cancel notice's text,
// the same glyphs with the same advances. Liberation Sans or Lato standing in fails.
TEST(DrawFont, TheResolvedFaceIsTheCompiledInFile)
{
    ASSERT_TRUE(DrawFont::IsRegistered());
    QFile file(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const QString text = QStringLiteral("Berechnung abgebrochen ÄÖÜäöüß");
    for (int pixels : {12, 28, 40}) {
        SCOPED_TRACE(pixels);
        const QRawFont shipped(data, pixels, QFont::PreferNoHinting);
        ASSERT_TRUE(shipped.isValid());
        QFont font = DrawFont::Font();
        font.setPixelSize(pixels);
        const QRawFont resolved = QRawFont::fromFont(font);
        ASSERT_TRUE(resolved.isValid());
        EXPECT_EQ(resolved.familyName(), shipped.familyName());
        EXPECT_EQ(resolved.fontTable("head"), shipped.fontTable("head"));
        const QList<quint32> glyphs = shipped.glyphIndexesForString(text);
        ASSERT_EQ(glyphs.size(), text.size());
        EXPECT_FALSE(glyphs.contains(0u)) << "every character has its own glyph";
        EXPECT_EQ(resolved.glyphIndexesForString(text), glyphs);
        EXPECT_EQ(resolved.advancesForGlyphIndexes(glyphs), shipped.advancesForGlyphIndexes(glyphs));
    }
}

} // namespace
