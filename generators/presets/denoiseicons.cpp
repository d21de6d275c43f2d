// ISO plates and colour swatches of the denoise area (see denoiseicons.h).
#include "denoiseicons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace DenoiseIcons {

namespace {

// Glyph rows are stored as exactly this many strings, and IsoPlate centres the text with it: (20 -
// 7) / 2 puts the ink on plate rows 6 to 12.
constexpr int kGlyphHeight = 7;
// Space between two glyphs.
constexpr int kGap = 1;

const QRgb kPlate = qRgb(38, 38, 38);
const QRgb kPlateEdge = qRgb(92, 92, 92);
const QRgb kInk = qRgb(240, 240, 240);
const QRgb kSwatchEdge = qRgb(48, 48, 48);

// One character and its rows from top to bottom. The width is not stored: it is the length of the
// row strings, so all rows of a glyph must be equally long.
struct GlyphRows {
    char c;
    const char* rows[kGlyphHeight];
};

// Every column of a glyph carries ink, so glyphs stay apart by their gaps;
// "1" and "I" are narrow so that "ISO 4000000" fits the plate.
const GlyphRows kFont[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'2', {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"}},
    {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {' ', {"..", "..", "..", "..", "..", "..", ".."}},
};

// Returns false in every case, so a caller can set the message and leave in one return statement.
bool Fail(QString& error, const QString& message)
{
    error = message;
    return false;
}

// Adds glyph width plus gap for each character, then drops the gap after the last one. "ISO 100"
// has widths 3, 5, 5, 2, 3, 5 and 5, which is 28, plus six gaps gives 34. A character without a
// glyph adds just its gap, because value(0) of an empty list is an empty string.
int TextWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += Glyph(c).value(0).size() + kGap;
    return width > 0 ? width - kGap : 0;
}

// The plate with a one-pixel edge and cut corners, so it reads as a badge on
// light and dark dock styles alike.
QImage EmptyPlate()
{
    QImage image(kPlateWidth, kPlateHeight, QImage::Format_ARGB32);
    image.fill(kPlate);
    for (int x = 0; x < kPlateWidth; ++x) {
        image.setPixel(x, 0, kPlateEdge);
        image.setPixel(x, kPlateHeight - 1, kPlateEdge);
    }
    for (int y = 0; y < kPlateHeight; ++y) {
        image.setPixel(0, y, kPlateEdge);
        image.setPixel(kPlateWidth - 1, y, kPlateEdge);
    }
    // This must follow the edge loops, which also paint the corner pixels. The image has an alpha
    // channel, so alpha 0 makes them see-through.
    for (const QPoint corner : {QPoint(0, 0), QPoint(kPlateWidth - 1, 0), QPoint(0, kPlateHeight - 1),
                                QPoint(kPlateWidth - 1, kPlateHeight - 1)})
        image.setPixel(corner, qRgba(0, 0, 0, 0));
    return image;
}

bool SavePng(const QImage& image, const QString& path, QString& error)
{
    if (!image.save(path, "PNG"))
        return Fail(error, QString("cannot write %1").arg(path));
    return true;
}

// Removes the PNG files of a folder that are not in `keep`.
void RemoveOtherPngs(const QString& folder, const QSet<QString>& keep)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.png"}, QDir::Files))
        if (!keep.contains(name))
            QFile::remove(dir.filePath(name));
}

} // namespace

// Stops at the first bad line; `swatches` then still holds the entries read before it, so it is
// complete only when the result is true.
bool ParseSwatchTable(const QString& text, QVector<Swatch>& swatches, QString& error)
{
    // Names become file names: letters, digits and '_' only.
    static const QRegularExpression line("^([A-Za-z0-9_]+)\\s+#([0-9a-fA-F]{6})$");
    swatches.clear();
    QSet<QString> names;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return of a Windows line ending, which the pattern
        // would otherwise reject.
        const QString l = lines[i].trimmed();
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch())
            return Fail(error, QString("line %1: '%2' is not <icon name> <#rrggbb>").arg(i + 1).arg(l));
        // Two swatches of one name would be written to the same file, the later replacing the
        // earlier. The comparison is case-sensitive.
        if (names.contains(m.captured(1)))
            return Fail(error, QString("line %1: %2 twice").arg(i + 1).arg(m.captured(1)));
        names.insert(m.captured(1));
        // The six digits carry no alpha, so full opacity is added: "#ff8000" becomes 0xffff8000.
        swatches.append(Swatch{m.captured(1), 0xff000000u | m.captured(2).toUInt(nullptr, 16)});
    }
    if (swatches.isEmpty())
        return Fail(error, "the swatch table names no swatch");
    return true;
}

bool ReadSwatchTable(const QString& path, QVector<Swatch>& swatches, QString& error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Fail(error, QString("cannot read the swatch table %1").arg(path));
    // The shift binds tighter than the comparison, so the limit is 65536 bytes, and a file of
    // exactly that size is still read.
    if (file.size() > 1 << 16)
        return Fail(error, QString("%1 is too large for a swatch table").arg(path));
    if (!ParseSwatchTable(QString::fromUtf8(file.readAll()), swatches, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// The order of the tests matters: the first step gets its fixed name whatever its ISO is, but a
// value of zero or less stays nameless even there. Otherwise 800 gives "iso000800", 2000000 gives
// "iso2million", and 1500000 gives an empty name because it is not a whole number of millions.
QString IsoIconName(int iso, bool firstStep)
{
    constexpr int kMillion = 1000000;
    if (iso <= 0)
        return QString();
    if (firstStep)
        return QStringLiteral("iso000000");
    if (iso < kMillion)
        return QString::asprintf("iso%06d", iso);
    if (iso % kMillion == 0)
        return QString::asprintf("iso%dmillion", iso / kMillion);
    return QString();
}

QStringList Glyph(QChar c)
{
    for (const GlyphRows& g : kFont)
        if (QChar(QLatin1Char(g.c)) == c) {
            QStringList rows;
            for (const char* row : g.rows)
                rows << QString::fromLatin1(row);
            return rows;
        }
    return QStringList();
}

QImage IsoPlate(int iso)
{
    const QString text = QString::asprintf("ISO %d", iso);
    const int width = TextWidth(text);
    // Keeps at least two pixels free on each side, edge included. "ISO 4000000" is 60 wide and
    // just passes; "ISO 10000000" is 64 wide and gives the null image.
    if (width > kPlateWidth - 4)
        return QImage();
    QImage image = EmptyPlate();
    // For "ISO 100" this is (64 - 34) / 2 = 15. With an odd width the spare pixel falls on the
    // right.
    int x = (kPlateWidth - width) / 2;
    const int top = (kPlateHeight - kGlyphHeight) / 2;
    for (const QChar c : text) {
        const QStringList rows = Glyph(c);
        for (int y = 0; y < rows.size(); ++y)
            for (int dx = 0; dx < rows[y].size(); ++dx)
                if (rows[y][dx] == QLatin1Char('#'))
                    image.setPixel(x + dx, top + y, kInk);
        // Must advance exactly as TextWidth counts, or the text would no longer be centred or
        // could run past the checked width.
        x += rows.value(0).size() + kGap;
    }
    return image;
}

QImage SwatchPlate(QRgb colour)
{
    QImage image(kSwatchSize, kSwatchSize, QImage::Format_ARGB32);
    image.fill(kSwatchEdge);
    // Starting at 1 and stopping one short leaves the outermost pixels in the edge colour, so 14 x
    // 14 pixels show the swatch itself.
    for (int y = 1; y < kSwatchSize - 1; ++y)
        for (int x = 1; x < kSwatchSize - 1; ++x)
            image.setPixel(x, y, colour);
    return image;
}

bool WriteDenoiseIcons(const QVector<int>& isos, const QVector<Swatch>& swatches, const QString& folder,
                       QStringList& written, QString& error)
{
    // Paths are added one by one as files are saved. After a failed save the list names the files
    // already written, and after a failure while drawing it is empty.
    written.clear();
    // Everything is drawn before anything is written.
    QVector<QPair<QString, QImage>> plates;
    // An ISO can fail on either count: 1500000 has no name, while 10000000 has the name
    // "iso10million" but is too wide for the plate.
    for (int i = 0; i < isos.size(); ++i) {
        const QString name = IsoIconName(isos[i], i == 0);
        const QImage plate = IsoPlate(isos[i]);
        if (name.isEmpty() || plate.isNull())
            return Fail(error, QString("ISO %1 has no icon name or does not fit the plate").arg(isos[i]));
        plates.append({name, plate});
    }
    const QString plateFolder = folder + "/" + kPlateFolder;
    const QString swatchFolder = folder + "/" + kSwatchFolder;
    if (!QDir().mkpath(plateFolder) || !QDir().mkpath(swatchFolder))
        return Fail(error, QString("cannot create the icon folders in %1").arg(folder));

    // The names saved in this run, with their extension, since RemoveOtherPngs compares them with
    // plain file names.
    QSet<QString> platesKept, swatchesKept;
    for (const auto& [name, plate] : plates) {
        const QString path = plateFolder + "/" + name + ".png";
        if (!SavePng(plate, path, error))
            return false;
        platesKept.insert(name + ".png");
        written << path;
    }
    for (const Swatch& s : swatches) {
        const QString path = swatchFolder + "/" + s.name + ".png";
        if (!SavePng(SwatchPlate(s.colour), path, error))
            return false;
        swatchesKept.insert(s.name + ".png");
        written << path;
    }
    // Clearing out comes last, so a run that fails on a save returns before any leftover icon is
    // deleted.
    RemoveOtherPngs(plateFolder, platesKept);
    RemoveOtherPngs(swatchFolder, swatchesKept);
    return true;
}

} // namespace DenoiseIcons
