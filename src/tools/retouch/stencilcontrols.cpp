// The retouch window's control column: its groups, what they show for the
// window's state, and the signals their buttons and sliders send.
#include "tools/retouch/stencilcontrols.h"

#include "tools/common/tooldialogframe.h"
#include "tools/retouch/stencil.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Painting.h"
#include "widgets/GUI_Slider.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The column speaks in the window's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("CStencilPainter", text); }
QString Tip(const char* key) { return ToolDialogFrame::Tip("CStencilPainter", key); }

// Holds just the stop list of a style sheet gradient, not a complete rule, so it isn't usable as a
// style sheet on an ordinary widget.
const char* const kGROOVE = "stop:0 #3f3f3f, stop:1 #dfdfdf";
// Wider than kRADAR_WIDTH by 26 pixels (252 - 226), which leaves room for the group boxes' frames
// and margins around widgets of the full inner width.
constexpr int kCOLUMN_WIDTH = 252;
constexpr int kRADAR_WIDTH = CStencilControls::kRADAR_WIDTH;

// Templated on the button type so that the caller gets back the pointer type it passed in: a
// COpacityPushButton stays one and Show() can still call SetOpacity on it. A theme without the
// named icon leaves the button blank, because the fallback is an empty icon.
template <typename B>
B* IconButton(B* b, int w, const char* icon, const char* tip)
{
    b->setFixedSize(w, 34);
    b->setIcon(QIcon::fromTheme(icon, QIcon()));
    b->setToolTip(Tip(tip));
    return b;
}

// Setting the state a button already has sends nothing, so a window that answers a toggle by
// setting the same switch again doesn't start a loop. Unlike a click, this also works on a
// disabled button, which matters for the new stencil switch after Show() has locked it.
void SetCheckedState(QPushButton* b, bool state)
{
    // The button's own signal carries the change on.
    if (b->isChecked() != state)
        b->setChecked(state);
}

} // namespace

// Being a child of the window, the column is destroyed with it. The widget pointers stay null
// until Build() has run, so Show(), the setters, StepSizes() and Click() must come after it. The
// radius kept here serves as the reset value of both size sliders.
CStencilControls::CStencilControls(QWidget* window, float newRadiusRel)
    : QObject(window), m_pWindow(window), m_fNewRadiusRel(newRadiusRel)
{
}

// Meant to run once: a second call would make a second set of widgets and point the members at it.
// The layout comes back without a parent, so the caller has to install it. The radar passes to the
// group box when that box takes its layout.
QVBoxLayout* CStencilControls::Build(QWidget* radar)
{
    auto* right = new QVBoxLayout();
    GUI::AdjustLayout(right);
    auto* radarGroup = new QGroupBox(m_pWindow);
    radarGroup->setFixedWidth(kCOLUMN_WIDTH);
    radarGroup->setLayout(CreateRadarGroup(radar));
    right->addWidget(radarGroup, 0, Qt::AlignTop);
    right->addWidget(CreateGeneralGroup(), 0, Qt::AlignTop);
    right->addSpacing(4);
    right->addWidget(CreateStencilGroup(), 0, Qt::AlignTop);
    // This spacer takes up the spare height, which keeps the upper groups together and pushes the
    // finish group to the bottom. Its fixed width holds the column at least as wide as the radar.
    right->addItem(new QSpacerItem(kRADAR_WIDTH, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    right->addWidget(CreateFinishGroup(), 0, Qt::AlignBottom);
    return right;
}

// Hands back a bare layout where the other Create functions hand back a finished group box.
// Build() puts it on the radar's box, and the widgets made on the window move to that box then.
QVBoxLayout* CStencilControls::CreateRadarGroup(QWidget* radar)
{
    auto* box = new QVBoxLayout();
    GUI::AdjustLayout(box);
    box->addWidget(radar, 0, Qt::AlignTop);

    m_pZoomSlider = new GUI::CSlider(m_pWindow, Tr("Zoom"), Tr("-"), Tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(Tip("tooltip Stencil Window Zoom"));
    // A starting value until the window supplies the real one through SetZoomReset().
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    // The slider is read at the moment of the signal. Naming this object as the context ends the
    // connection when the column is destroyed, so the lambda can't run on a dead pointer.
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, [this] { emit SigZoom(m_pZoomSlider->GetValueFloat()); });
    box->addWidget(m_pZoomSlider);
    box->addSpacing(GUI::AdjustHeight(20));

    auto* row1 = new QHBoxLayout();
    GUI::AdjustLayout(row1);
    m_pVariationButton = IconButton(new QPushButton(m_pWindow), 34, "StencilShowVariation", "tooltip Stencil Window Show Variation");
    m_pVariationButton->setCheckable(true);
    // Wired to toggled rather than clicked, so the report goes out for a user's click and for
    // SetVariationChecked() alike. The other checkable buttons are wired the same way.
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilControls::SigVariation);
    row1->addWidget(m_pVariationButton, 0, Qt::AlignLeft);
    m_pVariationSlider = new HDRSlider(m_pWindow, Tr("-"), Tr("+"));
    m_pVariationSlider->setFixedWidth(158);
    m_pVariationSlider->setToolTip(Tip("tooltip Stencil Window Variation Intensity"));
    m_pVariationSlider->SetStyleSheet(kGROOVE);
    m_pVariationSlider->SetValueVisible(false);
    // The middle matches the default of SView::fVariationIntensity, 0.5.
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->m_bLiveUpdate = true;
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this,
            [this] { emit SigVariationIntensity(m_pVariationSlider->GetValueF()); });
    row1->addWidget(m_pVariationSlider, 0, Qt::AlignRight);
    box->addLayout(row1);
    box->addSpacing(GUI::AdjustHeight(4));

    auto* row2 = new QHBoxLayout();
    GUI::AdjustLayout(row2);
    // Two buttons of 106 take 212 of the 226 pixels; the left and right alignment turns the
    // remaining 14 into the gap between them.
    m_pStencilsActiveButton = IconButton(new QPushButton(m_pWindow), 106, "StencilActive", "tooltip Stencil Window Stencil Active");
    m_pStencilsActiveButton->setCheckable(true);
    connect(m_pStencilsActiveButton, &QPushButton::toggled, this, &CStencilControls::SigStencilsActive);
    row2->addWidget(m_pStencilsActiveButton, 0, Qt::AlignLeft);
    m_pShowSourcesButton = IconButton(new QPushButton(m_pWindow), 106, "StencilShowSources", "tooltip Stencil Window Show Sources");
    m_pShowSourcesButton->setCheckable(true);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilControls::SigShowSources);
    row2->addWidget(m_pShowSourcesButton, 0, Qt::AlignRight);
    box->addLayout(row2);
    return box;
}

QGroupBox* CStencilControls::CreateGeneralGroup()
{
    auto* group = new QGroupBox(m_pWindow);
    group->setFixedWidth(kCOLUMN_WIDTH);
    auto* row = new QHBoxLayout(group);
    GUI::AdjustLayout(row);
    m_pRecalcAllButton = IconButton(new QPushButton(m_pWindow), 106, "StencilRecalcAll", "tooltip Stencil Window Recalc All");
    // A plain action goes by clicked, whose checked argument is dropped because the forwarded
    // signal takes none.
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilControls::SigRecalcAll);
    row->addWidget(m_pRecalcAllButton, 0, Qt::AlignLeft);
    m_pDeleteAllButton = IconButton(new QPushButton(m_pWindow), 106, "StencilDeleteAll", "tooltip Stencil Window Delete All");
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilControls::SigDeleteAll);
    row->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    return group;
}

QGroupBox* CStencilControls::CreateStencilGroup()
{
    m_pStencilGroup = new GUI::COpacityGroupBox(m_pWindow);
    // Stands until the first Show(), which writes the translated title with the stencil count.
    m_pStencilGroup->setTitle("Placeholder");
    m_pStencilGroup->setFixedWidth(kCOLUMN_WIDTH);
    auto* box = new QVBoxLayout(m_pStencilGroup);
    GUI::AdjustLayout(box);

    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pNewStencilButton = IconButton(new GUI::COpacityPushButton(m_pWindow), 34, "StencilNew", "tooltip Stencil Window New Stencil");
    m_pNewStencilButton->setCheckable(true);
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilControls::SigNewStencil);
    row->addWidget(m_pNewStencilButton, 0, Qt::AlignLeft);
    m_pNewSizeSlider = new GUI::CSlider(m_pWindow, Tr("Größe"), Tr("-"), Tr("+"));
    m_pNewSizeSlider->setFixedWidth(158);
    m_pNewSizeSlider->setToolTip(Tip("tooltip Stencil Window New Stencil Size"));
    m_pNewSizeSlider->SetStyleSheet(kGROOVE);
    // Both size sliders work in the percent scale of SStencilData, while SView and the signals
    // carry relative radii. Each value is therefore converted on its way in and converted back in
    // the lambdas; skipping either step would mix the two scales.
    m_pNewSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_fNewRadiusRel));
    m_pNewSizeSlider->SetSmoothUpdate(true);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this,
            [this] { emit SigNewSize(SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat())); });
    row->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    box->addLayout(row);
    box->addSpacing(GUI::AdjustHeight(40));

    m_pCaption = new GUI::COpacityLabel(Tr("Selektierter Bereich"), m_pWindow);
    m_pCaption->SetStyleSheet("QLabel { font-weight: bold; }");
    box->addWidget(m_pCaption, 0, Qt::AlignHCenter);
    m_pSizeSlider = new GUI::CSlider(m_pWindow, Tr("Größe"), Tr("-"), Tr("+"));
    m_pSizeSlider->setFixedWidth(kRADAR_WIDTH);
    m_pSizeSlider->setToolTip(Tip("tooltip Stencil Window Stencil Size"));
    m_pSizeSlider->SetStyleSheet(kGROOVE);
    // Resetting a selected stencil's size leads to the radius given to the constructor, not to the
    // size currently set for new stencils.
    m_pSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_fNewRadiusRel));
    m_pSizeSlider->SetSmoothUpdate(true);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this,
            [this] { emit SigSize(SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat()), false); });
    // The value is read again at the end of the drag, so the final report carries where the slider
    // stands then and doesn't depend on the last intermediate one.
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this,
            [this] { emit SigSize(SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat()), true); });
    box->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    box->addSpacing(GUI::AdjustHeight(20));

    auto* buttons = new QHBoxLayout();
    GUI::AdjustLayout(buttons);
    m_pBestMatchButton = IconButton(new GUI::COpacityPushButton(m_pWindow), 106, "StencilBestMatch", "tooltip Stencil Window Best Match");
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilControls::SigBestMatch);
    buttons->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    m_pDeleteButton = IconButton(new GUI::COpacityPushButton(m_pWindow), 106, "StencilDelete", "tooltip Stencil Window Delete");
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilControls::SigDeleteSelected);
    buttons->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    box->addLayout(buttons);
    return m_pStencilGroup;
}

QGroupBox* CStencilControls::CreateFinishGroup()
{
    auto* group = new QGroupBox(m_pWindow);
    group->setFixedWidth(kCOLUMN_WIDTH);
    auto* row = new QHBoxLayout(group);
    GUI::AdjustLayout(row);
    m_pFinishButton = new QPushButton(Tr("Beenden"), m_pWindow);
    m_pFinishButton->setFixedSize(kRADAR_WIDTH, 34);
    m_pFinishButton->setToolTip(Tip("tooltip Stencil Window Finish"));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilControls::SigFinish);
    row->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    return group;
}

// Works out every enabled state afresh from the view, so it can be called after any change and in
// any order of changes. There are three cases: not editing locks the whole stencil group, new
// stencil mode opens the new size, and otherwise the selection decides.
void CStencilControls::Show(const SView& v)
{
    const unsigned int n = v.uiStencils;
    float opacity = 1.0f;
    if (v.bEditing) {
        // At the limit no further stencil can be started: with 5 of 5 the button is disabled, with
        // 4 of 5 it is enabled. Disabling doesn't uncheck it; that takes SetNewStencilChecked().
        m_pNewStencilButton->setEnabled(n < v.uiMaxStencils);
        // New stencil mode wins over a selection: even with bSelected set, size, delete and best
        // match stay locked, so the two size sliders are never enabled together.
        if (v.bNewStencil) {
            m_pNewSizeSlider->SetEnabled(true);
            m_pSizeSlider->SetEnabled(false);
            m_pDeleteButton->setEnabled(false);
            m_pBestMatchButton->setEnabled(false);
        } else {
            m_pNewSizeSlider->SetEnabled(false);
            // The radius and source mode in the view belong to a selected stencil. Without one the
            // slider keeps its old value and is merely disabled below.
            if (v.bSelected) {
                m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(v.fSelectedRadiusRel), true);
                // A stencil already on best match has nothing to switch to, so the button opens
                // only for one whose source was set otherwise.
                m_pBestMatchButton->setEnabled(!v.bSelectedBestMatch);
            } else {
                m_pBestMatchButton->setEnabled(false);
            }
            m_pSizeSlider->SetEnabled(v.bSelected);
            m_pDeleteButton->setEnabled(v.bSelected);
        }
    } else {
        opacity = 0.25f;
        m_pNewStencilButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
        m_pSizeSlider->SetEnabled(false);
        m_pDeleteButton->setEnabled(false);
        m_pBestMatchButton->setEnabled(false);
    }
    m_pZoomSlider->SetValueFloat(v.fZoomStrengthRel, true);
    m_pStencilGroup->SetOpacity(opacity);
    m_pNewStencilButton->SetOpacity(opacity);
    m_pBestMatchButton->SetOpacity(opacity);
    m_pDeleteButton->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pCaption->SetOpacity(opacity);
    m_pVariationSlider->SetEnabled(v.bVariation);
    // Without the block, writing the value could come back as SigVariationIntensity, as if the
    // user had moved the slider.
    m_pVariationSlider->blockSignals(true);
    m_pVariationSlider->SetValueF(v.fVariationIntensity);
    m_pVariationSlider->blockSignals(false);
    // With 3 stencils and a limit of 20 the title ends in "( 3/20 )".
    m_pStencilGroup->setTitle(Tr("Korrektureinheiten") + "  " +
                              QString::asprintf("( %i/%i )", int(n), int(v.uiMaxStencils)));
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(v.fNewRadiusRel), true);
    // These two depend on the count alone, not on bEditing, so they stay usable while the stencil
    // group is faded.
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
}

void CStencilControls::SetNewStencilChecked(bool b) { SetCheckedState(m_pNewStencilButton, b); }
void CStencilControls::SetShowSourcesChecked(bool b) { SetCheckedState(m_pShowSourcesButton, b); }
void CStencilControls::SetStencilsActiveChecked(bool b) { SetCheckedState(m_pStencilsActiveButton, b); }
void CStencilControls::SetVariationChecked(bool b) { SetCheckedState(m_pVariationButton, b); }
void CStencilControls::SetZoomReset(float strengthRel) { m_pZoomSlider->SetResetValueFloat(strengthRel); }

// Both sliders are stepped without asking which one applies; Show() has at most one of them
// enabled at a time.
void CStencilControls::StepSizes(bool up)
{
    if (up) {
        m_pNewSizeSlider->SingleStepPlus();
        m_pSizeSlider->SingleStepPlus();
    } else {
        m_pNewSizeSlider->SingleStepMinus();
        m_pSizeSlider->SingleStepMinus();
    }
}

// Goes through click(), which does nothing on a disabled button, so a shortcut obeys the same
// locks as the mouse. On the two checkable buttons it flips the state and reports through toggled.
void CStencilControls::Click(EButton button)
{
    // Every value but the first two ends at the delete button, so a new enumerator needs its own
    // branch here.
    QPushButton* b = button == EButton::eStencilsActive ? m_pStencilsActiveButton
                     : button == EButton::eNewStencil   ? static_cast<QPushButton*>(m_pNewStencilButton)
                                                        : static_cast<QPushButton*>(m_pDeleteButton);
    b->click();
}
