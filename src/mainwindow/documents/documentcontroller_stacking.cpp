// Stacking many frames of one subject into a master frame: the dialogues and
// the run. The frames are read in batches of the thread count on the job pool,
// matched in brightness (flat and light frames), turned and aligned to the
// first frame (light frames), and summed; the master is the floor of the mean.
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/output/savetarget.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_alignquality.h"
#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine/MP_transform.h"
#include "engine/analysis/MP_channels.h"
#include "engine/analysis/MP_mtb.h"
#include "engine/analysis/MP_stack.h"
#include "mainwindow/documents/documentreaders.h"
#include "mainwindow/documents/imagestacking.h"
#include "model/alignmentthreads.h"
#include "model/cexposure.h"
#include "pipeline/loadingservices.h"
#include "app/services_ui.h"

#include <FreeImage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace Documents {

namespace {

const char* const kKindStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:150px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";
// Progress, messages and OpenCategory() in CalcLoadAndStackImages() all use this one number, so
// they have to change together.
constexpr unsigned kCategory = 1;

// Looks the text up in the translation context CExposureSeries; tr() in this class would search
// under CDocumentController and miss those entries.
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// Gives null instead of throwing when memory runs out, so callers must test the result. The
// elements are uninitialised.
template <class T> std::unique_ptr<T[]> TryAllocate(size_t n) { return std::unique_ptr<T[]>(new (std::nothrow) T[n]); }

// One input file on its way through a batch. There is no destructor that unloads the bitmap, so
// whoever drops a frame early must call Free(). A negative rawLuminance means that Prepare() makes
// no RAW correction.
struct SFrame {
    FIBITMAP* bitmap = nullptr;
    std::unique_ptr<uint16_t[]> rgb;
    float rawLuminance = -1.0f;
    // Clears both pointers, so a second call does nothing.
    void Free()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
        rgb.reset();
    }
};

// One run's state; the engine settings it changes are put back by its destructor.
class CStackRun {
public:
    CStackRun(Stacking::EKind kind, QStringList files, const SStackAlignment& alignment)
        : m_eKind(kind), m_Files(std::move(files)), m_Alignment(alignment)
    {
        // Read before anything else, because FirstLightFrame() replaces the weights with ones
        // taken from the picture and the destructor needs the old values.
        MP_UI_GetLuminanzConvRGB(&m_fSavedLum[0], &m_fSavedLum[1], &m_fSavedLum[2]);
        m_fRadius = Stacking::SearchRadius(alignment.radiusFraction);
        MP_UI_SetAlignQualityValues(unsigned(alignment.quality));
        MP_UI_CalcZoomTable(alignment.interpolation);
        m_iSavedDiagnostics = MP_UI_GetShowExecuteKernelOutput();
        MP_UI_SetShowExecuteKernelOutput(1);
    }
    ~CStackRun()
    {
        MP_UI_SetAlignQualityValues(unsigned(m_Alignment.quality));
        SetLuminanceWeights(m_fSavedLum[0], m_fSavedLum[1], m_fSavedLum[2]);
        MP_UI_SetShowExecuteKernelOutput(m_iSavedDiagnostics);
    }
    void Run(const QString& tempFolder);
    // The floor of the mean, or null when nothing was stacked.
    std::unique_ptr<uint16_t[]> Result() const;

    // Zero until Prepare() takes the size from the first usable bitmap; later frames must match
    // it.
    int m_iWidth = 0, m_iHeight = 0;
    // Counts the frames that passed Prepare(). It is the divisor of the mean, and its value 0 also
    // marks the frame that serves as reference.
    uint32_t m_uiStacked = 0;
    QString m_strFirstPath;

private:
    // Goes through the options window when there is one, so that its sliders show the same
    // weights; otherwise the engine is set directly.
    static void SetLuminanceWeights(float r, float g, float b)
    {
        if (Services::IOptionsWindow* options = Services::OptionsWindow())
            options->SetLuminanceRGBSliderValues(r, g, b);
        else
            MP_UI_SetLuminanzConvRGB(r, g, b);
    }
    void Title(int current) const
    {
        ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln") +
                                       QString::asprintf(" - %d/%d", current, int(m_Files.size())));
    }
    void Batch(int first, int end, const QString& tempFolder);
    bool Prepare(SFrame& frame, const QString& path);
    void MatchBrightness(SFrame& frame, const QString& path);
    void FirstLightFrame(uint16_t* rgb);
    void TestRotation(uint16_t* rgb, const QString& path);

    Stacking::EKind m_eKind;
    QStringList m_Files;
    SStackAlignment m_Alignment;
    float m_fSavedLum[3] = {};
    int m_iSavedDiagnostics = 0;
    float m_fRadius = 0.5f;
    size_t m_Samples = 0;
    // Set once the sum buffer could not be allocated. Prepare() then refuses all later frames at
    // once, so the message appears a single time.
    bool m_bNoMemory = false;
    // 32 bits per sample hold 65537 frames of full white, since 65535 * 65537 = 2^32 - 1. A larger
    // stack could wrap around.
    std::unique_ptr<uint32_t[]> m_Sums;
    // Average luminance of the first stacked frame, to which later flat and light frames are
    // matched.
    float m_fReference = 0.0f;
    std::unique_ptr<uint16_t[]> m_Scratch;
    // Threshold bitmaps of light frames: alignment and rotation references, current, smoothing.
    std::unique_ptr<uint8_t[]> m_Align, m_Rotation, m_Current, m_Smooth;
    std::vector<SFrame> m_Frames;
};

// The loop counts single files for the title and the progress, but work is done only where a batch
// begins. With 10 files and 4 threads, Batch() runs at 0, 4 and 8 and covers 0-3, 4-7 and 8-9.
void CStackRun::Run(const QString& tempFolder)
{
    m_Frames.resize(size_t(m_Files.size()));
    const int n = int(m_Files.size());
    // At least 1, since the modulo below would otherwise divide by zero.
    const int batch = std::max(1, MP_UI_GetIdealThreadCount());
    for (int i = 0; i < n; ++i) {
        Title(i);
        ImageLoading::AddProgress(kCategory, float(i) / float(n));
        if (i % batch == 0)
            Batch(i, std::min(i + batch, n), tempFolder);
        ImageLoading::AddProgress(kCategory, float(i + 1) / float(n));
    }
    for (SFrame& f : m_Frames)
        f.Free();
    // These buffers serve only while frames come in. m_Sums stays, because Result() divides it
    // afterwards.
    m_Align.reset();
    m_Rotation.reset();
    m_Current.reset();
    m_Smooth.reset();
    m_Scratch.reset();
    MP_ClearBuffer();
}

// Four steps: load in parallel, prepare in file order on this thread, align in parallel, then sum.
// The order of the middle step matters, as the first frame to pass becomes the reference for all
// others.
void CStackRun::Batch(int first, int end, const QString& tempFolder)
{
    MP_ClearBuffer();
    {
        CAlignmentScheduler loads;
        for (int i = first; i < end; ++i)
            loads.Enqueue(eLOAD_IMAGE_FILE)->m_strFile = m_Files[i];
        loads.Process();
        for (int i = first; i < end; ++i) {
            // Jobs keep the order in which they were queued, so job i - first belongs to file i.
            // From here on the frame is responsible for unloading the bitmap.
            m_Frames[size_t(i)].bitmap = loads.m_vecThreads[i - first]->m_pBitmap;
            m_Frames[size_t(i)].rawLuminance = loads.m_vecThreads[i - first]->m_fLuminance;
        }
    }
    // Jobs are only collected in the loop below and run in Process(), so each rgb buffer must stay
    // alive and unmoved until then.
    CAlignmentScheduler alignment;
    for (int i = first; i < end; ++i) {
        SFrame& frame = m_Frames[size_t(i)];
        // A file that did not load is left out and not counted.
        if (!frame.bitmap)
            continue;
        if (!Prepare(frame, m_Files[i])) {
            frame.Free();
            continue;
        }
        uint16_t* rgb = frame.rgb.get();
        // Dark frames keep their own level; only flat and light frames are scaled to the
        // reference.
        if (m_eKind != Stacking::eDarkFrames)
            MatchBrightness(frame, m_Files[i]);
        // Tests the count and not the index: if the first file is unusable, the next good one
        // becomes the reference. That frame gets no alignment job.
        if (m_eKind == Stacking::eLightFrames && m_uiStacked == 0)
            FirstLightFrame(rgb);
        else if (m_eKind == Stacking::eLightFrames && m_Align) {
            // The turn is done right here, before the queued shift runs, so the alignment already
            // sees the upright picture. Without m_Align, light frames are summed neither turned
            // nor shifted.
            TestRotation(rgb, m_Files[i]);
            CAlignmentThread* job = alignment.Enqueue(eSHIFT_CHAIN);
            // Source and target are the same buffer, so the frame is aligned in place and summed
            // from there.
            job->m_pSource = rgb;
            job->m_pTarget = rgb;
            job->m_iWidth = m_iWidth;
            job->m_iHeight = m_iHeight;
            job->m_fArg2 = m_fRadius;
            job->m_pReferenceMap = m_Align.get();
            job->m_iArg4 = m_Alignment.interpolation;
            job->m_iLevel = 1;
        }
        // A frame is counted exactly when its rgb buffer survives, which is the test of the
        // summing loop below. Both must stay in step or the mean gets a wrong divisor.
        ++m_uiStacked;
        // The 16-bit copy is all that is needed now, so the bitmap goes before the next frame is
        // converted.
        FreeImage_Unload(frame.bitmap);
        frame.bitmap = nullptr;
    }
    // Must finish before the sums are built, otherwise frames would be added half shifted.
    alignment.Process();
    for (int i = first; i < end; ++i) {
        if (!m_Frames[size_t(i)].rgb)
            continue;
        MP_UI_calcAddToStack(m_iWidth, m_iHeight, m_Sums.get(), m_Frames[size_t(i)].rgb.get());
        Title(i + 1);
        ImageLoading::AddProgress(kCategory, float(i + 1) / float(m_Files.size()));
    }
    if (!QDir(tempFolder).exists())
        QDir().mkpath(tempFolder);
    // Freed per batch, so memory for pixels grows with the thread count and not with the number of
    // files.
    for (int i = first; i < end; ++i)
        m_Frames[size_t(i)].rgb.reset();
}

// Upright, of the stack's size, converted to 16 bits and RAW-corrected; false skips the frame.
bool CStackRun::Prepare(SFrame& frame, const QString& path)
{
    // Done before the size is read, because a quarter turn swaps the sides: 6000 x 4000 becomes
    // 4000 x 6000. The result may be null.
    frame.bitmap = RotateFreeImageByExifOrientation(frame.bitmap);
    if (!frame.bitmap || m_bNoMemory)
        return false;
    const int w = int(FreeImage_GetWidth(frame.bitmap)), h = int(FreeImage_GetHeight(frame.bitmap));
    // The first bitmap to get here fixes size and first path for the whole run, even if its own
    // conversion fails further down.
    if (!m_Sums) {
        m_iWidth = w;
        m_iHeight = h;
        m_strFirstPath = path;
        m_Samples = Stacking::Samples(w, h);
        m_Sums = m_Samples ? TryAllocate<uint32_t>(m_Samples) : nullptr;
        if (!m_Sums) {
            ImageLoading::AddMessage(kCategory, CDocumentController::tr("Nicht genug Speicher für das Stacking-Ergebnisbild"),
                                     ImageLoading::MSG_ERROR);
            m_bNoMemory = true;
            return false;
        }
        // The buffer comes uninitialised and is only ever added to.
        std::fill_n(m_Sums.get(), m_Samples, 0u);
    }
    // Samples are summed by position, so a frame of another size cannot take part. It is skipped
    // without a message.
    if (w != m_iWidth || h != m_iHeight)
        return false;
    frame.rgb = TryAllocate<uint16_t>(m_Samples);
    if (!frame.rgb) {
        ImageLoading::AddMessage(kCategory, CDocumentController::tr("Nicht genug Speicher für die Bildverrechnung"),
                                 ImageLoading::MSG_ERROR);
        return false;
    }
    // On failure the caller releases both the bitmap and the rgb buffer.
    if (!CExposure::own_FreeImage_ConvertToRGB16(frame.bitmap, frame.rgb.get(), false))
        return false;
    // The correction is derived from the luminance delivered by the loader and the one measured
    // after conversion.
    if (frame.rawLuminance >= 0.0f) {
        const float measured = MP_UI_GetAverageLuminance(frame.rgb.get(), float(w), float(h));
        Stacking::ReExposeThroughManager(frame.rgb.get(), w, h, 0.5f,
                                         Stacking::RawCorrectionExposure(frame.rawLuminance, measured));
    }
    return true;
}

void CStackRun::MatchBrightness(SFrame& frame, const QString& path)
{
    uint16_t* rgb = frame.rgb.get();
    // The count is raised only after this call, so 0 means the first frame: it sets the reference
    // and stays unchanged.
    if (m_uiStacked == 0) {
        m_fReference = MP_UI_GetAverageLuminanceFull(rgb, float(m_iWidth), float(m_iHeight));
        std::printf("%s - %f\n", qPrintable(path), m_fReference);
        return;
    }
    std::printf("%s - %f ", qPrintable(path), MP_MT_GetAverageLuminanceFull(rgb, float(m_iWidth), float(m_iHeight)));
    if (!m_Scratch)
        m_Scratch = TryAllocate<uint16_t>(m_Samples);
    // Without the scratch buffer the frame is stacked at its own brightness, and the allocation is
    // tried again for the next one.
    if (m_Scratch)
        Stacking::MatchBrightness(rgb, m_Scratch.get(), m_iWidth, m_iHeight, m_fReference);
    std::printf("\n");
}

// Builds two threshold maps from the reference frame: one for the 180 degree test at the original
// exposure, one for the alignment at a shifted exposure. A map that could not be allocated just
// switches off its step.
void CStackRun::FirstLightFrame(uint16_t* rgb)
{
    const size_t pixels = size_t(m_iWidth) * size_t(m_iHeight);
    m_Align = TryAllocate<uint8_t>(pixels);
    m_Rotation = TryAllocate<uint8_t>(pixels);
    m_Current = TryAllocate<uint8_t>(pixels);
    m_Smooth = TryAllocate<uint8_t>(pixels);
    // Comes before both maps, since they depend on the luminance weights. The weights are read
    // back and set again to bring the options window into line.
    MP_UI_SetLuminanceRGBFromBuffer(rgb, m_iWidth, m_iHeight, 1);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    SetLuminanceWeights(r, g, b);
    float low = 0, middle = 0, high = 0;
    if (m_Rotation && m_Smooth) {
        // Must precede the re-exposure below, because TestRotation() compares it with maps of
        // frames that were not re-exposed.
        MP_convertToMTB2(rgb, m_Rotation.get(), m_iWidth, m_iHeight, &low, &middle, &high);
        MP_smoothMTB(2, m_iWidth, m_iHeight, m_Rotation.get(), m_Smooth.get());
    }
    const float a = MP_UI_GetAverageLuminance(rgb, float(m_iWidth), float(m_iHeight));
    // The darker the frame, the higher the target: an average of 0.3 gives 0.7, and 0.6 gives 0.4.
    Stacking::ReExposeThroughManager(rgb, m_iWidth, m_iHeight, 0.5f, 1.0f - a);
    if (m_Align && m_Smooth) {
        MP_convertToMTB(rgb, m_Align.get(), m_iWidth, m_iHeight, &low, &middle, &high);
        MP_smoothMTB(2, m_iWidth, m_iHeight, m_Align.get(), m_Smooth.get());
    }
    // Takes the shift back with the two exposures swapped, as this buffer is still to be summed.
    Stacking::ReExposeThroughManager(rgb, m_iWidth, m_iHeight, 1.0f - a, 0.5f);
}

// Compares the frame's threshold map with the reference twice, as it is and turned by 180 degrees,
// and turns the pixels if the second fits better. With 0.62 against 0.71 the frame is turned; a
// tie leaves it alone.
void CStackRun::TestRotation(uint16_t* rgb, const QString& path)
{
    if (!m_Current || !m_Smooth || !m_Rotation)
        return;
    float low = 0, middle = 0, high = 0;
    MP_convertToMTB2(rgb, m_Current.get(), m_iWidth, m_iHeight, &low, &middle, &high);
    MP_smoothMTB(2, m_iWidth, m_iHeight, m_Current.get(), m_Smooth.get());
    const float c0 = MP_MT_calcMTBcongruenceFull(m_Rotation.get(), m_Current.get(), m_iWidth, m_iHeight);
    // Mirror plus flip moves (x, y) to (w - 1 - x, h - 1 - y), a half turn. Turning the map saves
    // computing a second one; m_Current is overwritten for the next frame anyway.
    MP_MT_MirrorImageBuffer_uchar(m_Current.get(), m_iWidth, m_iHeight);
    MP_MT_FlipImageBuffer_uchar(m_Current.get(), m_iWidth, m_iHeight);
    const float c180 = MP_MT_calcMTBcongruenceFull(m_Rotation.get(), m_Current.get(), m_iWidth, m_iHeight);
    const bool turn = c180 > c0;
    if (turn) {
        MP_MT_MirrorImageBuffer_ushort3(rgb, m_iWidth, m_iHeight);
        MP_MT_FlipImageBuffer_ushort3(rgb, m_iWidth, m_iHeight);
    }
    std::printf("%s: 180 Congruence: %f - %f%s\n", qPrintable(path), c0, c180, turn ? " - flipped" : " - not flipped");
}

// Also null when the result buffer cannot be allocated or the division reports failure. Sums of
// 302 over 3 frames give 100.
std::unique_ptr<uint16_t[]> CStackRun::Result() const
{
    if (!m_Sums || m_uiStacked == 0)
        return nullptr;
    auto result = TryAllocate<uint16_t>(m_Samples);
    if (result && !Stacking::MeanOfSums(m_Sums.get(), m_Samples, m_uiStacked, result.get()))
        result.reset();
    return result;
}

} // namespace

void CDocumentController::LoadAndStackImages()
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    // An open series has to be closed first; if NewProject() returns false, nothing is stacked.
    if (m_Host.Series() && !NewProject())
        return;
    CalcLoadAndStackImages();
}

// The buttons stand in the order of Stacking::EKind, as the answer is used as that enum and as an
// index into the caption and word tables. An answer outside the range ends the caller.
int CDocumentController::AskStackKind()
{
    return m_Prompter.Choose(TrSeries("Bildsequenz stapeln"), TrSeries("Welche Art von Bildern wollen Sie stapeln?"),
                             {TrSeries("Darkframes"), TrSeries("Flatframes"), TrSeries("Lightframes")},
                             TrSeries("Abbrechen"), kKindStyle);
}

// kind indexes the captions unchecked, so the caller must have tested its range.
QStringList CDocumentController::StackFilesDialog(int kind)
{
    static const char* const captions[] = {QT_TR_NOOP("DARKframes auswählen"), QT_TR_NOOP("FLATframes auswählen"),
                                           QT_TR_NOOP("LIGHTframes auswählen")};
    QStringList files = m_Prompter.OpenFileNames(tr(captions[kind]), ImageStartFolder(eFolderSingleImages),
                                                 ImageFilter(), nullptr);
    if (files.isEmpty())
        return files;
    // Remembered under the same rule that picks the start folder, so the next
    // dialog opens where this one ended.
    StoreDialogFolder(eFolderSingleImages, files.first());
    // Sorted before the cut, so the first names are the ones kept, and the first usable one
    // becomes the reference. The order is by character: IMG_10 comes before IMG_9.
    files.sort(Qt::CaseSensitive);
    if (files.size() > Stacking::kMaxFiles)
        files.erase(files.begin() + Stacking::kMaxFiles, files.end());
    return files;
}

void CDocumentController::CalcLoadAndStackImages()
{
    const QString tempFolder = QDir::tempPath() + "/NoctaroStacking/";
    const int kind = AskStackKind();
    if (kind < Stacking::eDarkFrames || kind > Stacking::eLightFrames)
        return;
    const QStringList files = StackFilesDialog(kind);
    if (files.isEmpty())
        return;

    QElapsedTimer timer;
    timer.start();
    // Declared outside the block so that they outlive the run. Its destructor then restores the
    // engine settings and frees the sums before the save dialogue opens.
    std::unique_ptr<uint16_t[]> result;
    int w = 0, h = 0;
    int stacked = 0;
    QString firstPath;
    {
        CStackRun run(Stacking::EKind(kind), files, m_Host.StackAlignment());
        {
            // Lives only in this inner block, so it is gone before the result is computed.
            auto progress = Progress(1, 0);
            ImageLoading::OpenCategory(kCategory);
            ImageLoading::AddProgress(kCategory, 0.0f);
            run.Run(tempFolder);
        }
        std::printf("Stacking: %d of %d images in %lld ms\n", int(run.m_uiStacked), int(files.size()),
                    static_cast<long long>(timer.elapsed()));
        result = run.Result();
        w = run.m_iWidth;
        h = run.m_iHeight;
        stacked = int(run.m_uiStacked);
        firstPath = run.m_strFirstPath;
    }
    if (!result)
        return;
    static const char* const words[] = {QT_TR_NOOP("Masterdark"), QT_TR_NOOP("Masterflat"), QT_TR_NOOP("Masterlight")};
    QString folder = m_Host.OptionsPath(eFolderResults);
    if (folder.isEmpty())
        folder = m_Host.PathFromFolderSettings("lastDialogPath");
    const QString proposed = folder + "/" + Stacking::DefaultName(firstPath, stacked, tr(words[kind]), tr("MyImage"));
    // The stacked sums deserve 16 bits: that filter is the one preselected.
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    // The dialogue may change the selected filter, which is then passed on with the typed name to
    // settle the final path.
    const QString typed = m_Prompter.SaveFileName(
        tr("gestapeltes Bild speichern"), proposed,
        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)", &selected);
    const QString path = SaveTarget::ConfirmImageName(typed, selected, [this](const QString& title, const QString& text) {
        return m_Prompter.AskToReplace(title, text);
    });
    if (path.isEmpty())
        return;
    StoreDialogFolder(eFolderResults, path);
    // Opening is offered only for a file that was written.
    if (!m_Host.SaveStackResult(path, result.get(), w, h, firstPath))
        return;
    // Released before loading, so the master is not held in memory twice.
    result.reset();
    if (m_Prompter.AskYesNo(tr("Gestapeltes Bild einladen"), tr("Wollen Sie das gestapelte Ergebnisbild einladen?"),
                            "QPushButton{min-width:50px; min-height: 20px}"))
        LoadImage(path, true);
}

} // namespace Documents
