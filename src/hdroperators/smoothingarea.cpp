// The smoothing group: named steps of the selected operator's slot-4 slider.
#include "hdroperators/smoothingarea.h"

#include "hdroperators/operatorarea.h"
#include "hdroperators/operatorlist.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QVBoxLayout>
#include <cmath>

namespace {
// Keeps one combo box and one slider of the selected operator in step in both directions.
// updateSmoothingComboBox() rebuilds the entries from the current row and slider value;
// smoothingSelected() writes a chosen step to the slider, then emits smoothingChosen(). Both count
// on entry 0 being "individuell", so step i sits at combo index i + 1. The constructor adds no
// entries: the box stays empty until the first update.
constexpr int kSmoothingSlot = 4;
const float kSteps[4] = {0.0f, 0.25f, 0.5f, 0.75f};
const char* const kStepTexts[4] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "scharf"), QT_TRANSLATE_NOOP("HDROperatorDockWidget", "normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "weich"), QT_TRANSLATE_NOOP("HDROperatorDockWidget", "sehr weich")};
} // namespace

HDRSmoothingArea::HDRSmoothingArea(const HDROperatorArea* operators, QWidget* parent)
    : HDROperatorGroup(QString(), "tooltip HDRSmoothing Groupbox", parent), m_pOperators(operators)
{
    setFixedHeight(50);
    Layout()->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(this);
    Layout()->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDRSmoothingArea::smoothingSelected);
}

void HDRSmoothingArea::updateSmoothingComboBox()
{
    const QListWidgetItem* item = m_pOperators->m_pOperatorList->currentItem();
    setTitle((item ? item->text() : QString()) + " " + Tr("Glättung"));
    // clear(), addItem() and setCurrentIndex() would otherwise run smoothingSelected() and write
    // to the slider. The earlier state is put back on both exits, so a caller's own block
    // survives.
    const bool wasBlocked = m_pSmoothingComboBox->blockSignals(true);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(Tr("individuell"), -1.0f);
    const int row = m_pOperators->GetCurrentHDRAlgorithmIndex();
    if (row == 0) {
        m_pSmoothingComboBox->setEnabled(false);
        m_pSmoothingComboBox->blockSignals(wasBlocked);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    for (int i = 0; i < 4; ++i)
        m_pSmoothingComboBox->addItem(Tr(kStepTexts[i]), kSteps[i]);
    if (const HDRSlider* s = m_pOperators->Slider(row, kSmoothingSlot)) {
        const float f = s->GetValueF();
        for (int i = 0; i < 4; ++i) {
            // The steps lie 0.25 apart, so at most one matches: 0.255 shows "normal", while 0.30
            // matches none and leaves "individuell".
            if (std::fabs(f - kSteps[i]) < 0.01f) {
                m_pSmoothingComboBox->setCurrentIndex(i + 1);
                break;
            }
        }
    }
    m_pSmoothingComboBox->blockSignals(wasBlocked);
}

void HDRSmoothingArea::smoothingSelected(int index)
{
    // Index -1 means no selection, and entry 0 carries -1.0, which must not reach the slider.
    if (index <= 0)
        return;
    // An operator without a slot-4 slider has nothing to smooth.
    HDRSlider* s = m_pOperators->Slider(m_pOperators->GetCurrentHDRAlgorithmIndex(), kSmoothingSlot);
    if (!s)
        return;
    s->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    emit smoothingChosen();
}
