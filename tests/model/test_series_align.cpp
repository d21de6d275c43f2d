// The series alignment through scripted search routines of the job pool and a
// recording re-exposure kernel: passes, exclusions, the crop, the temporary
// re-exposures and their undoing (also when memory runs out), and the
// preparation steps after loading as the image-preparation options choose them.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/MP_alignquality.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_transform.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/openclmanager.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "support/series_fill.h"

namespace {

// One call of a search routine, as the job carried it.
struct SCall {
    // A test identifies a call by its type, its exposure index and the pass it ran in, which the
    // job carries as its level. The first pass has level 1.
    EAlignmentType type;
    int index, level, iarg3, iarg4;
    float accuracy, radius, arg3;
    // These pointers are kept for comparing addresses. Read no pixels through them, because the
    // series may have freed or replaced the buffers by the time a test looks.
    void *work, *source, *target, *reference;
};

// What a scripted search answers: result code, congruence before and after and,
// for rotation, shift and zoom, the crop sides (the whole image when left at -1).
struct SAnswer {
    // Zero counts as an aligned photo. The tests below use negative codes for the other outcomes,
    // such as -3 for too little information and -5 for no improvement.
    int result = 0;
    float before = 0.0f, after = 0.0f;
    int left = -1, top = -1, right = -1, bottom = -1;
};
using Script = std::function<SAnswer(EAlignmentType type, int index, int level)>;

// The search jobs may run on several threads, so this lock guards the script and both recordings
// while jobs are running. The tests read the recordings without it once the alignment call has
// returned.
std::mutex g_lock;
Script g_script;
std::vector<SCall> g_calls;

// Stands in for all five search methods: it records the job's arguments, asks the script for an
// answer and writes that answer into the job's output fields. No pixel is touched, so a buffer
// that changes during a test was changed by the series code and not by a search.
int Answer(CAlignmentThread& j, EAlignmentType type, int level)
{
    SAnswer a;
    {
        // The script is called with the lock held. It must therefore not call SetScript or take
        // g_lock itself, since a std::mutex cannot be locked twice by the same thread.
        std::lock_guard<std::mutex> guard(g_lock);
        g_calls.push_back({type, j.m_iIndex, level, j.m_iArg3, j.m_iArg4, j.m_fArg1, j.m_fArg2, j.m_fArg3, j.m_pWork,
                           j.m_pSource, j.m_pTarget, j.m_pReferenceMap});
        // Without a script the answer is result 0 with equal congruence before and after: a
        // successful search that gained nothing.
        a = g_script ? g_script(type, j.m_iIndex, level) : SAnswer{};
    }
    j.m_fOut1 = a.before;
    j.m_fOut2 = a.after;
    // The left side alone decides whether a crop is reported. A script that sets it must set the
    // other three sides as well, or -1 is written into the job for them.
    if (a.left >= 0) {
        j.m_iLeft = a.left;
        j.m_iTop = a.top;
        j.m_iRight = a.right;
        j.m_iBottom = a.bottom;
    }
    return a.result;
}
// Shift and the two detail methods read their pass from the job, while rotation and zoom are
// handed it as an argument. Both ways end in the same recorded level.
int Shift(CAlignmentThread& j) { return Answer(j, eALIGN_SHIFT, j.m_iLevel); }
int Detail(CAlignmentThread& j) { return Answer(j, eALIGN_DETAIL, j.m_iLevel); }
int Micro(CAlignmentThread& j) { return Answer(j, eALIGN_MICRODETAIL, j.m_iLevel); }
int Rotation(CAlignmentThread& j, int level) { return Answer(j, eALIGN_ROTATION, level); }
int Zoom(CAlignmentThread& j, int level) { return Answer(j, eALIGN_ZOOM, level); }

// The latitude optimisation's jobs: exposure, current and target luminance.
struct SOptimize {
    const CExposure* exposure;
    float current, target;
};
std::vector<SOptimize> g_optimized;
// Records the luminance pair and reports success without changing the exposure. Jobs may arrive in
// any order, so a test has to sort the recording before it indexes into it.
int Optimize(CAlignmentThread& j)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_optimized.push_back({j.m_pExposure, j.m_fArg5, j.m_fArg6});
    return 0;
}

// One re-exposure as the kernel received it.
struct SExpose {
    void* destination;
    float current, target;
};

// Samples of an RGB48 image.
std::vector<uint16_t> Bytes(const unsigned short* b, unsigned w, unsigned h)
{
    // Returns a copy, so that a later comparison still sees the old samples after the series has
    // worked on its buffer in place. Widening to size_t comes first, so the product is not
    // computed in unsigned int.
    return std::vector<uint16_t>(b, b + size_t(w) * h * 3);
}

// Puts the scripted searches and the recording kernel in place before each test and restores the
// process-wide state afterwards. A test normally fills the series, sets a script, aligns and then
// reads the recordings.
class SeriesAlign : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MP_UI_SetPreviewSize(0.05f);
        MP_UI_SetAlignMultiPassMode(0);
        {
            std::lock_guard<std::mutex> guard(g_lock);
            g_calls.clear();
            g_optimized.clear();
            g_script = nullptr;
        }
        // The current routines are copied first and six of them replaced in the copy, so any other
        // member keeps its value and TearDown can put the whole set back.
        previous_ = AlignmentRoutines();
        SAlignmentRoutines r = previous_;
        r.shift = Shift;
        r.detail = Detail;
        r.microDetail = Micro;
        r.rotation = Rotation;
        r.zoom = Zoom;
        r.optimizeExpose = Optimize;
        SetAlignmentRoutines(r);
        // The re-exposure adds a shift of its exposure difference to every sample (wrapping), so
        // that re-exposing back restores every byte exactly when the parameters mirror each other.
        previousRunner_ = OpenCLManager::SetKernelRunner([this](const KernelRun& run) {
            // Other kernels are reported as successful without doing any work. A test that needs
            // their output has to bring back the previous runner first.
            if (std::string(run.name) != "MP_calcPixelReExposePicture")
                return 0;
            const float from = MP_value(run.params, ReExposePictureRows::Current);
            const float to = MP_value(run.params, ReExposePictureRows::Target);
            exposes.push_back({run.destination, from, to});
            // The conversion to 16 bits wraps, which makes the way back exact. Going from 0.5 to
            // 0.7 adds 2000; going from 0.7 to 0.5 gives -2000, stored as 63536, and adding both
            // leaves each sample unchanged modulo 65536.
            const auto delta = uint16_t(std::lround((to - from) * 10000.0f));
            const auto* src = static_cast<const uint16_t*>(run.source);
            auto* dst = static_cast<uint16_t*>(run.destination);
            for (size_t i = 0; i < size_t(run.width) * run.height * 3; ++i)
                dst[i] = uint16_t(src[i] + delta);
            return 0;
        });
    }
    void TearDown() override
    {
        // Disarmed here too, so that a test which ends early cannot leave the simulated memory
        // failure on for the next one.
        MP_failMemoryAfter(-1);
        // The recording runner captures this fixture, so it has to be replaced before the fixture
        // is destroyed.
        OpenCLManager::SetKernelRunner(previousRunner_);
        SetAlignmentRoutines(previous_);
        MP_UI_SetAlignMultiPassMode(0);
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        std::lock_guard<std::mutex> guard(g_lock);
        // A script may hold references to a test's local variables, so it must not outlive the
        // test.
        g_script = nullptr;
    }
    static void SetScript(Script s)
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_script = std::move(s);
    }
    // Exposures of grey levels (0..1) over a ramp, the first the master.
    void Fill(const std::vector<float>& grey, unsigned w = 300, unsigned h = 260)
    {
        ASSERT_TRUE(testsupport::FillSeries(
            series, w, h, int(grey.size()),
            {.sample = [grey](int i, unsigned x, unsigned y, unsigned) {
                 // The ramp adds 0 to 96, so a grey of 0.5 gives samples from 30000 to 30096. Even
                 // a grey of 1 stays below 65535 and does not wrap.
                 return uint16_t(std::lround(grey[size_t(i)] * 60000.0f) + (x + 3 * y) % 97);
             },
             .preview = true}));
    }
    // Calls of one type (or of every type) for the exposure at `index` (or every index).
    std::vector<SCall> Calls(int type = 0, int index = -1) const
    {
        std::vector<SCall> out;
        for (const SCall& c : g_calls)
            if ((type == 0 || c.type == type) && (index < 0 || c.index == index))
                out.push_back(c);
        // Threads may record the calls of one pass in any order. Sorting by level makes the passes
        // comparable, and within a level the order of arrival is kept, so callers must not expect
        // the photos there in index order.
        std::stable_sort(out.begin(), out.end(), [](const SCall& a, const SCall& b) { return a.level < b.level; });
        return out;
    }
    // Repeats are kept, so a method that ran twice in one pass for a photo shows up as a doubled
    // level instead of going unnoticed.
    std::vector<int> Levels(int type, int index = -1) const
    {
        std::vector<int> levels;
        for (const SCall& c : Calls(type, index))
            levels.push_back(c.level);
        return levels;
    }
    std::vector<SExpose> ExposesOf(const void* buffer) const
    {
        // Keeps the order in which the kernel ran: for a temporary re-exposure, entry 0 is the way
        // there and entry 1 the way back.
        std::vector<SExpose> out;
        for (const SExpose& e : exposes)
            if (e.destination == buffer)
                out.push_back(e);
        return out;
    }
    // Align with every argument the image-preparation window passes, methods as given.
    void Align(bool shift, bool rotation, bool zoom, bool detail, bool micro, bool autoCrop = false,
               bool multiPass = false, CExposure* only = nullptr)
    {
        // The fixed numbers come back in the recorded jobs: 0.4 as the radius, 0.7 as the accuracy
        // and 3 as iarg4.
        series.Align(2, shift, rotation, zoom, detail, micro, 0.4f, 0.7f, autoCrop, 3, multiPass, only, true);
    }

    CExposureSeries series;
    fixtures::RecordingProgress progress;
    std::vector<SExpose> exposes;
    SAlignmentRoutines previous_;
    OpenCLManager::KernelRunner previousRunner_;
};

TEST_F(SeriesAlign, WithoutMultiPassOnePassRunsTheMethodsInOrderWithTheirFields)
{
    Fill({0.5f, 0.3f, 0.7f});
    SetScript([](EAlignmentType, int, int) { return SAnswer{0, 0.5f, 0.6f}; });
    // Set to a known value first, so that the check after the alignment shows that the call leaves
    // this setting as it found it.
    MP_UI_SetShowExecuteKernelOutput(0);
    Align(true, true, true, true, true);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);
    // The master is the reference and is not searched, so three photos give two jobs per method:
    // three methods times two photos make six calls, all of level 1.
    EXPECT_EQ(Levels(0), std::vector<int>(6, 1)) << "rotation, shift and zoom once each for two photos";
    // The detail methods are requested but start with the second pass, so a single pass never
    // reaches them.
    EXPECT_TRUE(Calls(eALIGN_DETAIL).empty());
    EXPECT_TRUE(Calls(eALIGN_MICRODETAIL).empty());
    const struct {
        EAlignmentType type;
        float arg3;
    } fields[] = {{eALIGN_ROTATION, 0.9f}, {eALIGN_SHIFT, 0.0f}, {eALIGN_ZOOM, 0.9f}};
    for (const auto& f : fields) {
        const std::vector<SCall> calls = Calls(f.type);
        ASSERT_EQ(calls.size(), 2u) << f.type;
        for (const SCall& c : calls) {
            EXPECT_EQ(c.accuracy, 0.7f);
            EXPECT_EQ(c.radius, 0.4f);
            EXPECT_EQ(c.arg3, f.arg3);
            EXPECT_EQ(c.iarg4, 3);
            // The master's buffer is the source for every search and the photo being aligned is
            // the target. Swapping the two would align the master to the photo.
            EXPECT_EQ(c.source, series.m_vecExposures[0]->m_pusBuffer);
            EXPECT_EQ(c.target, series.m_vecExposures[c.index]->m_pusBuffer);
            EXPECT_NE(c.reference, nullptr);
        }
        EXPECT_NE(calls[0].work, calls[1].work) << "each job of a method has its own work buffer";
    }
    EXPECT_EQ(progress.Titles(), QStringList{"Bildausrichtung"});
    EXPECT_EQ(progress.Count(6, 0, "wurde erfolgreich ausgerichtet"), 6);
    // The announcement comes once per method, whereas the success message above comes once per
    // method and photo.
    EXPECT_EQ(progress.Count(6, 0, "Berechne Rotate-Bildausrichtung"), 1);
    EXPECT_EQ(progress.Progress(6).back(), 1.0f);
}

// Quality 0 allows four passes; the second always runs, a further one only while
// the gains of the pass before add up to more than 0.002.
TEST_F(SeriesAlign, MultiPassRunsWhileTheGainsPay)
{
    // The gains are those of passes 1 to 4. In the last case pass 2 gains 0.0021, so pass 3 runs;
    // that one gains 0.001, so pass 4 does not. Both photos receive the same gains, and 0.002 each
    // still stops the run, so the limit is not applied to the sum over the photos.
    const struct {
        const char* name;
        float gains[4];
        std::vector<int> levels;
    } cases[] = {
        {"always gaining", {0.1f, 0.1f, 0.1f, 0.1f}, {1, 2, 3, 4}},
        {"no gain", {0.0f, 0.0f, 0.0f, 0.0f}, {1, 2}},
        {"exactly the limit", {0.1f, 0.002f, 0.1f, 0.1f}, {1, 2}},
        {"just above", {0.1f, 0.0021f, 0.001f, 0.1f}, {1, 2, 3}},
    };
    ImageLoading::RawDevelopmentOptions().alignmentQuality = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill({0.5f, 0.4f, 0.6f});
        g_calls.clear();
        // Copied into a vector that the script captures by value, so the script does not depend on
        // the table row.
        const std::vector<float> gains(c.gains, c.gains + 4);
        SetScript([gains](EAlignmentType, int, int level) { return SAnswer{0, 0.0f, gains[size_t(level - 1)]}; });
        Align(true, false, false, false, false, false, true);
        EXPECT_EQ(Levels(eALIGN_SHIFT, 1), c.levels);
        // The list holds plain pointers and clearing it frees nothing, so the exposures are
        // deleted first. The next case then starts from an empty series.
        for (CExposure* e : series.m_vecExposures)
            delete e;
        series.m_vecExposures.clear();
    }
}

// -3 excludes from every later job; -4 only from the detail methods' side.
constexpr int kFailing = 1;
TEST_F(SeriesAlign, TooLittleInformationAndAlreadyCongruentExclude)
{
    // The lists hold the passes in which the failing photo was still searched. With -3 in shift
    // even the zoom of pass 1 is skipped. With -4 in detail, which first runs in pass 2, shift and
    // zoom have already run in that pass, but micro detail and all later passes are dropped. A -4
    // from shift or a -1 from zoom excludes nothing.
    const struct {
        const char* name;
        EAlignmentType method;
        int result;
        std::vector<int> shifts, zooms, details, micros;
        const char* text;
        unsigned type;
    } cases[] = {
        {"-3 in shift", eALIGN_SHIFT, -3, {1}, {}, {}, {}, "enthält zu wenig Information", 1},
        {"-4 in shift", eALIGN_SHIFT, -4, {1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4}, {2, 3, 4}, "benötigt keine Ausrichtung", 1},
        {"-4 in detail", eALIGN_DETAIL, -4, {1, 2}, {1, 2}, {2}, {}, "benötigt keine Ausrichtung", 1},
        {"-1 in zoom", eALIGN_ZOOM, -1, {1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4}, {2, 3, 4},
         "nicht genug freier Speicher verfügbar", 2},
    };
    ImageLoading::RawDevelopmentOptions().alignmentQuality = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill({0.5f, 0.4f, 0.6f});
        g_calls.clear();
        SetScript([&c](EAlignmentType type, int index, int level) {
            // Detail does not run in pass 1, so it has to fail at whatever level it is first
            // called; the other methods fail in the first pass and succeed from then on.
            if (index == kFailing && type == c.method && (level == 1 || type == eALIGN_DETAIL))
                return SAnswer{c.result, 0.0f, 0.0f};
            return SAnswer{0, 0.0f, 0.1f};
        });
        // The recorder keeps its messages across the cases and two cases share a text, so the
        // increase is checked and not the total.
        const int before = progress.Count(6, c.type, c.text);
        Align(true, false, true, true, true, false, true);
        EXPECT_EQ(Levels(eALIGN_SHIFT, kFailing), c.shifts);
        EXPECT_EQ(Levels(eALIGN_ZOOM, kFailing), c.zooms);
        EXPECT_EQ(Levels(eALIGN_DETAIL, kFailing), c.details);
        EXPECT_EQ(Levels(eALIGN_MICRODETAIL, kFailing), c.micros);
        EXPECT_EQ(Levels(eALIGN_SHIFT, 2), (std::vector<int>{1, 2, 3, 4})) << "the other photo goes on";
        EXPECT_EQ(progress.Count(6, c.type, c.text), before + 1);
        for (CExposure* e : series.m_vecExposures)
            delete e;
        series.m_vecExposures.clear();
    }
}

TEST_F(SeriesAlign, DetailStopsAfterARunThatAlignedNothing)
{
    ImageLoading::RawDevelopmentOptions().alignmentQuality = 0;
    Fill({0.5f, 0.4f});
    // Shift keeps gaining 0.1 and so keeps the passes going to the fourth. That makes the single
    // detail call at level 2 a consequence of its own result and not of an early end.
    SetScript([](EAlignmentType type, int, int) {
        return type == eALIGN_DETAIL ? SAnswer{-5, 0.0f, 0.0f} : SAnswer{0, 0.0f, 0.1f};
    });
    Align(true, false, false, true, false, false, true);
    EXPECT_EQ(Levels(eALIGN_SHIFT), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Levels(eALIGN_DETAIL), std::vector<int>{2});
    const std::vector<SCall> details = Calls(eALIGN_DETAIL);
    EXPECT_EQ(details[0].iarg3, 64);
    EXPECT_EQ(details[0].arg3, 0.9f);
    EXPECT_EQ(progress.Count(6, 1, "erreichte keine Verbesserung"), 1);
}

// The crop takes the area every search kept, widened to 250 pixels a side within the image.
TEST_F(SeriesAlign, CropIsWidenedAndClampedToTheImage)
{
    for (const bool autoCrop : {false, true}) {
        SCOPED_TRACE(autoCrop);
        Fill({0.5f, 0.4f});
        const std::vector<uint16_t> master = Bytes(series.m_vecExposures[0]->m_pusBuffer, 300, 260);
        // The kept area is 50 by 230. Its height lacks 20 rows, so ten are added on either side
        // and it spans 10 to 260, the image's lower edge. Centring 250 columns on it would begin
        // at -90, so the area is moved to span 0 to 250.
        SetScript([](EAlignmentType, int, int) { return SAnswer{0, 0.5f, 0.6f, 10, 20, 60, 250}; });
        Align(true, false, false, false, false, autoCrop);
        const unsigned w = autoCrop ? 250 : 300, h = autoCrop ? 250 : 260, top = autoCrop ? 10 : 0;
        EXPECT_EQ(series.m_uiWidth, w);
        EXPECT_EQ(series.m_uiHeight, h);
        for (const CExposure* e : series.m_vecExposures) {
            EXPECT_EQ(e->m_uiWidth, w);
            EXPECT_EQ(e->m_uiHeight, h);
        }
        const unsigned short* m = series.m_vecExposures[0]->m_pusBuffer;
        for (unsigned y : {0u, h - 1})
            for (unsigned x : {0u, w - 1})
                EXPECT_EQ(fixtures::At(m, w, x, y, 1), master[((y + top) * 300 + x) * 3 + 1]) << x << "," << y;
        EXPECT_EQ(progress.Count(6, 0, "Unnötige Bereiche werden entfernt"), autoCrop ? 1 : 0);
        for (CExposure* e : series.m_vecExposures)
            delete e;
        series.m_vecExposures.clear();
    }
}

// A photo of luminance 0.01 is searched at (0.99)^2 and given back; 0.5 stays untouched;
// the master is brightened for the search and restored.
TEST_F(SeriesAlign, DarkPhotoIsReExposedForTheSearchAndBack)
{
    Fill({0.5f, 0.01f, 0.5f});
    std::vector<std::vector<uint16_t>> before;
    for (const CExposure* e : series.m_vecExposures)
        before.push_back(Bytes(e->m_pusBuffer, 300, 260));
    const float dark = MP_UI_GetAverageLuminance(series.m_vecExposures[1]->m_pusBuffer, 300, 260);
    ASSERT_NEAR(dark, 0.01f, 0.002f);
    Align(true, false, false, false, false);
    const std::vector<SExpose> darkRuns = ExposesOf(series.m_vecExposures[1]->m_pusBuffer);
    ASSERT_EQ(darkRuns.size(), 2u);
    // The re-exposure starts from the neutral value 0.5, not from the measured luminance; that
    // enters through the target alone.
    EXPECT_EQ(darkRuns[0].current, 0.5f);
    EXPECT_NEAR(darkRuns[0].target, 0.9801f, 0.004f);
    EXPECT_FLOAT_EQ(darkRuns[0].target, (1.0f - dark) * (1.0f - dark));
    // Exact equality matters: the way back must start at the very target of the way there, or the
    // two shifts would not cancel and the byte comparison below would fail.
    EXPECT_EQ(darkRuns[1].current, darkRuns[0].target);
    EXPECT_EQ(darkRuns[1].target, 0.5f);
    EXPECT_TRUE(ExposesOf(series.m_vecExposures[2]->m_pusBuffer).empty());
    const std::vector<SExpose> masterRuns = ExposesOf(series.m_vecExposures[0]->m_pusBuffer);
    // The master is re-exposed although photo 2, filled with the same grey, is left alone. The
    // decision therefore does not depend on a photo's own luminance alone.
    ASSERT_EQ(masterRuns.size(), 2u);
    EXPECT_EQ(masterRuns[1].current, masterRuns[0].target);
    EXPECT_EQ(masterRuns[1].target, 0.5f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Bytes(series.m_vecExposures[i]->m_pusBuffer, 300, 260), before[size_t(i)]) << i;
    EXPECT_EQ(progress.Count(6, 0, "wird temporär umbelichtet"), 2) << "the master and the dark photo";
}

// The threshold bitmap, its scratch or the work buffers cannot be had: the master gets
// its tones back, nothing is searched and the photos say why.
TEST_F(SeriesAlign, MemoryFailureGivesTheMasterBack)
{
    for (const int allowed : {0, 1, 2}) {
        SCOPED_TRACE(allowed);
        Fill({0.5f, 0.3f});
        const std::vector<uint16_t> master = Bytes(series.m_vecExposures[0]->m_pusBuffer, 300, 260);
        exposes.clear();
        g_calls.clear();
        const int errors = progress.Count(6, 2, "nicht genug freier Speicher verfügbar");
        // Armed after Fill, so that the allocations made while building the series do not use up
        // the allowed number.
        MP_failMemoryAfter(allowed);
        Align(true, true, true, true, true);
        MP_failMemoryAfter(-1);
        EXPECT_TRUE(g_calls.empty());
        // One run brightens the master and one restores it, whichever allocation fails. Returning
        // early without the second would leave the user's master altered.
        EXPECT_EQ(ExposesOf(series.m_vecExposures[0]->m_pusBuffer).size(), 2u);
        EXPECT_EQ(Bytes(series.m_vecExposures[0]->m_pusBuffer, 300, 260), master);
        EXPECT_EQ(progress.Count(6, 2, "nicht genug freier Speicher verfügbar"), errors + 1);
        // The progress has to reach its end on failure as well.
        EXPECT_EQ(progress.Progress(6).back(), 1.0f);
        for (CExposure* e : series.m_vecExposures)
            delete e;
        series.m_vecExposures.clear();
    }
}

// Without routines the searches end "not available": nothing is said and nothing changes.
TEST_F(SeriesAlign, SearchesThatAreNotAvailableChangeNothing)
{
    SetAlignmentRoutines(SAlignmentRoutines{});
    Fill({0.5f, 0.4f});
    const std::vector<uint16_t> photo = Bytes(series.m_vecExposures[1]->m_pusBuffer, 300, 260);
    // Cropping is requested too, but with no search having reported a kept area the size must stay
    // as it is.
    Align(true, true, true, false, false, true);
    EXPECT_EQ(series.m_uiWidth, 300u);
    EXPECT_EQ(Bytes(series.m_vecExposures[1]->m_pusBuffer, 300, 260), photo);
    EXPECT_EQ(progress.CountType(1) + progress.CountType(2), 0);
    EXPECT_EQ(progress.Count(6, 0, "ausgerichtet"), 0);
}

// ---- The preparation steps after loading ---------------------------------------------------

TEST_F(SeriesAlign, SlidersBelowTheMiddleCountForLess)
{
    // Below 0.5 a slider value s becomes 0.6 * s + 0.2, so 0.3 gives 0.38 and 0 gives 0.2. From
    // 0.5 upwards it is passed on unchanged, and the two branches meet at 0.5.
    const struct {
        float slider, job;
    } cases[] = {{0.3f, 0.38f}, {0.7f, 0.7f}, {0.0f, 0.2f}};
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.alignmentGroup = true;
    o.alignmentDisplacement = true;
    Fill({0.5f, 0.4f});
    for (const auto& c : cases) {
        g_calls.clear();
        o.alignmentRadius = c.slider;
        // Accuracy gets the mirrored value, so one case tests both branches: with the slider at
        // 0.7 the radius stays 0.7 while the accuracy, 0.3, becomes 0.38.
        o.alignmentAccuracy = 1.0f - c.slider;
        series.AlignAndOptimizeFromDialog(nullptr, true);
        ASSERT_EQ(Calls(eALIGN_SHIFT).size(), 1u);
        EXPECT_NEAR(Calls(eALIGN_SHIFT)[0].radius, c.job, 1e-6f) << c.slider;
        const float g = 1.0f - c.slider;
        EXPECT_NEAR(Calls(eALIGN_SHIFT)[0].accuracy, g < 0.5f ? 0.6f * g + 0.2f : g, 1e-6f);
    }
}

TEST_F(SeriesAlign, GroupWithoutMethodBoxRunsNoAlignment)
{
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.alignmentGroup = true;
    o.alignmentAutoCrop = true;
    o.alignmentGenetic = true;
    Fill({0.5f, 0.4f});
    series.AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(progress.Titles().contains("Bildausrichtung"));
    o.alignmentZoom = true;
    series.AlignAndOptimizeFromDialog(nullptr, true);
    // No script is set, so no pass gains anything and the run ends after the second pass, which
    // does not depend on a gain.
    EXPECT_EQ(Levels(eALIGN_ZOOM), (std::vector<int>{1, 2})) << "the genetic algorithm runs a second pass";
}

// The latitude group on with its box off: no optimisation, but the synthetic photo is remade.
TEST_F(SeriesAlign, LatitudeGroupAloneStillRemakesSyntheticPhotos)
{
    ImageLoading::RawDevelopmentOptions().optimizeGroup = true;
    ImageLoading::RawDevelopmentOptions().optimizeExposure = false;
    Fill({0.5f, 0.4f, 0.6f});
    CExposure* synthetic = series.m_vecExposures[2];
    synthetic->m_bSynthetic = true;
    synthetic->m_fExposureValue = 0.7f;
    series.AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_FALSE(progress.Titles().contains("Belichtungsoptimierung"));
    // Remade at the size the application options calculate at (the preview by default).
    const std::vector<SExpose> runs = ExposesOf(synthetic->m_pusPreviewBuffer);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].current, 0.5f);
    // The synthetic photo is made by exposing from the neutral 0.5 to its own exposure value.
    EXPECT_EQ(runs[0].target, 0.7f);
    exposes.clear();
    ImageLoading::RawDevelopmentOptions().optimizeGroup = false;
    series.AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_TRUE(exposes.empty());
}

// A spread below 0.1 is widened: the darkest photo aims at lo^1.6666666, the brightest
// at hi^0.6 and the middle one at the power curve's middle value.
TEST_F(SeriesAlign, LatitudeTargetsReachTheOptimisationJobs)
{
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.optimizeGroup = true;
    o.optimizeExposure = true;
    const std::vector<float> lum = {0.30f, 0.35f, 0.38f};
    ASSERT_TRUE(testsupport::FillSeries(
        series, 64, 48, 3,
        {.sample = [lum](int i, unsigned, unsigned, unsigned) { return uint16_t(std::lround(lum[size_t(i)] * 65535)); },
         .preview = true}));
    series.AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_TRUE(progress.Titles().contains("Belichtungsoptimierung"));
    ASSERT_EQ(g_optimized.size(), 3u);
    // Sorted by current luminance, because the jobs may be recorded in any order.
    std::sort(g_optimized.begin(), g_optimized.end(),
              [](const SOptimize& a, const SOptimize& b) { return a.current < b.current; });
    EXPECT_NEAR(g_optimized[0].current, 0.30f, 1e-3f);
    EXPECT_NEAR(g_optimized[2].current, 0.38f, 1e-3f);
    // The expected values start from the recorded luminances, so measuring differences do not
    // count. For 0.30 and 0.38 the outer targets are about 0.134 and 0.560.
    const double lo = std::pow(double(g_optimized[0].current), 1.6666666);
    const double hi = std::pow(double(g_optimized[2].current), 0.6);
    EXPECT_NEAR(g_optimized[0].target, lo, 1e-5);
    // The 0.5 is the photo's place in the order, the middle of three, and not its luminance: 0.35
    // lies at 0.625 of the spread. The target comes to about 0.265.
    EXPECT_NEAR(g_optimized[1].target, lo + (hi - lo) * std::pow(0.5, 1.7), 1e-5);
    EXPECT_NEAR(g_optimized[2].target, hi, 1e-5);
    EXPECT_EQ(g_optimized[0].exposure, series.m_vecExposures[0]);
}

TEST_F(SeriesAlign, DeGhostingRunsOnlyForTheWholeSeries)
{
    ImageLoading::RawDevelopmentOptions().deghostGroup = true;
    Fill({0.5f, 0.4f});
    // The run with a single photo has to come first, because the recorded titles accumulate and
    // the second run adds the one that must be absent here.
    series.AlignAndOptimizeFromDialog(series.m_vecExposures[1], true);
    EXPECT_FALSE(progress.Titles().contains("Geisterbildkorrektur"));
    series.AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_TRUE(progress.Titles().contains("Geisterbildkorrektur"));
}

// The photo passed as `only` is the one aligned.
TEST_F(SeriesAlign, OnlyTheGivenPhotoIsAligned)
{
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.alignmentGroup = true;
    o.alignmentDisplacement = true;
    Fill({0.5f, 0.4f, 0.6f});
    series.AlignAndOptimizeFromDialog(series.m_vecExposures[2], true);
    ASSERT_EQ(Calls(eALIGN_SHIFT).size(), 1u);
    EXPECT_EQ(Calls(eALIGN_SHIFT)[0].index, 2);
}

// Loaded files with the alignment on: the search runs for the photo that is not the
// master, and the previews that loading left to the alignment are built.
TEST_F(SeriesAlign, LoadedFilesAreAlignedAndGetTheirPreviews)
{
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.alignmentGroup = true;
    o.alignmentDisplacement = true;
    // The recording runner skips every kernel but the re-exposure, so the earlier runner is
    // brought back for loading and for building the previews.
    OpenCLManager::SetKernelRunner(previousRunner_);
    fixtures::TempFolder dir;
    QVector<CExposureSeries::SExposure> files;
    for (const float v : {0.35f, 0.55f}) {
        const QString path = dir.path(QStringLiteral("p%1.png").arg(int(v * 100)));
        FIBITMAP* b = fixtures::MakeBitmap8(320, 280, [v](unsigned x, unsigned y, float c[3]) {
            // A checkerboard of 16-pixel squares alternates between v and v + 0.2, which gives the
            // two files different brightness but the same structure.
            c[0] = c[1] = c[2] = std::min(1.0f, v + 0.2f * float((x / 16 + y / 16) % 2));
        });
        ASSERT_TRUE(fixtures::Save(b, path, FIF_PNG));
        FreeImage_Unload(b);
        files.append({path, nullptr, -1.0f});
    }
    series.AddSeries(files);
    ASSERT_EQ(series.m_vecExposures.size(), 2);
    const std::vector<SCall> calls = Calls(eALIGN_SHIFT);
    ASSERT_EQ(calls.size(), 1u);
    // Which of the two files becomes the master is left to the loading, so the test checks the
    // role of the searched photo and not a fixed index.
    EXPECT_FALSE(series.m_vecExposures[calls[0].index]->m_bMaster);
    for (const CExposure* e : series.m_vecExposures) {
        ASSERT_NE(e->m_pusPreviewBuffer, nullptr);
        const unsigned short* full = e->m_pusBuffer;
        EXPECT_NEAR(MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, float(e->m_uiPreviewWidth),
                                              float(e->m_uiPreviewHeight)),
                    MP_UI_GetAverageLuminance(full, float(e->m_uiWidth), float(e->m_uiHeight)), 0.03f);
    }
}

} // namespace
