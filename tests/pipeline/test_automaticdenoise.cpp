// The one automatic denoise of a photo on a scripted host: where the walk starts
// (the source's step, its noisiest band's, a shown step of its own), that a source
// without a reading gets nothing, that no level chooses the source's step once the
// search is done, and that a result read noisier than its source counts as the
// source's noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/noise/MP_flatnoise.h"
#include "engine/noise/MP_noiselevel.h"
#include "pipeline/automaticdenoise.h"
#include "support/cameranoise.h"

namespace {

// Results scripted per step; every computation and the end of the search are recorded.
class ScriptedHost : public IsoLadder::IWalkHost {
public:
    explicit ScriptedHost(std::function<float(int)> result) : m_Result(std::move(result)) {}
    float ResultValue() const override { return m_fValue; }
    void Select(int iso, bool unlessSelected) override
    {
        const int step = IsoLadder::StepOfIso(float(iso));
        if (unlessSelected && step == m_iCurrent)
            return;
        m_iCurrent = step;
        m_fValue = m_Result(step);
        computed.push_back(doneAt < 0 ? step : 100 + step); // 100 +: chosen after the search
    }
    void Done() override { doneAt = int(computed.size()); }
    std::vector<int> computed;
    int doneAt = -1;

private:
    std::function<float(int)> m_Result;
    int m_iCurrent = -1;
    float m_fValue = 0.0f;
};

struct Case {
    const char* name;
    float noise, peak;       // the source's reading
    IsoLadder::ELevel level;
    float shownIso;          // 0: the source's own step
    float (*result)(int step);
    std::vector<int> computed;
    int kept;
};

float Low(int) { return 0.0001f; }                    // below every target at once
float AboveTheSource(int step) { return 1.0f + float(step); } // a measure reading texture, more with each step

// The source 0.05 lies on step 8 (ISO 800); 0.09 on step 11 (ISO 1600).
const Case kCases[] = {
    {"TheWalkClimbsFromTheSourcesStep", 0.05f, 0.0f, IsoLadder::eLevelEven, 0.0f, Low, {10}, 10},
    {"ANoisierBandMovesTheStart", 0.05f, 0.09f, IsoLadder::eLevelEven, 0.0f, Low, {13}, 13},
    {"AShownStepOfItsOwnKeepsItsStart", 0.05f, 0.09f, IsoLadder::eLevelEven, 1250.0f, Low, {12}, 12},
    {"AStartOffTheLadderClimbsFromBelowStepZero", 0.05f, 0.0f, IsoLadder::eLevelEven, 30.0f, Low, {1}, 1},
    {"NoLevelChoosesTheSourcesStepAfterTheSearch", 0.05f, 0.09f, IsoLadder::eLevelNone, 0.0f, Low, {108}, 8},
    {"NoReadingChoosesNothing", std::nanf(""), 0.0f, IsoLadder::eLevelEven, 800.0f, Low, {}, -1},
    {"NoReadingWithoutALevelChoosesNothing", std::nanf(""), 0.0f, IsoLadder::eLevelNone, 0.0f, Low, {}, -1},
    // Bounded by the source, every step reads the source's noise: tied above the
    // target, the stronger wins up to the climb's end (four above the start).
    // Unbounded, the first step would read nearest the target.
    {"AResultNoisierThanTheSourceCountsAsTheSource", 0.05f, 0.0f, IsoLadder::eLevelEven, 0.0f, AboveTheSource,
     {10, 11, 12}, 12},
};

class AutomaticDenoiseChoice : public ::testing::TestWithParam<Case> {};

TEST_P(AutomaticDenoiseChoice, KeepsTheStepOfItsRoad)
{
    const Case& c = GetParam();
    AutomaticDenoise::SSourceReading source;
    source.noise = c.noise;
    source.peak = c.peak;
    const float shown = c.shownIso > 0.0f ? c.shownIso : AutomaticDenoise::SourceIso(source);
    ScriptedHost host(c.result);
    EXPECT_EQ(AutomaticDenoise::Choose(host, source, c.level, shown), c.kept);
    EXPECT_EQ(host.computed, c.computed);
    if (c.kept < 0) {
        EXPECT_EQ(host.doneAt, -1); // no search began
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticDenoiseChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A source blown throughout has no reading; a noisy one reads its noise and its step.
TEST(AutomaticDenoiseSource, ABlownSourceHasNoReadingAndNoStep)
{
    const int w = 320, h = 240;
    std::vector<uint16_t> white(size_t(w) * h * 3, 65535);
    const AutomaticDenoise::SSourceReading blown = AutomaticDenoise::ReadSource(w, h, white.data());
    EXPECT_TRUE(std::isnan(blown.noise));
    EXPECT_TRUE(std::isnan(AutomaticDenoise::SourceIso(blown)));

    std::vector<uint16_t> grey(size_t(w) * h * 3);
    uint32_t state = 1u;
    for (uint16_t& v : grey) {
        state = state * 1664525u + 1013904223u;
        v = uint16_t(30000 + int(state >> 22) - 512); // uniform noise of about 300 of 65535
    }
    const AutomaticDenoise::SSourceReading noisy = AutomaticDenoise::ReadSource(w, h, grey.data());
    EXPECT_GT(noisy.noise, 0.0f);
    EXPECT_EQ(AutomaticDenoise::SourceIso(noisy), float(IsoLadder::Step(IsoLadder::StepOfNoise(noisy.noise)).iso));
}

// Where the source carries a sensor reading, the walk keeps no step above that of
// SENSOR_MOST_KEPT times it: results that read noisier with every step (texture)
// climb the walk to step 12; a sensor whose thrice lies on step 10 keeps 10, chosen
// after the search. Without one, or with one above the kept step, the walk's step stands.
TEST(AutomaticDenoiseSource, ARawsSensorReadingBoundsTheKeptStep)
{
    const float x10 = 0.5f * (IsoLadder::Step(9).below + IsoLadder::Step(10).below);
    auto choose = [](float sensor, std::vector<int>& computed) {
        ScriptedHost host(AboveTheSource);
        AutomaticDenoise::SSourceReading source;
        source.noise = 0.05f;
        source.sensor = sensor;
        const int kept =
            AutomaticDenoise::Choose(host, source, IsoLadder::eLevelEven, AutomaticDenoise::SourceIso(source));
        computed = host.computed;
        return kept;
    };
    std::vector<int> computed;
    EXPECT_EQ(choose(0.0f, computed), 12);
    EXPECT_EQ(choose(x10 / 100.0f / float(AutomaticDenoise::SENSOR_MOST_KEPT), computed), 10);
    EXPECT_EQ(computed, (std::vector<int>{10, 11, 12, 110}));
    EXPECT_EQ(choose(1.0f, computed), 12);
}

// A RAW's sensor reading holds the source's within SENSOR_LEAST ... SENSOR_MOST of
// it: the same grey read with a sensor far below, far above and close to what the
// photo reads; carried block by block, it is the reading.
TEST(AutomaticDenoiseSource, ARawsSensorReadingHoldsTheSourceNearIt)
{
    const int w = 320, h = 240;
    std::vector<uint16_t> grey(size_t(w) * h * 3);
    uint32_t state = 7u;
    for (uint16_t& v : grey) {
        state = state * 1664525u + 1013904223u;
        v = uint16_t(30000 + int(state >> 22) - 512);
    }
    const AutomaticDenoise::SSourceReading alone = AutomaticDenoise::ReadSource(w, h, grey.data());
    const float sigma = alone.noise / MP_NoiseValueOfSigma(1.0f); // the noise value is linear in sigma
    auto read = [&](float sensor) {
        return AutomaticDenoise::ReadSource(w, h, grey.data(), MP_SensorSigma{sensor, sensor, 0, {}});
    };
    // Texture read as noise: the sensor says a third of it.
    const AutomaticDenoise::SSourceReading texture = read(sigma / 3.0f);
    const float most = MP_NoiseValueOfSigma(float(AutomaticDenoise::SENSOR_MOST) * sigma / 3.0f);
    EXPECT_FLOAT_EQ(texture.noise, most);
    EXPECT_FLOAT_EQ(texture.peak, most);
    EXPECT_EQ(texture.shared, alone.shared);
    // Noise the fine scale lost to the demosaicing: lifted, and marked shared.
    const AutomaticDenoise::SSourceReading lost = read(sigma * 3.0f);
    EXPECT_FLOAT_EQ(lost.noise, MP_NoiseValueOfSigma(float(AutomaticDenoise::SENSOR_LEAST) * sigma * 3.0f));
    EXPECT_TRUE(lost.shared);
    // Near it, the photo's own reading stands.
    const AutomaticDenoise::SSourceReading near = read(sigma);
    EXPECT_FLOAT_EQ(near.noise, alone.noise);
    EXPECT_EQ(near.shared, alone.shared);
    // Carried block by block, the sensor's noise where the photo is flat is the
    // reading, however far the photo's own lies from it.
    MP_SensorSigma carried{sigma / 3.0f, sigma / 3.0f, w / MP_DEVELOPED_BLOCK, {}};
    carried.blocks.assign(3 * size_t(carried.columns) * size_t(h / MP_DEVELOPED_BLOCK), sigma / 3.0f);
    EXPECT_FLOAT_EQ(AutomaticDenoise::ReadSource(w, h, grey.data(), carried).noise,
                    MP_NoiseValueOfSigma(sigma / 3.0f));
    ASSERT_LT(sigma, AutomaticDenoise::SENSOR_SHARED_FROM);
    ASSERT_FALSE(alone.shared);

    // A sensor this noisy shares its noise through the demosaicing: the photo's own
    // reading stands, marked shared.
    std::vector<uint16_t> noisy(grey.size());
    for (uint16_t& v : noisy) {
        state = state * 1664525u + 1013904223u;
        v = uint16_t(30000 + int(state >> 20) - 2048);
    }
    const AutomaticDenoise::SSourceReading strong = AutomaticDenoise::ReadSource(w, h, noisy.data());
    const float strongSigma = strong.noise / MP_NoiseValueOfSigma(1.0f);
    ASSERT_GE(strongSigma, AutomaticDenoise::SENSOR_SHARED_FROM);
    const AutomaticDenoise::SSourceReading confirmed =
        AutomaticDenoise::ReadSource(w, h, noisy.data(), MP_SensorSigma{strongSigma, strongSigma, 0, {}});
    EXPECT_FLOAT_EQ(confirmed.noise, strong.noise);
    EXPECT_FALSE(strong.shared);
    EXPECT_TRUE(confirmed.shared);
}

// A host whose steps read alike: only the shared flag moves the climb. With
// `sensor`, they are read on a pair drawn as a RAW's sensor noise.
class ReadingHost : public ScriptedHost {
public:
    explicit ReadingHost(bool sensor = false) : ScriptedHost(Low), sensor_(sensor) {}
    bool Read(int, IsoLadder::SStepReading& reading) override
    {
        reading = {26.0, 0.0, 0.5};
        reading.sensor = reading.unbounded = sensor_;
        return true;
    }

private:
    bool sensor_;
};

// Where the source was read on its flat areas (noise the development shared), the
// walk's readings count as shared: from its kept step 10 the climb rises to the
// step of sharedLumaRise times the source's luminance share (1.4 here) times the
// source's noise, on a soft photo softStepsOutsideJpeg further; otherwise it
// stays, soft or not.
TEST(AutomaticDenoiseSource, ASharedSourceMakesTheClimbRise)
{
    const IsoLadder::SClimbBounds bounds;
    const int soft = bounds.softStepsOutsideJpeg;
    const int risen = IsoLadder::StepOfNoise(0.05f * float(bounds.sharedLumaRise * 1.4));
    ASSERT_GT(risen, 10);
    for (const auto& [shared, isSoft, kept] : {std::tuple{false, false, 10}, std::tuple{false, true, 10},
                                               std::tuple{true, false, risen}, std::tuple{true, true, risen + soft}}) {
        SCOPED_TRACE(std::string(shared ? "shared" : "not shared") + (isSoft ? ", soft" : ""));
        ReadingHost host;
        AutomaticDenoise::SSourceReading source;
        source.noise = 0.05f;
        source.peak = 0.05f;
        source.shared = shared;
        source.soft = isSoft;
        source.luma = 1.4f;
        EXPECT_EQ(AutomaticDenoise::Choose(host, source, IsoLadder::eLevelEven, AutomaticDenoise::SourceIso(source)),
                  kept);
    }
}

// A RAW whose sensor reads at least SENSOR_SHARED_FROM lifts its shared climb to the
// step of SENSOR_LEAST_RISE times the sensor's noise: from the kept step 10 (where
// the rise from the source's 0.05 stays) to step 11 (0.09) for a sensor of 0.06.
// A quieter sensor, or none, leaves the step.
TEST(AutomaticDenoiseSource, ANoisySensorLiftsTheSharedClimb)
{
    const float noisy = 0.06f, quiet = 0.045f;
    ASSERT_GE(noisy, MP_NoiseValueOfSigma(AutomaticDenoise::SENSOR_SHARED_FROM));
    ASSERT_LT(quiet, MP_NoiseValueOfSigma(AutomaticDenoise::SENSOR_SHARED_FROM));
    const int lifted = IsoLadder::StepOfNoise(noisy * float(AutomaticDenoise::SENSOR_LEAST_RISE));
    ASSERT_EQ(lifted, 11);
    // Read on the sensor's own pair, the distances decide however the source is marked.
    for (const auto& [sensor, onPair, kept] : {std::tuple{noisy, false, lifted}, std::tuple{quiet, false, 10},
                                               std::tuple{0.0f, false, 10}, std::tuple{noisy, true, 10}}) {
        SCOPED_TRACE(testing::Message() << sensor << (onPair ? " on the sensor's pair" : ""));
        ReadingHost host(onPair);
        AutomaticDenoise::SSourceReading source;
        source.noise = source.peak = 0.05f;
        source.shared = true;
        source.sensor = sensor;
        EXPECT_EQ(AutomaticDenoise::Choose(host, source, IsoLadder::eLevelEven, AutomaticDenoise::SourceIso(source)),
                  kept);
    }
}

// A JPEG's readings, alike at every step: only the shared flag moves the climb.
class JpegReadingHost : public ScriptedHost {
public:
    explicit JpegReadingHost(float (*result)(int)) : ScriptedHost(result) {}
    bool Read(int, IsoLadder::SStepReading& reading) override
    {
        reading = {26.0, 0.0, 0.5};
        reading.jpeg = reading.unbounded = true;
        return true;
    }
};

float NoisyBelowStep12(int step) { return step < 12 ? 0.05f : 0.0001f; } // above the target until step 12

// Where the flat areas confirm the source and the walk's first step (10) already
// reads below "homogen"'s target, a JPEG's readings count as shared and the climb
// rises to the step of sharedRise times the source's noise; a first step still
// above the target, a source the flat areas do not confirm, or a walk from a shown
// step of its own (ISO 1250, step 10: its first step 12) keeps the distances' step.
TEST(AutomaticDenoiseSource, AJpegWhoseNoiseTheFirstStepLosesRisesAsShared)
{
    const int risen = IsoLadder::StepOfNoise(0.05f * float(IsoLadder::SClimbBounds{}.sharedRise));
    ASSERT_GT(risen, 10);
    struct Case {
        const char* name;
        bool confirmed;
        float (*result)(int);
        float shownIso; // 0: the source's own step
        int kept;
    };
    for (const Case& c : {Case{"confirmed, lost at once", true, Low, 0.0f, risen},
                          Case{"not confirmed", false, Low, 0.0f, 10},
                          Case{"confirmed, the first step still noisy", true, NoisyBelowStep12, 0.0f, 12},
                          Case{"confirmed, from a shown step of its own", true, Low, 1250.0f, 12}}) {
        SCOPED_TRACE(c.name);
        JpegReadingHost host(c.result);
        AutomaticDenoise::SSourceReading source;
        source.noise = source.peak = 0.05f;
        source.confirmed = c.confirmed;
        const float shown = c.shownIso > 0.0f ? c.shownIso : AutomaticDenoise::SourceIso(source);
        EXPECT_EQ(AutomaticDenoise::Choose(host, source, IsoLadder::eLevelEven, shown), c.kept);
    }
}

// The flat reading stands for the source only where the noise is shared and the
// flat areas are enough (many, or a good share of the windows read), flat and not
// textured, and where it differs from the blocks'.
TEST(AutomaticDenoiseSource, TheFlatReadingStandsWhereTheNoiseIsShared)
{
    struct Case {
        const char* name;
        float blockSigma, blockChroma, flatSigma, flatChroma, flatLuminance;
        int windows;
        double structure;
        bool taken;
        int read = 1000; // the windows the bands read, flat or not
    };
    const AutomaticDenoise::SFlatRule rule;
    const Case cases[] = {
        {"a development's shared noise", 400.0f, 100.0f, 800.0f, 500.0f, 1000.0f, 500, 5.0, true},
        {"white noise: the chroma agrees", 400.0f, 400.0f, 800.0f, 500.0f, 1000.0f, 500, 5.0, false},
        {"too few flat windows", 400.0f, 100.0f, 800.0f, 500.0f, 1000.0f, rule.fewWindows - 1, 5.0, false, 100},
        {"few flat windows, a good share of those read", 400.0f, 100.0f, 800.0f, 500.0f, 1000.0f, rule.fewWindows,
         5.0, true, int(rule.fewWindows / rule.leastShare)},
        {"few flat windows, a sliver of a large photo", 400.0f, 100.0f, 800.0f, 500.0f, 1000.0f,
         rule.leastWindows - 1, 5.0, false, int((rule.leastWindows - 1) / rule.leastShare) + 1},
        // Dense foliage: where the blocks lost most of the noise, no reading of theirs holds it.
        {"few flat windows where the blocks lost most of the noise", 400.0f, 100.0f,
         float(400.0 * rule.lostOverBlocks * 1.1), 500.0f, 1000.0f, rule.fewestWindows, 5.0, true},
        {"fewer still where the blocks lost most of the noise", 400.0f, 100.0f, float(400.0 * rule.lostOverBlocks * 1.1),
         500.0f, 1000.0f, rule.fewestWindows - 1, 5.0, false},
        {"coarse structure: texture", 400.0f, 100.0f, 800.0f, 500.0f, 1000.0f, 500, rule.mostStructure * 1.1, false},
        // The structure is read over the noise: a smooth grey card's RAW at ISO 3200 reads 422.
        {"smooth content on little noise", 400.0f, 100.0f, 800.0f, 500.0f, 1000.0f, 500, 422.0, true},
        {"luminance far above chroma: texture", 400.0f, 100.0f, 800.0f, 200.0f, 1000.0f, 500, 5.0, false},
        // The flat areas hold shared noise whole, the blocks only through a gain: they stand even where both agree.
        {"both readings agree", 400.0f, 100.0f, 450.0f, 500.0f, 1000.0f, 500, 5.0, true},
        {"the blocks read more", 1200.0f, 100.0f, 800.0f, 500.0f, 1000.0f, 500, 5.0, true},
        {"far above the blocks: texture", 400.0f, 100.0f, float(400.0 * rule.mostOverBlocks * 1.1), 500.0f, 1000.0f,
         500, 5.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_SourceNoiseSigmas blocks;
        blocks.sigma = c.blockSigma;
        blocks.chroma = c.blockChroma;
        MP_FlatNoise flat;
        flat.sigma = c.flatSigma;
        flat.chroma = c.flatChroma;
        flat.luminance = c.flatLuminance;
        flat.windows = c.windows;
        flat.bands[2].weight = c.windows;
        flat.bands[2].windows = c.read;
        flat.bands[2].structure = c.structure;
        EXPECT_NEAR(AutomaticDenoise::FlatStructure(flat), c.structure, 1e-6 * c.structure);
        EXPECT_EQ(AutomaticDenoise::TakesFlatReading(blocks, flat), c.taken);
        // The flat areas confirm the blocks only where they stand and both read alike.
        EXPECT_EQ(AutomaticDenoise::FlatReadingAgrees(blocks, flat), std::string(c.name) == "both readings agree");
        // Too few to stand, they still say the blocks read no texture over the noise where they read more.
        EXPECT_EQ(AutomaticDenoise::FewFlatReadAbove(blocks, flat), std::string(c.name) == "too few flat windows" ||
                                                                        std::string(c.name) == "few flat windows, a sliver of a large photo");
    }
}

// On a photo whose noise neighbours share as a development shares it (a fifth of
// it white, the rest white noise blurred over 5 x 5, far more than a bilinear
// demosaic shares it) the source reads its whole noise and says it is shared;
// white noise alone stays on the blocks' reading. Where the channels also share
// blurred noise with each other (common times the sigma of their own, as a
// development's luminance sharpening leaves it) the luminance carries more of a
// channel's sigma: sqrt((1 + 2.4 common^2) / (1 + 0.8 common^2)) of it with the
// white fifth.
TEST(AutomaticDenoiseSource, ReadsSharedNoiseWhole)
{
    const int w = 640, h = 480;
    const int kShare = 2; // a box of 5 x 5
    const double kWhiteShare = 0.2;
    std::vector<float> white(size_t(w) * h * 3), fine(white.size()), together(white.size());
    uint32_t state = 7u;
    for (std::vector<float>* plane : {&white, &fine, &together})
        for (float& v : *plane) {
            double sum = 0.0; // Irwin-Hall: about normal, sigma 1
            for (int k = 0; k < 12; ++k) {
                state = state * 1664525u + 1013904223u;
                sum += double(state >> 8) / double(1u << 24);
            }
            v = float(sum - 6.0);
        }
    // The box's mean of a plane's channel c about (x, y), scaled back to sigma 1.
    const auto box = [&](const std::vector<float>& plane, int x, int y, int c) {
        double n = 0.0;
        for (int dy = -kShare; dy <= kShare; ++dy)
            for (int dx = -kShare; dx <= kShare; ++dx) {
                const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                n += plane[(size_t(yy) * w + xx) * 3 + c];
            }
        return n / double(2 * kShare + 1);
    };
    struct Case {
        bool shared;
        double common;
    };
    for (const Case& k : {Case{false, 0.0}, Case{true, 0.0}, Case{true, 1.0}}) {
        SCOPED_TRACE(std::string(k.shared ? "shared" : "white") + ", common " + std::to_string(k.common));
        std::vector<uint16_t> rgb(white.size());
        double squares = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    double n = white[(size_t(y) * w + x) * 3 + c];
                    if (k.shared) {
                        const double blurred =
                            box(white, x, y, c) + k.common * box(together, x, y, 0);
                        n = std::sqrt(1.0 - kWhiteShare) * blurred +
                            std::sqrt(kWhiteShare) * fine[(size_t(y) * w + x) * 3 + c];
                    }
                    const double v = 30000.0 + 1200.0 * n;
                    squares += (v - 30000.0) * (v - 30000.0);
                    rgb[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
                }
        const double trueSigma = std::sqrt(squares / double(rgb.size()));
        const AutomaticDenoise::SSourceReading reading = AutomaticDenoise::ReadSource(w, h, rgb.data());
        EXPECT_EQ(reading.shared, k.shared);
        const double sigma = double(reading.noise) / double(MP_NoiseValueOfSigma(1.0f));
        if (k.shared) {
            EXPECT_GT(sigma, 0.8 * trueSigma);
            EXPECT_LT(sigma, 1.25 * trueSigma);
            const double c2 = (1.0 - kWhiteShare) * k.common * k.common;
            const double luma = std::sqrt((1.0 + 3.0 * c2) / (1.0 + c2));
            EXPECT_NEAR(reading.luma, luma, 0.1 * luma);
        } else {
            EXPECT_EQ(reading.luma, 1.0f); // the blocks' reading: white noise
        }
    }
}

// A camera's JPEG of a smooth scene (support/cameranoise.h) at ISO 12800 and at
// night: the flat areas and the blocks agree within SFlatRule::differ, and the
// source takes the flat areas' reading, the nearer of the two to the true noise,
// without marking the noise shared: the walk's distances still follow it.
TEST(AutomaticDenoiseSource, WhereBothReadingsAgreeTheFlatAreasReadTheNoise)
{
    const int w = 640, h = 480;
    const validationset::Image scene = validationset::Filled(
        w, h, [](int x, int y, int c) { return 30000.0 + 8000.0 * std::sin(x / 37.0) * std::cos(y / 53.0) + 2000.0 * c; });
    for (const char* label : {"iso12800", "night"}) {
        SCOPED_TRACE(label);
        const cameranoise::Shot shot = cameranoise::Take(scene, *cameranoise::ExposureNamed(label));
        const double truth = validationset::NoiseOnFlat(shot.noisy, shot.clean).rms;
        const uint16_t* rgb = shot.noisy.rgb.data();
        const MP_SourceNoiseSigmas blocks = MP_EstimateSourceNoiseSigmas(w, h, rgb);
        const MP_FlatNoise flat = MP_EstimateFlatNoise(w, h, rgb);
        ASSERT_TRUE(AutomaticDenoise::FlatReadingAgrees(blocks, flat));
        const AutomaticDenoise::SSourceReading reading = AutomaticDenoise::ReadSource(w, h, rgb);
        EXPECT_TRUE(reading.confirmed);
        EXPECT_FALSE(reading.shared);
        EXPECT_FLOAT_EQ(reading.noise, MP_NoiseValueOfSigma(flat.sigma));
        const double read = double(reading.noise) / double(MP_NoiseValueOfSigma(1.0f));
        EXPECT_LT(std::abs(read / truth - 1.0), std::abs(blocks.sigma / truth - 1.0));
    }
}

} // namespace
