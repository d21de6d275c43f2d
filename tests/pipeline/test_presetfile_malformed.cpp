// Malformed preset files: reading never crashes, never leaves a parameter set
// with a kind or a value the format cannot give, and reports what the reader
// rules say. The corpus is written at run time (run it under the sanitizer
// build to see that nothing is read or written out of bounds).
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// One corpus entry with what the reader must make of it. An operator count of -1 stands for
// content whose outcome is not fixed, and it switches off the check of the expected result as
// well.
struct Case {
    const char* name;
    // A null array differs from an empty one: QByteArray() writes no file, while QByteArray("")
    // still creates a file of zero bytes.
    QByteArray bytes;        // file content; null: no file at all
    int operators;           // expected operator count, -1: any
    bool result;             // expected reader result
    int firstOpSets;         // expected parameter sets of operator 0, -1: any
};

QByteArray Garbage(quint32 seed, int size)
{
    QRandomGenerator rng(seed);
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}

// Starts a preset with one operator whose kernel the corpus test offers, so only the parameter
// lines in the body decide the outcome.
QByteArray Op0(const QByteArray& body) { return "[Operator_000000]\nKernel=MP_calcPixelSepia\n" + body; }

std::vector<Case> Corpus()
{
    std::vector<Case> c;
    c.push_back({"missing", QByteArray(), 0, true, -1});
    c.push_back({"empty", QByteArray(""), 0, true, -1});
    c.push_back({"garbage", Garbage(7, 4096), -1, true, -1});
    c.push_back({"garbage with sections", "[Operator_000000]\n" + Garbage(11, 2048) + "\n[Operator_000001]\n" +
                                               Garbage(13, 2048),
                 -1, true, -1});
    c.push_back({"huge size geometry", Op0("Parameter_0\\eType=6\nParameter_0\\pfValues\\size=2147483647\n"
                                           "Parameter_0\\pfValues\\300\\uiValue=5\n"),
                 1, true, 1});
    // No geometry set is in the file, yet two sets are expected: the slider plus the geometry set
    // that an operator must end up with.
    c.push_back({"huge size slider", Op0("Parameter_0\\eType=0\nParameter_0\\pfValues\\size=2147483647\n"),
                 1, true, 2});
    c.push_back({"size beyond int", Op0("Parameter_0\\eType=2\nParameter_0\\pfValues\\size=99999999999999999\n"),
                 1, true, 2});
    c.push_back({"negative size", Op0("Parameter_0\\eType=6\nParameter_0\\pfValues\\size=-40\n"
                                      "Parameter_0\\pfValues\\1\\uiValue=5\n"),
                 1, true, 1});
    c.push_back({"non-numeric values", Op0("Parameter_0\\eType=abc\nParameter_0\\pfValues\\size=xyz\n"
                                           "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=6\n"
                                           "Parameter_1\\pfValues\\1\\uiValue=-5\n"
                                           "Parameter_1\\pfValues\\2\\uiValue=1e3\n"
                                           "Parameter_1\\pfValues\\3\\uiValue=4294967296\n"
                                           "Parameter_1\\pfValues\\4\\uiValue=nan\n"
                                           "Parameter_1\\pfValues\\5\\uiValue=\n"
                                           "Parameter_1\\pfValues\\6\\uiValue=42\n"
                                           "eType=zz\nbActive=maybe\niprecalcSmooth=-99999999999\n"),
                 1, true, 2});
    // The kernel x is not offered and would turn the result false, so the expected true shows that
    // reading stops at the missing Operator_000001.
    c.push_back({"gap in operators", "[Operator_000000]\nKernel=MP_calcPixelSepia\n[Operator_000002]\nKernel=x\n",
                 1, true, 1});
    c.push_back({"group before operators", "[AAA]\nx=1\n[Operator_000000]\nKernel=MP_calcPixelSepia\n", 0, true, -1});
    c.push_back({"gap in parameters", Op0("Parameter_0\\eType=0\nParameter_2\\eType=6\n"), 1, true, 2});
    // An operator with an unknown kernel is left out and turns the result false, but the one after
    // it is still read.
    c.push_back({"unknown kernel", "[Operator_000000]\nKernel=MP_calcPixelDoesNotExist\n"
                                   "[Operator_000001]\nKernel=MP_calcPixelSepia\n",
                 1, false, 1});
    c.push_back({"unknown parameter kinds", Op0("Parameter_0\\eType=-1\nParameter_1\\eType=7\n"
                                                "Parameter_2\\eType=2147483647\nParameter_3\\eType=5\n"),
                 1, true, 2});
    // The names run through the sixteen digits 0 to f and then g, so the seventeenth group is not
    // read. All are geometry, hence no set is added to the sixteen.
    c.push_back({"seventeen parameter groups",
                 Op0([] {
                     QByteArray b;
                     for (const char* g : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e",
                                           "f", "g"})
                         b += QByteArray("Parameter_") + g + "\\eType=6\nParameter_" + g + "\\pfValues\\size=1\n";
                     return b;
                 }()),
                 1, true, 16});
    c.push_back({"non-utf8 names", QByteArray("DisplayName=Nacht\xff\xfe\xc3(\nCategory=\x80\x81\n"
                                              "SearchTag=\xed\xa0\x80\n[Operator_000000]\nKernel=MP_calcPixel\xff\n"),
                 0, false, -1});
    // sizeof keeps the embedded nul bytes, where a plain C string would end at the first one; the
    // -1 drops the terminator.
    static const char nul[] = "DisplayName=a\0b\n[Operator_000000]\nKernel=\0\0\n";
    c.push_back({"binary nul bytes", QByteArray(nul, sizeof(nul) - 1), -1, true, -1});
    return c;
}

} // namespace

TEST(PresetFileMalformed, CorpusReadsSafely)
{
    QTemporaryDir dir;
    ServiceScope scope;
    scope.dock.Offer(QStringList{"MP_calcPixelSepia"});
    for (const Case& c : Corpus()) {
        SCOPED_TRACE(c.name);
        const QString path = dir.path() + "/" + QString(c.name).replace(' ', '_') + ".ini";
        if (!c.bytes.isNull()) {
            // f is destroyed at the end of this block, which flushes and closes the file before
            // FromSettings opens it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        CPostProcessing pp;
        // A stale name and operator are put in first, so a reader that only adds to the object, or
        // returns early on a missing file, is caught.
        pp.SetDisplayName("before");
        pp.m_vecOperators.append(SOperator{});
        pp.SetSettingsPath(path);
        const bool result = pp.FromSettings();
        if (c.operators >= 0) {
            EXPECT_EQ(pp.m_vecOperators.size(), c.operators);
            EXPECT_EQ(result, c.result);
        }
        if (c.bytes.isNull() || c.bytes.isEmpty()) {
            EXPECT_TRUE(pp.m_sDisplayName.isEmpty());
            EXPECT_EQ(pp.m_uiTimeStamp, 0u);
        }
        if (c.firstOpSets >= 0 && !pp.m_vecOperators.isEmpty()) {
            EXPECT_EQ(pp.m_vecOperators[0].aParameters.size(), c.firstOpSets);
        }
        for (const SOperator& op : pp.m_vecOperators) {
            // Sixteen sets can come from the file, and one more is the geometry set added when the
            // file has none.
            EXPECT_LE(op.aParameters.size(), 17);
            int geometry = 0;
            for (const SParameter& p : op.aParameters) {
                EXPECT_GE(p.eType, 0);
                EXPECT_LE(p.eType, 6);
                geometry += p.eType == eGEO ? 1 : 0;
                // The loop covers the whole fixed array, so slots the file never mentions must
                // hold finite values too.
                for (float v : p.pfValues) {
                    EXPECT_TRUE(std::isfinite(v));
                    EXPECT_GE(v, 0.0f);
                }
            }
            EXPECT_GE(geometry, 1);
        }
    }
}

TEST(PresetFileMalformed, ValuesFollowTheNumberRules)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/values.ini";
    for (const Case& c : Corpus())
        if (QByteArray(c.name) == "non-numeric values") {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.FromSettings();
    ASSERT_EQ(pp.m_vecOperators.size(), 1);
    const SOperator& op = pp.m_vecOperators[0];
    EXPECT_EQ(op.eType, 0);
    ASSERT_EQ(op.aParameters.size(), 2);
    EXPECT_EQ(op.aParameters[0].eType, eSLIDER); // "abc" reads as kind 0
    const float* v = op.aParameters[1].pfValues;
    // Keys count from 1, so v[0] to v[4] come from -5, 1e3, 4294967296 (one above the 32-bit
    // maximum), nan and the empty text.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(v[i], 0.0f) << i;           // not unsigned 32-bit numbers
    // File values are thousandths: 42 / 1000 = 0.042. v[6] lies beyond the stated size of 6 and
    // stays zero.
    EXPECT_FLOAT_EQ(v[5], 0.042f);
    EXPECT_EQ(v[6], 0.0f);
}

TEST(PresetFileMalformed, HugeSizeIsCappedByTheKind)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/huge.ini";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Key 5 fills v[4] with 1000 / 1000 = 1.0, and key 6 would fill v[5] if the claimed size were
    // believed.
    f.write("[Operator_000000]\nKernel=k\nParameter_0\\eType=3\nParameter_0\\pfValues\\size=2147483647\n"
            "Parameter_0\\pfValues\\5\\uiValue=1000\nParameter_0\\pfValues\\6\\uiValue=1000\n");
    // Closed by hand, as f lives until the end of the test and buffered bytes could still be
    // missing when the preset is read.
    f.close();
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.FromSettings();
    ASSERT_EQ(pp.m_vecOperators.size(), 1);
    const float* v = pp.m_vecOperators[0].aParameters[0].pfValues;
    EXPECT_FLOAT_EQ(v[4], 1.0f); // colour keeps five values
    EXPECT_EQ(v[5], 0.0f);
}
