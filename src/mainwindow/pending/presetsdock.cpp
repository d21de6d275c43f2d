/*
 * Carries a preset from its tile to the main window: a click, a selection by program or a preview
 * run ends in an updatePostProcessing signal with the preset and its tile. In the three-argument
 * form true asks for the thumbnail and false for the main view. The highlight marks the selection,
 * while m_bPreviewMade records how far the current run has come. The timer makes one thumbnail per
 * tick, and HDRPresetTimerStopHelper holds it still through the global dock pointer.
 */
#include "mainwindow/pending/presetsdock.h"

#include "pipeline/postprocessing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

HDRPresetGroupBox::HDRPresetGroupBox(CPostProcessing* preset, bool editable, QWidget* parent)
    : QGroupBox(preset ? preset->GetDisplayNameWithCategory() : QString(), parent), m_pPostProcessing(preset)
{
    auto* layout = new QHBoxLayout(this);
    m_pLabel = new QLabel(this);
    m_pLabel->setFixedSize(230, 160);
    layout->addWidget(m_pLabel);
    auto* buttons = new QVBoxLayout();
    layout->addLayout(buttons);
    m_pResetButton = new QPushButton(this);
    m_pResetButton->setEnabled(false);
    buttons->addWidget(m_pResetButton);
    if (editable) {
        m_pSaveButton = new QPushButton(this);
        m_pSaveButton->setEnabled(false);
        buttons->addWidget(m_pSaveButton);
    }
}

// The preset ends with its tile, so a pointer taken from PostProcessing() must not be used after
// the tile is gone.
HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled) { m_pResetButton->setEnabled(enabled); }

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    ++m_iLabelUpdates;
    // The buffer is not the tile's own, so this has to run before another preset is rendered into
    // it.
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::labelClicked()
{
    // The dock's slots run inside this emit and end by clearing every highlight. The tile
    // therefore marks itself afterwards; in the opposite order its mark would be lost.
    emit labelClicked(this);
    SetLabelHighlight(true);
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // String connections: the main window's slots are not visible from here.
    if (parent && parent->metaObject()->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0) {
        // These signatures are matched as text at run time, so renaming a slot still compiles. A
        // parent without the two-argument slot gets neither signal, and a click then just moves
        // the highlight.
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    }
    connect(&m_Timer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    g_pHDRPresetsDockWidget = this;
    // A library always holds a system preset: the empty chain the user builds in the
    // post-processing dock.
    AddPresetGroupBox(new CPostProcessing(), false);
}

void HDRPresetsDockWidget::ClearPresetGroupBoxes()
{
    // Each tile deletes its preset. The list has to be emptied along with it, or the next timer
    // tick would walk freed tiles.
    qDeleteAll(m_lstPresetGroupBoxes);
    m_lstPresetGroupBoxes.clear();
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text) { text = tr("Voreinstellungen"); }

HDRPresetGroupBox* HDRPresetsDockWidget::AddPresetGroupBox(CPostProcessing* preset, bool editable)
{
    auto* tile = new HDRPresetGroupBox(preset, editable, ContentWidget());
    ContentLayout()->addWidget(tile);
    ContentWidget()->adjustSize(); // the scroll area keeps the size its content had
    m_lstPresetGroupBoxes.append(tile);
    // In this order: the main window applies the preset, then every highlight goes.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    return tile;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* tile)
{
    if (tile)
        emit updatePostProcessing(tile->PostProcessing(), tile);
}

// The old highlights go first and the tile is marked after the request has been sent, which ends
// in the same state as a click. A null tile leaves nothing selected.
void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    labelClicked(tile);
    if (tile)
        tile->SetLabelHighlight(true);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->m_bCalculated = false;
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

// With tiles A, B, C and B highlighted, selectedFirst requests B's thumbnail, then B for the main
// view, and leaves A and C to two timer ticks. Without it the thumbnails of A, B and C are
// requested here in list order, then B for the main view, and no timer is started here.
void HDRPresetsDockWidget::CreateAllPreviews(bool selectedFirst)
{
    StopAllPreviews();
    if (m_lstPresetGroupBoxes.isEmpty())
        return;
    bool any = false;
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        if (tile->m_bCalculated)
            tile->SetLabelHighlight(true);
        any = any || tile->IsLabelHighlighted();
    }
    if (!any)
        m_lstPresetGroupBoxes.first()->SetLabelHighlight(true);
    // If several tiles are highlighted, the last one in the list is taken.
    HDRPresetGroupBox* selected = m_lstPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        tile->m_bPreviewMade = false;
        if (tile->IsLabelHighlighted())
            selected = tile;
    }
    if (!selectedFirst) {
        for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            tile->m_bPreviewMade = true;
        }
    } else {
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
        selected->m_bPreviewMade = true;
    }
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (selectedFirst)
        m_Timer.start(20);
}

void HDRPresetsDockWidget::createOnePreview()
{
    // Nothing to draw (hidden, or every thumbnail made): the timer rests until restarted.
    m_Timer.stop();
    if (!isVisible())
        return;
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        if (!tile->m_bPreviewMade) {
            // Marked before the request, so the tile is not picked again should the handler lead
            // back here.
            tile->m_bPreviewMade = true;
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            // The timer is armed again only after the request returns, so slow presets cannot pile
            // up ticks. The tick after the last thumbnail finds nothing and leaves it stopped.
            m_Timer.start(20);
            return;
        }
    }
}

unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

// Two nested guards take the count through 0, 1, 2, 1, 0: the timer stops on the first step and
// restarts on the last. The count is a plain integer and a QTimer belongs to its thread, so guards
// belong on the dock's thread.
HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_Timer.stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt != 0)
        --m_uiRefCnt;
    // The restart does not ask whether a run was under way; with no thumbnail left, the first tick
    // simply stops the timer again.
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_Timer.start(20);
}
