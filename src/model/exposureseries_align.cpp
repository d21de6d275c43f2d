// Series alignment: every exposure that is neither master nor synthetic is
// brought into register with the master by the engine's searches on the
// master's median-threshold bitmap. The methods (rotation, shift, zoom, detail,
// micro-detail) run one after the other as parallel jobs of the pool, one job
// per exposure; whole passes repeat while the congruence still grows. Images
// too dark or too bright to carry information, and the master, are re-exposed
// for the search and back afterwards, on every road out, so that the photos
// keep their tones; the aligned area is cropped and the previews rebuilt.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/MP_alignquality.h"
#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_transform.h"
#include "engine/analysis/MP_mtb.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "pipeline/loadingservices.h"
#include "pipeline/openclmanager.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

// CAlignRun is no QObject, so the translation context is named by hand. The literals passed in are
// lookup keys: changing one loses its translation, and the text then appears as written here.
QString Text(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

constexpr unsigned kCategory = 6;
// Jobs beyond the number of buffers take them again in turn: with 32 buffers, job 32 (counted from
// 0) gets buffer 0.
constexpr int kMaxWorkBuffers = 32;
constexpr int kMinCropSide = 250;
// An image narrower or lower than 250 pixels can never reach the minimum side, since the edges are
// clamped to it. This bound ends the loop in that case.
constexpr int kMaxCropSteps = 1000;

// The methods in the order they run. Rotation, shift and zoom report the crop
// sides of the aligned image; detail and micro-detail start at a later pass and
// stop once a run of theirs aligned nothing.
enum EMethod { eROTATION, eSHIFT, eZOOM, eDETAIL, eMICRO, eMETHODS };
// The constant description of one method, from which RunMethod fills its jobs and ReadJob decides
// how to treat their results.
struct SMethod {
    EAlignmentType type;
    const char* message;
    const char* timing;
    bool searchArgs; // accuracy and search radius
    float arg3;
    int iarg3;
    // Only these methods narrow the common rectangle that Crop later cuts to.
    bool reportsCrop;
    // A late method waits for firstDetailPass, and an exposure it reports as needing no alignment
    // is excluded from the rest of the run.
    bool late;
};
// Indexed by EMethod, so the rows must stay in the order of the enum.
const SMethod kMethods[eMETHODS] = {
    {eALIGN_ROTATION, "Berechne Rotate-Bildausrichtung", "AlignRotate", true, 0.9f, 0, true, false},
    {eALIGN_SHIFT, "Berechne Verschiebungs-Bildausrichtung", "AlignScroll", true, 0.0f, 0, true, false},
    {eALIGN_ZOOM, "Berechne Zoom-Bildausrichtung", "AlignZoom", true, 0.9f, 0, true, false},
    {eALIGN_DETAIL, "Berechne Detail-Bildausrichtung", "AlignDetail", true, 0.9f, 64, false, true},
    {eALIGN_MICRODETAIL, "Berechne Mikrodetail-Bildausrichtung", "AlignMikro", false, 0.0f, 0, false, true},
};

// Widens [lo, hi) of each axis to more than 249 pixels, one pixel a side per
// step, clamped to the image; returns the steps taken.
int WidenCrop(int& left, int& top, int& right, int& bottom, int w, int h)
{
    // A range of 100 to 300 in a wide image becomes 75 to 325 after 25 steps. An inverted range,
    // left by rectangles that do not overlap, is widened too: left 300 and right 280 meet, pass
    // each other and end at 165 and 415 after 135 steps.
    int steps = 0;
    for (; steps < kMaxCropSteps; ++steps) {
        if (right - left >= kMinCropSide && bottom - top >= kMinCropSide)
            break;
        // Each axis grows on its own, so a side that is already long enough keeps its edges.
        if (right - left < kMinCropSide) {
            --left;
            ++right;
        }
        if (bottom - top < kMinCropSide) {
            --top;
            ++bottom;
        }
        // At the border only the free side still moves: 0 to 200 needs 50 steps to reach 0 to 250,
        // not 25.
        left = std::clamp(left, 0, w);
        right = std::clamp(right, 0, w);
        top = std::clamp(top, 0, h);
        bottom = std::clamp(bottom, 0, h);
    }
    return steps;
}

// Holds the state of one alignment and is used for a single call of Run. Run darkens or brightens
// the images, Passes repeats the methods through RunMethod and ReadJob, and Finish undoes the
// master's change. The vectors excluded, aligned and factors are indexed by position in
// m_vecExposures, so that list must not change during a run.
class CAlignRun {
public:
    struct SArgs {
        // Passes count from 1. With the value 2, detail and micro-detail are skipped in the first
        // pass and so do not run at all when there is just one pass.
        int firstDetailPass;
        bool methods[eMETHODS];
        float radius, accuracy;
        bool autoCrop;
        int interpolation;
        bool multiPass;
        // Null means every suitable exposure; otherwise only this one is aligned.
        CExposure* only;
    };
    CAlignRun(CExposureSeries& s, const SArgs& a) : s(s), a(a), params(std::make_unique<MP_Params>()) {}
    void Run();

private:
    // The master is the reference, and synthetic exposures are computed from it again at the end,
    // so neither is ever searched.
    bool IsCandidate(const CExposure* e) const
    {
        return e && (!a.only || e == a.only) && !e->m_bSynthetic && !e->m_bMaster;
    }
    int CountCandidates() const
    {
        return int(std::count_if(s.m_vecExposures.begin(), s.m_vecExposures.end(),
                                 [this](const CExposure* e) { return IsCandidate(e); }));
    }
    void ReadSizes()
    {
        w = int(s.m_uiWidth);
        h = int(s.m_uiHeight);
        // Cleared first so that a series without a master leaves null, which Run and Passes test
        // for.
        master = nullptr;
        for (CExposure* e : s.m_vecExposures)
            if (e && e->m_bMaster)
                master = e->m_pusBuffer;
    }
    bool AnyMethod() const { return std::count(a.methods, a.methods + eMETHODS, true) > 0; }
    void ReExpose(unsigned short* image, float from, float to);
    void ReExposeCandidates();
    bool AllocateWork();
    void ReportEveryCandidate(const QString& text);
    void Passes();
    void RunMethod(int m, int pass);
    void ReadJob(int m, const CAlignmentThread& job, int number, float& gainSum);
    void Crop();
    void Finish();
    void Message(const CExposure* e, const QString& text, unsigned type, bool withProgress);

    CExposureSeries& s;
    const SArgs a;
    std::unique_ptr<MP_Params> params;
    int w = 0, h = 0;
    unsigned short* master = nullptr;
    float masterFactor = 0.5f;
    // The engine's output setting as it was before the run; every way out of Run must put it back.
    int output = 0;
    double start = 0.0;
    // Both are allocated once at the starting size. Crops only make the image smaller, so they
    // stay large enough for later passes.
    std::unique_ptr<MP_HostBuffer> bitmap, scratch;
    std::vector<std::unique_ptr<MP_HostBuffer>> work;
    // An entry in excluded holds for all later methods and passes, while aligned is cleared at the
    // start of each pass.
    std::vector<int> excluded, aligned;
    // The exposure value each image was moved to for the search, or -1 if it was left alone.
    std::vector<float> factors;
    float gains[eMETHODS] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    bool stopped[eMETHODS] = {};
    float overall = 0.0f;
    // The intersection of the rectangles reported in the current pass, in pixels, with right and
    // bottom exclusive.
    int left = 0, top = 0, right = 0, bottom = 0;
    float progress = 0.0f, share = 0.0f;
    int candidates = 0, minPasses = 1, maxPasses = 1, threads = 1;
};

// Changes the tones of an image in place from one exposure value to another. A second call with
// the two values exchanged brings them back, which is how Run and Finish undo the temporary
// change.
void CAlignRun::ReExpose(unsigned short* image, float from, float to)
{
    MP_value(params.get(), ReExposePictureRows::Current) = from;
    MP_value(params.get(), ReExposePictureRows::Target) = to;
    // The same buffer is source and destination, so no second image is needed.
    float* b = reinterpret_cast<float*>(image);
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", unsigned(w), unsigned(h), b, b, 6, 6,
                                                params.get(), -1, 0.0f, 0.0f, true, true);
}

void CAlignRun::Message(const CExposure* e, const QString& text, unsigned type, bool withProgress)
{
    const QString line = e->m_strFileName + QLatin1Char(' ') + text;
    if (withProgress)
        ImageLoading::AddMessage(kCategory, line, type, progress);
    else
        ImageLoading::AddMessage(kCategory, line, type);
}

void CAlignRun::ReportEveryCandidate(const QString& text)
{
    for (const CExposure* e : s.m_vecExposures)
        if (IsCandidate(e))
            Message(e, text, ImageLoading::MSG_ERROR, false);
}

// Candidates with almost no tones to compare are brightened or darkened for the search.
void CAlignRun::ReExposeCandidates()
{
    const double t0 = MP_UI_GetActualTime();
    for (int i = 0; i < s.m_vecExposures.size(); ++i) {
        CExposure* e = s.m_vecExposures[i];
        if (!IsCandidate(e))
            continue;
        // Both limits are exclusive: an average of exactly 0.02 or 0.98 is already re-exposed.
        const float lum = MP_UI_GetAverageLuminance(e->m_pusBuffer, float(w), float(h));
        if (lum > 0.02f && lum < 0.98f)
            continue;
        // Dark images get a target near 1 and bright ones a target near 0: 0.01 gives 0.9801 and
        // 0.99 gives 0.0001, against the 0.5 that stands for unchanged tones.
        const float f = (1.0f - lum) * (1.0f - lum);
        Message(e, Text("wird temporär umbelichtet"), ImageLoading::MSG_INFO, false);
        ReExpose(e->m_pusBuffer, 0.5f, f);
        // Noted so that Run can reverse exactly this step after the passes.
        factors[size_t(i)] = f;
        std::printf("Umbelichtung von %f auf %f\n", lum, f);
    }
    std::printf("%11.4f ms Umbelichtung\n", MP_UI_CalcTimeDifference(t0));
}

// One buffer of w x h x 8 bytes per exposure that can be aligned, at most 32.
bool CAlignRun::AllocateWork()
{
    // This count ignores the restriction to a single exposure. With nothing to align it is 0, and
    // the function succeeds with no buffers.
    const int count = int(std::count_if(s.m_vecExposures.begin(), s.m_vecExposures.end(), [](const CExposure* e) {
        return e && !e->m_bSynthetic && !e->m_bMaster;
    }));
    for (int k = 0; k < std::min(count, kMaxWorkBuffers); ++k) {
        work.push_back(std::make_unique<MP_HostBuffer>(size_t(w) * size_t(h) * 8));
        if (!work.back()->ok()) {
            // One failed buffer gives up all of them; Run then reports the lack of memory and
            // skips the passes.
            work.clear();
            return false;
        }
    }
    return true;
}

// Turns the result of one finished job into a message and into the run's state. RunMethod calls it
// after the pool has been processed, one job after the other, so the shared fields need no lock.
void CAlignRun::ReadJob(int m, const CAlignmentThread& job, int number, float& gainSum)
{
    const SMethod& method = kMethods[m];
    const size_t i = size_t(job.m_iIndex);
    switch (job.m_iResult) {
    case 0:
        Message(job.m_pExposure, Text("wurde erfolgreich ausgerichtet"), ImageLoading::MSG_INFO, true);
        // The job's two outputs are the congruence before and after, so their difference is the
        // gain.
        gainSum += job.m_fOut2 - job.m_fOut1;
        aligned[i] = 1;
        // RunMethod has marked the method as stopped just before; a single aligned exposure keeps
        // it alive for the next pass.
        if (method.late)
            stopped[m] = false;
        break;
    case MP_OUTOFMEMORY:
        Message(job.m_pExposure, Text("nicht genug freier Speicher verfügbar"), ImageLoading::MSG_ERROR, true);
        break;
    case -2: Message(job.m_pExposure, Text("enthält einen Leerzeiger"), ImageLoading::MSG_ERROR, true); break;
    case -3:
        Message(job.m_pExposure, Text("enthält zu wenig Information"), ImageLoading::MSG_WARNING, true);
        // Too little information will not improve with another method, so the exposure is left out
        // from here on.
        excluded[i] = 1;
        break;
    case -4:
        Message(job.m_pExposure, Text("benötigt keine Ausrichtung"), ImageLoading::MSG_WARNING, true);
        // For rotation, shift and zoom this result is no reason to exclude: an image that needs no
        // rotation may still need a shift.
        if (method.late)
            excluded[i] = 1;
        break;
    case ALIGNMENT_NO_IMPROVEMENT:
        Message(job.m_pExposure, Text("erreichte keine Verbesserung"), ImageLoading::MSG_WARNING, true);
        break;
    default: break;
    }
    if (job.m_iResult != ALIGNMENT_NOT_AVAILABLE)
        std::printf("%d to Master - from %f to %f - Error:%d\n", number, job.m_fOut1, job.m_fOut2, job.m_iResult);
    // The rectangles are intersected whatever the result was. Ranges of 3 to 1000 and 0 to 990
    // leave 3 to 990.
    if (method.reportsCrop) {
        left = std::max(left, job.m_iLeft);
        top = std::max(top, job.m_iTop);
        right = std::min(right, job.m_iRight);
        bottom = std::min(bottom, job.m_iBottom);
    }
}

// Runs one method over all candidates still in play: it queues a job for each, waits for the pool,
// then reads the results and averages the gain.
void CAlignRun::RunMethod(int m, int pass)
{
    const SMethod& method = kMethods[m];
    // Zeroed before the early return, so a skipped method does not carry its gain from the last
    // pass into the sum that decides on another one.
    gains[m] = 0.0f;
    if (!a.methods[m] || (method.late && (stopped[m] || pass < a.firstDetailPass)))
        return;
    const double t0 = MP_UI_GetActualTime();
    CAlignmentScheduler pool(threads);
    ImageLoading::AddMessage(kCategory, Text(method.message), ImageLoading::MSG_INFO);
    int k = 0;
    for (int i = 0; i < s.m_vecExposures.size(); ++i) {
        CExposure* e = s.m_vecExposures[i];
        // The test for empty work buffers also protects the modulo below from a division by zero.
        if (!IsCandidate(e) || excluded[size_t(i)] || work.empty())
            continue;
        CAlignmentThread* job = pool.Enqueue(method.type);
        job->m_pExposure = e;
        job->m_pSource = master;
        job->m_pTarget = e->m_pusBuffer;
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pReferenceMap = bitmap->as();
        job->m_iIndex = i;
        job->m_iArg4 = a.interpolation;
        job->m_iLevel = pass;
        // k counts queued jobs, not exposures, so skipped exposures use up no buffer.
        job->m_pWork = work[size_t(k++) % work.size()]->as();
        if (method.searchArgs) {
            job->m_fArg1 = a.accuracy;
            job->m_fArg2 = a.radius;
        }
        job->m_fArg3 = method.arg3;
        job->m_iArg3 = method.iarg3;
    }
    pool.Process();
    // Must come before the results are read, because ReadJob clears it again on success.
    if (method.late)
        stopped[m] = true;
    float gainSum = 0.0f;
    for (int j = 0; j < pool.m_vecThreads.size(); ++j)
        ReadJob(m, *pool.m_vecThreads[j], j, gainSum);
    // Divided by all candidates, not just the aligned ones: gains of 0.04 and 0.02 among four
    // candidates give 0.015. Excluded exposures thus pull the average down and help to end the
    // passes.
    gains[m] = candidates > 0 ? gainSum / float(candidates) : 0.0f;
    std::printf("%11.4f ms %s Gesamt\n", MP_UI_CalcTimeDifference(t0), method.timing);
    progress += share / float(maxPasses);
    ImageLoading::AddProgress(kCategory, progress);
}

// Crops every exposure to the area all aligned ones still cover, at least 250 pixels a side.
void CAlignRun::Crop()
{
    const double t0 = MP_UI_GetActualTime();
    ImageLoading::AddMessage(kCategory, Text("Unnötige Bereiche werden entfernt"), ImageLoading::MSG_INFO);
    std::printf("Cropping Images\nOld size: %d/%d - %u/%u\nPlanned Size: %d,%d - %d,%d\n", w, h, s.m_uiPreviewWidth,
                s.m_uiPreviewHeight, left, top, right, bottom);
    // The rectangle may have become too small or even inverted, so it is widened before the cut.
    const int steps = WidenCrop(left, top, right, bottom, w, h);
    std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", steps, left, top, right, bottom);
    // The last argument leaves the previews alone; Finish builds them once after all passes.
    s.Resize(left, top, right, bottom, false);
    // Size and master pointer are read again, since the next pass builds its bitmap from them.
    ReadSizes();
    std::printf("New size: %d/%d - %u/%u\n", w, h, s.m_uiPreviewWidth, s.m_uiPreviewHeight);
    progress += 0.1f / float(maxPasses);
    ImageLoading::AddProgress(kCategory, progress);
    std::printf("%11.4f ms Alignment Rescale\n", MP_UI_CalcTimeDifference(t0));
}

// Repeats the enabled methods. Each pass starts with a fresh master bitmap and a full rectangle,
// and ends with the optional crop.
void CAlignRun::Passes()
{
    int pass = 0;
    auto gainSum = [this] { return gains[0] + gains[1] + gains[2] + gains[3] + gains[4]; };
    // The minimum number of passes runs regardless of the gain. With a minimum of 2 and a maximum
    // of 5, passes 3 to 5 each need the pass before to have gained more than the threshold.
    while (master && (pass < minPasses || (pass < maxPasses && gainSum() > MP_align_multipass_minimumimprove.load()))) {
        ++pass;
        // Rebuilt in every pass, because a crop changes the master's size and content.
        MP_convertToMTB(master, bitmap->as<uint8_t>(), w, h, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, w, h, bitmap->as<uint8_t>(), scratch->as<uint8_t>());
        std::fill(aligned.begin(), aligned.end(), 0);
        left = top = 0;
        right = w;
        bottom = h;
        for (int m = 0; m < eMETHODS; ++m)
            RunMethod(m, pass);
        // With this setting, an exposure that no method aligned in this pass is dropped for good,
        // also for the detail methods that would start later.
        if (MP_align_skip_on_no_change.load() == 1)
            for (size_t i = 0; i < aligned.size(); ++i)
                if (!aligned[i])
                    excluded[i] = 1;
        // A rectangle still equal to the whole image means there is nothing to cut.
        if (a.autoCrop && (left > 0 || top > 0 || right < w || bottom < h))
            Crop();
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                    gains[eSHIFT], gains[eROTATION], gains[eZOOM], gains[eDETAIL], gains[eMICRO]);
        overall += gainSum();
    }
}

// Gives the master its tones back and rebuilds synthetic exposures and previews.
void CAlignRun::Finish()
{
    std::printf("%11.4f ms Alignment Full\n", MP_UI_CalcTimeDifference(start));
    // Needed before the master is re-exposed, as the size must fit the buffer after the crops.
    ReadSizes();
    ImageLoading::AddMessage(kCategory, Text("Masterbild wird wieder hergestellt"), ImageLoading::MSG_INFO);
    // Must precede the rebuilding of the previews, which derives synthetic exposures from the
    // master and assumes its normal value of 0.5.
    if (master)
        ReExpose(master, masterFactor, 0.5f);
    ImageLoading::AddMessage(kCategory, Text("Erstelle Preview Belichtungsreihe"), ImageLoading::MSG_INFO);
    SeriesOps::RebuildExposurePreviews(s);
    bitmap.reset();
    scratch.reset();
    ImageLoading::AddProgress(kCategory, 1.0f);
    MP_UI_SetShowExecuteKernelOutput(output);
}

// Controls the whole alignment. Once the master has been re-exposed, every way out must go through
// Finish, or it would keep the changed tones.
void CAlignRun::Run()
{
    start = MP_UI_GetActualTime();
    ImageLoading::OpenCategory(kCategory);
    ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    // A negative quality would turn into a huge number when converted to unsigned, so it is raised
    // to 0.
    MP_UI_SetAlignQualityValues(unsigned(std::max(0, ImageLoading::RawDevelopmentOptions().alignmentQuality)));
    std::memset(params.get(), 0, sizeof(MP_Params));
    output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_CalcZoomTable(a.interpolation);
    ReadSizes();
    std::printf("%s\nAlignment -> Radius: %f Quality: %f\n", std::string(61, '_').c_str(), a.radius, a.accuracy);
    ImageLoading::AddMessage(kCategory, Text("Berechne Bildausrichtung"), ImageLoading::MSG_INFO, 0.0f);
    const int n = int(std::count(a.methods, a.methods + eMETHODS, true));
    // Progress is split among the enabled methods. With rotation and shift, share is 0.425; over
    // two passes each method adds 0.2125 and each crop 0.05, which makes 0.95 before Finish sets
    // 1.
    share = (a.methods[eSHIFT] ? 0.85f : 0.95f) / float(std::max(n, 1));
    MP_ClearBuffer();
    s.CreateLuminanceRGBFromMaster();
    if (!master) {
        // Loading left the previews to the alignment; they are still built.
        SeriesOps::RebuildExposurePreviews(s);
        // Nothing has been re-exposed yet, so restoring the output setting is all that is left to
        // undo.
        MP_UI_SetShowExecuteKernelOutput(output);
        return;
    }
    ImageLoading::AddMessage(kCategory, Text("Masterbild wird temporär umbelichtet"), ImageLoading::MSG_INFO);
    // A dark master is brightened and a bright one darkened: an average of 0.3 gives the target
    // 0.7. The value is kept for the way back.
    masterFactor = 1.0f - MP_UI_GetAverageLuminance(master, float(w), float(h));
    ReExpose(master, 0.5f, masterFactor);
    bitmap = std::make_unique<MP_HostBuffer>(size_t(w) * size_t(h));
    scratch = std::make_unique<MP_HostBuffer>(size_t(w) * size_t(h));
    const size_t count = size_t(s.m_vecExposures.size());
    excluded.assign(count, 0);
    aligned.assign(count, 0);
    factors.assign(count, -1.0f);
    if (!bitmap->ok() || !scratch->ok()) {
        ReportEveryCandidate(Text("nicht genug freier Speicher verfügbar"));
        // The master is already changed here, so Finish has to run even though nothing was
        // aligned.
        Finish();
        return;
    }
    candidates = CountCandidates();
    std::printf("%d Pictures found for alignment\n", candidates);
    if (AnyMethod() && candidates > 0)
        ReExposeCandidates();
    MP_UI_SetAlignMultiPassMode(a.multiPass ? 1 : 0);
    // The mode is read back from the engine rather than taken from the argument, and this value
    // decides the number of passes.
    const bool multi = MP_UI_GetAlignMultiPassMode() != 0;
    maxPasses = multi ? std::max(1, MP_align_mulitpass_maxpasses.load()) : 1;
    minPasses = multi ? 2 : 1;
    candidates = CountCandidates();
    const double t0 = MP_UI_GetActualTime();
    threads = MP_UI_getPossibleThreadsFromMemorySize(unsigned(w), unsigned(h), 8);
    std::printf("Using up to %d threads at 32BIT\n", threads);
    if (AllocateWork())
        Passes();
    else
        ReportEveryCandidate(Text("nicht genug freier Speicher verfügbar"));
    std::printf("Overall Improvement: %7.5f\n", overall);
    // The work buffers are the largest memory of the run and are released before the images are
    // re-exposed.
    work.clear();
    const double back = MP_UI_GetActualTime();
    // Runs after failed allocations as well, since the candidates were changed before the work
    // buffers were requested.
    for (size_t i = 0; i < factors.size(); ++i)
        if (factors[i] >= 0.0f)
            ReExpose(s.m_vecExposures[int(i)]->m_pusBuffer, factors[i], 0.5f);
    std::printf("%11.4f ms Zurückbelichtung\n", MP_UI_CalcTimeDifference(back));
    // Finish measures from here, so its time leaves out the preparation.
    start = t0;
    Finish();
}

} // namespace

void CExposureSeries::Align(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail, bool micro,
                            float radius, float accuracy, bool autoCrop, int interpolation, bool multiPass,
                            CExposure* only, bool)
{
    // All methods start as false and are then set by enum name, because the parameters come in
    // another order than the methods run.
    CAlignRun::SArgs args{firstDetailPass, {}, radius, accuracy, autoCrop, interpolation, multiPass, only};
    args.methods[eROTATION] = rotation;
    args.methods[eSHIFT] = shift;
    args.methods[eZOOM] = zoom;
    args.methods[eDETAIL] = detail;
    args.methods[eMICRO] = micro;
    CAlignRun(*this, args).Run();
}
