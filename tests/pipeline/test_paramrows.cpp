// The kernels' parameter-row declarations (engine/MP_paramrows.def) against the
// operator catalogue and the kernel registry: every kernel with a host is
// declared once, a catalogue operator's elements are its rows in order (names,
// kinds and count), and the registry's geometry and spline rows are the rows
// declared as such.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"

namespace {

struct Element {
    std::string tag;   // slider, position, color, spline, combo, geometry
    std::string label; // its name attribute; the tag for combo and geometry
};

// Kernel name -> the element lists of its catalogue operators.
std::map<std::string, std::vector<std::vector<Element>>> ReadCatalogue()
{
    // Keyed by kernel name, because several operator entries may name the same kernel. Each entry
    // keeps its own element list, so the tests can compare every one of them with the declaration.
    std::map<std::string, std::vector<std::vector<Element>>> ops;
    QFile file(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/operators/PPOperators.xml"));
    // A file that cannot be opened yields an empty map without a failure here; the size check in
    // DeclarationsFollowTheCatalogue turns that into a failed test.
    if (!file.open(QIODevice::ReadOnly))
        return ops;
    QXmlStreamReader xml(&file);
    // Points at the list of the latest operator start tag. It stays null until the first one, so
    // elements ahead of it are dropped.
    std::vector<Element>* current = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString tag = xml.name().toString();
        if (tag == QLatin1String("operator")) {
            auto& list = ops[xml.attributes().value(QLatin1String("kernel")).toString().toStdString()];
            list.emplace_back();
            // Appending to the same vector may move its lists, so the pointer is taken afresh
            // after each emplace_back. Growth of the map does not move its values.
            current = &list.back();
        } else if (current && tag != QLatin1String("operators")) {
            // Combo and geometry elements take their tag as label, so a declared row of these
            // kinds must carry the label "combo" or "geometry" to compare equal.
            const bool named = tag != QLatin1String("combo") && tag != QLatin1String("geometry");
            const QString label = named ? xml.attributes().value(QLatin1String("name")).toString() : tag;
            current->push_back({tag.toStdString(), label.toStdString()});
        }
    }
    // A parse error also makes atEnd() true and ends the loop early. Without this check a
    // malformed catalogue would look like a shorter one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return ops;
}

const char* TagOf(MP_RowKind kind)
{
    switch (kind) {
    case MP_RowKind::Slider: return "slider";
    case MP_RowKind::Position: return "position";
    case MP_RowKind::Color: return "color";
    case MP_RowKind::Spline: return "spline";
    case MP_RowKind::Combo: return "combo";
    case MP_RowKind::Geometry: return "geometry";
    case MP_RowKind::Line: return "line";
    case MP_RowKind::Value: break;
    }
    return "value";
}

// Returns the first row of the kind, or -1 if there is none. The registry test compares this
// directly with the registry's index, so both must use a negative value of -1 for "no such row".
int RowOfKind(const MP_RowsDecl& d, MP_RowKind kind)
{
    for (int r = 0; r < d.count; ++r)
        if (d.rows[r].kind == kind)
            return r;
    return -1;
}

// The declared rows from `first` on as catalogue elements.
std::vector<Element> Elements(const MP_RowsDecl& d, int first)
{
    std::vector<Element> e;
    for (int r = first; r < d.count; ++r)
        e.push_back({TagOf(d.rows[r].kind), d.rows[r].label});
    return e;
}

std::string Describe(const std::vector<Element>& e)
{
    std::string s;
    for (const Element& x : e)
        s += x.tag + ":" + x.label + " ";
    return s;
}

// Comparing two vectors of Element in EXPECT_EQ relies on this operator; tag and label must both
// match.
bool operator==(const Element& a, const Element& b) { return a.tag == b.tag && a.label == b.label; }

} // namespace

TEST(ParamRows, EveryKernelWithAHostIsDeclaredOnce)
{
    std::map<std::string, int> declared;
    // A declaration stores only the part of the kernel name after "MP_calcPixel"; the prefix is
    // put back to match the registry and the catalogue.
    for (int i = 0; i < MP_rowsDeclCount(); ++i)
        ++declared[std::string("MP_calcPixel") + MP_rowsDecl(i).word];
    std::set<std::string> hosted;
    for (int i = 0; i < MP_kernelCount(); ++i)
        if (MP_kernelHost(i))
            hosted.insert(MP_kernelName(i));
    // With an empty set the next loop would pass without checking a single kernel.
    ASSERT_FALSE(hosted.empty());
    // Indexing adds a zero count for an undeclared kernel, so the failure shows 0 against 1. The
    // added keys are all hosted names and cannot upset the loop below.
    for (const std::string& k : hosted)
        EXPECT_EQ(declared[k], 1) << k;
    for (const auto& [k, n] : declared)
        EXPECT_TRUE(hosted.count(k)) << k << " is declared but has no host";
}

TEST(ParamRows, DeclarationsFollowTheCatalogue)
{
    const auto catalogue = ReadCatalogue();
    // Also catches a catalogue that could not be opened, which arrives here as an empty map.
    ASSERT_GT(catalogue.size(), 200u);
    for (int i = 0; i < MP_rowsDeclCount(); ++i) {
        const MP_RowsDecl& d = MP_rowsDecl(i);
        const std::string kernel = std::string("MP_calcPixel") + d.word;
        std::set<std::string> names;
        for (int r = 0; r < d.count; ++r) {
            EXPECT_TRUE(names.insert(d.rows[r].name).second) << kernel << " names row " << d.rows[r].name << " twice";
            EXPECT_NE(std::string(d.rows[r].label), "") << kernel;
            if (d.rows[r].kind == MP_RowKind::Value) {
                EXPECT_EQ(d.check, MP_RowCheck::Internal) << kernel << " row " << r << " has no catalogue kind";
            }
        }
        const auto it = catalogue.find(kernel);
        if (d.check == MP_RowCheck::Internal) {
            EXPECT_EQ(it, catalogue.end()) << kernel << " is declared internal but has a catalogue entry";
            continue;
        }
        // Must be an ASSERT: the loop below dereferences the iterator.
        ASSERT_NE(it, catalogue.end()) << kernel << " has no catalogue entry";
        for (const std::vector<Element>& entry : it->second) {
            if (d.check == MP_RowCheck::Catalogue) {
                EXPECT_EQ(entry, Elements(d, 0)) << kernel << "\n catalogue: " << Describe(entry)
                                                 << "\n declared:  " << Describe(Elements(d, 0));
            } else {
                // The hidden operators list their layer and geometry only.
                const std::vector<Element> tail = {{"combo", "combo"}, {"geometry", "geometry"}};
                EXPECT_EQ(entry, tail) << kernel << " catalogue: " << Describe(entry);
                // Guards the start index on the next line: with one row, count - 2 would be -1 and
                // Elements would read before the array.
                ASSERT_GE(d.count, 2) << kernel;
                EXPECT_EQ(Elements(d, d.count - 2), tail) << kernel;
            }
        }
    }
}

TEST(ParamRows, RegistryRowsAreTheDeclaredOnes)
{
    for (int i = 0; i < MP_rowsDeclCount(); ++i) {
        const MP_RowsDecl& d = MP_rowsDecl(i);
        const std::string kernel = std::string("MP_calcPixel") + d.word;
        const int g = MP_UI_getKernelGeometryIndex(kernel.c_str());
        const int s = MP_UI_getKernelSplineIndex(kernel.c_str());
        // Internal kernels may keep geometry sets the registry does not prepare.
        if (d.check != MP_RowCheck::Internal || g >= 0) {
            // For catalogue kernels -1 must meet -1, so a geometry row missing on either side
            // fails. An internal kernel is compared only when the registry does report an index.
            EXPECT_EQ(g, RowOfKind(d, MP_RowKind::Geometry)) << kernel;
        }
        EXPECT_EQ(s, RowOfKind(d, MP_RowKind::Spline)) << kernel;
    }
}
