// The main window's services for the batch dialog.
#include "mainwindow/documents/mainwindowbatchhost.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>

#include "hdroperators/hdroperatordockwidget.h"
#include "hdroperators/operatorarea.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/subwindows.h"
#include "mainwindow/shell/windowhosts.h"
#include "options/hdroptionswindow.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/structurearea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"

namespace {
// The library category of the automatic denoise's percent presets.
constexpr int kPercentCategory = 2;

QString StatusText(ResultWriter::EStatus status)
{
    // An empty text means success, so a failure has to return some words. The switch has no
    // default; the return after it catches a value outside the listed ones.
    switch (status) {
    case ResultWriter::EStatus::Ok: return QString();
    case ResultWriter::EStatus::UnknownFormat: return QStringLiteral("unknown format");
    case ResultWriter::EStatus::NoBuffer: return QStringLiteral("no image");
    case ResultWriter::EStatus::NoMemory: return QStringLiteral("no memory");
    case ResultWriter::EStatus::FileError: return QStringLiteral("file error");
    }
    return QStringLiteral("file error");
}
} // namespace

// As a QObject child the host is deleted by the window, which is why neither reference can outlive
// it. The window's document must already exist when the host is built.
CMainWindowBatchHost::CMainWindowBatchHost(HDRMainWindow& window)
    : QObject(&window), w(window), m_Document(window.Document())
{
}

QVector<IBatchHost::SPresetTile> CMainWindowBatchHost::PresetTiles() const
{
    QVector<SPresetTile> tiles;
    if (!w.m_pPresetsDockWidget)
        return tiles;
    const QVector<HDRPresetGroupBox*>& all = w.m_pPresetsDockWidget->PresetGroupBoxes();
    // The index stored with a tile is its place in the full library list, not in the returned one,
    // because PresetCopy looks it up there. If tile 0 failed to load, the first entry returned
    // carries index 1.
    for (int i = 0; i < all.size(); ++i)
        if (all[i] && all[i]->PostProcessing() && !all[i]->m_bLoadFailed)
            tiles.append({all[i]->title(), i, all[i]->m_bCalculated});
    return tiles;
}

std::shared_ptr<CPostProcessing> CMainWindowBatchHost::PresetCopy(int tile) const
{
    if (!w.m_pPresetsDockWidget)
        return nullptr;
    const QVector<HDRPresetGroupBox*>& all = w.m_pPresetsDockWidget->PresetGroupBoxes();
    // The library is read afresh on each call, so an index from an earlier PresetTiles answer is
    // checked again. Whoever calls must be ready for a null result.
    if (tile < 0 || tile >= all.size() || !all[tile] || !all[tile]->PostProcessing())
        return nullptr;
    // The caller gets its own object, so changing it does not touch the tile's processing.
    return std::make_shared<CPostProcessing>(*all[tile]->PostProcessing());
}

std::map<int, std::shared_ptr<CPostProcessing>> CMainWindowBatchHost::IsoPresetCopies() const
{
    std::map<int, std::shared_ptr<CPostProcessing>> presets;
    HDRPresetsDockWidget* library = w.m_pPresetsDockWidget;
    if (!library)
        return presets;
    // Tiles are found by title alone: category name, a blank, then "ISO 400" for a step of 400.
    // Renaming a tile or changing this pattern makes the step drop out of the map without a
    // message.
    const QString category = library->GetCategoryName(kPercentCategory);
    for (int i = 0; i < IsoLadder::STEPS; ++i) {
        const int iso = IsoLadder::Step(i).iso;
        HDRPresetGroupBox* tile = library->GetPresetGroupBoxByTitle(category + " " + QString::asprintf("ISO %d", iso));
        // A step without a usable tile gets no entry, so the map can have gaps or be empty; look
        // keys up with find rather than operator[], which would add a null preset.
        if (tile && tile->PostProcessing())
            presets[iso] = std::make_shared<CPostProcessing>(*tile->PostProcessing());
    }
    return presets;
}

BatchSaver CMainWindowBatchHost::Saver() const
{
    ResultWriter::SContext context;
    // The settings are read once, when the saver is made, and captured by value. One saver
    // therefore writes all its files with the same settings, and it needs neither this host nor
    // the options window afterwards.
    context.settings = Output::COutputController::SaveSettingsSnapshot();
    return [context](const QString& path, const unsigned short* rgb48, int width, int height, const QString& master,
                     int dpi) {
        // The captured context is const inside the lambda, and the resolution differs per call, so
        // each save fills in its own copy.
        ResultWriter::SContext c = context;
        c.iDpi = dpi;
        // 100 lets the writer take the JPEG quality from the options.
        return StatusText(ResultWriter::SaveImageFile(path, rgb48, 100, width, height, master, nullptr, c));
    };
}

BatchFloatSaver CMainWindowBatchHost::FloatSaver() const
{
    // Unlike Saver, this one passes no settings context; the size is taken from the bitmap itself.
    // The bitmap is not released here.
    return [](const QString& path, FIBITMAP* bitmap) {
        return StatusText(ResultWriter::SaveImageFileFromFiBitmap(path, int(FreeImage_GetWidth(bitmap)),
                                                                  int(FreeImage_GetHeight(bitmap)), bitmap));
    };
}

QString CMainWindowBatchHost::RememberedFolder() const
{
    return m_Document.pathfromFolderSettings(QStringLiteral("lastDialogPath"));
}

void CMainWindowBatchHost::RememberFolder(const QString& folder)
{
    // The chosen folder itself, not its parent.
    m_Document.pathToFolderSettings(folder, QStringLiteral("lastDialogPath"), false);
}

bool CMainWindowBatchHost::RecursiveByDefault() const
{
    // Without an options window or its check box the answer is off.
    return g_pOptionsWindow && g_pOptionsWindow->m_pBatchRecursiveCheckBox &&
           g_pOptionsWindow->m_pBatchRecursiveCheckBox->isChecked();
}

bool CMainWindowBatchHost::AutoLoadLastFolder() const
{
    return g_pOptionsWindow && g_pOptionsWindow->m_pBatchAutoLoadCheckBox &&
           g_pOptionsWindow->m_pBatchAutoLoadCheckBox->isChecked();
}

QString CMainWindowBatchHost::SeriesFolder() const
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_SERIES) : QString();
}

QString CMainWindowBatchHost::SingleFolder() const
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_SINGLE) : QString();
}

QString CMainWindowBatchHost::ResultsFolder() const
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_RESULTS) : QString();
}

int CMainWindowBatchHost::StructureType() const
{
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    // 0 stands both for a missing dock and for a structure type of 0; a caller cannot tell them
    // apart.
    return dock && dock->Structure() ? dock->Structure()->Type() : 0;
}

void CMainWindowBatchHost::SetStructureType(int type)
{
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    if (dock && dock->Structure())
        dock->Structure()->SetType(type);
}

QStringList CMainWindowBatchHost::OperatorNames() const
{
    QStringList names;
    HDROperatorArea* area = w.m_pHDROperatorDock ? w.m_pHDROperatorDock->Operators() : nullptr;
    // The null test sits in the loop condition, so a missing area gives an empty list. No row may
    // be skipped here: SelectOperator uses the position in this list as the operator's row.
    for (int row = 0; area && row < area->GetHDRAlgorithmAmount(); ++row)
        names << area->GetOperatorName(row);
    return names;
}

QString CMainWindowBatchHost::CurrentOperator() const
{
    HDROperatorArea* area = w.m_pHDROperatorDock ? w.m_pHDROperatorDock->Operators() : nullptr;
    return area ? area->GetOperatorName(area->GetCurrentHDRAlgorithmIndex()) : QString();
}

void CMainWindowBatchHost::SelectOperator(const QString& name)
{
    // An unknown name and a missing operator area both give -1, which leaves the selection as it
    // is. A row of 0 or more proves that dock and area exist, so the call below needs no null
    // test. Of two equal names the first is taken.
    const int row = OperatorNames().indexOf(name);
    if (row >= 0)
        w.m_pHDROperatorDock->Operators()->SelectSilently(row);
}

void CMainWindowBatchHost::ShowRawDevelopment()
{
    if (w.m_pRAWDevelopmentWindow)
        w.m_pRAWDevelopmentWindow->show();
}

void Documents::InstallBatchHost(HDRMainWindow& window)
{
    // The batch window must have been built before this call, as its pointer is used without a
    // test. The new host needs no delete here because the window is its parent.
    window.m_pBatchWindow->SetHost(new CMainWindowBatchHost(window));
}
