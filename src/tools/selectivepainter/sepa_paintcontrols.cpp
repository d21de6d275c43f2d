// The paint tool bar: edit buttons, brush and pick mode holders, the brush
// sliders, their shortcuts, and which of them the painter's mode shows.
#include "tools/selectivepainter/sepa_paintcontrols.h"

#include "app/ShortcutHelper.h"
#include "engine/views/MP_selectivepaint.h"
#include "tools/selectivepainter/sepa_dialogstate.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "widgets/GUI_Slider.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <iostream>

namespace {

// Builds the tool bar once and then keeps the widgets, paintParam and the painter's mode in step.
// A user's action arrives in a slot, which either sets the painter's mode from kEditButtons or
// writes one value into paintParam, and then emits SigUpdate with flags for the listener. The way
// back is Init and Update, which load paintParam into buttons and sliders, and EnableControls,
// which chooses the object each capsule shows. The capsules and their indices are filled during
// construction, so the accessors, Update and CreateShortcuts rely on the Create methods having
// run.
constexpr const char* kContext = "CSePa_PaintControls";

// One edit button per id: the painter's mode, the flags it reports, its look.
struct SEditButton {
    // Handed to the painter by OnEdit when the button with this id is pressed.
    CSePa_Painter::EMode mode;
    // Sent with SigUpdate after the mode is set; 0 for fill, so that press asks for no particular
    // update.
    quint32 flags;
    // False keeps the id and its mode in the table but creates no button, as for smooth (id 4) and
    // pick (id 5). The ids after them stay unchanged.
    bool made;
    const char* icon;
    const char* toolTipKey;
    // Width of the spacer after the button. Only values above 0 add one, so 0 and -1 both mean no
    // spacer.
    int spacingAfter;
};

constexpr quint32 kBrush = SePa::eUPDATE_BRUSH;
// The position in this table is the button id. OnEdit indexes it with the pressed id, and
// editNames in CreateShortcuts uses the same order, so a row moved here must be moved there too.
const SEditButton kEditButtons[CSePa_PaintControls::iNUM_EDIT_BUTTONS] = {
    {CSePa_Painter::eMODE_ADD, kBrush, true, "SP_paint_add", "tooltip Selective Painter Window Paint Mode Add", 0},
    {CSePa_Painter::eMODE_ADD_CLIP, kBrush, true, "SP_paint_add_clip",
     "tooltip Selective Painter Window Paint Mode Add Clip", 10},
    {CSePa_Painter::eMODE_SUB, kBrush, true, "SP_paint_sub", "tooltip Selective Painter Window Paint Mode Subtract", 0},
    {CSePa_Painter::eMODE_SUB_CLIP, kBrush, true, "SP_paint_sub_clip",
     "tooltip Selective Painter Window Paint Mode Subtract Clip", 10},
    {CSePa_Painter::eMODE_SMOOTH, kBrush, false, "SP_paint_smooth", "tooltip Selective Painter Window Paint Mode Smooth",
     -1},
    {CSePa_Painter::eMODE_PICK, SePa::eUPDATE_PICK, false, "SP_create_mask",
     "tooltip Selective Painter Window Paint Mode Pick", -1},
    {CSePa_Painter::eMODE_FILL, 0, true, "SP_fill_mask", "tooltip Selective Painter Window Paint Mode Fill", 0},
};

void Log(const char* text) { std::cout << text << std::endl; }

} // namespace

// A null state counts as window width 0, which gives no gap between groups and 10 between sliders;
// a width of 1600 gives 30 and 20. The width is read only while building, so a later resize leaves
// these gaps as they are.
CSePa_PaintControls::CSePa_PaintControls(const ISePa_DialogState* state, CSePa_Painter* painter,
                                         CSePa_MaskContainer* masks, QWidget* parent)
    : GUI::CSectionFrame(parent), pState(state), pPainter(painter), pMasks(masks)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    const int windowWidth = state ? state->WindowWidth() : 0;
    // The two outer spacers centre the tool bar.
    layout->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    CreateEditButtons(layout);
    AddGap(layout, GroupGap(windowWidth));
    CreateModeButtons(layout);
    AddGap(layout, GroupGap(windowWidth));
    CreateSliders(layout);
    layout->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // Sets only paintParam. The sliders take over the defaults when Update runs.
    Clear();
}

// The heading tags make Qt treat the tool tip as rich text. If no translation is installed for the
// key, translate() returns the key itself, and that is what the user sees.
QString CSePa_PaintControls::ToolTip(const char* key)
{
    return "<H3><p>" + QCoreApplication::translate(kContext, key) + "</p></H3><p></p>";
}

void CSePa_PaintControls::AddGap(QBoxLayout* layout, int width)
{
    layout->addSpacing(width);
}

void CSePa_PaintControls::CreateEditButtons(QBoxLayout* layout)
{
    auto* inner = new QHBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(inner, 1);
    pEditGroup = new GUI::CButtonGroup(this);
    connect(pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (int id = 0; id < iNUM_EDIT_BUTTONS; ++id) {
        // Ids without a button keep a null entry here, so code that walks the array has to test
        // for it, as CreateShortcuts does.
        apEditButton[id] = nullptr;
        const SEditButton& entry = kEditButtons[id];
        if (!entry.made)
            continue;
        auto* button = new GUI::CPushButton(this);
        button->setFixedSize(30, 30);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.icon), QIcon()));
        button->setToolTip(ToolTip(entry.toolTipKey));
        button->setCheckable(true);
        button->setChecked(false);
        // The id given here comes back in SigButtonPressed and selects the table row in OnEdit.
        pEditGroup->AddButton(button, id);
        inner->addWidget(button);
        apEditButton[id] = button;
        if (entry.spacingAfter > 0)
            inner->addSpacerItem(new QSpacerItem(entry.spacingAfter, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
    }
}

// Creates the button only. The caller must add it to a button group for its exclusive choice and
// to a capsule for its visibility.
GUI::CPushButton* CSePa_PaintControls::MakeModeButton(const char* icon, const char* toolTipKey)
{
    auto* button = new GUI::CPushButton(this);
    button->setFixedSize(30, 30);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(ToolTip(toolTipKey));
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}

// Builds two places in the bar, each a capsule holding one brush mode button and one pick mode
// button. EnableControls switches both capsules together, so the two pairs take turns in the same
// space.
void CSePa_PaintControls::CreateModeButtons(QBoxLayout* layout)
{
    auto* inner = new QHBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(2);
    layout->addLayout(inner, 1);
    pBrushGroup = new QButtonGroup(this);
    pPickGroup = new QButtonGroup(this);
    pBrushGroup->setExclusive(true);
    pPickGroup->setExclusive(true);
    // idPressed follows a press or click(), not setChecked(), so Init can check a button without
    // running these slots.
    connect(pBrushGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(pPickGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    static const char* const brush[2][2] = {{"SP_mode_fill", "tooltip Selective Painter Window Brush Mode Fill"},
                                            {"SP_mode_raycast", "tooltip Selective Painter Window Brush Mode Raycast"}};
    static const char* const pick[2][2] = {
        {"SP_create_fromcolor", "tooltip Selective Painter Window Pick Mode Color"},
        {"SP_create_fromluminance", "tooltip Selective Painter Window Pick Mode Luminanz"}};
    // The holder number is also the button's id in both groups. Id 1 is therefore raycast in the
    // brush group and luminance in the pick group, which is what OnBrushMode and OnPickMode
    // compare with.
    for (int holder = 0; holder < 2; ++holder) {
        apModeCapsule[holder] = new GUI::CPushButtonHideCapsule(this);
        inner->addWidget(apModeCapsule[holder], 0, Qt::AlignVCenter);
        GUI::CPushButton* brushButton = MakeModeButton(brush[holder][0], brush[holder][1]);
        pBrushGroup->addButton(brushButton, holder);
        // One index serves both capsules because each gets its brush button first and its pick
        // button second. Adding objects in a different order per holder would make BrushModeButton
        // and PickModeButton fetch the wrong one.
        iBrushModeIdx = apModeCapsule[holder]->AddObject(brushButton);
        GUI::CPushButton* pickButton = MakeModeButton(pick[holder][0], pick[holder][1]);
        pPickGroup->addButton(pickButton, holder);
        iPickModeIdx = apModeCapsule[holder]->AddObject(pickButton);
    }
}

// The caption must be marked with QT_TRANSLATE_NOOP at the call, since the translation tools
// cannot collect it from the variable used here. The reset value is relative, not in the slider's
// min to max units.
GUI::CSlider* CSePa_PaintControls::MakeSlider(const char* caption, int min, int max, float resetRel,
                                              const char* toolTipKey)
{
    auto* slider = new GUI::CSlider(this, QCoreApplication::translate(kContext, caption), tr("-"), tr("+"),
                                    QStringLiteral("%"), min, max, -1);
    slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setMinimumWidth(110);
    slider->setMaximumWidth(220);
    slider->SetResetValueFloat(resetRel);
    slider->setToolTip(ToolTip(toolTipKey));
    return slider;
}

void CSePa_PaintControls::CreateSliders(QBoxLayout* layout)
{
    const int gap = SliderGap(pState ? pState->WindowWidth() : 0);
    auto* inner = new QHBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(2);
    layout->addLayout(inner, 1);

    // Brush size and pick tolerance share this capsule, because one is needed only for drawing and
    // the other only for picking.
    pCapsuleSize = new GUI::CSliderHideCapsule(this);
    inner->addWidget(pCapsuleSize, 0, Qt::AlignVCenter);
    GUI::CSlider* size =
        MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Size"), 1, 100, 0.495f,
                   "tooltip Selective Painter Window Brush Size");
    size->SetQuantisationEnabled(true);
    iSizeIdx = pCapsuleSize->AddObject(size);
    connect(size, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    GUI::CSlider* tolerance = MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Toleranz"), 0, 100, 0.5f,
                                         "tooltip Selective Painter Window Pick Tolerance");
    iToleranceIdx = pCapsuleSize->AddObject(tolerance);
    connect(tolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);

    // Describes a slider that has a capsule to itself. The pointers lead to the members to be
    // filled, so the loop below can set up each row in the same way.
    struct SOne {
        GUI::CSliderHideCapsule** capsule;
        int* index;
        const char* caption;
        const char* toolTipKey;
        void (CSePa_PaintControls::*slot)();
    };
    const SOne others[] = {
        {&pCapsuleOpacity, &iOpacityIdx, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Opacity"),
         "tooltip Selective Painter Window Brush Opacity", &CSePa_PaintControls::OnOpacity},
        {&pCapsuleEdgeDetect, &iEdgeDetectIdx, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Edgedetect"),
         "tooltip Selective Painter Window Brush Edgedetect", &CSePa_PaintControls::OnEdgeDetect},
        {&pCapsuleSoftness, &iSoftnessIdx, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Softness"),
         "tooltip Selective Painter Window Brush Softness", &CSePa_PaintControls::OnSoftness},
    };
    for (const SOne& one : others) {
        // The gap comes before each capsule, so the first one also separates opacity from the
        // shared size capsule.
        inner->addSpacing(gap);
        *one.capsule = new GUI::CSliderHideCapsule(this);
        inner->addWidget(*one.capsule, 0, Qt::AlignVCenter);
        GUI::CSlider* slider = MakeSlider(one.caption, 0, 100, 0.5f, one.toolTipKey);
        *one.index = (*one.capsule)->AddObject(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, one.slot);
    }
}

// The holder must be 0 or 1; it is used as an array index without a check.
QPushButton* CSePa_PaintControls::BrushModeButton(int holder) const
{
    return apModeCapsule[holder]->GetObject(iBrushModeIdx);
}
QPushButton* CSePa_PaintControls::PickModeButton(int holder) const
{
    return apModeCapsule[holder]->GetObject(iPickModeIdx);
}
GUI::CSlider* CSePa_PaintControls::SizeSlider() const { return pCapsuleSize->GetObject(iSizeIdx); }
GUI::CSlider* CSePa_PaintControls::ToleranceSlider() const { return pCapsuleSize->GetObject(iToleranceIdx); }
GUI::CSlider* CSePa_PaintControls::OpacitySlider() const { return pCapsuleOpacity->GetObject(iOpacityIdx); }
GUI::CSlider* CSePa_PaintControls::EdgeDetectSlider() const { return pCapsuleEdgeDetect->GetObject(iEdgeDetectIdx); }
GUI::CSlider* CSePa_PaintControls::SoftnessSlider() const { return pCapsuleSoftness->GetObject(iSoftnessIdx); }

// Loads a new picture's limits and the mode buttons, but not the sliders; Update does that.
// Without a usable source picture the brush size setup gets 0.5 instead of a value matched to the
// picture's width and height.
void CSePa_PaintControls::Init()
{
    const Helper::SImageMetric source = pState ? pState->GetSourceImage() : Helper::SImageMetric();
    const bool valid = source.data && source.width > 0 && source.height > 0;
    paintParam.Init(valid ? MP_UI_MatchSPBrushSizeToReferenceSize(source.width, source.height, 1.0f) : 0.5f);
    for (QButtonGroup* group : {pBrushGroup, pPickGroup})
        group->blockSignals(true);
    // Both groups are exclusive, so checking one button unchecks its partner. With bRayCast set,
    // holder 1 is checked and holder 0 released.
    BrushModeButton(paintParam.bRayCast ? 1 : 0)->setChecked(true);
    PickModeButton(paintParam.bPickLuminance ? 1 : 0)->setChecked(true);
    for (QButtonGroup* group : {pBrushGroup, pPickGroup})
        group->blockSignals(false);
    pEditGroup->ReleaseButtons(true);
}

void CSePa_PaintControls::Clear() { paintParam.Reset(); }

void CSePa_PaintControls::Update()
{
    // The second argument keeps the sliders quiet. Otherwise each call would run its slot, which
    // writes the value back into paintParam and emits SigUpdate in the middle of the refresh.
    SizeSlider()->SetValueFloat(paintParam.fBrushSizeRel, true);
    ToleranceSlider()->SetValueFloat(paintParam.fToleranceRel, true);
    OpacitySlider()->SetValueFloat(paintParam.fOpacityRel, true);
    EdgeDetectSlider()->SetValueFloat(paintParam.fEdgeDetectRel, true);
    SoftnessSlider()->SetValueFloat(paintParam.fSoftnessRel, true);
    EnableControls();
}

void CSePa_PaintControls::EnableControls()
{
    // These stay false without an active image or a painter, and then every capsule is given -1,
    // meaning no object.
    bool brush = false, pick = false, fill = false;
    const bool imageActive = pState && pState->IsImageActive();
    if (imageActive && pPainter) {
        brush = pPainter->IsDrawMode();
        pick = pPainter->IsPickMode();
        fill = pPainter->IsFillMode();
    }
    // Depends on image and mask but not on the mode, so a first mode can be chosen while the
    // painter has none.
    pEditGroup->SetEnabled(imageActive && pMasks && pMasks->IsMaskSelected());
    const int mode = pick ? iPickModeIdx : brush ? iBrushModeIdx : -1;
    for (GUI::CPushButtonHideCapsule* capsule : apModeCapsule)
        capsule->ShowObject(mode);
    // Drawing shows size, opacity, edge detection and softness. Picking shows the tolerance alone,
    // and filling the opacity alone.
    pCapsuleSize->ShowObject(pick ? iToleranceIdx : brush ? iSizeIdx : -1);
    pCapsuleOpacity->ShowObject(brush || fill ? iOpacityIdx : -1);
    pCapsuleEdgeDetect->ShowObject(brush ? iEdgeDetectIdx : -1);
    pCapsuleSoftness->ShowObject(brush ? iSoftnessIdx : -1);
}

void CSePa_PaintControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // Skips a null target, and connects nothing when the helper returns no shortcut for the name.
    auto bind = [&](const char* name, auto* target, auto slot) {
        if (!target)
            return;
        if (QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(name), CShortcutHelper::eNone))
            connect(s, &QShortcut::activated, target, slot);
    };
    // Same order as kEditButtons, with null for the two ids that have no button.
    static const char* const editNames[iNUM_EDIT_BUTTONS] = {
        "paintModeAdd", "paintModeAddClip", "paintModeSubtract", "paintModeSubtractClip", nullptr, nullptr,
        "paintModeFill"};
    for (int id = 0; id < iNUM_EDIT_BUTTONS; ++id)
        if (editNames[id] && apEditButton[id])
            bind(editNames[id], apEditButton[id], &QAbstractButton::click);
    bind("brushModeFill", BrushModeButton(0), &QAbstractButton::click);
    bind("brushModeRaycast", BrushModeButton(1), &QAbstractButton::click);
    // Two names lead to the same step, so it can have two separate key bindings.
    bind("brushSizePlusA", SizeSlider(), &GUI::CSlider::SingleStepPlus);
    bind("brushSizePlusB", SizeSlider(), &GUI::CSlider::SingleStepPlus);
    bind("brushSizeMinusA", SizeSlider(), &GUI::CSlider::SingleStepMinus);
    bind("brushSizeMinusB", SizeSlider(), &GUI::CSlider::SingleStepMinus);
    bind("brushOpacityPlus", OpacitySlider(), &GUI::CSlider::SingleStepPlus);
    bind("brushOpacityMinus", OpacitySlider(), &GUI::CSlider::SingleStepMinus);
    bind("brushEdgeDetectPlus", EdgeDetectSlider(), &GUI::CSlider::SingleStepPlus);
    bind("brushEdgeDetectMinus", EdgeDetectSlider(), &GUI::CSlider::SingleStepMinus);
    bind("brushSoftnessPlus", SoftnessSlider(), &GUI::CSlider::SingleStepPlus);
    bind("brushSoftnessMinus", SoftnessSlider(), &GUI::CSlider::SingleStepMinus);
}

// An id outside 0 to 6, such as -1, switches the painter to eMODE_NONE and sends flags 0. Id 3
// sets eMODE_SUB_CLIP and sends eUPDATE_BRUSH. The mode is set before the signal, so that
// receivers already find the new one.
void CSePa_PaintControls::OnEdit(int iButtonId)
{
    std::cout << "CSePa_PaintControls::OnEdit() -> Button id: " << iButtonId << std::endl;
    const bool known = iButtonId >= 0 && iButtonId < iNUM_EDIT_BUTTONS;
    if (pPainter)
        pPainter->SetActive(known ? kEditButtons[iButtonId].mode : CSePa_Painter::eMODE_NONE);
    emit SigUpdate(known ? kEditButtons[iButtonId].flags : 0);
}

// Acts on the button group alone; the slot itself neither sets the painter's mode nor emits
// SigUpdate.
void CSePa_PaintControls::OnStopPainting()
{
    Log("CSePa_PaintControls::OnStopPainting()");
    pEditGroup->ReleaseButtons(false);
}

void CSePa_PaintControls::OnBrushMode(int iButtonId)
{
    Log("CSePa_PaintControls::OnBrushMode()");
    paintParam.EnableRayCast(iButtonId == 1);
    emit SigUpdate(SePa::eUPDATE_BRUSH);
}

// Sends eUPDATE_REFRESH, unlike the brush mode, which sends eUPDATE_BRUSH.
void CSePa_PaintControls::OnPickMode(int iButtonId)
{
    Log("CSePa_PaintControls::OnPickMode()");
    paintParam.EnablePickLuminance(iButtonId == 1);
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

// Stores the value before emitting, as the other slider slots do, because receivers of SigUpdate
// may read paintParam at once. eUPDATE_PARTIAL marks the slider changes apart from a change of
// brush mode.
void CSePa_PaintControls::OnBrushSize()
{
    Log("CSePa_PaintControls::OnBrushSize()");
    paintParam.SetBrushSizeRel(SizeSlider()->GetValueFloat());
    emit SigUpdate(SePa::eUPDATE_BRUSH | SePa::eUPDATE_PARTIAL);
}

void CSePa_PaintControls::OnTolerance()
{
    Log("CSePa_PaintControls::OnTolerance()");
    paintParam.SetToleranceRel(ToleranceSlider()->GetValueFloat());
    emit SigUpdate(SePa::eUPDATE_BRUSH | SePa::eUPDATE_PARTIAL);
}

void CSePa_PaintControls::OnOpacity()
{
    Log("CSePa_PaintControls::OnOpacity()");
    paintParam.SetOpacityRel(OpacitySlider()->GetValueFloat());
    emit SigUpdate(SePa::eUPDATE_BRUSH | SePa::eUPDATE_PARTIAL);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    Log("CSePa_PaintControls::OnEdgeDetect()");
    paintParam.SetEdgeDetectRel(EdgeDetectSlider()->GetValueFloat());
    emit SigUpdate(SePa::eUPDATE_BRUSH | SePa::eUPDATE_PARTIAL);
}

// Reads the slider again instead of taking a value from the signal, so the slot needs no arguments
// and fits the table in CreateSliders.
void CSePa_PaintControls::OnSoftness()
{
    Log("CSePa_PaintControls::OnSoftness()");
    paintParam.SetSoftnessRel(SoftnessSlider()->GetValueFloat());
    emit SigUpdate(SePa::eUPDATE_BRUSH | SePa::eUPDATE_PARTIAL);
}
