/*
 * Builds the dock's column once, from top to bottom, and then keeps its boxes in step with a
 * series. UpdateDisplay carries data inward: box i takes exposure i, and boxes left over are
 * emptied. Requests travel outward: a box's signal fires the matching dock signal, and a thumbnail
 * click then clears the highlights too. A preset choice runs through comboBoxIndexChanged, which
 * has the series compute weights, reports the first one as if its slider had moved, and refills
 * the boxes.
 */
#include "views/hdrexposuredockwidget.h"

#include "engine/MP_math.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "widgets/hdrslider.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <iostream>

namespace {
QString Tip(const QString& text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }
const char* const kPresetKey = "ExposureDock/Preset";
} // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_dStart(MP_UI_GetActualTime())
{
    QVBoxLayout* content = ContentLayout();
    content->setSizeConstraint(QLayout::SetFixedSize);
    content->setSpacing(14);
    content->setContentsMargins(9, 11, 7, 11);
    content->addSpacing(15);
    CreatePresetGroup();
    CreateGroupBoxes();
    auto* spacer = new QWidget(ContentWidget());
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    content->addWidget(spacer);
    LogStep("spacerItem");
}

void HDRExposureDockWidget::LogStep(const char* name) const
{
    // Counted from m_dStart, which is set before the first widget is built, so the numbers are
    // running totals, not single steps.
    std::cout << " " << static_cast<long long>(MP_UI_CalcTimeDifference(m_dStart)) << " ms - " << name << std::endl;
}

void HDRExposureDockWidget::CreatePresetGroup()
{
    auto* group = new QGroupBox(tr("HDR WeightPresets"), ContentWidget());
    group->setToolTip(Tip(tr("tooltip HDRWeightPreset Groupbox")));
    group->setFixedHeight(60);
    group->setFixedWidth(ContentWidget()->width() - 20);
    auto* inner = new QVBoxLayout(group);
    inner->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new QComboBox(group);
    m_pPresetComboBox->setMaximumWidth(270);
    m_pPresetComboBox->setMaxVisibleItems(10);
    // The order is a contract: an entry's position is the number handed to CalcGlobalHDRWeights
    // and stored in project files, so moving an entry changes what saved projects select. Position
    // 0 is custom, 1 is equal.
    for (const char* key : {"HDR WeightPreset custom", "HDR WeightPreset equal", "HDR WeightPreset Luminance",
                            "HDR WeightPreset Congruence", "HDR WeightPreset LuminanceCongruence"})
        m_pPresetComboBox->addItem(QIcon(), tr(key));
    inner->addWidget(m_pPresetComboBox);
    ContentLayout()->addWidget(group);
    // Runs before the connection below and before the boxes exist; comboBoxIndexChanged uses box
    // 0, which is still null here.
    ResetPresetToIndex(1);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    group->hide();
    LogStep("HDRWeightPresets");
}

void HDRExposureDockWidget::CreateGroupBoxes()
{
    for (HDRExposureGroupBox*& box : m_pGroupBoxes) {
        box = new HDRExposureGroupBox(ContentWidget());
        ContentLayout()->addWidget(box);
        box->setFixedWidth(ContentWidget()->width() - 20);
        // The dock's own signals carry the requests on, so whoever listens to the
        // dock has switched the preview before the highlights are cleared below.
        connect(box, &HDRExposureGroupBox::activateExposure, this, &HDRExposureDockWidget::activateExposure);
        connect(box, &HDRExposureGroupBox::syntheticExposure, this, &HDRExposureDockWidget::syntheticExposure);
        connect(box, &HDRExposureGroupBox::deleteExposure, this, &HDRExposureDockWidget::deleteExposure);
        connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::displayExposureColour);
        connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::displayExposureWeightmap);
        connect(box, &HDRExposureGroupBox::globalWeightChanged, this, &HDRExposureDockWidget::globalWeightChanged);
        connect(box, &HDRExposureGroupBox::synExposureValueChanged, this,
                &HDRExposureDockWidget::synExposureValueChanged);
        // Qt runs the slots of one signal in the order they were connected, so these two
        // connections have to stay below the forwarding ones for the same signals.
        connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
        connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(box, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
        box->setToolTip(Tip(tr("tooltip Belichtungsreihenbild an/aus")));
    }
    LogStep("HDRGroupBoxes");
}

void HDRExposureDockWidget::GetInfoText(QString& text) { text = tr("info Belichtungsreihe"); }

void HDRExposureDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.setValue(kPresetKey, m_pPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString&)
{
    // A project without the key gets position 0, not the 1 a new dock starts with.
    ResetPresetToIndex(settings.value(kPresetKey, 0).toInt());
}

// A refresh leaves titles, sliders and the height alone, and does nothing for a null series, whose
// count is 0. Otherwise all three boxes are set, so none keeps an exposure that has left the
// series.
void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool refreshOnly)
{
    const int count = series ? int(series->m_vecExposures.size()) : 0;
    if (refreshOnly) {
        for (int i = 0; i < kBoxes && i < count; ++i)
            m_pGroupBoxes[i]->SetExposure(series->m_vecExposures[i], true);
        return;
    }
    if (count == 0) {
        for (HDRExposureGroupBox* box : m_pGroupBoxes)
            box->SetExposure(nullptr, false);
        m_sTitle = tr("Belichtungsreihe");
        return;
    }
    // Read before the boxes are refilled, because refilling shows and hides their parts and may
    // change the height.
    const int boxHeight = m_pGroupBoxes[0]->height();
    m_iShownCount = 0;
    for (int i = 0; i < kBoxes; ++i) {
        if (i < count) {
            m_pGroupBoxes[i]->SetExposure(series->m_vecExposures[i], false);
            ++m_iShownCount;
        } else {
            m_pGroupBoxes[i]->SetExposure(nullptr, false);
        }
    }
    m_sTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, count);
    // With a box height of 300 and two exposures this gives (300 + 20) * 2 = 640. With five
    // exposures m_iShownCount stops at 3, while the title still says five.
    ContentWidget()->setFixedHeight((boxHeight + 20) * m_iShownCount);
}

void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries* series)
{
    const int count = series ? std::min(int(series->m_vecExposures.size()), kBoxes) : 0;
    for (int i = 0; i < count; ++i)
        m_pGroupBoxes[i]->m_bSelected = false;
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    // One box beyond the last exposure too: it may still carry a highlight from a longer series.
    const int last = g_pExposureSeries ? std::min(int(g_pExposureSeries->m_vecExposures.size()), kBoxes - 1)
                                       : kBoxes - 1;
    // With one exposure last is 1, so boxes 0 and 1 are cleared; with three exposures, or no
    // series, it is 2 and covers all of them.
    for (int i = 0; i <= last; ++i)
        m_pGroupBoxes[i]->SetLabelHighlights(false, false);
}

void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    const QSignalBlocker blocker(m_pPresetComboBox);
    m_pPresetComboBox->setCurrentIndex(index);
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pExposureSeries;
    if (series == nullptr || series->m_vecExposures.isEmpty())
        return;
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->m_vecExposures[0];
    const float weight = first->m_fGlobalWeight;
    // The slider has to hold the new weight first, as sliderWeightValueChanged sends the slider's
    // value and not the exposure's field.
    m_pGroupBoxes[0]->m_pGlobalWeightSlider->SetValueF(weight);
    // The preset's marker: the main window keeps the preset for a weight it did not set by hand.
    first->m_fGlobalWeight = -1.0f;
    m_pGroupBoxes[0]->sliderWeightValueChanged();
    // A box that does not show the exposure reports nothing; the marker must not stay as its weight.
    if (first->m_fGlobalWeight == -1.0f)
        first->m_fGlobalWeight = weight;
    UpdateDisplay(series, false);
}

void HDRExposureDockWidget::ScrollToCenter() { ScrollArea()->verticalScrollBar()->setValue(0); }

int HDRExposureDockWidget::GetGroupboxIndexByPointer(HDRExposureGroupBox* box) const
{
    for (int i = 0; i < kBoxes; ++i)
        if (m_pGroupBoxes[i] == box)
            return i;
    return -1;
}

// GetWeightColor returns -1 for each box, so a colour of 0 or more gives null, while -1 matches
// the first box and gives its exposure, null when that box is empty.
CExposure* HDRExposureDockWidget::GetExposureByWeightColor(int colour) const
{
    for (HDRExposureGroupBox* box : m_pGroupBoxes)
        if (box->GetWeightColor() == colour)
            return box->m_pExposure;
    return nullptr;
}
