// Construction of the RAW adjust controls panel. The builders run in a fixed
// order, so a group shows, from top to bottom: the grid controls (distortion
// group only), its sliders, its check boxes, the colour row (white balance only)
// and its default button. Every widget of a group is in its hide list.
#include "raw/rawmodulecontrols.h"

#include "engine/MP_calc.h"
#include "raw/rawmodulevalues.h"
#include "widgets/GUI_Painting.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace {

// The tags make Qt treat the tip as rich text, which it wraps when long.
QString RichToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// Has no parent; the layout or group it is added to has to take it over.
QWidget* EmptyWidget(int w, int h)
{
    auto* e = new QWidget();
    e->setFixedSize(w, h);
    return e;
}

// QColor::fromRgb ignores the alpha part of the number, so the colour is opaque.
QColor ModifiedColor() { return QColor::fromRgb(QRgb(MP_UI_GetSliderIsChangedColor())); }

constexpr int kGROUP_GRID = 7;
constexpr int kGROUP_COLOR = 0;

} // namespace

CRawModuleControls::CRawModuleControls(QWidget* parent, RawModule::IPanelHost& host)
    : QScrollArea(parent), m_Host(host)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* inner = new QWidget();
    auto* layout = new QVBoxLayout(inner);
    layout->setSpacing(0);
    // Ties the inner widget to its layout's size hint, so the scrolled area grows and shrinks as
    // groups open, close or hide.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The defaults need no widgets, but CreateGroups must precede the other builders: they look
    // their group up by id and would find none.
    SetUpDefaultData();
    CreateGroups(layout);
    CreateCustomControls();
    CreateSlider();
    CreateCheckBoxes();
    CreateColorPicker();
    CreateGroupDefaultButtons();
    // Handed over once its layout is filled, as QScrollArea expects.
    setWidget(inner);
    // Comes last because it sets the active flags of the finished controls and closes the finished
    // groups.
    Init();
}

// Covers every description, including values that get no control, so OnGroupDefaults finds a
// default for each entry it resets. The numbers are relative, as in the record, and can be copied
// there unchanged. Without a container the default data stays as constructed.
void CRawModuleControls::SetUpDefaultData()
{
    const CRawModuleValueContainer* values = m_Host.Values();
    if (!values)
        return;
    for (int i = 0; i < values->SliderDescs().GetNum(); ++i)
        m_DefaultData.SetValue(values->SliderDescs().Get(i).eValue, values->SliderDescs().Get(i).GetDefaultRel());
    for (int i = 0; i < values->SpinBoxDescs().GetNum(); ++i)
        m_DefaultData.SetValue(values->SpinBoxDescs().Get(i).eValue, values->SpinBoxDescs().Get(i).GetDefaultRel());
    for (int i = 0; i < values->CheckBoxDescs().GetNum(); ++i)
        m_DefaultData.SetValue(values->CheckBoxDescs().Get(i).eValue, values->CheckBoxDescs().Get(i).bDefault);
}

void CRawModuleControls::CreateGroups(QVBoxLayout* layout)
{
    // Ids run from 0 to 9 and set the order on screen. Group and spacer are appended in pairs, and
    // EnableGroup relies on both lists sharing one index.
    for (int id = 0; id < 10; ++id) {
        if (!CRawModuleValueContainer::sIsGroupAvailable(id))
            continue;
        auto* group = new CRawModuleGroup(nullptr, Qt::WindowFlags());
        // The three fixed widths belong together: sliders of 320 fit into groups of 344, which fit
        // into the panel of 380 with room for margins and the scroll bar.
        group->setFixedWidth(344);
        group->setStyleSheet("QGroupBox { padding-top: 0px; }");
        group->SetHeader(CRawModuleValueContainer::sGetGroupName(id));
        group->m_iGroup = id;
        m_vGroups.append(group);
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        // The gap above a group: none for id 0, 16 for id 9 and 6 for those between. It is a
        // widget rather than layout spacing so that it can be hidden together with its group.
        QWidget* spacer = EmptyWidget(0, id == 0 ? 0 : (id == 9 ? 16 : 6));
        m_vGroupSpacers.append(spacer);
        layout->addWidget(spacer, 0, Qt::Alignment());
        layout->addWidget(group, 0, Qt::Alignment());
    }
}

CRawModuleGroup* CRawModuleControls::Group(int iGroup) const
{
    const int idx = GetGroupIdx(iGroup);
    return idx >= 0 ? m_vGroups[idx] : nullptr;
}

void CRawModuleControls::AddSpace(CRawModuleGroup* group, int h)
{
    group->AddWidget(EmptyWidget(0, GUI::AdjustHeight(h)), true, true);
}

void CRawModuleControls::CreateCustomControls()
{
    CRawModuleGroup* group = Group(kGROUP_GRID);
    // The grid pointers then stay null, which is why Update and the grid slots test them.
    if (!group)
        return;
    AddSpace(group, 10);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    group->InsertLayout(row, true);
    auto* buttonColumn = new QVBoxLayout();
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    row->addLayout(buttonColumn);
    m_pGridButton = new QPushButton(this);
    m_pGridButton->setFixedSize(30, 60);
    m_pGridButton->setFlat(true);
    m_pGridButton->setIcon(QIcon::fromTheme("RAWadjust_grid", QIcon()));
    m_pGridButton->setCheckable(true);
    m_pGridButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Grid")));
    buttonColumn->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Widgets in a nested layout have to be entered in the hide list one by one; otherwise they
    // would stay visible in a closed group.
    group->AddWidgetToHideList(m_pGridButton);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleControls::OnGridEnable);

    auto* sliderColumn = new QVBoxLayout();
    sliderColumn->setContentsMargins(0, 0, 0, 0);
    row->addLayout(sliderColumn);
    // Builds one labelled grid slider with a gap of 26 to its left and returns it. Reset position
    // and starting value are both 0.5, matching what Init restores.
    const auto gridSlider = [&](const QString& title, float value, const QString& toolTip) {
        auto* line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        sliderColumn->addLayout(line);
        QWidget* gap = EmptyWidget(26, 0);
        line->addWidget(gap, 0, Qt::AlignLeft);
        group->AddWidgetToHideList(gap);
        auto* s = new GUI::CSlider(this, title, tr("-"), tr("+"));
        s->SetStyleSheet("stop:0 #3f3f3f, stop:1 #dfdfdf");
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->SetResetValueFloat(0.5f);
        s->SetValueFloat(value, true);
        s->SetSmoothUpdate(true);
        s->setToolTip(RichToolTip(toolTip));
        line->addWidget(s);
        group->AddWidgetToHideList(s);
        return s;
    };
    m_pGridSizeSlider = gridSlider(tr("Größe"), m_fGridSize, tr("tooltip Raw Adjust Window Grid Size"));
    m_pGridOpacitySlider =
        gridSlider(tr("Sichtbarkeit"), m_fGridOpacity, tr("tooltip Raw Adjust Window Grid Visibility"));
    // Connected after the starting values are set. These sliders do not touch the record: their
    // slots store view state and ask for a refresh of the controls.
    connect(m_pGridSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleControls::OnGridSize);
    connect(m_pGridOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleControls::OnGridOpacity);
    AddSpace(group, 15);
}

void CRawModuleControls::CreateSlider()
{
    const CRawModuleValueContainer* values = m_Host.Values();
    if (!values)
        return;
    for (int i = 0; i < values->SliderDescs().GetNum(); ++i) {
        const SRawModuleSliderDesc& d = values->SliderDescs().Get(i);
        // Skipped values leave m_vSliders shorter than the table, so an index into one does not
        // fit the other; the description copied into the slider tells which value it stands for.
        if (!CRawModuleValueContainer::sIsValueAvailable(d.eValue))
            continue;
        auto* s = new CRawModuleSlider(this, d);
        s->SetStyleSheet(d.strGradientStops);
        s->setFixedWidth(320);
        // Value and reset position are placeholders until Update and SetResetValues read the
        // record.
        s->SetValueFloat(0.0f, true);
        s->SetResetValueFloat(0.0f);
        s->SetNeutralValueEnabled(true);
        // Neutral and reset are separate: with a default of 0.5 and a record holding 0.7 when
        // SetResetValues runs, a reset returns to 0.7, while the group still counts as modified
        // because 0.7 is not neutral.
        s->SetNeutralValueFloat(d.GetDefaultRel());
        s->SetModifiedColor(ModifiedColor());
        s->setToolTip(RichToolTip(d.strToolTip));
        if (CRawModuleGroup* group = Group(d.iGroup)) {
            if (d.iSpaceAbove > 0)
                AddSpace(group, d.iSpaceAbove);
            group->AddWidget(s, true, true);
        }
        m_vSliders.append(s);
        // Comes after the setup calls, so that none of them can write a placeholder into the
        // record.
        connect(s, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    }
}

void CRawModuleControls::CreateCheckBoxes()
{
    const CRawModuleValueContainer* values = m_Host.Values();
    if (!values)
        return;
    for (int i = 0; i < values->CheckBoxDescs().GetNum(); ++i) {
        const SRawModuleCheckBoxDesc& d = values->CheckBoxDescs().Get(i);
        if (!CRawModuleValueContainer::sIsValueAvailable(d.eValue))
            continue;
        auto* c = new CRawModuleCheckBox(this, d);
        c->SetNeutralValueEnabled(true);
        // Check boxes get a neutral value but no reset position, and SetResetValues accordingly
        // passes over them.
        c->SetNeutralValue(d.bDefault);
        c->SetModifiedColor(ModifiedColor());
        c->setToolTip(RichToolTip(d.strToolTip));
        if (CRawModuleGroup* group = Group(d.iGroup)) {
            if (d.iSpaceAbove > 0)
                AddSpace(group, d.iSpaceAbove);
            group->AddWidget(c, true, true);
        }
        m_vCheckBoxes.append(c);
        connect(c, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    }
}

void CRawModuleControls::CreateColorPicker()
{
    CRawModuleGroup* group = Group(kGROUP_COLOR);
    const CRawModuleValueContainer* values = m_Host.Values();
    // Without this row the pipette and reset pointers stay null and there are no spin boxes, cases
    // that Update, OnPipette and OnResetColor allow for.
    if (!group || !values)
        return;
    AddSpace(group, 15);
    auto* row = new QHBoxLayout();
    group->InsertLayout(row, true);
    // Places a widget in the row and in the group's hide list, so that neither step can be
    // forgotten.
    const auto add = [&](QWidget* w, int stretch, Qt::Alignment alignment) {
        row->addWidget(w, stretch, alignment);
        group->AddWidgetToHideList(w);
    };
    add(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPipetteButton = new QPushButton(this);
    m_pPipetteButton->setFixedSize(22, 22);
    m_pPipetteButton->setIcon(QIcon::fromTheme("Pipette", QIcon()));
    m_pPipetteButton->setFlat(true);
    m_pPipetteButton->setCheckable(true);
    m_pPipetteButton->setChecked(false);
    m_pPipetteButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette")));
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleControls::OnPipette);
    add(m_pPipetteButton, 0, Qt::AlignRight);
    add(EmptyWidget(22, 0), 0, Qt::AlignRight);
    m_pResetColorButton = new QPushButton(this);
    m_pResetColorButton->setFixedSize(22, 22);
    m_pResetColorButton->setIcon(QIcon::fromTheme("Reset", QIcon()));
    m_pResetColorButton->setFlat(true);
    m_pResetColorButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen")));
    connect(m_pResetColorButton, &QPushButton::clicked, this, &CRawModuleControls::OnResetColor);
    add(m_pResetColorButton, 0, Qt::AlignRight);
    add(EmptyWidget(10, 0), 0, Qt::AlignRight);
    // Unlike sliders and check boxes, spin boxes are not filtered by availability. So m_vSpinBoxes
    // keeps the table's order, and the first three boxes that OnResetColor resets are the three
    // values that OnSetColor writes.
    for (int i = 0; i < values->SpinBoxDescs().GetNum(); ++i) {
        const SRawModuleSpinBoxDesc& d = values->SpinBoxDescs().Get(i);
        auto* s = new CRawModuleSpinBox(this, d);
        s->setFixedWidth(40);
        s->SetNeutralValueEnabled(true);
        // The box compares whole numbers, hence iDefault here and not the relative default stored
        // in m_DefaultData.
        s->SetNeutralValue(d.iDefault);
        s->SetModifiedColor(ModifiedColor());
        // A silent placeholder until the first Update.
        s->SetValue(d.iMin, true);
        s->SetStyleSheet(d.strStyleSheet
                         + "QSpinBox::up-button { width: 0px; height: 0px; } "
                           "QSpinBox::down-button { width: 0px; height: 0px; }");
        s->setToolTip(RichToolTip(d.strToolTip));
        // The description's group is only tested for existence; the box goes into the colour row
        // whichever group it names.
        if (Group(d.iGroup))
            add(s, 0, Qt::AlignRight);
        m_vSpinBoxes.append(s);
        connect(s, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    }
    // Tab goes from reset to pipette, against the order in which they were created.
    QWidget::setTabOrder(m_pResetColorButton, m_pPipetteButton);
}

// Runs after the other builders so that the button ends up at the bottom. One button is appended
// per group, in group order, and EnableGroupDefaultButtons pairs the two lists by index.
void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup* group : m_vGroups) {
        AddSpace(group, 20);
        auto* row = new QHBoxLayout();
        group->InsertLayout(row, true);
        auto* mapper = new QSignalMapper(this);
        connect(mapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
        auto* button = new QPushButton(this);
        button->setFixedSize(30, 30);
        button->setFlat(true);
        button->setIcon(QIcon::fromTheme("RAWToDefault", QIcon()));
        button->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
        row->addWidget(button, 0, Qt::AlignLeft);
        m_vGroupDefaultButtons.append(button);
        group->AddWidgetToHideList(button);
        // Clicking carries no group id, so the mapper supplies it: the button of group 7 calls
        // OnGroupDefaults(7).
        mapper->setMapping(button, group->m_iGroup);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
}
