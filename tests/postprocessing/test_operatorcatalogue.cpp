// The catalogue document: parsing without DTD defaults, attribute readings,
// damaged files, the shipped resource's content and its agreement with the
// engine's kernel registry.
#include "pp_testsupport.h"

#include "engine/MP_registry.h"
#include "pipeline/operators.h"
#include "pipeline/operatorcatalogue.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

// EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value. A
// failed open therefore marks the calling test as failed, and Parse still runs on the unopened
// file.
CatalogueDocument ShippedDocument()
{
    QFile f(OperatorCatalogue::ShippedCataloguePath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return CatalogueDocument::Parse(f);
}

// Picks the operators whose chain layout is compared with the registry. The tests below apply the
// same split by hand: hidden entries drop out first, then versions above 2, so visible="1"
// version="3" is rejected while version="0" passes.
bool Accepted(const CatalogueElement& op)
{
    return op.Flag("visible") && op.Integer("version") <= 2;
}

// Collect searches the whole subtree, so this counts descendants of that name at any depth and not
// just the direct children.
int ChildCount(const CatalogueElement& op, const char* name)
{
    QVector<const CatalogueElement*> found;
    op.Collect(name, found);
    return found.size();
}

// Rebuilds the kernel names from the engine's own list, so the test has no second list to keep up
// to date. MP_KERNEL is defined just for the include: each row inserts one name, the first
// argument glued to the prefix (TMfattal gives MP_calcPixelTMfattal), and the other columns are
// swallowed by the variadic part. Being a set, it would hide a name listed twice.
QSet<QString> RegistryKernels()
{
    QSet<QString> names;
#define MP_KERNEL(word, ...) names.insert(QStringLiteral("MP_calcPixel" #word));
#include "engine/MP_kernels.def"
#undef MP_KERNEL
    return names;
}

} // namespace

// The operator leaves out visible and type. Both must be reported as absent and not filled in from
// a declared default, so an operator or slider that doesn't say it is visible counts as hidden.
TEST(OperatorCatalogueDocument, DtdDefaultsAreNotApplied)
{
    const QByteArray xml = pptest::CatalogueHead() +
                           "<operators><operator version=\"0\" kernel=\"k\"><slider version=\"0\"/></operator>"
                           "</operators>";
    const CatalogueDocument doc = CatalogueDocument::Parse(xml);
    ASSERT_TRUE(doc.ok) << doc.errorMessage.toStdString();
    const auto ops = doc.Operators();
    // Fatal on purpose: the lines below index ops[0].
    ASSERT_EQ(ops.size(), 1);
    EXPECT_FALSE(ops[0]->Has("visible"));
    EXPECT_FALSE(ops[0]->Has("type"));
    EXPECT_FALSE(ops[0]->Flag("visible"));
    EXPECT_FALSE(ops[0]->children[0].EffectivelyVisible());
}

// One element carries every odd spelling, and each reader is checked against it. None of them
// reports an error: text that can't be read gives false, 0 or an empty string, so callers needing
// to tell "absent" from "zero" must ask Has first.
TEST(OperatorCatalogueDocument, AttributeReadings)
{
    const CatalogueDocument doc = CatalogueDocument::Parse(QByteArray(
        "<operators><operator a=\"1\" b=\"true\" c=\"01\" i=\"00\" j=\"-3\" k=\"x\" u=\"-1\" v=\"7\" r=\"0.25\""
        " n=\"nan\" f=\"inf\" s=\"abc\" t=\"\"/></operators>"));
    ASSERT_TRUE(doc.ok);
    const CatalogueElement& e = *doc.Operators().at(0);
    EXPECT_TRUE(e.Flag("a"));
    // A flag is set by the exact text 1. Neither "true" nor "01" counts, although Integer does
    // accept leading zeros, as "00" shows.
    EXPECT_FALSE(e.Flag("b"));
    EXPECT_FALSE(e.Flag("c"));
    EXPECT_FALSE(e.Flag("missing"));
    EXPECT_EQ(e.Integer("i"), 0);
    EXPECT_EQ(e.Integer("j"), -3);
    EXPECT_EQ(e.Integer("k"), 0);
    // A negative number reads as 0 here; it must not wrap round to 4294967295.
    EXPECT_EQ(e.Unsigned("u"), 0u);
    EXPECT_EQ(e.Unsigned("v"), 7u);
    EXPECT_FLOAT_EQ(e.Real("r"), 0.25f);
    // nan and inf are treated like unreadable text. Let through, a single nan would spread into
    // whatever is calculated from it and make comparisons with it false.
    EXPECT_EQ(e.Real("n"), 0.f);
    EXPECT_EQ(e.Real("f"), 0.f);
    EXPECT_EQ(e.Real("s"), 0.f);
    // A null and an empty QString compare equal, so this line does not tell which of the two is
    // returned.
    EXPECT_EQ(e.Text("missing"), QString());
    EXPECT_EQ(e.Translated("s"), QString("abc"));
    EXPECT_EQ(e.Translated("t"), QString());
}

TEST(OperatorCatalogueDocument, NestedOperatorsAreFound)
{
    const CatalogueDocument doc = CatalogueDocument::Parse(QByteArray(
        "<operators><operator kernel=\"a\"/><group><deeper><operator kernel=\"b\"/></deeper></group></operators>"));
    // Operators are found below other elements too, and come in document order: the one two groups
    // down is the second. ShippedCatalogue relies on that order when it compares entries by
    // position.
    const auto ops = doc.Operators();
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[1]->Text("kernel"), QString("b"));
}

TEST(OperatorCatalogueDocument, DamagedFilesKeepWhatWasRead)
{
    // operators is the number of operator elements expected to survive the damage.
    struct Case {
        const char* what;
        QByteArray xml;
        int operators;
    };
    // An element counts as soon as its start tag is complete. In the first case the second
    // operator's tag is closed and only its child is cut, giving 2; in the second case the
    // operator's own tag is cut, giving 1. An empty file is an error as well, not an empty
    // catalogue.
    const Case cases[] = {
        {"cut inside the second operator", "<operators><operator kernel=\"a\"/><operator kernel=\"b\"><sli", 2},
        {"cut inside a start tag", "<operators><operator kernel=\"a\"/><operator kern", 1},
        {"not XML at all", "\x89PNG\r\n\x1a\n garbage", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        const CatalogueDocument doc = CatalogueDocument::Parse(c.xml);
        EXPECT_FALSE(doc.ok) << c.what;
        EXPECT_FALSE(doc.errorMessage.isEmpty()) << c.what;
        EXPECT_EQ(doc.Operators().size(), c.operators) << c.what;
    }
    const CatalogueDocument cut = CatalogueDocument::Parse(cases[0].xml);
    EXPECT_EQ(cut.errorLine, 1);
    EXPECT_GT(cut.errorColumn, 0);
}

// Ties the type names to their indexes, in both directions. The position in this array is the
// index, so reordering the table changes what a record's eType means: "smooth" is 5 here and in
// RecordFromElement below.
TEST(OperatorCatalogueRecords, TypeTableAndColours)
{
    const char* names[] = {"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(OperatorCatalogue::TypeIndex(names[i]), i);
        EXPECT_EQ(OperatorCatalogue::TypeName(i), QString(names[i]));
        EXPECT_EQ(OperatorCatalogue::TypeColor(i).alpha(), 28);
    }
    // The lookup is case-sensitive, and an empty name is unknown rather than the first type.
    EXPECT_EQ(OperatorCatalogue::TypeIndex("Color"), OperatorCatalogue::TYPE_UNKNOWN);
    EXPECT_EQ(OperatorCatalogue::TypeIndex(""), OperatorCatalogue::TYPE_UNKNOWN);
    const QColor grey(128, 128, 128, 28);
    // Indexes just past the seven types, far past them and below zero must all get the grey
    // fallback instead of reading outside the table.
    for (int index : {7, 8, 99, -1})
        EXPECT_EQ(OperatorCatalogue::TypeColor(index), grey) << index;
    EXPECT_EQ(OperatorCatalogue::TypeColor(0), QColor(255, 127, 57, 28));
}

// Each end is limited on its own: first is raised to at least 0, last lowered to at most 1023. The
// ends are never swapped, so {10, 5} stays reversed and {2000, 3000} becomes 2000 to 1023. Both
// are empty ranges, and a loop counting up from first to last does nothing.
TEST(OperatorCatalogueRecords, TextureRangeIsClampedToEngineSlots)
{
    struct Case {
        int min, max, first, last;
    } cases[] = {{140, 171, 140, 171}, {-5, 5000, 0, 1023}, {10, 5, 10, 5}, {2000, 3000, 2000, 1023}};
    for (const Case& c : cases) {
        int first = 0, last = 0;
        OperatorCatalogue::TextureSlotRange(c.min, c.max, first, last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

// "A" is one code unit and so two rounds: the byte 0x41 gives 3289118412, then the byte 0x00 gives
// 1792377636. Hashing Latin-1 bytes would stop after the first round and produce different IDs.
// The fixed numbers catch any change to the hash that would still agree with itself.
TEST(OperatorCatalogueRecords, IdIsAFixedThirtyTwoBitHash)
{
    // FNV-1a over the UTF-16 code units, low byte first: independent of Qt's qHash.
    EXPECT_EQ(SOperator::IdOf("A"), 1792377636u);
    EXPECT_EQ(SOperator::IdOf("MP_calcPixelTMfattal"), 3387297401u);
    const CatalogueDocument doc = ShippedDocument();
    QSet<uint32_t> ids;
    for (const CatalogueElement* op : doc.Operators())
        ids.insert(SOperator::IdOf(op->Text("kernel")));
    // As many IDs as shipped entries means that no two kernel names collide. A new operator raises
    // the number; if the set stays smaller than the catalogue, two kernels share an ID.
    EXPECT_EQ(ids.size(), 231);
}

// Fills a record from attributes alone. bActive is true although no attribute mentions it,
// calcGradation="0" must read as false despite being present, and without child elements the
// parameter list stays empty.
TEST(OperatorCatalogueRecords, RecordFromElement)
{
    const CatalogueDocument doc = CatalogueDocument::Parse(QByteArray(
        "<operators><operator kernel=\"K\" name=\"N\" type=\"smooth\" precalcSmooth=\"95\" readBWpoint=\"1\""
        " calcBW=\"1\" calcGradation=\"0\" pano=\"1\"/></operators>"));
    const SOperator r = OperatorCatalogue::RecordFromElement(*doc.Operators().at(0));
    EXPECT_EQ(r.sKernel, QString("K"));
    EXPECT_EQ(r.uiID, SOperator::IdOf("K"));
    EXPECT_EQ(r.sName, QString("N"));
    EXPECT_EQ(r.eType, 5);
    EXPECT_TRUE(r.bActive);
    EXPECT_EQ(r.iprecalcSmooth, 95);
    EXPECT_TRUE(r.bReadBWPoint);
    EXPECT_TRUE(r.bCalcBW);
    EXPECT_FALSE(r.bCalcGradation);
    EXPECT_TRUE(r.bPano);
    EXPECT_TRUE(r.aParameters.isEmpty());
}

// Pins the shipped content in two passes. The first sorts all entries into hidden, later and
// accepted; the second compares the accepted ones with the expected table, position by position.
// 231 entries less 79 hidden and 112 later leave 40.
TEST(ShippedCatalogue, ParsesAndHoldsTheDocumentedEntries)
{
    const CatalogueDocument doc = ShippedDocument();
    ASSERT_TRUE(doc.ok) << doc.errorMessage.toStdString();
    const auto ops = doc.Operators();
    ASSERT_EQ(ops.size(), 231);
    int hidden = 0, later = 0;
    QVector<const CatalogueElement*> accepted;
    QSet<QString> kernels;
    for (const CatalogueElement* op : ops) {
        kernels.insert(op->Text("kernel"));
        // The order of the tests decides the counts: a hidden entry with a version above 2 is
        // counted as hidden and not a second time as later.
        if (!op->Flag("visible"))
            ++hidden;
        else if (op->Integer("version") > 2)
            ++later;
        else
            accepted.append(op);
        // Every entry ends with its blend-mode and geometry element.
        EXPECT_EQ(ChildCount(*op, "combo"), 1) << op->Text("kernel").toStdString();
        EXPECT_EQ(ChildCount(*op, "geometry"), 1) << op->Text("kernel").toStdString();
        EXPECT_TRUE(op->Has("visible") && op->Has("version") && op->Has("type") && op->Has("name"));
    }
    // The set is as large as the list, so every kernel name occurs once and a lookup by name is
    // unambiguous.
    EXPECT_EQ(kernels.size(), 231);
    EXPECT_EQ(hidden, 79);
    EXPECT_EQ(later, 112);
    const auto& expected = pptest::ExpectedOperators();
    // Both the index into accepted and the pairing by position depend on equal sizes, so a
    // mismatch ends the test here.
    ASSERT_EQ(accepted.size(), static_cast<int>(expected.size()));
    int sliders = 0, blankStyles = 0;
    QStringList hiddenSliders;
    for (size_t i = 0; i < expected.size(); ++i) {
        const CatalogueElement& op = *accepted[static_cast<int>(i)];
        EXPECT_EQ(op.Text("kernel"), QString(expected[i].kernel));
        EXPECT_EQ(op.Text("type"), QString(expected[i].type));
        // Versions 1 and 2 would have been accepted too, but the shipped offered operators all
        // carry 0.
        EXPECT_EQ(op.Integer("version"), 0);
        EXPECT_EQ(ChildCount(op, "slider"), expected[i].sliders) << expected[i].kernel;
        EXPECT_EQ(ChildCount(op, "spline"), expected[i].splines) << expected[i].kernel;
        EXPECT_EQ(ChildCount(op, "color"), expected[i].colors) << expected[i].kernel;
        // Counts can't be negative, so a sum of 0 proves that both are 0.
        EXPECT_EQ(ChildCount(op, "line") + ChildCount(op, "position"), 0);
        QVector<const CatalogueElement*> elements;
        op.Collect("slider", elements);
        for (const CatalogueElement* s : elements) {
            ++sliders;
            // Counts styles that are exactly one space. An empty or missing style would not match.
            blankStyles += s->Text("style") == " " ? 1 : 0;
            // Hidden sliders are gathered by name but still count as sliders, here and in the
            // expected table, because they keep their place among an operator's parameters.
            if (!s->EffectivelyVisible())
                hiddenSliders << op.Text("kernel") + "/" + s->Text("name");
            const float d = s->Real("default");
            // The default is held to the range 0 to 1 whatever the slider's min and max are.
            EXPECT_TRUE(d >= 0.f && d <= 1.f);
            // The ends must differ: equal ones would leave a range of zero width.
            EXPECT_LT(s->Integer("min"), s->Integer("max"));
            EXPECT_TRUE(s->Text("tooltip").startsWith("tooltip "));
        }
    }
    EXPECT_EQ(sliders, 113);
    EXPECT_EQ(blankStyles, 18);
    // List equality includes the order, so these names must stand in catalogue order.
    EXPECT_EQ(hiddenSliders, QStringList({"MP_calcPixelDeNoiseColor/Radius", "MP_calcPixelDeNoiseBanding/Radius",
                                          "MP_calcPixelGradientSoften/Radius", "MP_calcPixelGradientSoften/Qualität",
                                          "MP_calcPixelChromaticAberration/Radius"}));
}

// Every catalogue kernel runs by name, and for the offered operators the
// registry's geometry and curve rows are the positions of those parameters in
// a chain entry (sliders, positions, lines, curves, colours, blend mode, geometry).
TEST(ShippedCatalogue, AgreesWithTheKernelRegistry)
{
    const QSet<QString> registry = RegistryKernels();
    const CatalogueDocument doc = ShippedDocument();
    // Hidden and later operators are checked here too; just the row comparison below is limited to
    // the accepted ones.
    for (const CatalogueElement* op : doc.Operators())
        EXPECT_TRUE(registry.contains(op->Text("kernel"))) << op->Text("kernel").toStdString();
    for (const CatalogueElement* op : doc.Operators()) {
        if (!Accepted(*op))
            continue;
        // Kept in a named variable because the engine functions take a plain pointer, which must
        // stay valid through all the calls below.
        const QByteArray kernel = op->Text("kernel").toLatin1();
        const int sliders = ChildCount(*op, "slider");
        const int positions = ChildCount(*op, "position");
        const int lines = ChildCount(*op, "line");
        const int splines = ChildCount(*op, "spline");
        const int colors = ChildCount(*op, "color");
        const int combos = ChildCount(*op, "combo");
        // Rows count from 0, so the number of parameters in front of the geometry is its row. With
        // 3 sliders, 1 curve and 1 combo the curve sits at row 3 and the geometry at row 5. Adding
        // a parameter to the catalogue shifts both, and the registry has to follow.
        const int geometryRow = sliders + positions + lines + splines + colors + combos;
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(kernel.constData()), geometryRow) << kernel.constData();
        // Without a curve there is no row to compare, so the registry's answer for such kernels is
        // left unchecked.
        if (splines > 0) {
            EXPECT_EQ(MP_UI_getKernelSplineIndex(kernel.constData()), sliders + positions + lines)
                << kernel.constData();
        }
        // Compares both ways: a tonemapping type the registry doesn't know fails, and so does a
        // tonemapping kernel filed under another type.
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(kernel.constData()) != 0, op->Text("type") == "tonemapping")
            << kernel.constData();
    }
}

TEST(OperatorCatalogueDocument, NestingBeyondTheLimitStopsWithItsPlace)
{
    // 150,000 open elements in one megabyte, as a hostile add-on catalogue may hold.
    constexpr int kDepth = 150000;
    QByteArray xml = "<catalogue>\n<operator kernel=\"k\" visible=\"1\" version=\"1\"/>\n";
    // The groups are never closed. They all stand on the third line, which is why the error is
    // expected there.
    for (int i = 0; i < kDepth; ++i)
        xml += "<g>";
    const CatalogueDocument doc = CatalogueDocument::Parse(xml);
    EXPECT_FALSE(doc.ok);
    EXPECT_TRUE(doc.errorMessage.contains(QString::number(MAX_CATALOGUE_DEPTH))) << doc.errorMessage.toStdString();
    // With a limit of 64, the 64th group would be the 65th open element. Each tag is three
    // characters long, so that one ends at column 3 * 64 = 192.
    EXPECT_EQ(doc.errorLine, 3);
    // The element that went too deep: the catalogue element and 63 groups are open.
    EXPECT_EQ(doc.errorColumn, 3 * MAX_CATALOGUE_DEPTH);
    ASSERT_EQ(doc.Operators().size(), 1); // what was read before the error stays

    // Within the limit a document parses as before.
    QByteArray shallow = "<catalogue>";
    // The catalogue element and the operator take one level each, so limit minus 2 groups bring
    // the operator to exactly the limit. This is the deepest document that must still parse.
    for (int i = 0; i < MAX_CATALOGUE_DEPTH - 2; ++i)
        shallow += "<g>";
    shallow += "<operator kernel=\"deep\" visible=\"1\" version=\"1\"/>";
    for (int i = 0; i < MAX_CATALOGUE_DEPTH - 2; ++i)
        shallow += "</g>";
    shallow += "</catalogue>";
    const CatalogueDocument ok = CatalogueDocument::Parse(shallow);
    EXPECT_TRUE(ok.ok) << ok.errorMessage.toStdString();
    ASSERT_EQ(ok.Operators().size(), 1);
    EXPECT_EQ(ok.Operators().first()->Text(QStringLiteral("kernel")), QStringLiteral("deep"));
}

TEST(OperatorCatalogueDocument, DeepTreesAreWalkedAndDestroyedWithoutRecursion)
{
    // Built by hand past any parser limit: collecting and destroying must not
    // recurse once per level (the stack would overflow long before this depth).
    constexpr int kDepth = 300000;
    auto root = std::make_unique<CatalogueElement>();
    CatalogueElement* at = root.get();
    for (int i = 0; i < kDepth; ++i) {
        // at points into the children of its parent, and that list is not appended to again, so
        // the pointer stays valid while the chain grows downwards.
        at->children.append(CatalogueElement());
        at = &at->children.last();
        at->name = i % 1000 == 0 ? QStringLiteral("operator") : QStringLiteral("g");
    }
    QVector<const CatalogueElement*> found;
    root->Collect(QStringLiteral("operator"), found);
    // Every thousandth level is an operator, beginning with i = 0: 300000 / 1000 = 300 matches,
    // the last at i = 299000.
    EXPECT_EQ(found.size(), kDepth / 1000);
    {
        // The block ends the copy before the reset below. Were it still alive there, it would keep
        // the tree, and the reset would not exercise the destruction of the deep chain.
        const CatalogueElement copy = *root; // shares the tree; its end frees nothing
        EXPECT_EQ(copy.children.size(), 1);
    }
    root.reset();
    // Getting here is the result: a stack overflow in the destructor would have ended the whole
    // test program.
    SUCCEED();
}
