// The order of the geometry commands: refusal, pause, progress, the series'
// change, recompute. The progress titles keep the main window's translation
// context, where their translations live.
#include "mainwindow/shell/geometrycontroller.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "tools/crop/cropdata.h"

#include <QCoreApplication>

namespace Geometry {

namespace {

// One progress scope of one category: opened, titled, `work` run, closed.
template <class Work>
void UnderProgress(unsigned category, const QString& title, Work&& work)
{
    // The work runs synchronously between the title and Quit, so callers can capture their locals
    // by reference. A return inside the work leaves just the lambda: when
    // CropExposureSeriesFromCropData gives up early, the scope is still closed.
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(category, false);
    HDRProgressThread::SetTitle(title);
    work();
    progress.Quit();
}

} // namespace

void CGeometryController::RunGeometryCommand(ETurn kind)
{
    struct SCommand {
        bool refusedAsFilter;
        unsigned category;
        const char* title;
        const char* counter;
    };
    // The rows are indexed by ETurn, so their order must match the enum: eFlip is 2 and picks the
    // third row, category 26 with m_iVMirrorClicked. The two turns are refused in filter mode as
    // size changes, while flip and mirror pass. QT_TRANSLATE_NOOP just marks the texts; the lookup
    // happens when the command runs.
    static const SCommand commands[] = {
        {true, 25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateRightClicked"},
        {true, 25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateLeftClicked"},
        {false, 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iVMirrorClicked"},
        {false, 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iHMirrorClicked"},
    };
    const SCommand& c = commands[kind];
    if (c.refusedAsFilter && m_Host.FilterPluginMode()) {
        m_Host.RefuseSizeChange();
        return;
    }
    CExposureSeries* series = m_Host.Series();
    if (!series)
        return;
    m_Host.PausePresetTiles();
    UnderProgress(c.category, QCoreApplication::translate("HDRMainWindow", c.title), [&] {
        HDRProgressThread::AddMessage(c.category, 0.01f);
        m_Host.Statistic(QLatin1String(c.counter));
        // An empty series skips the change itself, but the counter before it and the recompute
        // after the scope still run.
        if (!series->m_vecExposures.isEmpty()) {
            switch (kind) {
            case eRotateRight: series->RotateRight(); break;
            case eRotateLeft: series->RotateLeft(); break;
            case eFlip: series->Flip(); break;
            case eMirror: series->Mirror(); break;
            }
        }
        HDRProgressThread::AddMessage(c.category, 0.5f);
        HDRProgressThread::AddMessage(c.category, 1.0f);
    });
    // Called after the scope has closed, so the merge it asks for does not start inside this
    // command's progress category.
    m_Host.GeometryChanged();
}

void CGeometryController::CropExposureSeriesFromCropData(SCropData* cropData)
{
    CExposureSeries* series = m_Host.Series();
    if (!cropData || !series)
        return;
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const qint32 result = m_Host.CropRect(*cropData, &x1, &x2, &y1, &y2);
    // -9 is a warning and no stop: the crop goes on with the enlarged rectangle. -2 leaves the
    // series as it is.
    if (result == -9)
        m_Host.WarnCropEnlarged(kMinimumCrop);
    if (result == -2)
        return;
    // A non-zero result ends the crop here, so the synthetic exposures and the preview button keep
    // their state.
    if (series->Resize(x1, y1, x2, y2, true) != 0)
        return;
    series->UpdateSynthetics();
    m_Host.SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

void CGeometryController::OnImageCrop()
{
    if (m_Host.FilterPluginMode()) {
        m_Host.RefuseSizeChange();
        return;
    }
    m_Host.Statistic(QStringLiteral("m_iOriginalImageCropOpened"));
    const bool paused = m_Host.PausePresetTiles();
    SCropResult crop;
    if (!m_Host.RunCropWindow(crop.CropData)) {
        // After a cancel nothing is recomputed, so the tiles are resumed here, and just when the
        // pause above really stopped them.
        if (paused)
            m_Host.ResumePresetTiles();
        return;
    }
    UnderProgress(24, QCoreApplication::translate("HDRMainWindow", "Bilddaten werden zugeschnitten"), [&] {
        HDRProgressThread::AddMessage(24, 0.0f);
        HDRProgressThread::AddMessage(24, 0.01f);
        CropExposureSeriesFromCropData(&crop.CropData);
        HDRProgressThread::AddMessage(24, 0.5f);
        HDRProgressThread::AddMessage(24, 1.0f);
    });
    m_Host.GeometryChanged();
}

void CGeometryController::RawModule()
{
    // The undo point is set before the dialog opens, so it holds the state from before any RAW
    // change.
    if (m_Host.AutoUndoBeforeRaw())
        m_Host.SetUndo();
    m_Host.Statistic(QStringLiteral("m_iRawWindowOpened"));
    MP_ClearBuffer();
    const bool paused = m_Host.PausePresetTiles();
    m_Host.RunRawModule();
    if (paused)
        m_Host.ResumePresetTiles();
}

void CGeometryController::UpdateRAWAdjust(const MP_RAWADJUST_DATA& data)
{
    CExposureSeries* series = m_Host.Series();
    if (!series)
        return;
    UnderProgress(22, QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"), [&] {
        HDRProgressThread::AddMessage(22, 0.0f);
        series->CalcRAWAdjust(data);
    });
    m_Host.GeometryChanged();
}

} // namespace Geometry
