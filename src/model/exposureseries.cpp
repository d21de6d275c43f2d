// The series container: adding files, size checks, master election, removal,
// ordering, buffer getters, the memory reserve and the change snapshot.
#include "model/exposureseries.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "model/seriesestimates.h"
#include "pipeline/imageloader.h"
#include "pipeline/loadingservices.h"
#include "pipeline/services.h"

// Loads photos into a series of at most three, picks the one the merged result starts from, and
// keeps list, flags and size consistent as photos come and go. Files pass from the parallel loader
// through rescaling into Add; then the master is elected, the list is sorted by average luminance,
// the preparation steps run and HDR computes the result. The list owns its exposures, while
// m_pMaster only points at one of them, so it must be cleared before that exposure is deleted.
// Removal elects again, because the choice depends on the remaining photos. A counted memory block
// is held during loading and given back before the heavy computations.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {

// The context is passed explicitly because these free functions have no class of their own for the
// translation lookup.
QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

void NotEnoughMemory()
{
    ImageLoading::AddMessage(2, Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                             ImageLoading::MSG_ERROR);
}

// Asked afresh on each call, so the buffer getters below follow a switch of the option at once and
// must not be mixed across one.
bool PreviewBuffers() { return Services::Options()->IsPreviewBuffer(); }

} // namespace

// ---- Snapshot ----------------------------------------------------------------

void CExposureSeries::SState::Clear()
{
    // Null pointers match no listed exposure, so after clearing, Compare answers false for any
    // series that is not empty.
    for (int i = 0; i < 3; ++i) {
        m_pExposures[i] = nullptr;
        m_fLuminances[i] = m_fWeights[i] = m_fExposureValues[i] = 0.0f;
        m_bActives[i] = m_bMasters[i] = m_bSynthetics[i] = false;
    }
    m_strKernelName.clear();
    std::memset(m_fParameters, 0, sizeof(m_fParameters));
}

// The exposures are remembered by address for comparison only. The snapshot owns none of them and
// must not be used to reach one that has since been removed.
void CExposureSeries::SState::Remember(const CExposureSeries* s)
{
    for (int i = 0; i < s->m_vecExposures.size() && i < 3; ++i) {
        const CExposure* e = s->m_vecExposures[i];
        m_pExposures[i] = const_cast<CExposure*>(e);
        m_fLuminances[i] = e->m_fAvgLuminance;
        m_fWeights[i] = e->m_fGlobalWeight;
        m_bActives[i] = e->m_bActive;
        m_bMasters[i] = e->m_bMaster;
        m_bSynthetics[i] = e->m_bSynthetic;
        m_fExposureValues[i] = e->m_fExposureValue;
    }
    m_strKernelName = s->m_strKernelName;
    std::memcpy(m_fParameters, s->m_fParameters, sizeof(m_fParameters));
}

// Values are compared per list position, so swapping two exposures counts as a change even if
// neither was edited.
bool CExposureSeries::SState::Compare(const CExposureSeries* s) const
{
    for (int i = 0; i < s->m_vecExposures.size() && i < 3; ++i) {
        const CExposure* e = s->m_vecExposures[i];
        // The floats are compared exactly, without tolerance. A NaN on either side is unequal to
        // everything and therefore reports a change.
        if (m_pExposures[i] != e || !(m_fLuminances[i] == e->m_fAvgLuminance) ||
            !(m_fWeights[i] == e->m_fGlobalWeight) || m_bActives[i] != e->m_bActive ||
            m_bMasters[i] != e->m_bMaster || m_bSynthetics[i] != e->m_bSynthetic ||
            !(m_fExposureValues[i] == e->m_fExposureValue))
            return false;
    }
    if (m_strKernelName != s->m_strKernelName)
        return false;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 256; ++j)
            if (!(m_fParameters[i][j] == s->m_fParameters[i][j]))
                return false;
    return true;
}

// The comparison has to come before the clearing. With `clear` set, a series with photos keeps
// reporting a change until RememberState is called again.
bool CExposureSeries::HasStateChanged(bool clear)
{
    const bool changed = !m_State.Compare(this);
    if (clear)
        m_State.Clear();
    return changed;
}

// ---- Lifetime ----------------------------------------------------------------

CExposureSeries::CExposureSeries()
{
    m_vecExposures.reserve(MAX_EXPOSURES);
    // The array has no initializer in the class, and snapshots copy and compare all of it, so it
    // must hold defined values from the start.
    std::memset(m_fParameters, 0, sizeof(m_fParameters));
    g_pExposureSeries = this;
}

// Never writes g_pExposureSeries, so the check in the destructor leaves a document's pointer alone
// when a detached series goes away.
CExposureSeries::CExposureSeries(SDetached) : IProject(IProject::SUnregistered{})
{
    m_vecExposures.reserve(MAX_EXPOSURES);
    std::memset(m_fParameters, 0, sizeof(m_fParameters));
}

// Deletes each listed exposure, so an exposure handed to the series must not be deleted elsewhere
// while it is listed.
CExposureSeries::~CExposureSeries()
{
    m_pMaster = nullptr;
    for (CExposure* e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    std::free(m_pusDepthMap);
    m_pusDepthMap = nullptr;
    std::free(m_pDummyBuffer);
    m_pDummyBuffer = nullptr;
    // Another series made later keeps the global pointer.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

// ---- Adding ------------------------------------------------------------------

QStringList CExposureSeries::AddSeries(QVector<SExposure>& files)
{
    // One entry per input file, including those with an empty path, so the caller can match
    // reasons to files by index. Entries stay empty unless a bitmap arrived with a reason.
    QStringList damage(files.size());
    ImageLoading::OpenCategory(1);
    ImageLoading::SetProgressTitle(Tr("ProgressWindowTitle", "Ladevorgang"));
    // The reserve is taken before loading so that a shortage shows up here. A failed attempt is
    // counted too, which is why the error path still calls ClearDummyBuffer.
    if (!CreateDummyBuffer()) {
        NotEnoughMemory();
        ClearDummyBuffer();
        return damage;
    }
    CImageLoader loader;
    const int before = m_vecExposures.size();
    for (const SExposure& file : files)
        if (!file.path.isEmpty())
            loader.Enqueue(file.path, true);
    loader.Load();

    ImageLoading::OpenCategory(2);
    ImageLoading::SetProgressTitle(Tr("ProgressWindowTitle", "Bildvorbereitung"));
    // k counts only files with a path, matching the order in which they were queued, while n
    // counts all entries. With paths "a", "", "b", file n = 2 takes loader slot k = 1.
    int k = 0;
    int W = -1, H = -1;
    bool full = false;
    const bool show = MP_UI_GetShowExecuteKernelOutput() != 0;
    for (int n = 0; n < files.size(); ++n) {
        SExposure& file = files[n];
        if (file.path.isEmpty())
            continue;
        ImageLoading::AddMessage(2,
                                 CExposure::ExtractFileName(file.path) + QStringLiteral(": ") +
                                     Tr("CExposureSeries", "Bild wird vorbereitet"),
                                 ImageLoading::MSG_INFO, float(n + 1) / float(files.size()));
        // A slot the loader did not fill counts as no bitmap. The file still goes to Add, where
        // loading the exposure decides about it.
        FIBITMAP* bitmap = k < loader.m_vecBitmaps.size() ? loader.m_vecBitmaps[k] : nullptr;
        if (k < loader.m_vecBitmaps.size())
            loader.m_vecBitmaps[k] = nullptr; // handed on
        const float luminance = k < loader.m_vecAvgLuminance.size() ? loader.m_vecAvgLuminance[k] : -1.0f;
        if (bitmap)
            damage[n] = loader.m_vecReasons.value(k);
        ++k;
        if (bitmap) {
            const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
            float q = 1.0f, a1 = 1.0f, a2 = 1.0f;
            if (W > 0 || H > 0) {
                // q is the ratio of the pixel counts, a1 and a2 are the two aspect ratios. With
                // 6000 x 4000 fixed and a photo of 5900 x 3950, q is about 1.03 and the aspects
                // are 1.5 and 1.494, so it is stretched to 6000 x 4000. A 4000 x 6000 portrait has
                // q = 1 but aspects 1.5 and 0.667, so it keeps its own shape and Add turns it
                // down.
                q = float(double(W) * H / (double(std::max(1u, w)) * std::max(1u, h)));
                a1 = float(W) / float(std::max(1, H));
                a2 = float(w) / float(std::max(1u, h));
            }
            if (show) {
                std::printf("Size Fixed: %d,%d - Actual: %u,%u\n", W, H, w, h);
                std::printf("  Quotient: %f -> Scale: -1 -> Aspect fixed: %f - Actual: %f\n", double(q), double(a1),
                            double(a2));
            }
            if (W > 0 && H > 0 && q >= 0.5f && q <= 2.0f && std::fabs(a1 - a2) < 0.25f)
                bitmap = RescaleFreeImage(bitmap, -1.0f, W, H);
            else
                bitmap = RescaleFreeImage(bitmap, -1.0f, -1, -1);
            // Taken after rescaling, because later photos must match the size the first one really
            // has in the series. Only the first bitmap of this call sets it.
            if (W < 0 && H < 0 && bitmap) {
                W = int(FreeImage_GetWidth(bitmap));
                H = int(FreeImage_GetHeight(bitmap));
            }
        }
        file.bitmap = bitmap;
        file.luminance = luminance;
        full = Add(file);
        // Add has either stored or released the bitmap by now, so the caller's list must not keep
        // the address.
        file.bitmap = nullptr; // Add took it over
        if (full) {
            ImageLoading::AddMessage(2, Tr("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                                     ImageLoading::MSG_WARNING);
            break;
        }
    }
    bool leftOver = false;
    // Starts at k, the first slot not handed out, and releases bitmaps the early break left
    // behind. In a full series even a slot without a bitmap counts as a file that was not taken.
    for (int i = k; i < loader.m_vecBitmaps.size(); ++i) {
        if (loader.m_vecBitmaps[i]) {
            FreeImage_Unload(loader.m_vecBitmaps[i]);
            loader.m_vecBitmaps[i] = nullptr;
            leftOver = true;
        } else if (full) {
            leftOver = true;
        }
    }
    // Three files that exactly fill the series leave nothing over, so they bring the warning above
    // but not this error.
    if ((full && leftOver) || loader.HasNext())
        ImageLoading::AddMessage(2, Tr("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."),
                                 ImageLoading::MSG_ERROR);

    // Runs even when nothing was added. It orders its own copy of the list, so it does not need
    // the sorting below to come first.
    UpdateMaster();
    if (m_vecExposures.size() > before) {
        Sort();
        // The reserve is given back here so that its memory is available to alignment and merging.
        // The call at the end then finds the count at zero and does nothing, unless nothing was
        // added and the block is still held.
        ClearDummyBuffer();
        AlignAndOptimizeFromDialog(nullptr, true);
        if (m_Events.imagesLoaded)
            m_Events.imagesLoaded(int(m_uiWidth * m_uiHeight));
        HDR(false, true);
    }
    ClearDummyBuffer();
    return damage;
}

bool CExposureSeries::Add(const SExposure& file)
{
    FIBITMAP* bitmap = file.bitmap;
    // Common exit for failures before Prepare, while the bitmap still belongs to this method. It
    // must not be used after Prepare, or the bitmap would be released twice.
    auto reject = [&](CExposure* e) {
        delete e;
        if (bitmap)
            FreeImage_Unload(bitmap);
        return m_vecExposures.size() >= MAX_EXPOSURES;
    };
    if (m_vecExposures.size() >= MAX_EXPOSURES) {
        ImageLoading::AddMessage(0, Tr("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                                 ImageLoading::MSG_WARNING);
        if (bitmap)
            FreeImage_Unload(bitmap);
        return true;
    }
    auto* e = new CExposure();
    if (!e->Load(file.path, bitmap)) {
        // Without a bitmap the file simply did not load; only a failure with a bitmap in hand is
        // reported as a memory shortage.
        if (bitmap)
            NotEnoughMemory();
        return reject(e);
    }
    if (!m_vecExposures.isEmpty()) {
        if (MP_UI_GetShowExecuteKernelOutput() != 0)
            std::printf("Size Match (Series - New Image): %u,%u - %u,%u\n", m_uiWidth, m_uiHeight, e->m_uiWidth,
                        e->m_uiHeight);
        // The match is exact: one pixel of difference rejects the photo. Weight maps and merging
        // rely on one common size for the whole series.
        if (e->m_uiWidth != m_uiWidth || e->m_uiHeight != m_uiHeight) {
            ImageLoading::AddMessage(
                1,
                e->m_strFileName + QStringLiteral(": ") +
                    Tr("CExposureSeries", "Die geladene Bilddatei hat nicht die passene Auflösung."),
                ImageLoading::MSG_ERROR);
            return reject(e);
        }
    } else {
        // Either side alone can reject the photo: 249 x 4000 fails, 250 x 250 passes.
        if (e->m_uiWidth < MIN_FIRST_SIZE || e->m_uiHeight < MIN_FIRST_SIZE) {
            ImageLoading::AddMessage(1,
                                     e->m_strFileName + QStringLiteral(": ") +
                                         Tr("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung."),
                                     ImageLoading::MSG_ERROR);
            return reject(e);
        }
        // The first photo sets the size of the series. Should Prepare fail below, the list is
        // still empty, so the next photo is treated as the first again and overwrites these
        // values.
        m_uiWidth = e->m_uiWidth;
        m_uiHeight = e->m_uiHeight;
        m_uiPreviewWidth = e->m_uiPreviewWidth;
        m_uiPreviewHeight = e->m_uiPreviewHeight;
    }
    // Prepare takes the bitmap over, whatever it answers.
    if (!e->Prepare(bitmap, file.luminance)) {
        // The pointer is only tested for null here; the bitmap behind it belongs to Prepare and
        // may be gone.
        if (bitmap)
            NotEnoughMemory();
        delete e;
        return m_vecExposures.size() >= MAX_EXPOSURES;
    }
    m_vecExposures.append(e);
    return m_vecExposures.size() >= MAX_EXPOSURES;
}

// Checks neither size nor content and elects no master; both are up to the caller. On false the
// caller still owns the exposure.
bool CExposureSeries::AddExposure(CExposure* exposure)
{
    if (!exposure || m_vecExposures.size() >= MAX_EXPOSURES)
        return false;
    if (m_vecExposures.isEmpty()) {
        m_uiWidth = exposure->m_uiWidth;
        m_uiHeight = exposure->m_uiHeight;
        m_uiPreviewWidth = exposure->m_uiPreviewWidth;
        m_uiPreviewHeight = exposure->m_uiPreviewHeight;
    }
    m_vecExposures.append(exposure);
    Sort();
    return true;
}

// The answer tells only whether the list is full, so false covers both a success with room left
// and a failure to create one.
bool CExposureSeries::AddSynthetic(CExposure* exposure, float ev, bool append, bool recalc)
{
    if (exposure) {
        // The master cannot become synthetic, since synthetic exposures are computed from it.
        if (exposure == m_pMaster || !Exists(exposure))
            return m_vecExposures.size() >= MAX_EXPOSURES;
        if (exposure->m_bSynthetic) {
            // A null source turns the exposure back into a photo. It is then a candidate for
            // master again, hence the election and sorting below. If the conversion fails, the
            // exposure is deleted rather than kept half converted.
            if (!exposure->Synthetic(nullptr, -1.0f)) {
                Remove(exposure, true, false);
                return m_vecExposures.size() >= MAX_EXPOSURES;
            }
            UpdateMaster();
            Sort();
        } else if (!exposure->Synthetic(m_pMaster, -1.0f)) {
            Remove(exposure, true, false);
            return m_vecExposures.size() >= MAX_EXPOSURES;
        }
    } else {
        if (m_vecExposures.size() >= MAX_EXPOSURES)
            return true;
        // A synthetic exposure needs a master to be made from.
        if (!m_pMaster)
            return false;
        // The reserve is held only while the new exposure is computed, and released before the
        // result is checked, so both outcomes leave the count balanced.
        if (!CreateDummyBuffer()) {
            NotEnoughMemory();
            ClearDummyBuffer();
            return false;
        }
        auto* synthetic = new CExposure();
        const bool made = synthetic->Synthetic(m_pMaster, ev);
        ClearDummyBuffer();
        if (!made) {
            delete synthetic;
            return false;
        }
        // The caller chooses the end of the list; no sorting follows, so the position stands until
        // the next Sort.
        if (append)
            m_vecExposures.append(synthetic);
        else
            m_vecExposures.prepend(synthetic);
    }
    if (recalc && Services::Options()->IsRealTime())
        HDR(false, true);
    return m_vecExposures.size() >= MAX_EXPOSURES;
}

// ---- Removing ----------------------------------------------------------------

bool CExposureSeries::Unlist(CExposure* exposure, bool del, bool allowMaster)
{
    if (!allowMaster && exposure == m_pMaster)
        return false;
    const int index = m_vecExposures.indexOf(exposure);
    if (index < 0)
        return false;
    // SetMaster writes through m_pMaster to clear the old flag, so a pointer left here would lead
    // it into deleted memory.
    if (exposure == m_pMaster)
        m_pMaster = nullptr; // no pointer survives the exposure
    m_vecExposures.remove(index);
    // Without `del` the exposure is only taken off the list, and the caller owns it from then on.
    if (del)
        delete exposure;
    return true;
}

void CExposureSeries::Remove(CExposure* exposure, bool del, bool allowMaster)
{
    if (!Unlist(exposure, del, allowMaster))
        return;
    // An emptied series has nothing to elect or merge, so the previous result buffers are left as
    // they are.
    if (!m_vecExposures.isEmpty()) {
        UpdateMaster();
        HDR(false, true);
    }
}

void CExposureSeries::RemoveNoCalcHDR(CExposure* exposure, bool del, bool allowMaster)
{
    if (!Unlist(exposure, del, allowMaster))
        return;
    // When the master was protected it is still listed, so the present choice can stand without an
    // election.
    if (!m_vecExposures.isEmpty() && allowMaster)
        UpdateMaster();
}

void CExposureSeries::RemoveDarkFrames()
{
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        if (e != m_pMaster && e->m_bDark)
            Remove(e, true, false);
    }
}

void CExposureSeries::RemoveFlatFrames()
{
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        if (e != m_pMaster && e->m_bFlat)
            Remove(e, true, false);
    }
}

// ---- Master election ---------------------------------------------------------

void CExposureSeries::UpdateMaster()
{
    // Works on a separate list of the photos that are not synthetic, so sorting by luminance here
    // leaves the order of the series untouched. If only synthetic exposures exist, the current
    // master stays.
    QVector<CExposure*> c;
    for (CExposure* e : m_vecExposures)
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            c.append(e);
        }
    if (c.isEmpty())
        return;
    const bool show = MP_UI_GetShowExecuteKernelOutput() != 0;
    for (int pass = 0; pass < c.size(); ++pass)
        for (int i = 0; i + 1 < c.size(); ++i)
            if (c[i]->m_fAvgLuminance > c[i + 1]->m_fAvgLuminance)
                std::swap(c[i], c[i + 1]);
    // Starting values are deliberately crossed: if no photo lies within 0.07 to 0.9, hi stays
    // below lo and the base falls back to 0.25.
    float lo = 1.0f, hi = 0.0f;
    if (show)
        std::printf("UpdateMaster()\n");
    for (int i = 0; i < c.size(); ++i) {
        const float l = c[i]->m_fAvgLuminance;
        const bool inBand = l >= 0.07f && l <= 0.9f;
        if (inBand) {
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
        if (show)
            std::printf("%s%d - Lum: %f\n", inBand ? "->Exposure: " : "  Exposure: ", i, double(l));
    }
    // Leans towards the darker end. Luminances 0.05, 0.2 and 0.6 leave 0.2 and 0.6 in the band,
    // giving 0.3 * 0.6 + 0.7 * 0.2 = 0.32; the nearest photo is the one at 0.2.
    const float base = hi >= lo ? 0.3f * hi + 0.7f * lo : 0.25f;
    if (show)
        std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", double(lo), double(hi), double(base));
    const int n = c.size();
    // The middle photo is the fallback if no distance is below 1. With several photos, the
    // luminance choice itself holds only if none shows a contrast above 0.
    int m = n / 2;
    float best = 1.0f;
    for (int i = 0; i < n; ++i) {
        const float distance = std::fabs(c[i]->m_fAvgLuminance - base);
        if (distance < best) {
            best = distance;
            m = i;
        }
    }
    int d = -1, f = -1;
    // A photo without full-size pixels (a batch photo's preview) is judged on its preview.
    struct SPixels {
        const unsigned short* rgb;
        int w, h;
    };
    const auto pixels = [](const CExposure* e) {
        return e->m_pusBuffer ? SPixels{e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight)}
                              : SPixels{e->m_pusPreviewBuffer, int(e->m_uiPreviewWidth), int(e->m_uiPreviewHeight)};
    };
    if (n == 1) {
        m = 0;
    } else {
        // Only an estimate below 0.05 makes a dark frame, and the lowest wins. On a tie the photo
        // earlier in luminance order keeps the place.
        float darkest = 0.05f;
        for (int i = 0; i < n; ++i) {
            const SPixels p = pixels(c[i]);
            if (!p.rgb)
                continue;
            const float g = Model::EstimateGamma(p.w, p.h, p.rgb);
            if (g < darkest) {
                darkest = g;
                d = i;
            }
        }
        float bestContrast = 0.0f;
        int byContrast = -1;
        for (int i = 0; i < n; ++i) {
            const SPixels p = pixels(c[i]);
            // The dark frame is left out so that it cannot win the master role by contrast.
            if (i == d || !p.rgb)
                continue;
            const float k = Model::EstimateContrast(p.w, p.h, p.rgb);
            if (k > bestContrast) {
                bestContrast = k;
                byContrast = i;
            }
        }
        if (byContrast >= 0)
            m = byContrast;
        // Searches from the brightest down, so the flat frame is the brightest photo left with
        // pixels. With three photos, dark 0 and master 1, it is 2; with two, no dark frame and
        // master 1, it is 0.
        for (int i = n - 1; i >= 0; --i)
            if (pixels(c[i]).rgb && i != m && i != d) {
                f = i;
                break;
            }
        if (d >= 0)
            c[d]->m_bDark = true;
        if (f >= 0)
            c[f]->m_bFlat = true;
    }
    if (show)
        std::printf("Masterindex: %d - Lum: %f\n", m, double(c[m]->m_fAvgLuminance));
    std::printf("Master: %d - Dark: %d - Flat: %d\n", m, d, f);
    // These indices refer to the luminance-sorted candidates, not to m_vecExposures, whose order
    // may differ and which also holds synthetic exposures.
    m_iLastMasterIndex = m;
    m_iLastDarkIndex = d;
    m_iLastFlatIndex = f;
    SetMaster(c[m]);
}

void CExposureSeries::SetMaster(CExposure* exposure)
{
    if (!exposure || !Exists(exposure))
        return;
    const bool changed = exposure != m_pMaster;
    // The old flag is cleared before the new one is set, so choosing the same exposure again still
    // leaves it marked.
    if (m_pMaster)
        m_pMaster->m_bMaster = false;
    m_pMaster = exposure;
    exposure->m_bMaster = true;
    if (changed) {
        // Must follow the assignment of m_pMaster, because synthetic exposures are recomputed from
        // it. An unchanged master skips this work.
        UpdateSynthetics();
        exposure->GetExif();
    }
}

// ---- Order and access --------------------------------------------------------

void CExposureSeries::Sort()
{
    // Ascending by average luminance. The strict comparison leaves equally bright photos in their
    // order. List indices held from before may point at other photos afterwards.
    for (int pass = 0; pass < m_vecExposures.size(); ++pass)
        for (int i = 0; i + 1 < m_vecExposures.size(); ++i)
            if (m_vecExposures[i]->m_fAvgLuminance > m_vecExposures[i + 1]->m_fAvgLuminance)
                std::swap(m_vecExposures[i], m_vecExposures[i + 1]);
}

void CExposureSeries::ExchangeExposures(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_vecExposures.size() || j >= m_vecExposures.size())
        return;
    std::swap(m_vecExposures[i], m_vecExposures[j]);
}

// Compares addresses without reading through the pointer, so even one to an already deleted
// exposure can be asked about.
bool CExposureSeries::Exists(const CExposure* exposure) const
{
    for (const CExposure* e : m_vecExposures)
        if (e == exposure)
            return true;
    return false;
}

int CExposureSeries::GetNumActive() const
{
    int n = 0;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bActive)
            ++n;
    return n;
}

namespace {
// Needs a count of at least 1: index 0 with count 0 would give -1, so callers test for an empty
// list first. With 3 entries, -2 becomes 0 and 7 becomes 2.
int Clamp(int i, int count) { return i < 0 ? 0 : (i >= count ? count - 1 : i); }
} // namespace

QString CExposureSeries::GetFileName(int i) const
{
    if (m_vecExposures.isEmpty())
        return QString();
    return m_vecExposures[Clamp(i, m_vecExposures.size())]->m_strFileName;
}

// The exposure keeps ownership of the buffer. It can be null, for instance for a photo that holds
// only a preview, so test it before use.
unsigned short* CExposureSeries::GetExposureBuffer(int i) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* e = m_vecExposures[Clamp(i, m_vecExposures.size())];
    return PreviewBuffers() ? e->m_pusPreviewBuffer : e->m_pusBuffer;
}

unsigned short* CExposureSeries::GetAWeightBuffer(int i) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* e = m_vecExposures[Clamp(i, m_vecExposures.size())];
    return PreviewBuffers() ? e->m_pusAWeightmapPreview : e->m_pusAWeightmap;
}

short* CExposureSeries::GetMWeightBuffer(int i) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* e = m_vecExposures[Clamp(i, m_vecExposures.size())];
    return PreviewBuffers() ? e->m_psMWeightmapPreview : e->m_psMWeightmap;
}

void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure* e : m_vecExposures) {
        // Two bytes per pixel, sized from the series and not from the exposure, so this holds only
        // while all exposures share the series' size. The cast keeps the product from wrapping at
        // 32 bits.
        if (e->m_psMWeightmap)
            std::memset(e->m_psMWeightmap, 0, size_t(m_uiWidth) * m_uiHeight * 2);
        if (e->m_psMWeightmapPreview)
            std::memset(e->m_psMWeightmapPreview, 0, size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 2);
    }
}

// If several exposures carry the flag, the last in list order wins; null if none does.
CExposure* CExposureSeries::GetDarkFrame() const
{
    CExposure* found = nullptr;
    for (CExposure* e : m_vecExposures)
        if (e->m_bDark)
            found = e;
    return found;
}

CExposure* CExposureSeries::GetFlatFrame() const
{
    CExposure* found = nullptr;
    for (CExposure* e : m_vecExposures)
        if (e->m_bFlat)
            found = e;
    return found;
}

// ---- Memory reserve ----------------------------------------------------------

namespace {
// Shared by all series in the process, including detached ones on other threads, hence atomic.
std::atomic<bool> g_reserveEnabled{true};
}

void CExposureSeries::SetReserveEnabled(bool enabled) { g_reserveEnabled = enabled; }

bool CExposureSeries::CreateDummyBuffer()
{
    // Counted before any allocation and on every outcome, so each call needs exactly one
    // ClearDummyBuffer, whether it succeeded or not. Nested holders share a single block.
    ++m_iDummyBufferRefs;
    if (!g_reserveEnabled)
        return true;
    if (!m_pDummyBuffer)
        m_pDummyBuffer = std::malloc(DUMMY_BUFFER_BYTES);
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    // Keeps surplus calls from driving the count negative, which would make a later holder's
    // release miss zero.
    if (m_iDummyBufferRefs <= 0)
        return;
    if (--m_iDummyBufferRefs == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    if (!PreviewBuffers())
        return;
    FreeFullBuffer();
}

void CExposureSeries::CreateLuminanceRGBFromMaster() { Services::ApplyLuminanceWeights(); }

bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

// Swaps the operands instead of negating the other comparison, so names differing only in case are
// greater in neither direction, as sorting algorithms require.
bool CExposureSeries::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return b.toLower() < a.toLower();
}
