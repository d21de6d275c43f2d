// The shipped catalogue's entries of the picture overlays, embossed structures,
// dust, double exposure, fog, Sin City looks, tone and light textures, light
// overlays and brush strokes: the texture slider's slot range with hastexture set
// (the texture library loads only slots so marked), the other sliders' ranges and
// defaults, and the number of elements of each kind.
#include <gtest/gtest.h>

#include <QFile>
#include <QVector>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "pipeline/operatorcatalogue.h"

namespace {

// Reads the shipped operator catalogue straight from its XML and compares selected kernels with a
// table of expected sliders and element counts. ReadEntries groups the elements by the kernel of
// the operator they follow, and the first test walks the table and looks each kernel up in that
// map. Kernels outside the table are not checked. The second test reads the same file through
// CatalogueDocument instead, to see how that reader treats one attribute.
struct Slider {
    std::string name;
    // True only when hastexture is exactly "1"; a missing attribute reads as false.
    bool texture;
    // The default is kept as the catalogue writes it and not scaled to the range: Intensität can
    // pair 0 to 100 with 0.25.
    double min, max, def;
};
// Sliders keep their document order because they are compared by index. The other element kinds
// are only counted.
struct Entry {
    std::vector<Slider> sliders;
    int positions = 0, colours = 0, combos = 0, geometries = 0, splines = 0, lines = 0;
};

// Builds the map in one pass over the start tags. Two operators with the same kernel share one
// entry, so their sliders and counts add up and no longer match a row that describes one operator.
std::map<std::string, Entry> ReadEntries()
{
    std::map<std::string, Entry> entries;
    QFile file(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/operators/PPOperators.xml"));
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // map.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Points into the map, which is fine across later insertions because std::map does not move
    // its elements. It stays null until the first operator, and elements before that are skipped.
    Entry* current = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString tag = xml.name().toString();
        const auto attr = [&](const char* a) { return xml.attributes().value(QLatin1String(a)).toString(); };
        // An operator start switches the target, and the elements after it belong to that operator
        // until the next one starts.
        if (tag == QLatin1String("operator"))
            current = &entries[attr("kernel").toStdString()];
        else if (current == nullptr)
            continue;
        else if (tag == QLatin1String("slider"))
            current->sliders.push_back({attr("name").toStdString(), attr("hastexture") == QLatin1String("1"),
                                        attr("min").toDouble(), attr("max").toDouble(), attr("default").toDouble()});
        else if (tag == QLatin1String("position"))
            ++current->positions;
        else if (tag == QLatin1String("color"))
            ++current->colours;
        else if (tag == QLatin1String("spline"))
            ++current->splines;
        else if (tag == QLatin1String("line"))
            ++current->lines;
        else if (tag == QLatin1String("combo"))
            ++current->combos;
        else if (tag == QLatin1String("geometry"))
            ++current->geometries;
    }
    // atEnd also turns true on a parse error, so without this check a broken catalogue would look
    // like one that merely ends early.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// One row of the table, filled by position: kernel, sliders, positions, colours, splines, lines.
// The row ending in 0, 1, 0, 1 asks for one colour and one line but no position or spline.
struct Expected {
    const char* kernel;
    std::vector<Slider> sliders; // the first is the texture slider
    int positions, colours;
    // Rows that leave these out expect none of either kind.
    int splines = 0, lines = 0;
};

} // namespace

TEST(TextureOperatorEntries, RangesDefaultsAndElementsAreTheOperatorsOwn)
{
    // The only helper that sets the texture flag. typ(480, 497) expects a slider named Typ from
    // 480 to 497 with default 0.
    const auto typ = [](double lo, double hi) { return Slider{"Typ", true, lo, hi, 0.0}; };
    // Covers the plain 0 to 100 sliders. Those with another range, such as Intensität from 1 to
    // 100, are written out in their rows.
    const auto pct = [](const char* name, double def) { return Slider{name, false, 0, 100, def}; };
    const auto fine = [](double def) { return Slider{"Feinheit", false, 1, 100, def}; };
    const auto hue = [] { return Slider{"Farbton", false, -180, 180, 0.5}; };
    const auto sat = [] { return Slider{"Sättigung", false, -100, 100, 0.5}; };
    // An empty slider list is a real expectation: the two Sin City kernels must have no slider at
    // all, so no texture slider either.
    const std::vector<Expected> expected = {
        {"MP_calcPixelHWMotiv", {typ(480, 497), pct("Intensität", 0.25)}, 0, 0},
        {"MP_calcPixelMotiv", {typ(420, 429), pct("Intensität", 0.25)}, 0, 0},
        {"MP_calcPixelFlags", {typ(360, 391), pct("Intensität", 0.25)}, 0, 0},
        {"MP_calcPixelStructureFilmframe", {typ(300, 329), pct("Intensität", 0.70)}, 0, 0},
        {"MP_calcPixelStructurePuzzle",
         {typ(33, 39), Slider{"Feinheit", false, 100, 400, 0.0}, pct("Prägung", 0.5)}, 1, 0},
        {"MP_calcPixelStructureWave", {typ(400, 403), pct("Prägung", 0.5), pct("Unschärfe", 0.5)}, 1, 0},
        {"MP_calcPixelStructureMetal",
         {typ(25, 31), fine(0.10), pct("Prägung", 0.5), pct("Unschärfe", 0.25)}, 1, 0},
        {"MP_calcPixelStructurePaper", {typ(18, 24), fine(0.10), pct("Prägung", 0.5)}, 0, 1},
        {"MP_calcPixelStructureCrack", {typ(11, 17), fine(0.10), pct("Prägung", 0.5), pct("Unschärfe", 0.25)}, 0, 0},
        {"MP_calcPixelStructureLinen", {typ(46, 52), fine(0.10), pct("Prägung", 0.5), pct("Unschärfe", 0.25)}, 0, 0},
        {"MP_calcPixelStructureCloth", {typ(4, 10), fine(0.10), pct("Prägung", 0.5), pct("Unschärfe", 0.25)}, 0, 0},
        {"MP_calcPixelStructureStone",
         {typ(200, 227), fine(0.25), pct("Prägung", 0.5), pct("Unschärfe", 0.25),
          Slider{"Winkel", false, 0, 180, 0.0}},
         1, 0},
        {"MP_calcPixelStructureDust",
         {typ(61, 67), Slider{"Dichte", false, 1, 100, 0.40}, pct("Größe", 0.25),
          Slider{"Intensität", false, -100, 100, 0.90}, Slider{"Zufall", false, 0, 1000, 0.50}},
         1, 0},
        {"MP_calcPixelStructureDouble",
         {typ(280, 291), pct("Intensität", 0.50), Slider{"Kontrast", false, -100, 100, 0.5},
          Slider{"Sättigung", false, -100, 100, 0.5}},
         1, 0, 1},
        {"MP_calcPixelTiltFog",
         {typ(520, 527), Slider{"Breite", false, 1, 100, 0.5}, pct("Dichte", 0.80), pct("Struktur", 0.50)},
         0, 1, 0, 1},
        {"MP_calcPixelSinCity", {}, 0, 1, 1},
        {"MP_calcPixelInvSinCity", {}, 0, 1, 1},
        {"MP_calcPixelStructureTone",
         {typ(140, 171), pct("Intensität", 0.50), Slider{"Winkel", false, -180, 180, 0.50},
          Slider{"Farbton", false, -180, 180, 0.5}, Slider{"Sättigung", false, -100, 100, 0.5},
          pct("Schatten", 0.10), pct("Lichter", 0.10)},
         0, 0, 1},
        {"MP_calcPixelStructureLight",
         {typ(110, 139), pct("Intensität", 0.50), Slider{"Farbton", false, -180, 180, 0.5},
          Slider{"Sättigung", false, -100, 100, 0.5}},
         1, 0, 1},
        {"MP_calcPixelFaultExposure",
         {typ(680, 689), Slider{"Größe", false, 100, 150, 0.0}, Slider{"Winkel", false, 0, 360, 0.0},
          Slider{"Intensität", false, 1, 100, 0.40}, Slider{"Aura", false, 1, 100, 0.1}, hue(), sat()},
         0, 0, 1},
        {"MP_calcPixelLightBorder",
         {typ(630, 639), Slider{"Größe", false, 100, 150, 0.0}, Slider{"Winkel", false, 0, 360, 0.0},
          Slider{"Intensität", false, 1, 100, 0.75}, Slider{"Aura", false, 1, 100, 0.5}, hue(), sat()},
         0, 0, 1},
        {"MP_calcPixelStructureFirework",
         {typ(720, 737), pct("Größe", 0.50), Slider{"Winkel", false, -180, 180, 0.50},
          Slider{"Intensität", false, 1, 100, 0.5}, hue(), sat(), Slider{"Zufall", false, 1, 1000, 0.5}},
         1, 0, 0},
        {"MP_calcPixelStructureGlow",
         {typ(600, 611), pct("Größe", 0.50), Slider{"Winkel", false, -180, 180, 0.50},
          Slider{"Intensität", false, 1, 100, 0.75}, hue(), sat()},
         1, 0, 1},
        {"MP_calcPixelStructureSpot",
         {typ(760, 767), pct("Größe", 0.50), Slider{"Winkel", false, -180, 180, 0.50},
          Slider{"Intensität", false, 1, 100, 0.5}, sat()},
         1, 1, 0},
        {"MP_calcPixelPaintbrush",
         {typ(440, 471), Slider{"Schichten", false, 1, 100, 0.50}, pct("Größe", 0.40), pct("Deckkraft", 0.60),
          Slider{"Zufall", false, 0, 1000, 0.50}, pct("Relief", 0.50)},
         1, 0},
    };
    const std::map<std::string, Entry> entries = ReadEntries();
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.kernel);
        const auto it = entries.find(e.kernel);
        // A missing kernel ends the whole test, because it would be dereferenced next; the rows
        // after it are then not compared.
        ASSERT_NE(it, entries.end());
        const Entry& got = it->second;
        // Must come before the loop, which indexes both lists with the same i.
        ASSERT_EQ(got.sliders.size(), e.sliders.size());
        // Compared by index, so a changed slider order fails even when every slider is still
        // there.
        for (size_t i = 0; i < e.sliders.size(); ++i) {
            SCOPED_TRACE(e.sliders[i].name);
            EXPECT_EQ(got.sliders[i].name, e.sliders[i].name);
            EXPECT_EQ(got.sliders[i].texture, e.sliders[i].texture);
            EXPECT_EQ(got.sliders[i].min, e.sliders[i].min);
            EXPECT_EQ(got.sliders[i].max, e.sliders[i].max);
            // Allows a few units in the last place, while the range ends above must match exactly.
            EXPECT_DOUBLE_EQ(got.sliders[i].def, e.sliders[i].def);
        }
        EXPECT_EQ(got.positions, e.positions);
        EXPECT_EQ(got.colours, e.colours);
        EXPECT_EQ(got.splines, e.splines);
        EXPECT_EQ(got.lines, e.lines);
        // One combo and one geometry are required for every row, so Expected has no columns for
        // them.
        EXPECT_EQ(got.combos, 1);
        EXPECT_EQ(got.geometries, 1);
    }
}

// The brush strokes' "Relief" keeps its maximum as the catalogue has always
// written it, with a trailing blank, and the catalogue reader still reads 100.
TEST(TextureOperatorEntries, BrushReliefMaximumKeepsItsBlank)
{
    QFile file(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Parsed by the program's own catalogue reader, since the point is what that reader makes of
    // the blank.
    const CatalogueDocument doc = CatalogueDocument::Parse(file);
    ASSERT_TRUE(doc.ok);
    // Counts the matches, because the checks inside the loop would pass unnoticed if no slider
    // matched.
    int found = 0;
    for (const CatalogueElement* op : doc.Operators()) {
        if (op->Text(QStringLiteral("kernel")) != QLatin1String("MP_calcPixelPaintbrush"))
            continue;
        QVector<const CatalogueElement*> sliders;
        op->Collect(QStringLiteral("slider"), sliders);
        for (const CatalogueElement* s : sliders)
            if (s->Text(QStringLiteral("name")) == QLatin1String("Relief")) {
                ++found;
                // The raw text must still hold the blank, and the next check wants the same
                // attribute as the number 100.
                EXPECT_EQ(s->Text(QStringLiteral("max")), QStringLiteral("100 "));
                EXPECT_EQ(s->Integer(QStringLiteral("max")), 100);
            }
    }
    // Zero means the kernel or the slider was renamed, and two means a duplicate.
    EXPECT_EQ(found, 1);
}
