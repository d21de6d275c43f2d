// The preset library dock: its folders, the tile grid, selection and the settings
// that every preset must honour (see hdrpresetsdockwidget.h).
#include "postprocessing/hdrpresetsdockwidget.h"

#include "engine/MP_math.h"
#include "pipeline/postprocessing.h"
#include "app/services_ui.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "widgets/kithost.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <iostream>

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

namespace {

QString ToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

void TimingLine(double start, const char* step)
{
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

    m_pTitleWidget = CreateTitleWidget();
    ContentLayout()->addWidget(m_pTitleWidget);
    m_pTileArea = new QScrollArea(ContentWidget());
    m_pTileArea->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pTileArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTileArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* container = new QWidget(m_pTileArea);
    m_pTileGrid = new QGridLayout(container);
    m_pTileGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pTileGrid->setSizeConstraint(QLayout::SetFixedSize);
    m_pTileGrid->setContentsMargins(2, 2, 2, 2);
    m_pTileGrid->setSpacing(5);
    m_pTileArea->setWidget(container);
    m_pTileArea->installEventFilter(this);
    ContentLayout()->addWidget(m_pTileArea);

    PPPresets::IHost& host = PPPresets::Host();
    const QString system = host.SystemPresetFolder();
    if (QDir(system).entryList({QStringLiteral("noctaropp_v%1_*.ini").arg(2)}, QDir::Files).isEmpty()) {
        host.NoSystemPresets();
        return;  // only where a test's hook returns: a dock without tiles
    }
    LoadPresetFolder(system, QStringLiteral("noctaropp_v%1_*.ini").arg(2), false, "System");
    for (int slot = 0; slot < 128; ++slot) {
        const QString prefix = host.AddonIsValid(slot) ? host.AddonGetPresetPrefix(slot) : QString();
        if (!prefix.isEmpty())
            LoadPresetFolder(host.PerUserFolder() + "Addons/" + "settings/", prefix + "*.ini", true, "Addon");
    }
    LoadPresetFolder(host.UserPresetFolder(), QStringLiteral("noctaropp_vu_*.ini"), true, "User");

    double t = MP_UI_GetActualTime();
    // String connections: the main window's slots are not visible from here.
    if (parent && parent->metaObject()->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0) {
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    }
    connect(&m_Timer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    TimingLine(t, " ms - Connect");
    t = MP_UI_GetActualTime();
    FillFilterTagComboBoxFromPresets();
    TimingLine(t, " ms - FillFilterTagComboBoxFromPresets");
    g_pHDRPresetsDockWidget = this;
    t = MP_UI_GetActualTime();
    resetLabelHighlights();
    TimingLine(t, " ms - resetLabelHighlights");
    t = MP_UI_GetActualTime();
    EnableFilterButtons();
    TimingLine(t, " ms - EnableFilterButtons");
    t = MP_UI_GetActualTime();
    setAllVisibleStates();
    TimingLine(t, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    m_Timer.stop();
    CPostProcessing::DeleteBuffer();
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
    for (const QString& file : files)
        CreateHDRPresetGroupBox(folder + file, editable);
    TimingLine(t, (std::string(" ms - ") + source + " CreatePresetGroupBoxes").c_str());
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    m_sInfoText = tr("HDRPresetsDockWidget Info Standard") + tr("HDRPresetsDockWidget PresetImportExport") + "</br>";
    text = m_sInfoText;
}

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path, bool editable)
{
    auto* tile = new HDRPresetGroupBox(m_pTileArea->widget(), editable);
    tile->setToolTip(ToolTip(tr("tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    // In this order: the main window applies the preset, then every highlight goes;
    // the clicked thumbnail then marks itself.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    if (!m_vecPresetGroupBoxes.isEmpty())
        tile->setFixedSize(m_vecPresetGroupBoxes.first()->size());
    m_vecPresetGroupBoxes.append(tile);
    return tile;
}

void HDRPresetsDockWidget::ClearPresetGroupBoxes()
{
    qDeleteAll(m_vecPresetGroupBoxes);
    m_vecPresetGroupBoxes.clear();
}

void HDRPresetsDockWidget::ReLayout()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    const int width = this->width();
    const int tileWidth = m_vecPresetGroupBoxes.first()->width();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        m_pTileGrid->removeWidget(tile);
    QVector<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible)
            shown.append(tile);
    // A tile wider than the dock still gets a column of its own.
    const unsigned columns = isFloating() ? std::max(1u, unsigned(std::max(width, 0)) / unsigned(tileWidth + 8)) : 1u;
    for (int i = 0; i < shown.size(); ++i) {
        m_pTileGrid->addWidget(shown[i], int(unsigned(i) / columns), int(unsigned(i) % columns));
        shown[i]->show();
    }
    m_pTileGrid->setVerticalSpacing(20);
    if (width - 12 > 0)
        m_pTileArea->setFixedWidth(width - 12);
    const int height = this->height() - m_pTitleWidget->height() - 55 + (isFloating() ? 25 : 0);
    if (height > 0)
        m_pTileArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* e)
{
    HDRDockWidget::resizeEvent(e);
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* e)
{
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(312);
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(312);
        }
        ContentWidget()->adjustSize();
    }
    HDRDockWidget::showEvent(e);
}

bool HDRPresetsDockWidget::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pTileArea && e->type() == QEvent::Show && m_bScrollToActivePending) {
        // The grid has no geometry until its pending layout runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ScrollToActivePreset();
    }
    return HDRDockWidget::eventFilter(watched, e);
}

// ---- Selection ---------------------------------------------------------------------------

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* tile)
{
    if (tile)
        emit updatePostProcessing(tile->PostProcessing(), tile);
}

void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    labelClicked(tile);
    if (tile)
        tile->SetLabelHighlight(true);
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetPresetGroupBoxByTitle(const QString& title) const
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->title() == title)
            return tile;
    return nullptr;
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    if (!m_bAutoSelect)
        return;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        resetCalculatedStates();
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    HDRPresetGroupBox* target = m_vecPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible && tile->IsLabelHighlighted()) {
            target = tile;
            break;
        }
    m_bScrollToActivePending = !m_pTileArea->isVisible();
    m_pTileArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::ScrollToStart()
{
    m_bScrollToActivePending = false;
    m_pTileArea->horizontalScrollBar()->setValue(0);
    m_pTileArea->verticalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pTileArea->horizontalScrollBar()->setValue(m_pTileArea->horizontalScrollBar()->maximum());
    m_pTileArea->verticalScrollBar()->setValue(m_pTileArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bCalculated = false;
}

// ---- Settings pushed into every preset ----------------------------------------------------

void HDRPresetsDockWidget::SetAllFilmTypes(int filmType)
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->PostProcessing()->SetFilmTyp(filmType);
}

void HDRPresetsDockWidget::SetAllGreyScale(float colour, float saturation)
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        tile->PostProcessing()->SetGreyScaleColor(colour);
        tile->PostProcessing()->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag,
                                               int i0, int i1, int i2, int i3)
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->PostProcessing()->SetStructureData(type, v0, v1, v2, v3, v4, flag, i0, i1, i2, i3);
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        tile->m_bLoadFailed = !tile->PostProcessing()->FromSettings();
        tile->SetReloadButtonEnabledState(false);
    }
}

void HDRPresetsDockWidget::shopButtonClicked() { PPPresets::Host().OpenHomePage(); }

void HDRPresetsDockWidget::combineButtonClicked()
{
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue("m_iPresetCombinerOpened", 1);
    emit combineClicked();
}
