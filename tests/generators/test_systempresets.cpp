// The system presets the build writes: every file of the ISO ladder loads
// through the preset reader with the program's catalogue, names only kernels the
// engine runs, and along the percent ladder the result of a noisy flat grey gets
// quieter step by step down to the softest level. The generator refuses what
// could not run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/noise/MP_noise.h"
#include "pipeline/isoladder.h"
#include "pipeline/pipeline_fakes.h"
#include "pipeline/postprocessing.h"
#include "presetgenerator.h"
#include "support/engine_start.h"

namespace {

const int kLadder[30] = {50,    80,    100,   125,   200,    250,    400,    500,    800,     1000,
                         1250,  1600,  2000,  2500,  3200,   4000,   5000,   6400,   8000,    10000,
                         12800, 25600, 51200, 102400, 204800, 409600, 819200, 1000000, 2000000, 4000000};

const char* const kLumHD = "MP_calcPixelDeNoiseLumHD";
const char* const kColor = "MP_calcPixelDeNoiseColor";
const char* const kChromaWide = "MP_calcPixelDeNoiseChromaWide";
const char* const kSharpen = "MP_calcPixelHDLumSharpen";

CatalogueDocument ShippedCatalogue()
{
    QFile file(OperatorCatalogue::ShippedCataloguePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return CatalogueDocument::Parse(file);
}

// The kernels the chain editor offers, as the post-processing dock answers.
QStringList OfferedKernels(const CatalogueDocument& catalogue)
{
    QStringList kernels;
    for (const CatalogueElement* op : catalogue.Operators())
        if (op->Flag("visible") && op->Integer("version") <= 2)
            kernels << op->Text("kernel");
    return kernels;
}

QString SystemPresetPath(const QString& category, int iso)
{
    return QDir(NOCTARO_SYSTEM_PRESETS_DIR).filePath(SystemPresets::PresetFileName(category, iso));
}

const SOperator* Find(const CPostProcessing& pp, const char* kernel)
{
    for (const SOperator& op : pp.m_vecOperators)
        if (op.sKernel == QLatin1String(kernel))
            return &op;
    return nullptr;
}

float Slider(const SOperator* op, int index) { return op ? op->aParameters[index].pfValues[0] : -1.f; }

class SystemPresetFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        services.dock.Offer(OfferedKernels(ShippedCatalogue()));
    }
    pipelinetest::ServiceScope services;
};

TEST_F(SystemPresetFiles, SixtyPresetsLoadAndNameOnlyHostedKernels)
{
    const QStringList all = QDir(NOCTARO_SYSTEM_PRESETS_DIR).entryList({"noctaropp_v2_*.ini"}, QDir::Files);
    EXPECT_EQ(all.size(), 60);
    QSet<uint32_t> stamps;
    for (const char* category : {"percent", "sharpen"}) {
        for (int iso : kLadder) {
            SCOPED_TRACE(SystemPresetPath(category, iso).toStdString());
            CPostProcessing pp;
            pp.SetSettingsPath(SystemPresetPath(category, iso));
            ASSERT_TRUE(QFile::exists(pp.m_sSettingsPath));
            ASSERT_TRUE(pp.FromSettings());
            EXPECT_EQ(pp.m_sCategory, QString(category));
            EXPECT_EQ(pp.m_sDisplayName, QString::asprintf("ISO %d", iso));
            EXPECT_EQ(pp.m_sSearchTag, QString(category) == "percent" ? QString("Entrauschen") : QString("Schärfen"));
            EXPECT_GT(pp.m_uiTimeStamp, 0u);
            stamps.insert(pp.m_uiTimeStamp);
            QStringList kernels;
            for (const SOperator& op : pp.m_vecOperators) {
                kernels << op.sKernel;
                EXPECT_TRUE(SystemPresets::KernelHasHost(op.sKernel)) << op.sKernel.toStdString();
                EXPECT_TRUE(op.bActive);
            }
            QStringList expected{kLumHD};
            // The colour denoise joins where the steps' chroma noise leaves blotches.
            if (iso >= 51200)
                expected << kColor;
            // The wide one, whose range follows the chroma noise it measures, from the steps of sigma 5.
            if (iso >= 2000)
                expected << kChromaWide;
            if (QString(category) == "sharpen")
                expected << kSharpen;
            EXPECT_EQ(kernels, expected);
        }
    }
    EXPECT_EQ(stamps.size(), 60);
}

TEST_F(SystemPresetFiles, DenoiseAndSharpeningNeverWeakenAlongTheLadder)
{
    for (const char* category : {"percent", "sharpen"}) {
        std::vector<float> before;
        float sharpenBefore = 0.f, sharpenFirst = -1.f;
        for (int iso : kLadder) {
            SCOPED_TRACE(std::string(category) + " ISO " + std::to_string(iso));
            CPostProcessing pp;
            pp.SetSettingsPath(SystemPresetPath(category, iso));
            ASSERT_TRUE(pp.FromSettings());
            const SOperator* lum = Find(pp, kLumHD);
            ASSERT_NE(lum, nullptr);
            // Schärfe, Qualität, then the colour denoises' Intensität (0 while absent).
            const std::vector<float> now{Slider(lum, 0), Slider(lum, 1),
                                         Find(pp, kColor) ? Slider(Find(pp, kColor), 1) : 0.f,
                                         Find(pp, kChromaWide) ? Slider(Find(pp, kChromaWide), 0) : 0.f};
            if (!before.empty()) {
                bool rises = false;
                for (size_t i = 0; i < now.size(); ++i) {
                    EXPECT_GE(now[i], before[i]) << "slider " << i;
                    rises |= now[i] > before[i];
                }
                EXPECT_TRUE(rises);
            }
            before = now;
            if (QString(category) == "sharpen") {
                // "Stärke": never off, never weaker than a step below: the stronger
                // denoise of a higher step leaves softer edges to restore.
                const float strength = Slider(Find(pp, kSharpen), 0);
                EXPECT_GE(strength, sharpenBefore);
                EXPECT_GT(strength, 0.f);
                if (sharpenFirst < 0.f)
                    sharpenFirst = strength;
                sharpenBefore = strength;
            }
        }
        if (QString(category) == "sharpen") {
            EXPECT_GT(sharpenBefore, sharpenFirst) << "the top step sharpens more than the first";
        }
    }
}

// A flat grey with Gaussian noise (fixed seed), measured the way the program
// measures a photo: the noise grid chosen on the source, then the same cells
// on each result. The walk over the ladder only compares results with the level
// targets, so the order matters down to the softest target: below it the
// catalogue's patch search (radius 3) may let a stronger step read a little
// higher, which changes no decision of the walk.
TEST_F(SystemPresetFiles, ResultNoiseFallsAlongThePercentLadder)
{
    const int w = 320, h = 240;
    std::vector<uint16_t> source(size_t(w) * h * 3);
    std::mt19937 random(20221);
    std::normal_distribution<float> gauss(0.f, 1500.f);
    for (uint16_t& v : source)
        v = uint16_t(std::clamp(std::lround(30000.f + gauss(random)), 0L, 65535L));
    MP_UI_FindBestDeNoiseRectangles(w, h, source.data());
    ASSERT_GT(NoiseGridam, 0);
    const float sourceNoise = MP_MT_GetOptimizeDeNoiseValue(w, h, source.data(), 1);

    std::vector<float> results;
    for (int iso : kLadder) {
        CPostProcessing pp;
        pp.SetSettingsPath(SystemPresetPath("percent", iso));
        ASSERT_TRUE(pp.FromSettings());
        ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(-1, -1), false));
        ASSERT_TRUE(pp.Process(w, h, false).ran);
        results.push_back(MP_MT_GetOptimizeDeNoiseValue(w, h, CPostProcessing::GetBuffer(), 1));
    }
    CPostProcessing::DeleteBuffer();
    const float softest = IsoLadder::LevelTarget(IsoLadder::eLevelSoft);
    for (size_t k = 1; k < results.size(); ++k)
        EXPECT_LE(results[k], std::max(results[k - 1], softest)) << "ISO " << kLadder[k];
    EXPECT_LT(results.front(), sourceNoise);
    EXPECT_LT(results.back(), 0.2f * results.front());
}

// ---- The generator's refusals -----------------------------------------------------------

struct RefusalCase {
    const char* what;
    const char* chain;   // kernels of the one chain
    const char* header;  // the column line after "ISO"
    const char* step;    // the values after "800"
    const char* message; // part of the error
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class GeneratorRefuses : public ::testing::TestWithParam<RefusalCase> {};

// The generator refuses a one-kernel chain and leaves the folder empty.
void ExpectRefusal(const RefusalCase& c)
{
    const QString text = QString("chain\tpercent\tEntrauschen\t%1\nISO\t%2\n800\t%3\n").arg(c.chain, c.header, c.step);
    SystemPresets::StrengthTable table;
    QString error;
    ASSERT_TRUE(SystemPresets::ParseStrengthTable(text, table, error)) << error.toStdString();
    QTemporaryDir dir;
    QStringList written;
    EXPECT_FALSE(SystemPresets::WriteSystemPresets(ShippedCatalogue(), table, dir.path(), written, error));
    EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(GeneratorRefuses, AndWritesNothing) { ExpectRefusal(GetParam()); }

// A catalogued operator whose host the engine lacks: the first one the catalogue
// offers, so the case follows the engine as hosts are added.
TEST(GeneratorRefusesUnhosted, CataloguedKernelWithoutAHost)
{
    const CatalogueDocument catalogue = ShippedCatalogue();
    QByteArray kernel, header;
    for (const CatalogueElement* op : catalogue.Operators()) {
        QVector<const CatalogueElement*> sliders;
        op->Collect(QStringLiteral("slider"), sliders);
        if (!op->Flag("visible") || op->Integer("version") > 2 || sliders.isEmpty() ||
            SystemPresets::KernelHasHost(op->Text("kernel")))
            continue;
        kernel = op->Text("kernel").toUtf8();
        header = (op->Text("kernel") + "/" + sliders.front()->Text("name")).toUtf8();
        break;
    }
    if (kernel.isEmpty())
        GTEST_SKIP() << "every catalogued operator has a host";
    ExpectRefusal({"catalogued without host", kernel.constData(), header.constData(), "0.5", "has no host"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorRefuses,
    ::testing::Values(
        RefusalCase{"unknown kernel", "MP_calcPixelNoSuchKernel", "MP_calcPixelNoSuchKernel/Stärke", "0.5",
                    "not offered by the operator catalogue"},
        RefusalCase{"hidden version", "MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskDeNoiseLumHD/Schärfe", "0.5",
                    "not offered"},
        RefusalCase{"unknown slider", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD/Radius", "0.5",
                    "has no slider 'Radius'"},
        RefusalCase{"column outside the chains", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseColor/Intensität",
                    "0.5", "names a kernel of no chain"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(GeneratorWrites, OnlyWhatTheTableMakesAndKeepsOtherSettings)
{
    QTemporaryDir dir;
    for (const char* name : {"noctaropp_v2_percent_0000001.ini", "link_noctaro.ini"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SystemPresets::StrengthTable table;
    QString error;
    ASSERT_TRUE(SystemPresets::ParseStrengthTable(
        "chain\tpercent\tEntrauschen\tMP_calcPixelDeNoiseLumHD\n"
        "ISO\tMP_calcPixelDeNoiseLumHD/Schärfe\n50\t0.1\n4000000\t0.9\n",
        table, error));
    QStringList written;
    ASSERT_TRUE(SystemPresets::WriteSystemPresets(ShippedCatalogue(), table, dir.path(), written, error))
        << error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"link_noctaro.ini", "noctaropp_v2_percent_0000050.ini", "noctaropp_v2_percent_4000000.ini"}));
    CPostProcessing pp;
    pp.SetSettingsPath(dir.filePath("noctaropp_v2_percent_4000000.ini"));
    ASSERT_TRUE(pp.FromSettings());
    ASSERT_EQ(pp.m_vecOperators.size(), 1);
    // The table's slider, then the catalogue's defaults: Qualität, the flat mask
    // curve, normal blending at full opacity, no geometry.
    const QVector<SParameter>& p = pp.m_vecOperators[0].aParameters;
    ASSERT_EQ(p.size(), 5);
    EXPECT_FLOAT_EQ(p[0].pfValues[0], 0.9f);
    EXPECT_FLOAT_EQ(p[1].pfValues[0], 0.223f);
    EXPECT_EQ(p[2].eType, eSPLINE);
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(p[2].pfValues[2 * k], 0.2f * float(k));
        EXPECT_FLOAT_EQ(p[2].pfValues[2 * k + 1], 1.f);
    }
    EXPECT_EQ(p[3].eType, eCOMBO);
    EXPECT_FLOAT_EQ(p[3].pfValues[0], 0.f);
    EXPECT_FLOAT_EQ(p[3].pfValues[1], 100.f);
    EXPECT_EQ(p[4].eType, eGEO);
    EXPECT_EQ(p[4].pfValues[0], 0.f);
}

TEST(StrengthTableText, FaultsNameTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"chain\tpercent\tEntrauschen\tK\n800\t0.5\n", "line 2: a step before the column line"},
        {"chain\tpercent\tEntrauschen\tK\nISO\tK/S\n800\t1.5\n", "line 3: '1.5' is neither"},
        {"chain\tpercent\tEntrauschen\tK\nISO\tK/S\n800\tnan\n", "line 3: 'nan' is neither"},
        {"chain\tpercent\tEntrauschen\tK\nISO\tK/S\n800\t0.5\t0.5\n", "line 3: 2 values for 1 columns"},
        {"chain\tpercent\tEntrauschen\tK\nISO\tKS\n", "line 2: column 'KS'"},
        {"chain\tpercent\tEntrauschen\tK\nISO\tK/S\n800\t0.5\n800\t0.6\n", "line 4: ISO 800 twice"},
        {"chain\tpercent\n", "line 1: a chain needs"},
        {"# only a comment\n", "names no chain or no step"},
    };
    for (const auto& c : cases) {
        SystemPresets::StrengthTable table;
        QString error;
        EXPECT_FALSE(SystemPresets::ParseStrengthTable(c.text, table, error)) << c.text;
        EXPECT_TRUE(error.contains(c.message)) << c.text << " -> " << error.toStdString();
    }
}

TEST(GeneratorProgram, ExitsNonZeroOnAnUnknownKernel)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("table.tsv");
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("chain\tpercent\tEntrauschen\tMP_calcPixelNoSuchKernel\nISO\tMP_calcPixelNoSuchKernel/S\n50\t0.1\n");
    file.close();
    QProcess program;
    program.start(NOCTARO_SYSTEMPRESETS_EXE, {table, dir.filePath("settings")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains("MP_calcPixelNoSuchKernel"));
    EXPECT_FALSE(QDir(dir.filePath("settings")).exists());
}

} // namespace
