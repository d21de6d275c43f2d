// The shipped catalogue's sharpen and range-weighted contrast entries: each loads
// under its operator name with its elements in order (names, units, ranges and
// defaults), and keeps the kernel, visibility and version it had.
#include "pipeline/operatorcatalogue.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// One expected slider. The range is in whole units, but the default is not on that scale:
// "Qualität" of the UHD entry runs from 11 to 20 and has the default 0.5.
struct Slider {
    const char* name;
    const char* unit;
    int min, max;
    float def;
};
// One expected operator. The kernel is the key by which the test finds it, and the other fields
// are compared with what was found. The number of "slider" tags in the elements matches the number
// of slider rows, so both lists must change together when a slider is added or removed.
struct Entry {
    const char* kernel;
    const char* name;
    bool visible;
    int version;
    std::vector<std::string> elements; // tags in document order
    std::vector<Slider> sliders;
};

// Texts are compared exactly, blanks included: the unit of "Qualität" is empty in the HD entries
// but a single space in the mask entry. The literals are read back as UTF-8, which the umlauts and
// the per mille sign need.
const Entry kEntries[] = {
    {"MP_calcPixelSharpen", "Schärfen", true, 14, {"slider", "spline", "combo", "geometry"}, {{"Stärke", "%", 0, 100, 0.5f}}},
    {"MP_calcPixelGradientSharpen", "adaptive Bildschärfe", true, 14,
     {"slider", "slider", "slider", "slider", "slider", "slider", "combo", "geometry"},
     {{"Radius", "%", 1, 100, 0.5f}, {"Stärke", "%", 0, 200, 0.5f}, {"Glättung", "%", 0, 100, 0.5f},
      {"Artefakte", "%", 0, 100, 0.75f}, {"Rauschreduktion", "%", 0, 100, 0.75f}, {"Farbkorrektur", "%", 0, 100, 0.5f}}},
    {"MP_calcPixelDirSharpen", "Bewegungsunschärfe reduzieren", false, 1, {"slider", "line", "spline", "combo", "geometry"},
     {{"Stärke", "%", 0, 100, 0.5f}}},
    {"MP_calcPixelDitherFS", "Dither (Floyd Steinberg)", true, 0, {"slider", "combo", "geometry"},
     {{"Intensität", "‰", 0, 1000, 0.5f}}},
    {"MP_calcPixelColorContrast", "Color Contrast", true, 14, {"slider", "slider", "spline", "combo", "geometry"},
     {{"Radius", "px", 1, 500, 0.5f}, {"Stärke", "%", -100, 300, 0.5f}}},
    {"MP_calcPixelLocalContour", "Local Contour", false, 1, {"slider", "slider", "spline", "combo", "geometry"},
     {{"Radius", "px", 1, 500, 0.2f}, {"Stärke", "%", -100, 100, 0.75f}}},
    {"MP_calcPixelVeilingGlare", "Veiling Glare", false, 1, {"slider", "slider", "spline", "combo", "geometry"},
     {{"Radius", "px", 1, 500, 0.75f}, {"Stärke", "%", 0, 100, 0.5f}}},
    {"MP_calcPixelHDLumSharpen", "Schärfen Luminance (HD)", true, 0, {"slider", "slider", "spline", "combo", "geometry"},
     {{"Stärke", "‰", 0, 1000, 0.5f}, {"Qualität", "", 1, 10, 0.223f}}},
    {"MP_calcPixelUHDLumSharpen", "Schärfen Luminance (UHD)", true, 3, {"slider", "slider", "spline", "combo", "geometry"},
     {{"Stärke", "‰", 0, 1000, 0.5f}, {"Qualität", "", 11, 20, 0.5f}}},
    {"MP_calcPixelHDSharpen", "Schärfen Chrominance (HD)", true, 14, {"slider", "slider", "spline", "combo", "geometry"},
     {{"Stärke", "‰", 0, 1000, 0.5f}, {"Qualität", "", 1, 10, 0.223f}}},
    {"MP_calcPixelMaskHDLumSharpen", "Mask Schärfen Luminance (HD)", true, 14,
     {"slider", "slider", "slider", "slider", "slider", "slider", "slider", "spline", "combo", "geometry"},
     {{"Stärke", "%", 0, 100, 0.5f}, {"Qualität", " ", 1, 10, 0.223f}, {"Details", "%", 0, 100, 0.5f},
      {"Maske glätten", "px", 0, 50, 0.1f}, {"Luminanz addieren", "%", -100, 100, 0.5f},
      {"Maske invertieren", " ", 0, 1, 0.f}, {"Maske anzeigen", "%", 0, 100, 0.f}}},
};

TEST(SharpenCatalogue, EntriesLoadUnderTheirNamesWithTheirElements)
{
    QFile f(OperatorCatalogue::ShippedCataloguePath());
    // Opening and parsing are asserted, since without a document every lookup below would fail and
    // hide the real cause. The parser's own message is printed in that case.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const CatalogueDocument doc = CatalogueDocument::Parse(f);
    ASSERT_TRUE(doc.ok) << doc.errorMessage.toStdString();
    // Each row is looked up by kernel alone, so the order of operators in the catalogue doesn't
    // matter and operators without a row here are ignored. The inner loop doesn't stop at a hit:
    // if two operators shared a kernel, the later one would be checked.
    for (const Entry& e : kEntries) {
        const CatalogueElement* op = nullptr;
        for (const CatalogueElement* o : doc.Operators())
            if (o->Text("kernel") == QString(e.kernel))
                op = o;
        // This must be an assertion because the pointer is used right below. It ends the whole
        // test, so rows after a missing operator are not checked in that run.
        ASSERT_NE(op, nullptr) << e.kernel;
        EXPECT_EQ(op->Text("name"), QString::fromUtf8(e.name)) << e.kernel;
        EXPECT_EQ(op->Flag("visible"), e.visible) << e.kernel;
        EXPECT_EQ(op->Integer("version"), e.version) << e.kernel;
        // Only direct children count here. The lists are compared whole, so a swapped pair such as
        // "spline" before "slider" fails just like a missing element.
        std::vector<std::string> tags;
        for (const CatalogueElement& c : op->children)
            tags.push_back(c.name.toStdString());
        EXPECT_EQ(tags, e.elements) << e.kernel;
        QVector<const CatalogueElement*> sliders;
        op->Collect("slider", sliders);
        // The sizes are asserted before the loop, which indexes both lists with the same number
        // and would otherwise run past the shorter one.
        ASSERT_EQ(sliders.size(), qsizetype(e.sliders.size())) << e.kernel;
        for (size_t i = 0; i < e.sliders.size(); ++i) {
            const CatalogueElement& s = *sliders[qsizetype(i)];
            const Slider& want = e.sliders[i];
            EXPECT_EQ(s.Text("name"), QString::fromUtf8(want.name)) << e.kernel;
            EXPECT_EQ(s.Text("unit"), QString::fromUtf8(want.unit)) << e.kernel << " " << want.name;
            EXPECT_EQ(s.Integer("min"), want.min) << e.kernel << " " << want.name;
            EXPECT_EQ(s.Integer("max"), want.max) << e.kernel << " " << want.name;
            // The default is compared with a float tolerance, because a value such as 0.223 has no
            // exact binary form.
            EXPECT_FLOAT_EQ(s.Real("default"), want.def) << e.kernel << " " << want.name;
        }
    }
}

} // namespace
