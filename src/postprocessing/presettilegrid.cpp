// The library's tile grid: the tiles, their order, selection, scrolling and the
// settings pushed into every preset (see presettilegrid.h).
#include "postprocessing/presettilegrid.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/presetsdocktext.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QScrollBar>

// Holds the preset tiles in one list whose order fixes their place in the grid, and lets the rest
// of the library select, scroll and lay them out. New tiles are appended to the list and reach the
// grid only with the next ReLayout, which also sizes the area to the dock. A selection goes out as
// updatePostProcessing with the tile's preset, while the highlight on the tile itself is the
// record of what is selected. Two flags steer scrolling: one postpones a scroll until the area
// shows, the other keeps the chosen tile in view through later layouts until something else
// scrolls.
HDRPresetTileGrid::HDRPresetTileGrid(QDockWidget* dock, QWidget* header, QWidget* parent)
    : QScrollArea(parent), m_pDock(dock), m_pHeader(header)
{
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* container = new QWidget(this);
    m_pTileGrid = new QGridLayout(container);
    m_pTileGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The container takes its size from the layout, so the scroll range grows and shrinks with the
    // tiles placed in it.
    m_pTileGrid->setSizeConstraint(QLayout::SetFixedSize);
    m_pTileGrid->setContentsMargins(2, 2, 2, 2);
    m_pTileGrid->setSpacing(5);
    setWidget(container);
    // actionTriggered comes only from the user's own scrolling (bar, wheel, keys).
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_bFollowActive = false; });
}

HDRPresetGroupBox* HDRPresetTileGrid::CreateHDRPresetGroupBox(const QString& path, bool editable)
{
    auto* tile = new HDRPresetGroupBox(widget(), editable);
    tile->setToolTip(PresetsDockText::ToolTip(PresetsDockText::Tr("tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    // In this order: the main window applies the preset, then every highlight goes;
    // the clicked thumbnail then marks itself.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetTileGrid::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetTileGrid::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetTileGrid::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetTileGrid::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetTileGrid::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetTileGrid::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetTileGrid::movePresetDownClicked);
    // ReLayout works out the columns from the first tile's width alone, so a later tile has to
    // take over that size.
    if (!m_vecPresetGroupBoxes.isEmpty())
        tile->setFixedSize(m_vecPresetGroupBoxes.first()->size());
    m_vecPresetGroupBoxes.append(tile);
    return tile;
}

// The tiles are destroyed at once, so pointers taken from PresetGroupBoxes() are dead afterwards.
// A tile's own signal must not lead here; RemovePresetGroupBox is the way for that.
void HDRPresetTileGrid::ClearPresetGroupBoxes()
{
    qDeleteAll(m_vecPresetGroupBoxes);
    m_vecPresetGroupBoxes.clear();
}

void HDRPresetTileGrid::RemovePresetGroupBox(HDRPresetGroupBox* tile)
{
    // Only the pointer is compared, so null or a tile already taken out is ignored.
    const int index = m_vecPresetGroupBoxes.indexOf(tile);
    if (index < 0)
        return;
    m_vecPresetGroupBoxes.remove(index);
    m_pTileGrid->removeWidget(tile);
    // Leaving the layout does not hide a widget: the tile is still a child of the container and
    // would stay painted until its deletion.
    tile->hide();
    tile->deleteLater();
}

// Changes the list order only; both indexes must be in range, and the grid follows with the next
// ReLayout.
void HDRPresetTileGrid::SwapPresetGroupBoxes(int a, int b) { m_vecPresetGroupBoxes.swapItemsAt(a, b); }

HDRPresetGroupBox* HDRPresetTileGrid::GetPresetGroupBoxByTitle(const QString& title) const
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->title() == title)
            return tile;
    return nullptr;
}

void HDRPresetTileGrid::ReLayout()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    const int width = m_pDock->width();
    const bool floating = m_pDock->isFloating();
    const int tileWidth = m_vecPresetGroupBoxes.first()->width();
    // Every tile leaves the layout first, since the rows and columns are counted anew over the
    // visible ones. A tile with m_bVisible false is not placed again, but it is not hidden here
    // either.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        m_pTileGrid->removeWidget(tile);
    QVector<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible)
            shown.append(tile);
    // A tile wider than the dock still gets a column of its own.
    const unsigned columns = floating ? std::max(1u, unsigned(std::max(width, 0)) / unsigned(tileWidth + 8)) : 1u;
    // Row by row from the left: a floating dock 700 wide with tiles of 220 gives 700 / 228 = 3
    // columns, so the tile at index 7 lands in row 2, column 1.
    for (int i = 0; i < shown.size(); ++i) {
        m_pTileGrid->addWidget(shown[i], int(unsigned(i) / columns), int(unsigned(i) % columns));
        shown[i]->show();
    }
    // Replaces the 5 set in the constructor for the rows; the gap between columns stays 5.
    m_pTileGrid->setVerticalSpacing(20);
    if (width - 12 > 0)
        setFixedWidth(width - 12);
    FitHeight();
}

void HDRPresetTileGrid::FitHeight()
{
    // Shown, the area reaches from where it really starts down to the dock's bottom
    // edge: more lies above it than the header (the dock's title, the filter rows),
    // and an area reaching past the dock hides the end of its list for good.
    const int height = isVisible() ? m_pDock->height() - mapTo(m_pDock, QPoint(0, 0)).y() - 4
                                   : m_pDock->height() - m_pHeader->height() - 55 + (m_pDock->isFloating() ? 25 : 0);
    // With a dock 900 high and the area starting at 140, the height becomes 900 - 140 - 4 = 756. A
    // dock too small for that leaves the height as it was, and an unchanged height is not set
    // again.
    if (height > 0 && height != this->height())
        setFixedHeight(height);
    if (m_bFollowActive && isVisible())
        ScrollToActivePreset();
}

// When something above the area grows or shrinks, the area moves without the dock changing size,
// so the height has to be worked out again here.
void HDRPresetTileGrid::moveEvent(QMoveEvent* e)
{
    QScrollArea::moveEvent(e);
    if (isVisible())
        FitHeight();
}

void HDRPresetTileGrid::showEvent(QShowEvent* e)
{
    if (m_bScrollToActivePending) {
        // The grid has no geometry until its pending layout runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Qt already counts the area as visible during its show event, so this call clears the
        // pending flag.
        ScrollToActivePreset();
    }
    QScrollArea::showEvent(e);
    FitHeight();
}

// ---- Selection and scrolling -----------------------------------------------------------------

void HDRPresetTileGrid::labelClicked(HDRPresetGroupBox* tile)
{
    if (tile)
        emit updatePostProcessing(tile->PostProcessing(), tile);
}

// While updatePostProcessing is being handled no tile is highlighted, as the highlight is set
// last. Null clears the selection and applies nothing.
void HDRPresetTileGrid::LabelClicked(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    labelClicked(tile);
    if (tile)
        tile->SetLabelHighlight(true);
}

HDRPresetGroupBox* HDRPresetTileGrid::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

HDRPresetGroupBox* HDRPresetTileGrid::LastHighlighted() const
{
    HDRPresetGroupBox* last = nullptr;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            last = tile;
    return last;
}

void HDRPresetTileGrid::SelectFirstVisiblePreset()
{
    if (!m_bAutoSelect)
        return;
    // Without a visible tile the loop ends with nothing reset, so the former highlight and
    // calculated states stay.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        resetCalculatedStates();
        resetLabelHighlights();
        // Set before the signal, unlike in LabelClicked, so a receiver asking for the selected
        // tile already gets this one.
        tile->SetLabelHighlight(true);
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

void HDRPresetTileGrid::ScrollToActivePreset()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    // The first tile in the list is the target when no visible tile is highlighted.
    HDRPresetGroupBox* target = m_vecPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible && tile->IsLabelHighlighted()) {
            target = tile;
            break;
        }
    // A hidden area has no final geometry yet, so the scroll is repeated from showEvent.
    m_bScrollToActivePending = !isVisible();
    m_bFollowActive = true;
    ensureWidgetVisible(target, 50, 50);
}

void HDRPresetTileGrid::ScrollToStart()
{
    m_bScrollToActivePending = false;
    m_bFollowActive = false;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void HDRPresetTileGrid::ScrollToEnd()
{
    // Setting a bar's value does not raise actionTriggered, so scrolling by program has to end the
    // following itself, or the next FitHeight would jump back to the chosen tile.
    m_bFollowActive = false;
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void HDRPresetTileGrid::SetPendingScroll(int vertical, int horizontal)
{
    m_iPendingVScroll = vertical;
    m_iPendingHScroll = horizontal;
}

void HDRPresetTileGrid::ApplyPendingScroll()
{
    // -1 means no position is waiting, while 0 is a real one: a project saved at the top also ends
    // the following.
    if (m_iPendingVScroll >= 0 || m_iPendingHScroll >= 0)
        m_bFollowActive = false;
    if (m_iPendingVScroll >= 0) {
        // The bar limits the value to its present range, so the tiles must be laid out by now: 800
        // asked of a bar that ends at 500 gives 500. Each position is used once.
        verticalScrollBar()->setValue(m_iPendingVScroll);
        m_iPendingVScroll = -1;
    }
    if (m_iPendingHScroll >= 0) {
        horizontalScrollBar()->setValue(m_iPendingHScroll);
        m_iPendingHScroll = -1;
    }
}

void HDRPresetTileGrid::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

void HDRPresetTileGrid::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bCalculated = false;
}

// ---- Settings pushed into every preset ----------------------------------------------------------

void HDRPresetTileGrid::SetAllFilmTypes(int filmType)
{
    // Hidden tiles get the value too. Like the two setters below, this leaves m_bCalculated as it
    // is, so it does not by itself mark a thumbnail as out of date.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->PostProcessing()->SetFilmTyp(filmType);
}

void HDRPresetTileGrid::SetAllGreyScale(float colour, float saturation)
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        tile->PostProcessing()->SetGreyScaleColor(colour);
        tile->PostProcessing()->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetTileGrid::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag,
                                            int i0, int i1, int i2, int i3)
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->PostProcessing()->SetStructureData(type, v0, v1, v2, v3, v4, flag, i0, i1, i2, i3);
}

void HDRPresetTileGrid::ResetAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        // A preset that cannot be read is marked on its own tile and the loop goes on with the
        // others.
        tile->m_bLoadFailed = !tile->PostProcessing()->FromSettings();
        tile->SetReloadButtonEnabledState(false);
    }
}
