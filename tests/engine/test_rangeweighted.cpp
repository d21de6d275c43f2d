// The range-weighted family's shared machinery: radius and step, the two-sided
// tables, the split worker against the plain reduced worker, the panorama wrap
// and row clipping, thread-count independence, independence from earlier kernel
// runs (against a fresh process), cancel requests and failed allocations.
#include "test_rangeweighted_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/MP_messages.h"
#include "engine/denoise/MP_rangeweighted.h"

extern char** environ;

using namespace rwtest;

namespace {

struct RangeWeighted : ::testing::Test {
    enginetest::KeepRunSettings keep;
    void SetUp() override { initEngine(4); }
    void TearDown() override
    {
        rw::setSplitWorkerEnabled(true);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(4);
    }
};

// ---- Radius and step --------------------------------------------------------------

struct SizeCase {
    rw::Step step;
    int K, loopstep;
    float multiplier;
    int expectK, expectC;
};

TEST_F(RangeWeighted, RadiusStepAndNormalisation)
{
    const SizeCase cases[] = {
        {rw::Step::Loop, 0, 1, 11.375f, 1, 1},     // K <= 0 gives K = 1
        {rw::Step::Loop, 250, 1, 11.375f, 230, 23}, // c = 1 + 250/11, K lowered to a multiple
        {rw::Step::Loop, 500, 1, 11.375f, 460, 46},
        {rw::Step::Loop, 3, 4, 11.375f, 1, 4},     // lowered to 0, then 1; the step stays
        {rw::Step::Loop, 10, 0, 0.f, 10, 10},      // an incomplete record divides by 1, not by zero
        {rw::Step::Loop, 1200, 1, 1000.f, 500, 2}, // localexp holds offsets up to 500
        {rw::Step::Four, 16, 1, 11.375f, 16, 4},   // colour denoise default
        {rw::Step::Four, 50, 1, 11.375f, 48, 4},   // recovery default
        {rw::Step::Four, 3, 1, 11.375f, 1, 1},     // below 4: a 3 x 3 window
        {rw::Step::Four, -7, 1, 11.375f, 1, 1},
        {rw::Step::One, 0, 1, 11.375f, 1, 1},
        {rw::Step::One, 10, 3, 11.375f, 10, 1},
    };
    for (const SizeCase& c : cases) {
        MP_Params p{};
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = c.multiplier;
        const rw::RunSize r = rw::runSize(c.K, c.step, p);
        EXPECT_EQ(r.K, c.expectK) << "K " << c.K << " step " << int(c.step);
        EXPECT_EQ(r.c, c.expectC) << "K " << c.K << " step " << int(c.step);
        EXPECT_EQ(r.t, 65535.f / float(2 * r.K * r.K));
    }
    MP_Params p{};
    EXPECT_EQ(rw::runSize(0, rw::Step::One, p).t, 32767.5f);
    EXPECT_EQ(rw::truncRadius(-3.f), 0);
    EXPECT_EQ(rw::truncRadius(std::nanf("")), 0);
    EXPECT_EQ(rw::truncRadius(16.67f), 16);
}

// With the radius slider at 0 the window is 3 x 3: a change two pixels away from
// a pixel does not reach it.
TEST_F(RangeWeighted, RadiusZeroWalksAThreeByThreeWindow)
{
    const int w = 24, h = 16;
    for (const char* name : {"MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseRecover"}) {
        const Member& m = member(name);
        Image a = softImage(w, h, 7);
        Image b = a;
        const size_t at = (size_t(8) * w + 12) * 3;
        b[at] = uint16_t(b[at] ^ 0x5555);
        b[at + 2] = 60000;
        auto pa = makeParams(m, w, h), pb = makeParams(m, w, h);
        pa->p[0][0] = pb->p[0][0] = 0.f;
        // The recovery: the change is in the current image, the original stays.
        const Image original = makeImage(w, h, 8);
        const Image ra = isRecover(m) ? runOn(m, original, a, w, h, *pa) : run(m, a, w, h, *pa);
        const Image rb = isRecover(m) ? runOn(m, original, b, w, h, *pb) : run(m, b, w, h, *pb);
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (ra[i] == rb[i])
                        continue;
                    ++changed;
                    EXPECT_LE(std::abs(x - 12), 1) << name << " at " << x << "," << y;
                    EXPECT_LE(std::abs(y - 8), 1) << name << " at " << x << "," << y;
                }
        EXPECT_GT(changed, 3) << name; // the neighbours themselves did see the change
    }
}

// ---- Tables ---------------------------------------------------------------------------

// Two-sided tables: a neighbour brighter by d reads f(d), one darker by d reads f(d - 1).
TEST_F(RangeWeighted, TwoSidedTablesShiftDarkerNeighboursByOne)
{
    const Member& m = member("MP_calcPixelDeNoiseVariance");
    const int w = 8, h = 6;
    auto p = makeParams(m, w, h);
    p->p[1][0] = 0.6f;
    run(m, makeImage(w, h, 1), w, h, *p);
    const float e = 0.6f * 0.999f + 0.001f;
    auto f = [](int i) { return float(i) * MP_SAMPLE_SCALE; };
    for (int d : {0, 1, 2, 100, 32768, 65535}) {
        EXPECT_EQ(MP_temp4_table[65536 + d], 1.f / (f(d) + 0.05f)) << d;
        EXPECT_EQ(MP_temp_table[65536 + d], std::pow(f(d), e)) << d;
        if (d >= 1) {
            EXPECT_EQ(MP_temp4_table[65536 - d], 1.f / (f(d - 1) + 0.05f)) << d;
            EXPECT_EQ(MP_temp_table[65536 - d], std::pow(f(d - 1), e)) << d;
        }
    }
    // One level darker reads the difference 0: no variation, the full range weight 20.
    EXPECT_EQ(MP_temp_table[65535], 0.f);
    EXPECT_EQ(MP_temp4_table[65535], MP_temp4_table[65536]);
}

// ---- Oracle: the window walk written out plainly ------------------------------------------

// The banding denoise's split arithmetic over a plainly written window: every row
// -K + j c (panorama: from max(-K, -y)) and every column -hw + i c of the grid,
// samples outside the image skipped (panorama: columns taken modulo W).
Image bandingReference(const Image& img, int w, int h, const MP_Params& p, bool pano)
{
    const int K0 = int(500.f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const rw::RunSize rs = rw::runSize(K0, rw::Step::Loop, p);
    const int K = rs.K, c = rs.c;
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int wr = int(16384.f * lr), wg = int(16384.f * lg), wb = int(16384.f * lb);
    std::vector<int> lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (wr * img[i * 3] + wg * img[i * 3 + 1] + wb * img[i * 3 + 2]) >> 14;
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int L0 = lum[size_t(y) * w + x];
            float Sw = 0, S[3] = {0, 0, 0}, SD = 0;
            for (int ky = pano ? std::max(-K, -y) : -K; ky <= K; ky += c) {
                if (y + ky < 0 || y + ky >= h)
                    continue;
                const int hw = p.lx[500 + ky];
                for (int kx = -hw; kx <= hw; kx += c) {
                    int col = x + kx;
                    if (pano)
                        col = ((col % w) + w) % w;
                    else if (col < 0 || col >= w)
                        continue;
                    const size_t at = size_t(y + ky) * w + col;
                    const int d = std::abs(L0 - lum[at]);
                    const float wgt = localexp[(ky + 500) * 1001 + kx + 500] * MP_temp3_table[d];
                    Sw += wgt;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += float(img[at * 3 + ch]) * wgt;
                    SD += float(d) * wgt;
                }
            }
            const float f = 1.f / Sw;
            const float qf = SD * f * 32.f;
            const float a = MP_temp_table[qf > 65535.f ? 65535 : int(qf)];
            const float v = MP_temp2_table[L0];
            const float Sm = (1.f - a) * v * f, F = 1.f - v + v * a;
            for (int ch = 0; ch < 3; ++ch) {
                const float o = float(img[(size_t(y) * w + x) * 3 + ch]) * F + S[ch] * Sm;
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(std::min(o, 65535.f));
            }
        }
    return out;
}

TEST_F(RangeWeighted, WindowWalkMatchesAPlainlyWrittenWindow)
{
    const int w = 90, h = 37;
    const Image img = softImage(w, h, 13);
    const Member& m = member("MP_calcPixelDeNoiseBanding");
    for (float r : {0.02f, 0.05f, 0.1f}) {
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            auto p = makeParams(m, w, h);
            p->p[0][0] = r;
            setCurve(*p, 2, 0.8f);
            const Image out = run(m, img, w, h, *p); // also leaves its tables for the reference
            EXPECT_EQ(firstDifference(out, bandingReference(img, w, h, *p, pano != 0)), -1)
                << "radius " << r << " pano " << pano;
        }
    }
}

// ---- Worker forms -----------------------------------------------------------------------

struct SplitCase {
    int w, h;
    float radius;
    bool pano;
};

TEST_F(RangeWeighted, SplitWorkerEqualsPlainReducedWorker)
{
    const SplitCase cases[] = {
        {96, 40, -1.f, false}, // catalogue default radius
        {96, 40, -1.f, true},
        {150, 30, 0.05f, false}, // small window: a wide interior
        {150, 30, 0.05f, true},
        {7, 5, -1.f, false},     // narrower than the window: no interior
        {7, 5, -1.f, true},
        {1, 9, 0.1f, false},
    };
    for (const Member& m : members()) {
        if (!m.walksWindow)
            continue;
        for (const SplitCase& c : cases) {
            MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
            const Image img = softImage(c.w, c.h, 11);
            auto p1 = makeParams(m, c.w, c.h), p2 = makeParams(m, c.w, c.h);
            if (c.radius >= 0.f)
                p1->p[0][0] = p2->p[0][0] = c.radius;
            rw::setSplitWorkerEnabled(true);
            const Image split = run(m, img, c.w, c.h, *p1);
            rw::setSplitWorkerEnabled(false);
            const Image plain = run(m, img, c.w, c.h, *p2);
            rw::setSplitWorkerEnabled(true);
            EXPECT_EQ(firstDifference(split, plain), -1)
                << m.name << " " << c.w << "x" << c.h << " pano " << c.pano;
            // (Images narrower than the step can leave every window empty: then the
            // pixel is kept.)
            if (c.w >= 50) {
                EXPECT_NE(firstDifference(split, img), -1) << m.name << " did nothing on " << c.w << "x" << c.h;
            }
        }
    }
}

// Panorama: shifting the image around horizontally shifts the result the same
// way (columns wrap); without panorama the borders differ.
TEST_F(RangeWeighted, PanoramaWrapsColumns)
{
    const int w = 40, h = 24, shift = 13;
    auto rotate = [&](const Image& img) {
        Image out(img.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    out[(size_t(y) * w + (x + shift) % w) * 3 + c] = img[(size_t(y) * w + x) * 3 + c];
        return out;
    };
    const Image img = softImage(w, h, 5);
    for (const Member& m : members()) {
        const Image current = currentFor(m, img, w, h);
        for (bool full : {false, true}) {
            for (int pano : {1, 0}) {
                MP_UI_SetPanoramaMode(pano);
                auto p1 = makeParams(m, w, h), p2 = makeParams(m, w, h);
                if (full)
                    p1->p[m.layerRow][1] = p2->p[m.layerRow][1] = 70.f;
                const Image a = rotate(runOn(m, img, current, w, h, *p1));
                const Image b = runOn(m, rotate(img), rotate(current), w, h, *p2);
                if (pano)
                    EXPECT_EQ(firstDifference(a, b), -1) << m.name << " full " << full;
                else
                    EXPECT_NE(firstDifference(a, b), -1) << m.name << " full " << full;
            }
        }
    }
}

// Panorama: rows never wrap. Rows far below a pixel's window do not reach it.
TEST_F(RangeWeighted, PanoramaClipsRows)
{
    MP_UI_SetPanoramaMode(1);
    const int w = 30, h = 70;
    for (const Member& m : members()) {
        const Image a = softImage(w, h, 3);
        Image b = a;
        for (size_t i = size_t(h - 4) * w * 3; i < b.size(); ++i)
            b[i] = uint16_t(65535 - b[i]);
        auto pa = makeParams(m, w, h), pb = makeParams(m, w, h);
        if (m.radius > 0.f)
            pa->p[0][0] = pb->p[0][0] = std::string(m.name).find("Color") != std::string::npos ? 1.f : 0.06f;
        const Image ra = runAny(m, a, w, h, *pa), rb = runAny(m, b, w, h, *pb);
        const long d = firstDifference(ra, rb);
        // Windows reach at most 30 rows (radius 0.06 x 500) up from the changed rows.
        EXPECT_GE(d, long(h - 4 - 31) * w * 3) << m.name;
    }
}

// Every member gives the same result on 1 and on 8 threads, in both worker forms.
TEST_F(RangeWeighted, SameResultOnOneAndEightThreads)
{
    const int w = 70, h = 50;
    const Image img = softImage(w, h, 21);
    for (const Member& m : members()) {
        for (bool full : {false, true}) {
            Image results[2];
            int i = 0;
            for (int threads : {1, 8}) {
                MP_UI_SetIdealThreadCount(threads);
                auto p = makeParams(m, w, h);
                if (full)
                    p->p[m.layerRow][1] = 80.f;
                results[i++] = runAny(m, img, w, h, *p);
            }
            EXPECT_EQ(firstDifference(results[0], results[1]), -1) << m.name << " full " << full;
        }
    }
}

// An image narrower than the number of tasks leaves some column strips of the
// colour denoise empty; they are skipped and the result does not change.
TEST_F(RangeWeighted, NarrowImageWithMoreTasksThanColumns)
{
    const int w = 3, h = 40;
    const Image img = softImage(w, h, 2);
    for (const Member& m : members()) {
        Image results[2];
        int i = 0;
        for (int threads : {1, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            results[i++] = runAny(m, img, w, h);
        }
        EXPECT_EQ(firstDifference(results[0], results[1]), -1) << m.name;
    }
}

// Progress: one message per band (colour denoise: after bands 1, 5, 9, ...;
// min/max: after bands 0, 8, 16, ...; iterative: the variance stage's bands over
// the first half, then one per pass), ending at the end of the range.
std::vector<float> g_progress;
void recordProgress(int, float value) { g_progress.push_back(value); }

TEST_F(RangeWeighted, ProgressMessages)
{
    MP_UI_SetIdealThreadCount(1);
    const struct {
        const char* name;
        int h;
        size_t messages;
    } cases[] = {
        {"MP_calcPixelDeNoiseColor", 6 * 64, 2},      // 6 bands
        {"MP_calcPixelDeNoiseColor", 9 * 64, 3},      // 9 bands: 1, 5, 9
        {"MP_calcPixelDeNoiseVariance", 6 * 64, 6},
        {"MP_calcPixelDeNoiseFlatten", 3 * 64, 3},
        {"MP_calcPixelDeNoiseMinMax", 9 * 64, 2},     // bands 0 and 8
        {"MP_calcPixelDeNoiseIterative", 2 * 64, 2 + 4}, // 2 variance bands, 4 passes
    };
    const C_MessageHook previous = C_SetMessageHook(&recordProgress);
    for (const auto& c : cases) {
        const int w = 4;
        g_progress.clear();
        auto p = makeParams(member(c.name), w, c.h);
        p->p[0][0] = std::min(p->p[0][0], 0.1f);
        run(member(c.name), softImage(w, c.h, 1), w, c.h, *p);
        EXPECT_EQ(g_progress.size(), c.messages) << c.name << " " << c.h;
        if (!g_progress.empty() && std::string(c.name) != "MP_calcPixelDeNoiseColor") {
            EXPECT_FLOAT_EQ(g_progress.back(), 1.f) << c.name;
        }
        EXPECT_TRUE(std::is_sorted(g_progress.begin(), g_progress.end())) << c.name;
    }
    C_SetMessageHook(previous);
}

// The full worker at opacity 0 gives back the source through the float view.
TEST_F(RangeWeighted, FullWorkerAtOpacityZeroKeepsTheBase)
{
    const int w = 20, h = 12;
    const Image img = makeImage(w, h, 9);
    for (const Member& m : members()) {
        auto p = makeParams(m, w, h);
        p->p[m.layerRow][1] = 0.f;
        EXPECT_EQ(firstDifference(runAny(m, img, w, h, *p), floatView(currentFor(m, img, w, h))), -1) << m.name;
    }
}

// ---- Independence from earlier runs ----------------------------------------------------

// Wider than the default colour-cloud window (K 230 against half-widths up to 251).
constexpr int kFreshW = 520, kFreshH = 24;

Image freshInput() { return softImage(kFreshW, kFreshH, 77); }

// Runs `name` at its defaults on the fresh input, with the full worker when asked.
Image runDefault(const Member& m, bool full)
{
    auto p = makeParams(m, kFreshW, kFreshH);
    if (full)
        p->p[m.layerRow][1] = 90.f;
    return runAny(m, freshInput(), kFreshW, kFreshH, *p);
}

// Child side: computes one member's result in a process that ran nothing else.
TEST(RangeWeightedFresh, DISABLED_Emit)
{
    const char* op = std::getenv("RW_FRESH_OP");
    const char* file = std::getenv("RW_FRESH_OUT");
    if (op == nullptr || file == nullptr)
        GTEST_SKIP() << "run by RangeWeighted.ResultDoesNotDependOnEarlierKernels";
    initEngine(4);
    std::ofstream out(file, std::ios::binary);
    for (bool full : {false, true}) {
        const Image r = runDefault(member(op), full);
        out.write(reinterpret_cast<const char*>(r.data()), std::streamsize(r.size() * 2));
    }
}

// Both results (reduced and full worker) of `name` computed in a fresh process.
std::vector<Image> freshResults(const std::string& name)
{
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return {};
    exe[n] = '\0';
    const std::string file = ::testing::TempDir() + "rw_fresh_" + shortName(name) + "_" + std::to_string(getpid());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "RW_FRESH_", 9) != 0 && std::strncmp(*e, "GTEST_", 6) != 0)
            env.emplace_back(*e);
    env.push_back("RW_FRESH_OP=" + name);
    env.push_back("RW_FRESH_OUT=" + file);
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string a1 = "--gtest_filter=RangeWeightedFresh.DISABLED_Emit", a2 = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe, a1.data(), a2.data(), nullptr};
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, exe, &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(file.c_str());
    const size_t one = size_t(kFreshW) * kFreshH * 3;
    if (bytes.size() != 2 * one * 2)
        return {};
    std::vector<Image> r(2, Image(one));
    std::memcpy(r[0].data(), bytes.data(), one * 2);
    std::memcpy(r[1].data(), bytes.data() + one * 2, one * 2);
    return r;
}

// After another kernel has filled the shared tables (here a member at its
// largest radius, then garbage in localexp), a member's result is the one a
// fresh process computes, run after run.
TEST_F(RangeWeighted, ResultDoesNotDependOnEarlierKernels)
{
    for (const Member& m : members()) {
        const std::vector<Image> fresh = freshResults(m.name);
        ASSERT_EQ(fresh.size(), 2u) << "child process for " << m.name << " failed";
        for (bool full : {false, true}) {
            const Member& other = member(std::string(m.name) == "MP_calcPixelSkySmooth" ? "MP_calcPixelColorClouds"
                                                                                       : "MP_calcPixelSkySmooth");
            auto po = makeParams(other, kFreshW, kFreshH);
            po->p[0][0] = 1.f;
            run(other, freshInput(), kFreshW, kFreshH, *po);
            const Image first = runDefault(m, full);
            for (float* table : {localexp, MP_temp_table, MP_temp4_table})
                std::fill(table, table + (table == localexp ? MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE : MP_TABLE2_SIZE),
                          1.0e6f);
            std::fill(MP_temp2_table, MP_temp2_table + MP_TABLE_SIZE, 1.0e6f);
            std::fill(MP_temp3_table, MP_temp3_table + MP_TABLE_SIZE, 1.0e6f);
            const Image second = runDefault(m, full);
            EXPECT_EQ(firstDifference(first, fresh[full]), -1) << m.name << " full " << full;
            EXPECT_EQ(firstDifference(second, fresh[full]), -1) << m.name << " full " << full;
        }
    }
}

// ---- Failure handling ---------------------------------------------------------------------

// A cancel request drops the tasks: the image keeps its content and the result is 0.
TEST_F(RangeWeighted, CancelledRunLeavesTheImageUntouched)
{
    const int w = 30, h = 20;
    const Image img = makeImage(w, h, 4);
    for (const Member& m : members()) {
        for (bool full : {false, true}) {
            // A previous run leaves a complete result in the scratch buffer.
            Image other = makeImage(w, h, 99);
            run(m, other, w, h);
            auto p = makeParams(m, w, h);
            if (full)
                p->p[m.layerRow][1] = 50.f;
            MP_UI_SetIsCalculatingCancelRequest(1);
            int result = -5;
            const Image current = currentFor(m, img, w, h);
            const Image out = runOn(m, img, current, w, h, *p, &result);
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(result, 0) << m.name;
            EXPECT_EQ(firstDifference(out, current), -1) << m.name << " full " << full;
        }
    }
}

// Under AddressSanitizer an impossible allocation aborts instead of returning null.
#if !defined(__SANITIZE_ADDRESS__)
#define RW_HUGE_ALLOCATIONS 1
#endif

#ifdef RW_HUGE_ALLOCATIONS
// Buffers that cannot be had: -1 and the destination untouched.
TEST_F(RangeWeighted, FailedAllocationReturnsMinusOne)
{
    const int w = 1 << 20, h = 1 << 21; // 2^41 pixels
    Image small = makeImage(4, 4, 1), dst = small;
    for (const Member& m : members()) {
        auto p = makeParams(m, 4, 4);
        completeParams(m, *p);
        const int r = MP_UI_executeKernel(m.name, w, h, reinterpret_cast<float*>(small.data()),
                                          reinterpret_cast<float*>(dst.data()), 6, 6, p.get(), 0, 0.f, 1.f);
        EXPECT_EQ(r, -1) << m.name;
        EXPECT_EQ(firstDifference(dst, small), -1) << m.name;
    }
    MP_ClearBuffer();
}
#endif

} // namespace
