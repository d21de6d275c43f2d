// How much each exposure would count in a merge: the global weight presets
// (one weight per exposure, 0..1) and automatic de-ghosting, which finds the
// areas where an exposure differs from the master because something moved,
// paints them into the exposure's manual weight maps (engine MP_CalcDeGhost on
// the job pool, one job per exposure) and softens their edges with blur jobs.
//
// Luminances and bitmaps always come from the preview buffers at the series'
// preview size; an exposure whose preview does not have that size is left out
// (keeps its weight, is not painted) rather than read past its end.
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/analysis/MP_deghost.h"
#include "engine/analysis/MP_mtb.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "pipeline/loadingservices.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

constexpr unsigned kDeGhostCategory = 8;

bool Diagnostics() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

void PrintRule() { std::printf("%s\n", std::string(61, '_').c_str()); }

// The preview buffer of an exposure when it has the series' preview size.
const unsigned short* PreviewOf(const CExposureSeries& s, const CExposure* e)
{
    if (!e || !e->m_pusPreviewBuffer || e->m_uiPreviewWidth != s.m_uiPreviewWidth ||
        e->m_uiPreviewHeight != s.m_uiPreviewHeight)
        return nullptr;
    return e->m_pusPreviewBuffer;
}

float AverageLuminance(const CExposureSeries& s, const CExposure* e)
{
    return MP_UI_GetAverageLuminance(PreviewOf(s, e), float(s.m_uiPreviewWidth), float(s.m_uiPreviewHeight));
}

bool ValidSize(unsigned w, unsigned h) { return w > 0 && h > 0 && w != 0xFFFFFFFFu && h != 0xFFFFFFFFu; }

using Bitmap = std::unique_ptr<uint8_t, decltype(&std::free)>;
Bitmap AllocBitmap(size_t bytes) { return Bitmap(static_cast<uint8_t*>(std::malloc(bytes)), &std::free); }

// The smoothed standard threshold bitmap of a preview.
void BuildBitmap(const unsigned short* preview, uint8_t* bitmap, uint8_t* scratch, int w, int h)
{
    MP_convertToMTB(preview, bitmap, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, bitmap, scratch);
}

// Job 10: de-ghost one exposure with the fields CalcDeGhostWeights fills.
int DeGhostJob(CAlignmentThread& job)
{
    return MP_CalcDeGhost(job.m_iArg1, job.m_iArg2, job.m_iWidth, job.m_iHeight,
                          static_cast<const uint16_t*>(job.m_pTarget), static_cast<const uint8_t*>(job.m_pReferenceMap),
                          job.m_fThreshold, job.m_psMap2, job.m_psMap);
}

// The de-ghosting job reaches the engine through the pool's routine table.
void RegisterDeGhostJob()
{
    SAlignmentRoutines r = AlignmentRoutines();
    if (r.deghost != DeGhostJob) {
        r.deghost = DeGhostJob;
        SetAlignmentRoutines(r);
    }
}

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

} // namespace

// ---- Global weight presets ---------------------------------------------------------------

void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    switch (preset) {
    case 1: CalcGlobalHDRWeightsEqual(); break;
    case 2: CalcGlobalHDRWeightsLuminance(); break;
    case 3: CalcGlobalHDRWeightsCongruence(); break;
    case 4: CalcGlobalHDRWeightsLuminanceCongruence(); break;
    case 5: CalcGlobalHDRWeightsMasterDominant(); break;
    case 6: CalcGlobalHDRWeightsLightDominant(); break;
    case 7: CalcGlobalHDRWeightsDarkDominant(); break;
    default: break; // "custom" and unknown presets keep the weights
    }
}

void CExposureSeries::CalcGlobalHDRWeightsEqual()
{
    for (CExposure* e : m_vecExposures)
        e->m_fGlobalWeight = 0.5f;
}

void CExposureSeries::CalcGlobalHDRWeightsLuminance()
{
    MP_UI_SetTime();
    PrintRule();
    std::printf("Global Luminance HDR Weights\n");
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        if (!PreviewOf(*this, e))
            continue;
        const float weight = 1.0f - std::sqrt(std::fabs(0.4f - AverageLuminance(*this, e)));
        std::printf("GlobalWeight of Pic %d is %f\n", i, double(weight));
        e->m_fGlobalWeight = MP_clamp(weight, 0.0f, 1.0f);
    }
    std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", MP_UI_GetTimeDifference());
}

// Presets 3 and 4: the congruence c of each exposure's threshold bitmap with
// the master's, and for preset 4 the luminance term b = 2 |0.5 - a|.
static void CongruenceWeights(CExposureSeries& s, bool withLuminance)
{
    MP_UI_SetTime();
    PrintRule();
    std::printf("Global HDR Weights\n");
    const int w = int(s.m_uiPreviewWidth), h = int(s.m_uiPreviewHeight);
    const char* timing = withLuminance ? "CalcGlobalHDRWeights()" : "CalcGlobalHDRWeightsCongruence()";
    if (!ValidSize(s.m_uiPreviewWidth, s.m_uiPreviewHeight)) {
        std::printf("%11.4f ms %s\n", MP_UI_GetTimeDifference(), timing);
        return;
    }
    const size_t bytes = size_t(w) * size_t(h);
    Bitmap reference = AllocBitmap(bytes), candidate = AllocBitmap(bytes), scratch = AllocBitmap(bytes);
    bool haveReference = false;
    if (reference && candidate && scratch) {
        for (CExposure* e : s.m_vecExposures)
            if (e->m_bMaster && PreviewOf(s, e)) {
                BuildBitmap(PreviewOf(s, e), reference.get(), scratch.get(), w, h);
                haveReference = true;
            }
    }
    // Without a master bitmap there is nothing to compare with: the weights stay.
    if (haveReference) {
        for (int i = 0; i < s.m_vecExposures.size(); ++i) {
            CExposure* e = s.m_vecExposures[i];
            float c = 1.0f, b = 1.0f;
            if (!e->m_bSynthetic && !e->m_bMaster) {
                const unsigned short* preview = PreviewOf(s, e);
                if (!preview)
                    continue; // nothing to measure
                BuildBitmap(preview, candidate.get(), scratch.get(), w, h);
                // The sampled measure exceeds 1 slightly on sizes that are not multiples of 4.
                c = std::min(1.0f, MP_calcMTBcongruence(reference.get(), candidate.get(), w, h));
                if (withLuminance)
                    b = 2.0f * std::fabs(0.5f - AverageLuminance(s, e));
            }
            const float c2 = c * c;
            if (withLuminance) {
                const float l = 0.5f + 0.5f * MP_pow(b, 0.25f);
                e->m_fGlobalWeight = c2 * l;
                std::printf("GlobalWeight of Pic %d is %f * %f = %f\n", i, double(c2), double(l),
                            double(e->m_fGlobalWeight));
            } else {
                e->m_fGlobalWeight = c2;
                std::printf("GlobalWeight of Pic %d is %f\n", i, double(c2));
            }
        }
    }
    std::printf("%11.4f ms %s\n", MP_UI_GetTimeDifference(), timing);
}

void CExposureSeries::CalcGlobalHDRWeightsCongruence() { CongruenceWeights(*this, false); }

void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence() { CongruenceWeights(*this, true); }

void CExposureSeries::CalcGlobalHDRWeightsMasterDominant()
{
    const int n = m_vecExposures.size();
    int master = n / 2;
    for (int i = 0; i < n; ++i)
        if (m_vecExposures[i]->m_bMaster)
            master = i;
    for (int i = 0; i < n; ++i)
        m_vecExposures[i]->m_fGlobalWeight = 1.0f - MP_pow(float(std::abs(master - i)) / float(n), 0.75f);
}

// The smallest and largest average luminance of the exposures (hi at least lo + 0.001);
// an exposure without a usable preview gets NaN in `a` and does not count.
static void LuminanceRange(const CExposureSeries& s, std::vector<float>& a, float& lo, float& hi)
{
    lo = 1.0f;
    hi = 0.0f;
    a.clear();
    for (CExposure* e : s.m_vecExposures) {
        a.push_back(PreviewOf(s, e) ? AverageLuminance(s, e) : std::nanf(""));
        if (std::isnan(a.back()))
            continue;
        lo = std::min(lo, a.back());
        hi = std::max(hi, a.back());
    }
    if (lo >= hi)
        hi = lo + 0.001f;
}

void CExposureSeries::CalcGlobalHDRWeightsLightDominant()
{
    std::vector<float> a;
    float lo = 0.0f, hi = 0.0f;
    LuminanceRange(*this, a, lo, hi);
    for (int i = 0; i < m_vecExposures.size(); ++i)
        if (!std::isnan(a[size_t(i)]))
            m_vecExposures[i]->m_fGlobalWeight =
                MP_clamp(MP_pow(0.999f * (a[size_t(i)] - lo) / (hi - lo) + 0.001f, 0.25f), 0.0f, 1.0f);
}

void CExposureSeries::CalcGlobalHDRWeightsDarkDominant()
{
    std::vector<float> a;
    float lo = 0.0f, hi = 0.0f;
    LuminanceRange(*this, a, lo, hi);
    for (int i = 0; i < m_vecExposures.size(); ++i)
        if (!std::isnan(a[size_t(i)]))
            m_vecExposures[i]->m_fGlobalWeight = MP_clamp(1.0f - (a[size_t(i)] - lo) / (hi + 0.1f - lo), 0.0f, 1.0f);
}

// ---- De-ghosting ----------------------------------------------------------------------------

float CExposureSeries::DeGhostBlurRadius(float sharpness, unsigned width, unsigned height)
{
    const float s = 0.5f - 0.48f * sharpness;
    return float(std::max(width, height)) * s * 0.48f - 1.0f;
}

// Softens the painted maps of the exposures that were painted: one blur job
// (type 9) per map, all sharing one parameter record.
static void BlurDeGhostMaps(const std::vector<short*>& maps, unsigned w, unsigned h, float sharpness)
{
    if (maps.empty())
        return;
    const int hint = MP_UI_getPossibleThreadsFromMemorySize(w, h, 2);
    if (Diagnostics())
        std::printf("Using up to %d threads at 32BIT\n", hint);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_value(params, BlurRecordRows::Radius) = CExposureSeries::DeGhostBlurRadius(sharpness, w, h);
    MP_value(params, BlurRecordRows::Passes) = 2.0f;
    CAlignmentScheduler pool(hint);
    for (short* map : maps) {
        CAlignmentThread* job = pool.Enqueue(eBLUR_MAP);
        job->m_psMap = map;
        job->m_iWidth = int(w);
        job->m_iHeight = int(h);
        job->m_pTemp = &params;
    }
    pool.Process();
}

void CExposureSeries::CalcDeGhostWeights(float sharpness)
{
    ImageLoading::OpenCategory(kDeGhostCategory);
    ImageLoading::SetProgressTitle(Tr("ProgressWindowTitle", "Geisterbildkorrektur"));
    ImageLoading::AddMessage(kDeGhostCategory, Tr("CExposureSeries", "Ermittle Geisterbilder"), ImageLoading::MSG_INFO,
                             0.0f);

    MP_ClearBuffer();
    const unsigned fw = m_uiWidth, fh = m_uiHeight, pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    if (Diagnostics()) {
        PrintRule();
        std::printf("Automatic De-Ghosting\n");
    }
    CreateLuminanceRGBFromMaster();
    MP_UI_SetDeGhostLocalMode(ImageLoading::RawDevelopmentOptions().deghostLocalMTB ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    Bitmap reference(nullptr, &std::free);
    if (ValidSize(pw, ph))
        reference = AllocBitmap(size_t(pw) * ph);
    if (!reference || m_vecExposures.isEmpty()) {
        ImageLoading::AddProgress(kDeGhostCategory, 1.0f);
        return;
    }

    MP_UI_SetTime();
    if (Diagnostics())
        std::printf("Find best exposure:\n");
    int best = 0;
    for (int i = 0; i < m_vecExposures.size(); ++i)
        if (m_vecExposures[i]->m_bMaster)
            best = i;
    if (Diagnostics())
        std::printf("Best Exposure is %d: 0\n", best);
    const unsigned short* bestPreview = PreviewOf(*this, m_vecExposures[best]);
    if (!bestPreview) {
        ImageLoading::AddProgress(kDeGhostCategory, 1.0f);
        return;
    }
    float lower = 0.0f, upper = 0.0f;
    if (MP_UI_GetDeGhostLocalMode() != 0)
        MP_convertToDeGhostMTBlocal(bestPreview, reference.get(), int(pw), int(ph), &lower, &upper);
    else
        MP_convertToDeGhostMTB(bestPreview, reference.get(), int(pw), int(ph), &lower, &upper);
    if (Diagnostics())
        std::printf("%11.4f ms Reference MTB\n", MP_UI_GetTimeDifference());
    ImageLoading::AddProgress(kDeGhostCategory, 0.2f);

    // Detection: one job per exposure that is neither synthetic nor the reference.
    RegisterDeGhostJob();
    std::vector<int> results(size_t(m_vecExposures.size()), 0);
    {
        const int hint = MP_UI_getPossibleThreadsFromMemorySize(fw, fh, 1);
        if (Diagnostics())
            std::printf("Using up to %d threads at 32BIT\n", hint);
        CAlignmentScheduler pool(hint);
        std::vector<std::pair<int, CAlignmentThread*>> jobs;
        for (int i = 0; i < m_vecExposures.size(); ++i) {
            CExposure* e = m_vecExposures[i];
            const unsigned short* preview = PreviewOf(*this, e);
            if (e->m_bSynthetic || i == best || !preview)
                continue;
            const bool fullMatches = e->m_uiWidth == fw && e->m_uiHeight == fh;
            CAlignmentThread* job = pool.Enqueue(eDEGHOST);
            job->m_iWidth = int(fw);
            job->m_iHeight = int(fh);
            job->m_iArg1 = int(pw);
            job->m_iArg2 = int(ph);
            job->m_pTarget = const_cast<unsigned short*>(preview);
            job->m_pReferenceMap = reference.get();
            job->m_fThreshold = sharpness;
            job->m_psMap2 = e->m_psMWeightmapPreview;
            job->m_psMap = fullMatches ? e->m_psMWeightmap : nullptr; // never paint a map of another size
            job->m_iIndex = i;
            jobs.emplace_back(i, job);
        }
        pool.Process();
        for (const auto& [i, job] : jobs)
            results[size_t(i)] = job->m_iResult;
    }
    if (Diagnostics())
        std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_UI_GetTimeDifference());

    ImageLoading::AddMessage(kDeGhostCategory, Tr("CExposureSeries", "Glätte Geisterbildbereiche"),
                             ImageLoading::MSG_INFO, 0.7f);

    std::vector<short*> full, preview;
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        if (results[size_t(i)] != 1)
            continue;
        if (e->m_psMWeightmap && e->m_uiWidth == fw && e->m_uiHeight == fh)
            full.push_back(e->m_psMWeightmap);
        if (e->m_psMWeightmapPreview)
            preview.push_back(e->m_psMWeightmapPreview);
    }
    MP_UI_SetTime();
    if (ValidSize(fw, fh))
        BlurDeGhostMaps(full, fw, fh, sharpness);
    if (Diagnostics())
        std::printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", MP_UI_GetTimeDifference());
    MP_UI_SetTime();
    BlurDeGhostMaps(preview, pw, ph, sharpness);
    if (Diagnostics())
        std::printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_UI_GetTimeDifference());

    ImageLoading::AddProgress(kDeGhostCategory, 1.0f);
}
