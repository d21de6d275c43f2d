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
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

QSize CStencilPainter::WindowSize(const QSize& screen) { return ToolDialogFrame::SizeForScreen(screen, fWINDOW_SCALE); }

namespace {
constexpr int kRADAR_WIDTH = 226;
} // namespace

CStencilPainter::CStencilPainter(QWidget* parent) : CToolDialog(parent, fWINDOW_SCALE, tr("Stencil Painter"))
{
    auto* top = CreateTopLayout<QHBoxLayout>(false);
    auto* left = new QVBoxLayout();
    GUI::AdjustLayout(left);
    m_pStencilLabel = new CStencilLabel(this, this);
    m_pStencilLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    left->addWidget(m_pStencilLabel);

    m_pRadarLabel = new CStencilPainterRadarLabel(this, this);
    const int radarHeight = WindowWidth() > 0 ? qRound(double(kRADAR_WIDTH) * WindowHeight() / WindowWidth()) : 0;
    m_pRadarLabel->setFixedSize(kRADAR_WIDTH, radarHeight);
    m_pControls = new CStencilControls(this, m_State.NewStencilData.fRadiusRel);
    QVBoxLayout* right = m_pControls->Build(m_pRadarLabel);

    top->addLayout(left, 1);
    top->addLayout(right, 0);
    Connect();
    m_Ask = [this](const QString& title, const QString& text) {
        HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
        box.exec();
        return box.YesClicked();
    };
    Clear();
}

CStencilPainter::~CStencilPainter() = default;

void CStencilPainter::Connect()
{
    CStencilLabel* view = m_pStencilLabel;
    connect(view, &CStencilLabel::SigUpdate, this, &CStencilPainter::Update);
    connect(view, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(view, &CStencilLabel::SigToggleBestMatch, this, [this] { OnBestMatch(true); });
    connect(view, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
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

void CStencilPainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory("StencilPainter");
    // A name the file does not bind gives no shortcut; every one starts blocked.
    auto make = [this, helper](const char* name, CShortcutHelper::EModifier modifier, auto reaction) {
        return CreateBlockedShortcut(helper, name, modifier, reaction);
    };
    const auto none = CShortcutHelper::eNone;
    m_pZoomInShortcut = make("zoomIn", none, [this] { m_pStencilLabel->OnZoomIn(); });
    m_pZoomOutShortcut = make("zoomOut", none, [this] { m_pStencilLabel->OnZoomOut(); });
    m_pEnableStencilsShortcut = make("enableStencils", none, [this] { m_pControls->Click(CStencilControls::EButton::eStencilsActive); });
    m_pNewStencilShortcut = make("newStencil", none, [this] { m_pControls->Click(CStencilControls::EButton::eNewStencil); });
    m_pDeleteSelectedShortcut = make("deleteSelected", none, [this] { m_pControls->Click(CStencilControls::EButton::eDeleteSelected); });
    m_pSizePlusShortcut = make("sizePlus", none, [this] { m_pControls->StepSizes(true); });
    m_pSizeMinusShortcut = make("sizeMinus", none, [this] { m_pControls->StepSizes(false); });

    auto* selectMapper = new QSignalMapper(this);
    const char* selectNames[2] = {"selectPrevious", "selectNext"};
    for (int i = 0; i < 2; ++i) {
        QShortcut* s = helper->CreateShortcut(this, selectNames[i], none);
        m_apSelectShortcuts[i] = s;
        if (!s)
            continue;
        s->blockSignals(true);
        connect(s, &QShortcut::activated, selectMapper, qOverload<>(&QSignalMapper::map));
        selectMapper->setMapping(s, i);
    }
    connect(selectMapper, &QSignalMapper::mappedInt, this, &CStencilPainter::OnSelectOther);

    auto* moveMapper = new QSignalMapper(this);
    const char* moveNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const CShortcutHelper::EModifier modifiers[3] = {CShortcutHelper::eNone, CShortcutHelper::eShift,
                                                     CShortcutHelper::eControl};
    for (int id = 0; id < kMOVE_SHORTCUTS; ++id) {
        QShortcut* s = helper->CreateShortcut(this, moveNames[id % 4], modifiers[id / 4]);
        m_apMoveShortcuts[id] = s;
        if (!s)
            continue;
        s->blockSignals(true);
        s->setAutoRepeat(false);
        connect(s, &QShortcut::activated, moveMapper, qOverload<>(&QSignalMapper::map));
        moveMapper->setMapping(s, id);
    }
    connect(moveMapper, &QSignalMapper::mappedInt, this, &CStencilPainter::OnMoveStencil);
    m_bShortcutsCreated = true;
    UpdateShortcuts();
}

QList<QShortcut*> CStencilPainter::Shortcuts() const
{
    QList<QShortcut*> all{m_pZoomInShortcut,        m_pZoomOutShortcut,   m_pEnableStencilsShortcut,
                          m_pNewStencilShortcut,     m_pDeleteSelectedShortcut, m_pSizePlusShortcut,
                          m_pSizeMinusShortcut,      m_apSelectShortcuts[0],    m_apSelectShortcuts[1]};
    for (QShortcut* s : m_apMoveShortcuts)
        all << s;
    return all;
}

void CStencilPainter::UpdateShortcuts()
{
    if (!m_bShortcutsCreated)
        return;
    const bool editing = m_State.bMouseInside && m_pStencilLabel->IsStencilEditEnabled();
    for (QShortcut* s : Shortcuts()) {
        if (!s)
            continue;
        bool active = editing;
        if (s == m_pZoomInShortcut || s == m_pZoomOutShortcut)
            active = true;
        else if (s == m_pEnableStencilsShortcut)
            active = m_State.bMouseInside;
        s->blockSignals(!active);
    }
}

bool CStencilPainter::Show(unsigned short* buffer, int width, int height)
{
    bool result = false;
    if (buffer && width > 0 && height > 0 && m_Images.Create(unsigned(width), unsigned(height))) {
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
