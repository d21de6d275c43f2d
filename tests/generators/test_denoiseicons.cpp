// The denoise area's icons the build draws: one ISO plate per ladder step that
// reads "ISO <n>" in the built-in pixel font, the colour swatches of the
// swatch table, byte for byte the same on every run of the generator.
#include <gtest/gtest.h>

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "denoiseicons.h"

namespace {

// One step of the ISO ladder with the icon file that shows it. BuiltPlate turns the name into a
// path, and ReadPlate's text is compared with the number.
struct Plate {
    int iso;
    // Base name without folder or extension. It cannot always be derived from iso: 800 gives the
    // zero-padded iso000800, but 50 goes with iso000000 and 1000000 with iso1million.
    const char* name;
};

// The ladder's icon names as the denoise area asks for them.
const Plate kPlates[30] = {
    {50, "iso000000"},       {80, "iso000080"},       {100, "iso000100"},     {125, "iso000125"},
    {200, "iso000200"},      {250, "iso000250"},      {400, "iso000400"},     {500, "iso000500"},
    {800, "iso000800"},      {1000, "iso001000"},     {1250, "iso001250"},    {1600, "iso001600"},
    {2000, "iso002000"},     {2500, "iso002500"},     {3200, "iso003200"},    {4000, "iso004000"},
    {5000, "iso005000"},     {6400, "iso006400"},     {8000, "iso008000"},    {10000, "iso010000"},
    {12800, "iso012800"},    {25600, "iso025600"},    {51200, "iso051200"},   {102400, "iso102400"},
    {204800, "iso204800"},   {409600, "iso409600"},   {819200, "iso819200"},  {1000000, "iso1million"},
    {2000000, "iso2million"}, {4000000, "iso4million"}};

// The colour-space buttons' icons.
const char* const kSwatchNames[10] = {"DeNoiseRGB_Auto", "DeNoiseRGB_weiss",  "DeNoiseRGB_rot",  "DeNoiseRGB_orange",
                                      "DeNoiseRGB_gelb", "DeNoiseRGB_grun",   "DeNoiseRGB_cyan", "DeNoiseRGB_blau",
                                      "DeNoiseRGB_violett", "DeNoiseRGB_Eye"};

// Both the font test and ReadPlate walk this list, so a plate that used another character would
// read back as '?'. The space is absent because ReadPlate infers it from the gap.
const char* const kFontCharacters = "0123456789ISO";

QString BuiltPlate(const char* name) { return QString(NOCTARO_GENERATED_THEME_DIR "/64x20/%1.png").arg(name); }

// Only fully opaque, bright pixels count, so the dark plate and half-transparent pixels are both
// taken as blank.
bool IsInk(QRgb p) { return qAlpha(p) == 255 && qGray(p) > 160; }

// Reads the text of a plate back: columns with ink form one glyph each (every
// glyph column carries ink, glyphs are one blank column apart), a wider blank
// run is a space. '?' stands for ink that matches no glyph.
QString ReadPlate(const QImage& image)
{
    // These start values describe an empty range. An image without ink keeps them, finds no ink
    // column below and yields an empty string.
    int top = image.height(), bottom = -1;
    QVector<bool> inkColumn(image.width(), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y))) {
                inkColumn[x] = true;
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    QString text;
    int lastEnd = -1;
    for (int x = 0; x < image.width();) {
        if (!inkColumn[x]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < image.width() && inkColumn[end])
            ++end;
        // lastEnd is one past the previous glyph, so the difference is the number of blank
        // columns. A glyph in columns 10 to 14 sets it to 15: the next glyph at 16 gives 1 and no
        // space, at 18 it gives 3 and a space. The check for -1 keeps the left margin from
        // becoming a leading space.
        if (lastEnd >= 0 && x - lastEnd > 1)
            text += ' ';
        QStringList rows;
        // The rows span the ink height of the whole plate, not of this glyph. The comparison with
        // the font still works because each glyph has ink in its first and last row, which the
        // font test checks.
        for (int y = top; y <= bottom; ++y) {
            QString row;
            for (int c = x; c < end; ++c)
                row += IsInk(image.pixel(c, y)) ? '#' : '.';
            rows << row;
        }
        QChar found('?');
        for (const char* c = kFontCharacters; *c; ++c)
            if (DenoiseIcons::Glyph(QLatin1Char(*c)) == rows)
                found = QLatin1Char(*c);
        text += found;
        lastEnd = end;
        x = end;
    }
    return text;
}

// Gives an empty array when the file cannot be opened. Two unreadable files would therefore
// compare equal, so a caller must check one hash for emptiness first.
QByteArray Sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Returns paths relative to the folder, 64x20 before 16x16 and sorted by name within each, so the
// lists of two runs can be compared directly. The checks are EXPECT because gtest's fatal ASSERT
// cannot be used in a function that returns a value.
QStringList RunGenerator(const QString& folder)
{
    QProcess program;
    program.start(NOCTARO_SYSTEMPRESETS_EXE,
                  {"--icons", NOCTARO_PRESET_TABLE, NOCTARO_SWATCH_TABLE, folder});
    EXPECT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    QStringList files;
    for (const char* sub : {"64x20", "16x16"})
        for (const QString& name : QDir(folder + "/" + sub).entryList(QDir::Files, QDir::Name))
            files << QString(sub) + "/" + name;
    return files;
}

TEST(DenoiseIconFont, GlyphsAreDistinctRectanglesInkedInEveryColumn)
{
    QSet<QStringList> seen;
    for (const char* c = kFontCharacters; *c; ++c) {
        const QStringList rows = DenoiseIcons::Glyph(QLatin1Char(*c));
        ASSERT_EQ(rows.size(), 7) << *c;
        for (const QString& row : rows)
            EXPECT_EQ(row.size(), rows[0].size()) << *c;
        // A blank column inside a glyph would make ReadPlate split it into two pieces that match
        // nothing.
        for (int x = 0; x < rows[0].size(); ++x) {
            bool ink = false;
            for (const QString& row : rows)
                ink = ink || row[x] == '#';
            EXPECT_TRUE(ink) << *c << " column " << x;
        }
        EXPECT_TRUE(rows[0].contains('#') && rows[6].contains('#')) << *c;
        // Two equal glyphs could not be told apart when a plate is read back; the later one in the
        // list would win.
        EXPECT_FALSE(seen.contains(rows)) << *c;
        seen.insert(rows);
    }
    EXPECT_TRUE(DenoiseIcons::Glyph('x').isEmpty());
}

TEST(DenoiseIconNames, FollowTheLadder)
{
    // The flag is true only for the lowest step, which is how 50 gets iso000000 instead of a name
    // with its own number.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(DenoiseIcons::IsoIconName(kPlates[i].iso, i == 0), QString(kPlates[i].name));
    // No name for what the ladder cannot hold.
    EXPECT_EQ(DenoiseIcons::IsoIconName(1500000, false), QString());
    EXPECT_EQ(DenoiseIcons::IsoIconName(0, false), QString());
    EXPECT_EQ(DenoiseIcons::IsoIconName(-800, false), QString());
}

TEST(BuiltDenoiseIcons, EveryPlateReadsItsIsoOnADarkPlate)
{
    QSet<QByteArray> distinct;
    for (const Plate& p : kPlates) {
        SCOPED_TRACE(p.name);
        const QImage image(BuiltPlate(p.name));
        ASSERT_EQ(image.size(), QSize(64, 20));
        EXPECT_EQ(ReadPlate(image), QString::asprintf("ISO %d", p.iso));
        // The text is centred and leaves the plate's edge free.
        int left = 64, right = -1, darkSum = 0, dark = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb px = image.pixel(x, y);
                if (IsInk(px)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                } else if (qAlpha(px) == 255) {
                    darkSum += qGray(px);
                    ++dark;
                }
            }
        EXPECT_GE(left, 2);
        EXPECT_LE(right, 61);
        // The two margins may differ by one pixel, since text of odd width cannot be centred
        // exactly in 64. Ink 43 wide from column 10 to 52 leaves 10 on the left and 11 on the
        // right.
        EXPECT_LE(std::abs(left - (63 - right)), 1);
        // Guards the division in the next check.
        ASSERT_GT(dark, 0);
        EXPECT_LT(darkSum / dark, 64);
        // A common format makes the raw bytes comparable. At four bytes per pixel the rows need no
        // padding, so the array holds pixel values only.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), 30);
}

TEST(BuiltDenoiseIcons, SwatchesArePlainPlatesOfTheirTableColour)
{
    QVector<DenoiseIcons::Swatch> table;
    QString error;
    ASSERT_TRUE(DenoiseIcons::ReadSwatchTable(NOCTARO_SWATCH_TABLE, table, error)) << error.toStdString();
    QSet<QString> names;
    QSet<QRgb> colours;
    for (const DenoiseIcons::Swatch& s : table) {
        SCOPED_TRACE(s.name.toStdString());
        names.insert(s.name);
        colours.insert(s.colour);
        const QImage image(QString(NOCTARO_GENERATED_THEME_DIR "/16x16/%1.png").arg(s.name));
        ASSERT_EQ(image.size(), QSize(16, 16));
        // The one-pixel frame is left out here; its corner is checked separately below.
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x)
                ASSERT_EQ(image.pixel(x, y), s.colour) << x << "," << y;
        // A dark edge keeps the white swatch visible on a light dock.
        EXPECT_LT(qGray(image.pixel(0, 0)), 64);
    }
    QSet<QString> expected;
    for (const char* name : kSwatchNames)
        expected.insert(name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(colours.size(), 10);
    // The colour buttons show their hue.
    auto hue = [&](const char* name) {
        for (const DenoiseIcons::Swatch& s : table)
            if (s.name == QLatin1String(name))
                return QColor(s.colour).hue();
        // Differs from the -1 that QColor gives for a colour without hue, so a missing white
        // swatch cannot pass as achromatic.
        return -2;
    };
    // Red lies where the hue circle wraps from 359 to 0, so both ends are accepted: 5 and 355
    // pass.
    EXPECT_TRUE(hue("DeNoiseRGB_rot") < 10 || hue("DeNoiseRGB_rot") > 350);
    EXPECT_NEAR(hue("DeNoiseRGB_gelb"), 55, 10);
    EXPECT_NEAR(hue("DeNoiseRGB_grun"), 120, 10);
    EXPECT_NEAR(hue("DeNoiseRGB_cyan"), 180, 10);
    EXPECT_NEAR(hue("DeNoiseRGB_blau"), 228, 15);
    EXPECT_EQ(hue("DeNoiseRGB_weiss"), -1);  // achromatic
}

TEST(DenoiseIconGenerator, SameBytesOnEveryRunAndAsTheBuild)
{
    QTemporaryDir first, second;
    const QStringList files = RunGenerator(first.path());
    // The 40 are the 30 ISO plates and 10 swatches.
    EXPECT_EQ(files.size(), 40 + 56);  // with the gradient presets
    EXPECT_EQ(RunGenerator(second.path()), files);
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const QByteArray hash = Sha256(first.filePath(f));
        ASSERT_FALSE(hash.isEmpty());
        EXPECT_EQ(Sha256(second.filePath(f)), hash);
        // Also ties the fresh run to the icons the build made, which the tests above read.
        EXPECT_EQ(Sha256(NOCTARO_GENERATED_THEME_DIR "/" + f), hash);
    }
}

TEST(DenoiseIconGenerator, RemovesStalePlatesAndWritesNothingForAnUnfitTable)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("64x20"));
    for (const char* stale : {"64x20/iso000123.png", "64x20/readme.txt"}) {
        QFile file(dir.filePath(stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QVector<DenoiseIcons::Swatch> swatches{{"DeNoiseRGB_rot", qRgb(224, 36, 36)}};
    QStringList written;
    QString error;
    ASSERT_TRUE(DenoiseIcons::WriteDenoiseIcons({50, 800}, swatches, dir.path(), written, error))
        << error.toStdString();
    // Two plates and one swatch.
    EXPECT_EQ(written.size(), 3);
    // The stale plate is gone, while the text file in the same folder stays.
    EXPECT_EQ(QDir(dir.filePath("64x20")).entryList(QDir::Files, QDir::Name),
              QStringList({"iso000000.png", "iso000800.png", "readme.txt"}));

    // An ISO too wide for the plate or without a name: nothing is written.
    for (int iso : {99999999, 1500000}) {
        QTemporaryDir empty;
        // The valid 50 comes first, so an empty folder afterwards shows that the whole list is
        // checked before anything is written.
        EXPECT_FALSE(DenoiseIcons::WriteDenoiseIcons({50, iso}, swatches, empty.path(), written, error));
        EXPECT_TRUE(error.contains(QString::number(iso))) << error.toStdString();
        EXPECT_TRUE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST(SwatchTableText, FaultsNameTheirLine)
{
    const struct {
        const char* text;
        // A fragment the error must contain, not the full text.
        const char* message;
    } cases[] = {
        {"DeNoiseRGB_rot\t#e0242\n", "line 1: 'DeNoiseRGB_rot\t#e0242' is not"},
        {"# comment\nDeNoiseRGB_rot\tred\n", "line 2:"},
        {"../../escape\t#ffffff\n", "line 1:"},
        {"DeNoiseRGB_rot\t#e02424\nDeNoiseRGB_rot\t#e02424\n", "line 2: DeNoiseRGB_rot twice"},
        {"# only a comment\n", "names no swatch"},
    };
    for (const auto& c : cases) {
        QVector<DenoiseIcons::Swatch> swatches;
        QString error;
        EXPECT_FALSE(DenoiseIcons::ParseSwatchTable(c.text, swatches, error)) << c.text;
        EXPECT_TRUE(error.contains(c.message)) << c.text << " -> " << error.toStdString();
    }
    QVector<DenoiseIcons::Swatch> swatches;
    QString error;
    // Covers what the parser accepts: comment and blank lines are skipped, spaces separate as well
    // as a tab, and hex digits may mix upper and lower case.
    ASSERT_TRUE(DenoiseIcons::ParseSwatchTable("# c\n\nDeNoiseRGB_gelb  #F5d800\n", swatches, error));
    ASSERT_EQ(swatches.size(), 1);
    EXPECT_EQ(swatches[0].name, QString("DeNoiseRGB_gelb"));
    EXPECT_EQ(swatches[0].colour, qRgb(0xf5, 0xd8, 0x00));
}

} // namespace
