/*
 * The constructor makes the buttons from a fixed table and keeps them in m_vButtons, which the
 * other methods walk. Init checks the all-groups button and reports that choice, then
 * EnableSelectors shows or hides the buttons by the host's current values. Update can follow a
 * change of values at once, since it reads the modified state from the host afresh.
 */
#include "raw/rawmoduleselector.h"

#include "engine/MP_calc.h"
#include "raw/rawmodulecontrol.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmodulevalues.h"
#include "widgets/GUI_HelperMath.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <iterator>

namespace {

struct SSelectorButton {
    int iGroup;
    const char* pcIcon;
};
// Group 8 takes the icon numbered 10 and group 9 the one numbered 09.
constexpr SSelectorButton BUTTONS[] = {
    {-1, "Raw_Cat00_All"},      {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"}, {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat06_Color"},     {6, "Raw_Cat07_Palette"},      {7, "Raw_Cat08_Verzeichnung"},
    {8, "Raw_Cat10_FX"},        {9, "Raw_Cat09_General"},
};

} // namespace

CRawModuleSelector::CRawModuleSelector(QWidget* parent, RawModule::IPanelHost& host)
    : GUI::CSectionFrame(parent), m_Host(host)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(6);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // idPressed comes with the press and not with a change of the checked state, so setChecked in
    // Init does not trigger it.
    connect(group, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);

    for (int position = 0; position < int(std::size(BUTTONS)); ++position) {
        const SSelectorButton& b = BUTTONS[position];
        if (b.iGroup != -1 && !CRawModuleValueContainer::sIsGroupAvailable(b.iGroup))
            continue;
        // Made without a parent: addWidget below hands it to this frame, which then owns and
        // deletes it.
        auto* button = new CRawModuleGroupButton(nullptr);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.pcIcon), QIcon()));
        button->setCheckable(true);
        button->SetModifiedColor(QColor::fromRgb(QRgb(MP_UI_GetSliderIsChangedColor())));
        const QString tip = b.iGroup == -1
                                ? tr("tooltip Raw Adjust Window Category Selector All")
                                : tr("tooltip Raw Adjust Window Category Selector %1")
                                      .arg(CRawModuleValueContainer::sGetGroupName(b.iGroup));
        button->setToolTip(RawModule::RichToolTip(tip));
        button->m_iGroup = b.iGroup;
        m_vButtons.append(button);
        group->addButton(button, b.iGroup);
        // position counts table rows, skipped ones included, so the stretch stays with group 0 at
        // row 1 and goes to no other button when that group is left out.
        if (position == 0)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, position == 1 ? 1 : 0, Qt::AlignRight);
    }
    layout->addSpacing(6);
}

void CRawModuleSelector::Init()
{
    for (CRawModuleGroupButton* button : m_vButtons) {
        if (button->m_iGroup == -1) {
            button->setChecked(true);
            break;
        }
    }
    // Sent by hand because checking a button in code emits no idPressed.
    OnSelection(-1);
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    const CRawModuleValueContainer* values = m_Host.Values();
    for (CRawModuleGroupButton* button : m_vButtons) {
        // When the host returns null for the values, the all-groups button alone stays visible.
        if (button->m_iGroup == -1 || (values && values->IsGroupActive(button->m_iGroup))) {
            button->setVisible(true);
            continue;
        }
        RawModule::Log(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: %1")
                           .arg(button->m_iGroup));
        button->setVisible(false);
    }
}

void CRawModuleSelector::Update()
{
    // The index is tested first, so the host is not asked about a group that the test rejects.
    for (CRawModuleGroupButton* button : m_vButtons)
        button->SetModified(Helper::MathIsIndexValid(button->m_iGroup, 10) && m_Host.IsGroupModified(button->m_iGroup));
}
