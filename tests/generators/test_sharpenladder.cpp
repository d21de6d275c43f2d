// The sharpen presets on the check photo (Storm of scripts/fetch-testdata.sh; their
// strengths were chosen on Dune with noctaro_sharpentune, within a halo budget of
// 1.5 % of edge contrast): at each noise level the sharpen preset of the step
// that denoises the photo best must be sharper than that step's percent preset,
// add no more halo beside the edges than the budget plus a margin for another
// photo, and still leave flat areas quieter than the noisy photo. The figures are
// recorded as test properties. Skipped without the photo.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "pipeline/pipeline_fakes.h"
#include "sharpenmeasure.h"
#include "support/engine_start.h"

namespace {

using SharpenMeasure::SImage;

// The check photos, below the test-data folder of scripts/fetch-testdata.sh (the
// check half of a larger validation set belongs here too).
const char* const kCheckPhotos[] = {"photos/Storm.jpg"};

QString TestData(const char* name)
{
    QString root = qEnvironmentVariable("NOCTARO_TESTDATA");
    if (root.isEmpty())
        root = QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + QStringLiteral("/.cache/noctaro-testdata");
    return root + QLatin1Char('/') + QString::fromUtf8(name);
}

const double kMinGain = 1.03;   // edge gradient over the unsharpened result's; exactly 1 without a sharpener
const double kMaxHalo = 2.0;    // per cent of edge contrast, added to the unsharpened result's overshoot
const double kNoiseFloor = 1.5; // flat noise (of 255) too fine to matter, as in the tuning

// The figures of one noise level on one photo, checked and recorded.
void CheckLevel(const SImage& clean, const SharpenMeasure::CReference& reference, const LadderRun::Ladder& percent,
                const LadderRun::Ladder& sharpen, double sigma, const std::string& key)
{
    const SImage noisy = SharpenMeasure::WithNoise(clean, sigma, 900u + unsigned(sigma));
    SImage denoised;
    const int step = LadderRun::BestStep(percent, noisy, clean, denoised);
    ASSERT_GE(step, 0);
    const SImage sharpened = LadderRun::Run(*sharpen[size_t(step)], noisy);
    ASSERT_FALSE(sharpened.rgb.empty());
    const SharpenMeasure::SFigures f = reference.Measure(denoised, sharpened);
    const double halo = f.overshoot - reference.Overshoot(denoised);
    ::testing::Test::RecordProperty(key + "_iso", IsoLadder::Step(step).iso);
    ::testing::Test::RecordProperty(key + "_gain", std::to_string(f.gain));
    ::testing::Test::RecordProperty(key + "_halo", std::to_string(halo));
    ::testing::Test::RecordProperty(key + "_flat_noise", std::to_string(f.flatNoise));
    const std::string where = "ISO " + std::to_string(IsoLadder::Step(step).iso);
    EXPECT_GE(f.gain, kMinGain) << where;
    EXPECT_LE(halo, kMaxHalo) << where;
    EXPECT_LT(f.flatNoise, std::max(reference.FlatNoise(noisy), kNoiseFloor)) << where;
}

TEST(SharpenLadderOnThePhoto, SharperThanThePercentStepWithoutHalos)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    for (const char* name : kCheckPhotos)
        if (!QFileInfo::exists(TestData(name)))
            GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << TestData(name).toStdString();
    testsupport::StartEngineOnce();
    pipelinetest::ServiceScope services;
    const CatalogueDocument catalogue = LadderRun::ShippedCatalogue();
    ASSERT_TRUE(catalogue.ok);
    services.dock.Offer(LadderRun::Kernels(catalogue));
    const LadderRun::Ladder percent = LadderRun::Load(NOCTARO_SYSTEM_PRESETS_DIR, "percent");
    const LadderRun::Ladder sharpen = LadderRun::Load(NOCTARO_SYSTEM_PRESETS_DIR, "sharpen");
    ASSERT_EQ(percent.size(), size_t(IsoLadder::STEPS));
    ASSERT_EQ(sharpen.size(), size_t(IsoLadder::STEPS));

    for (const char* name : kCheckPhotos) {
        // Half a megapixel keeps the test short; the strengths were chosen at one.
        const SImage clean = SharpenMeasure::LoadScaled(TestData(name), 0.5e6);
        ASSERT_FALSE(clean.rgb.empty()) << name;
        const SharpenMeasure::CReference reference(clean);
        const std::string photo = QFileInfo(QString::fromUtf8(name)).baseName().toStdString();
        // Noise levels (sigma of 255) from a nearly clean photo to a very noisy one.
        for (double sigma : {3.0, 10.0, 20.0}) {
            SCOPED_TRACE(photo + " sigma " + std::to_string(int(sigma)));
            CheckLevel(clean, reference, percent, sharpen, sigma, photo + "_sigma" + std::to_string(int(sigma)));
        }
    }
}

} // namespace
