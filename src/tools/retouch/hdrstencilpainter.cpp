// The retouch window's construction: the stencil view on the left, the control
// column with the radar on the right, the wiring between them, the keyboard
// shortcuts, and opening and showing.
#include "tools/retouch/hdrstencilpainter.h"

#include "app/ShortcutHelper.h"
#include "tools/common/tooldialogframe.h"
#include "tools/common/toollog.h"
#include "tools/retouch/stencilcontrols.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Painting.h"
#include "widgets/hdrdialogs.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Uses the same fWINDOW_SCALE that the constructor hands to CToolDialog, so the size can be worked
// out without a window. Both must keep using that one constant.
QSize CStencilPainter::WindowSize(const QSize& screen) { return ToolDialogFrame::SizeForScreen(screen, fWINDOW_SCALE); }

// Builds the parts in the order they need each other: the view and the radar first, then the
// control column that takes the radar in, then the connections between all three. Only after that
// may Clear() run, because it uses the view and the controls and relies on their signals being
// connected.
CStencilPainter::CStencilPainter(QWidget* parent) : CToolDialog(parent, fWINDOW_SCALE, tr("Stencil Painter"))
{
    auto* top = CreateTopLayout<QHBoxLayout>(false);
    auto* left = new QVBoxLayout();
    GUI::AdjustLayout(left);
    m_pStencilLabel = new CStencilLabel(this, this);
    m_pStencilLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    left->addWidget(m_pStencilLabel);

    m_pRadarLabel = new CStencilPainterRadarLabel(this, this);
    // Gives the radar the window's proportions: in a 1600 x 900 window a radar 320 wide would be
    // 180 high. A window width of 0 gives height 0 instead of a division by zero.
    const int radarHeight = WindowWidth() > 0 ? qRound(double(CStencilControls::kRADAR_WIDTH) * WindowHeight() / WindowWidth()) : 0;
    m_pRadarLabel->setFixedSize(CStencilControls::kRADAR_WIDTH, radarHeight);
    m_pControls = new CStencilControls(this, m_State.NewStencilData.fRadiusRel);
    QVBoxLayout* right = m_pControls->Build(m_pRadarLabel);

    // Stretch 1 against 0 gives spare width to the view, while the control column keeps the width
    // it asks for.
    top->addLayout(left, 1);
    top->addLayout(right, 0);
    Connect();
    // The default answer to the delete questions is a modal box in which only "Ja" counts as
    // consent. SetAsk() replaces this function, and the delete slots call whichever one is stored.
    m_Ask = [this](const QString& title, const QString& text) {
        HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
        box.exec();
        return box.YesClicked();
    };
    Clear();
}

CStencilPainter::~CStencilPainter() = default;

// Ties view, radar and controls to this window's slots. It runs once, from the constructor; a
// second call would connect each signal twice and run its slot twice.
void CStencilPainter::Connect()
{
    CStencilLabel* view = m_pStencilLabel;
    connect(view, &CStencilLabel::SigUpdate, this, &CStencilPainter::Update);
    // A direct connection runs the slot before the emit returns, so the view already finds the
    // new-stencil mode changed when it goes on. The same holds for SigCreatePixmap below, where
    // the images are already invalidated.
    connect(view, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    // From the view this flips between searched and hand-placed source. The button's signal
    // further down passes false, which always switches the search on.
    connect(view, &CStencilLabel::SigToggleBestMatch, this, [this] { OnBestMatch(true); });
    connect(view, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    // The radar drives the view's own slots directly, without a detour through the window.
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigSetZoomCenter, view, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigWheel, view, &CStencilLabel::OnWheel);

    CStencilControls* c = m_pControls;
    connect(c, &CStencilControls::SigZoom, this, &CStencilPainter::OnZoom);
    connect(c, &CStencilControls::SigVariation, this, &CStencilPainter::OnEnableVariation);
    connect(c, &CStencilControls::SigVariationIntensity, this, &CStencilPainter::OnVariationIntensity);
    connect(c, &CStencilControls::SigStencilsActive, this, &CStencilPainter::OnEnableStencils);
    connect(c, &CStencilControls::SigShowSources, this, &CStencilPainter::OnShowSources);
    connect(c, &CStencilControls::SigRecalcAll, this, &CStencilPainter::OnRecalcAll);
    connect(c, &CStencilControls::SigDeleteAll, this, &CStencilPainter::OnDeleteAll);
    connect(c, &CStencilControls::SigNewStencil, this, &CStencilPainter::OnNewStencil);
    connect(c, &CStencilControls::SigNewSize, this, &CStencilPainter::OnNewSize);
    connect(c, &CStencilControls::SigSize, this, &CStencilPainter::OnSize);
    connect(c, &CStencilControls::SigBestMatch, this, [this] { OnBestMatch(false); });
    connect(c, &CStencilControls::SigDeleteSelected, this, &CStencilPainter::OnDeleteSelected);
    connect(c, &CStencilControls::SigFinish, this, &QDialog::accept);
}

// Fills the table of reactions that the shortcuts call. They capture this window, so they may run
// only while it exists.
void CStencilPainter::CreateShortcuts(CShortcutHelper* helper)
{
    CStencilShortcuts::SReactions r;
    r.zoomIn = [this] { m_pStencilLabel->OnZoomIn(); };
    r.zoomOut = [this] { m_pStencilLabel->OnZoomOut(); };
    // These three go through the control column's buttons rather than calling the slots, so key
    // and mouse take the same route, including the question asked before deleting.
    r.enableStencils = [this] { m_pControls->Click(CStencilControls::EButton::eStencilsActive); };
    r.newStencil = [this] { m_pControls->Click(CStencilControls::EButton::eNewStencil); };
    r.deleteSelected = [this] { m_pControls->Click(CStencilControls::EButton::eDeleteSelected); };
    r.sizePlus = [this] { m_pControls->StepSizes(true); };
    r.sizeMinus = [this] { m_pControls->StepSizes(false); };
    r.selectOther = [this](int mode) { OnSelectOther(mode); };
    r.move = [this](int id) { OnMoveStencil(id); };
    m_Shortcuts.Create(helper, this, r);
    // Sets the shortcuts to the current state at once. Later changes reach them through
    // UpdateControls().
    m_Shortcuts.Update(m_State.bMouseInside, m_pStencilLabel->IsStencilEditEnabled());
}

// The checks run from left to right, so the display images are created only for a non-null buffer
// with positive sides. If a check fails, no window opens and the result is false.
bool CStencilPainter::Show(unsigned short* buffer, int width, int height)
{
    bool result = false;
    if (buffer && width > 0 && height > 0 && m_Images.Create(unsigned(width), unsigned(height))) {
        // The image must be in place before the dialog runs, because showEvent() updates the view
        // and GetPixmap() reads from this record.
        m_ImageMetric.Set(buffer, Helper::CSize(width, height));
        m_LastSize = QSize(width, height);
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        m_Images.Free();
        // The caller's buffer is only borrowed while the window runs.
        m_ImageMetric.Reset();
    }
    ToolLog::Write(QString("CStencilPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

// The order matters: Reset() puts the view back first, then the initial zoom is set, and only then
// is that zoom read back for the controls. Reading it earlier would show the value from before the
// reset.
void CStencilPainter::showEvent(QShowEvent* e)
{
    Reset();
    m_pStencilLabel->Viewport().SetInitialZoom();
    m_pControls->SetZoomReset(m_pStencilLabel->Viewport().GetZoomStrengthRel());
    Update();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}

void CStencilPainter::enterEvent(QEnterEvent* e)
{
    // Update() passes this flag on to the shortcuts, which depend on it together with the view's
    // edit state.
    m_State.bMouseInside = true;
    Update();
    QDialog::enterEvent(e);
}

void CStencilPainter::leaveEvent(QEvent* e)
{
    // A leave towards a child widget keeps the pointer inside the window.
    if (!geometry().contains(QCursor::pos())) {
        m_State.bMouseInside = false;
        Update();
    }
    QDialog::leaveEvent(e);
}
