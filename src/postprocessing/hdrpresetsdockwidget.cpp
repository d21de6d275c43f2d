// The preset library dock: its folders and the placing of its parts (see
// hdrpresetsdockwidget.h).
#include "postprocessing/hdrpresetsdockwidget.h"

#include "engine/MP_math.h"
#include "pipeline/postprocessing.h"
#include "app/services_ui.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetprojectkeys.h"
#include "widgets/kithost.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <iostream>

// Builds the preset dock: the constructor creates the filter bar, tile grid and helper objects,
// wires their signals, then fills the grid from the system, add-on and user folders. Only after
// that does it publish itself in this global and set the filter state. The global is how the timer
// guards at the end reach the preview timer, so they skip the timer while it is null, as during
// loading. Most other methods forward to one of the parts or adjust layout and width.
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

namespace {

void TimingLine(double start, const char* step)
{
    // The cast drops fractions, so 12.7 prints as 12. The step text supplies its own leading space
    // and unit, as in " ms - Connect".
    std::cout << " " << static_cast<long long>(MP_UI_CalcTimeDifference(start)) << step << std::endl;
}

} // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setContentsMargins(5, 11, 5, 11);
    ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setStyleSheet(Kit::ReplaceStyleSheetCodes(
        "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }"));
    setMinimumHeight(300);

    m_pFilter = new HDRPresetFilterBar(this);
    ContentLayout()->addWidget(m_pFilter);
    m_pTiles = new HDRPresetTileGrid(this, m_pFilter, ContentWidget());
    ContentLayout()->addWidget(m_pTiles);
    // The filter bar and the grid need each other: the bar is built first because the grid's
    // constructor takes it, and it gets its pointer to the grid here.
    m_pFilter->SetTiles(m_pTiles);
    m_pPreviews = new HDRPresetPreviews(this, m_pTiles, m_pFilter);
    m_pUserFiles = new HDRPresetUserFiles(this, m_pTiles, m_pFilter);
    m_pImporter = new HDRPresetImporter(this, m_pTiles, m_pUserFiles, m_pFilter);
    m_pGallery = new HDRPresetGallery(this, m_pTiles, m_pFilter, m_pPreviews);
    // Held by unique_ptr, so it is destroyed with the dock's members, before the base class
    // destructors delete the child widgets.
    m_pProjectKeys = std::make_unique<HDRPresetProjectKeys>(m_pTiles, m_pFilter);
    connect(m_pFilter, &HDRPresetFilterBar::importClicked, m_pImporter, &HDRPresetImporter::importButtonClicked);
    connect(m_pFilter, &HDRPresetFilterBar::shopClicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    connect(m_pFilter, &HDRPresetFilterBar::exportClicked, m_pImporter, &HDRPresetImporter::exportButtonClicked);
    connect(m_pTiles, &HDRPresetTileGrid::favouritePresetClicked, m_pUserFiles,
            &HDRPresetUserFiles::favouritePresetClicked);
    connect(m_pTiles, &HDRPresetTileGrid::copyPresetClicked, m_pUserFiles, &HDRPresetUserFiles::copyPresetClicked);
    connect(m_pTiles, &HDRPresetTileGrid::deletePresetClicked, m_pUserFiles, &HDRPresetUserFiles::deletePresetClicked);
    connect(m_pTiles, &HDRPresetTileGrid::movePresetUpClicked, m_pUserFiles, &HDRPresetUserFiles::movePresetUpClicked);
    connect(m_pTiles, &HDRPresetTileGrid::movePresetDownClicked, m_pUserFiles,
            &HDRPresetUserFiles::movePresetDownClicked);
    // Signal to signal: the dock re-emits what its parts send. qOverload is required because
    // updatePostProcessing exists with two and with three arguments; the grid uses the short form,
    // the previews the one with bPreview.
    connect(m_pTiles, &HDRPresetTileGrid::updatePostProcessing, this,
            qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
    connect(m_pPreviews, &HDRPresetPreviews::updatePostProcessing, this,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing));

    PPPresets::IHost& host = PPPresets::Host();
    const QString system = host.SystemPresetFolder();
    // arg(2) fills the placeholder, giving noctaropp_v2_*.ini. User files, noctaropp_vu_*.ini, do
    // not match this filter.
    if (QDir(system).entryList({QStringLiteral("noctaropp_v%1_*.ini").arg(2)}, QDir::Files).isEmpty()) {
        host.NoSystemPresets();
        return;  // only where a test's hook returns: a dock without tiles
    }
    LoadPresetFolder(system, QStringLiteral("noctaropp_v%1_*.ini").arg(2), false, "System");
    for (int slot = 0; slot < 128; ++slot) {
        const QString prefix = host.AddonIsValid(slot) ? host.AddonGetPresetPrefix(slot) : QString();
        // An empty prefix also stands for an invalid slot. It must be skipped, since the filter
        // would become "*.ini" and every settings file in the shared folder would load as a preset
        // of this slot.
        if (!prefix.isEmpty())
            LoadPresetFolder(host.PerUserFolder() + "Addons/" + "settings/", prefix + "*.ini", true, "Addon");
    }
    LoadPresetFolder(host.UserPresetFolder(), QStringLiteral("noctaropp_vu_*.ini"), true, "User");

    double t = MP_UI_GetActualTime();
    TimingLine(t, " ms - Connect");
    t = MP_UI_GetActualTime();
    m_pFilter->FillFilterTagComboBoxFromPresets();
    TimingLine(t, " ms - FillFilterTagComboBoxFromPresets");
    g_pHDRPresetsDockWidget = this;
    t = MP_UI_GetActualTime();
    m_pTiles->resetLabelHighlights();
    TimingLine(t, " ms - resetLabelHighlights");
    t = MP_UI_GetActualTime();
    m_pFilter->EnableFilterButtons();
    TimingLine(t, " ms - EnableFilterButtons");
    t = MP_UI_GetActualTime();
    m_pFilter->setAllVisibleStates();
    TimingLine(t, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    // Previews stop before the shared buffer is deleted, so no timer tick can start a computation
    // after that.
    m_pPreviews->StopAllPreviews();
    CPostProcessing::DeleteBuffer();
    // Cleared only if it still points here, so destroying one dock does not unregister another.
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::LoadPresetFolder(const QString& folder, const QString& filter, bool editable,
                                            const char* source)
{
    double t = MP_UI_GetActualTime();
    // Files only, the filter without regard to case, names in code-point order.
    const QStringList files = QDir(folder).entryList({filter}, QDir::Files, QDir::Name);
    TimingLine(t, (std::string(" ms - ") + source + " getPresetsFromFolder").c_str());
    t = MP_UI_GetActualTime();
    // Folder and name are simply joined, so the folder must end with a slash. A missing or empty
    // folder yields no names and adds no tiles.
    for (const QString& file : files)
        m_pTiles->CreateHDRPresetGroupBox(folder + file, editable);
    TimingLine(t, (std::string(" ms - ") + source + " CreatePresetGroupBoxes").c_str());
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    text = tr("HDRPresetsDockWidget Info Standard") + tr("HDRPresetsDockWidget PresetImportExport") + "</br>";
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* e)
{
    HDRDockWidget::resizeEvent(e);
    // The pointer stays null until the constructor has made the grid, and a resize may arrive
    // earlier.
    if (m_pTiles)
        m_pTiles->ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* e)
{
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(312);
            // setFixedWidth in the docked case sets both minimum and maximum to 312, so floating
            // has to raise the maximum again to become resizable.
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(312);
        }
        ContentWidget()->adjustSize();
    }
    HDRDockWidget::showEvent(e);
}

void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder)
{
    m_pProjectKeys->Save(settings, dataFolder);
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataFolder)
{
    m_pProjectKeys->Load(settings, dataFolder);
}

void HDRPresetsDockWidget::shopButtonClicked() { PPPresets::Host().OpenHomePage(); }

void HDRPresetsDockWidget::combineButtonClicked()
{
    Services::IMainWindow* window = Services::MainWindow();
    // Counting is optional: without a main window or statistics, the signal is still emitted.
    if (window && window->HasStatistic())
        window->HandleStatisticValue("m_iPresetCombinerOpened", 1);
    emit combineClicked();
}

// Shared by all guards. Two nested ones take it 0, 1, 2, 1, 0, and the timer is touched only on
// leaving and on reaching 0.
unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->Previews()->m_Timer.stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    // The count is unsigned, so decrementing at 0 would wrap to a huge value and the timer would
    // not be restarted.
    if (m_uiRefCnt != 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->Previews()->m_Timer.start(20);
}
