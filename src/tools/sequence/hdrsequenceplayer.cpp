// The sequence player's window: its rows of controls, the slots behind them and
// the playback tick. The two views are in sequencelabels.cpp.
#include "tools/sequence/hdrsequenceplayer.h"

#include "engine/MP_math.h"
#include "model/exposureseries.h"
#include "tools/common/tooldialogframe.h"
#include "widgets/GUI_Painting.h"
#include "widgets/hdrslider.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

// m_PlayParam holds what the user can set plus the position, and the controls only mirror it: a
// slot writes its value there and calls Update, which derives m_SequenceMetric, refreshes the
// views and sets the controls from the state. The timer runs only between show and hide; each tick
// moves the position by the elapsed time while playing. A drag in the timeline merely stores a
// position, which the next tick brings to the views.
const float CSequencePlayer::fWINDOW_SCALE = 0.8f;

using ToolDialogFrame::Tip;

namespace {

const char kSLIDER_GRADIENT[] = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// A null icon name leaves the button without icon, as the close button with its text needs; a name
// the theme lacks gives an empty icon.
QPushButton* Button(QWidget* parent, int w, int h, const char* icon, const QString& tip, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(w, h);
    if (icon)
        b->setIcon(QIcon::fromTheme(icon, QIcon()));
    b->setToolTip(tip);
    b->setCheckable(checkable);
    return b;
}

// The rows of controls sit centred between two growing spacers of 0 x 34.
QSpacerItem* Stretch() { return new QSpacerItem(0, 34, QSizePolicy::Expanding, QSizePolicy::Fixed); }

// Blocks the button's signals during the change. Without this, UpdateControls would fire toggled
// on the blend button, whose slot calls Update and so UpdateControls again.
void SetCheckedSilently(QPushButton* b, bool checked)
{
    const QSignalBlocker blocker(b);
    b->setChecked(checked);
}

} // namespace

CSequencePlayer::CSequencePlayer(QWidget* parent)
    : CToolDialog(parent, fWINDOW_SCALE, tr("Sequence Player")), m_Clock([] { return MP_UI_GetActualTime(); }),
      m_Series([] { return g_pExposureSeries; })
{
    // The calls set the order of the rows from top to bottom. CreateImage also has to come before
    // CreateTimeline, which connects a timeline signal to the image label.
    auto* top = CreateTopLayout<QVBoxLayout>(true);
    CreateTimer();
    CreateUpperControls(top);
    CreateImage(top);
    CreatePlayControls(top);
    CreateTimeline(top);
    CreatePageControls(top);
    Clear();
}

// No series counts as 0 exposures, so callers need no null test of their own.
int CSequencePlayer::ExposureCount() const
{
    const CExposureSeries* series = Series();
    return series ? int(series->m_vecExposures.size()) : 0;
}

void CSequencePlayer::CreateTimer()
{
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
}

void CSequencePlayer::StartTimer()
{
    // Taken before the timer starts, so the first tick measures from here and not from the time
    // the window was last open.
    m_dLastTime = m_Clock();
    m_pTimer->start(int(SPlayParam::fREFRESH_INTERVAL));
}

void CSequencePlayer::StopTimer() { m_pTimer->stop(); }

void CSequencePlayer::CreateUpperControls(QVBoxLayout* top)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    row->addItem(Stretch());
    m_pImageBlendButton = Button(this, 34, 34, "SequenceEnableBlend",
                                 Tip(tr("tooltip Sequence Player Window Enable Image Blend")), true);
    row->addWidget(m_pImageBlendButton, 0, Qt::AlignHCenter);
    connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSequencePlayer::OnEnableImageBlend);
    row->addSpacing(GUI::AdjustWidth(34));
    m_pWeightBlendSlider = new HDRSlider(this, tr("Gewichtung"), tr("-"), tr("+"), true);
    m_pWeightBlendSlider->SetStyleSheet(kSLIDER_GRADIENT);
    m_pWeightBlendSlider->setFixedWidth(136);
    m_pWeightBlendSlider->SetValueVisible(false);
    m_pWeightBlendSlider->SetCenterValueFloat(SPlayParam::fDEFAULT_WEIGHT_BLEND_REL);
    m_pWeightBlendSlider->m_bLiveUpdate = true;
    m_pWeightBlendSlider->setToolTip(Tip(tr("tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightBlendSlider, 0, Qt::AlignHCenter);
    connect(m_pWeightBlendSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnWeightBlendUpdated);
    row->addItem(Stretch());
    top->addLayout(row);
}

void CSequencePlayer::CreateImage(QVBoxLayout* top)
{
    m_pImageLabel = new CSequenceImageLabel(this, this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    top->addWidget(m_pImageLabel);
}

void CSequencePlayer::CreatePlayControls(QVBoxLayout* top)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    row->addItem(Stretch());
    m_pModeGroup = new QButtonGroup(this);
    // Checking one mode button unchecks the others, so UpdateControls needs to set only the
    // current one.
    m_pModeGroup->setExclusive(true);
    const char* const icons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const QString tips[3] = {tr("tooltip Sequence Player Window Mode PingPong"),
                             tr("tooltip Sequence Player Window Mode Forward"),
                             tr("tooltip Sequence Player Window Mode Backward")};
    // The array index is also the button's id. OnModeChanged looks the mode up by that id, while
    // UpdateControls uses the mode's value as the index, so the icon order, the table there and
    // the enum must agree.
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = Button(this, 34, 34, icons[i], Tip(tips[i]), true);
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        row->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    // Reacts to the press and not to a change of the checked state, so setting a button from the
    // program does not come back as a mode change.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    row->addSpacing(GUI::AdjustWidth(34));
    // Not checkable: whether playback runs is kept in m_bPlaying alone.
    m_pPlayButton = Button(this, 68, 34, "SequencePlay", Tip(tr("tooltip Sequence Player Window Play Pause")), false);
    row->addWidget(m_pPlayButton, 0, Qt::AlignHCenter);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    row->addSpacing(GUI::AdjustWidth(34));
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), true);
    m_pSpeedSlider->SetStyleSheet(kSLIDER_GRADIENT);
    m_pSpeedSlider->setFixedWidth(136);
    m_pSpeedSlider->SetValueVisible(false);
    m_pSpeedSlider->m_bLiveUpdate = true;
    m_pSpeedSlider->setToolTip(Tip(tr("tooltip Sequence Player Window Speed")));
    row->addWidget(m_pSpeedSlider);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    row->addItem(Stretch());
    top->addLayout(row);
}

void CSequencePlayer::CreateTimeline(QVBoxLayout* top)
{
    m_pTimelineLabel = new CSequenceTimelineLabel(this, this);
    // A sixteenth of the window height, for example 50 pixels of 800.
    m_pTimelineLabel->setFixedHeight(WindowHeight() / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    top->addWidget(m_pTimelineLabel);
    connect(this, &CSequencePlayer::SigUpdateTimeline, m_pTimelineLabel, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
}

void CSequencePlayer::CreatePageControls(QVBoxLayout* top)
{
    top->addSpacing(GUI::AdjustHeight(17));
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pDefaultButton = Button(this, 106, 34, "SetDefault", Tip(tr("tooltip Sequence Player Window Defaults")), false);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    row->addStretch(1);
    m_pCloseButton = Button(this, 106, 34, nullptr, Tip(tr("tooltip Sequence Player Window Close")), false);
    m_pCloseButton->setText(tr("Schließen"));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    top->addLayout(row);
}

void CSequencePlayer::Clear()
{
    // Puts the user's settings back too, which Reset leaves alone; Reset only stops playback and
    // drops the image time and the metric.
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlaying = false;
    m_fImageTime = 0.0f;
    m_SequenceMetric.Reset();
}

void CSequencePlayer::InitSequence()
{
    const int n = ExposureCount();
    // One exposure or none is no sequence: the metric stays as Reset left it, and neither the
    // slider centre nor the timeline is touched.
    if (n <= 1)
        return;
    m_PlayParam.Init(n);
    // Default speed and conversion both come from m_PlayParam, so Init(n) has to run first.
    m_pSpeedSlider->SetCenterValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.m_fSpeedDefault));
    m_SequenceMetric.Init(n);
    Update(true, true);
    emit SigUpdateTimeline();
}

void CSequencePlayer::Update(bool controls, bool image)
{
    // The metric follows from the position and the current exposure count, and is renewed before
    // the views are told to update. The timeline is refreshed on every call, the image and the
    // controls only on request.
    m_SequenceMetric.Update(m_PlayParam.m_fPosRel, ExposureCount());
    if (image)
        m_pImageLabel->Update();
    m_pTimelineLabel->Update();
    if (controls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    SetCheckedSilently(m_pImageBlendButton, m_PlayParam.m_bImageBlend);
    m_pWeightBlendSlider->SetValueFloat(m_PlayParam.m_fWeightBlendRel);
    const int mode = m_PlayParam.m_ePlayMode;
    // The mode is used as an array index below, so a value outside the three modes checks no
    // button.
    if (mode >= SPlayParam::ePM_PINGPONG && mode <= SPlayParam::ePM_BACKWARD)
        SetCheckedSilently(m_pModeButtons[mode], true);
    m_pSpeedSlider->SetValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.m_fSpeed));
    // The button can be pressed only while some setting differs from its default.
    m_pDefaultButton->setEnabled(!m_PlayParam.IsDefault());
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    const double now = m_Clock();
    // A clock that went back (a new time base) moves nothing.
    const float dt = std::max(float(now - m_dLastTime), 0.0f);
    // Stored on paused and dragged ticks too, so playback goes on without a jump afterwards. If
    // the clock falls from 120 to 100, this tick counts 0 and the next one measures from 100.
    m_dLastTime = now;
    // During a drag the position belongs to the mouse, through OnSequencePosRel; advancing it here
    // as well would pull it away.
    if (m_bPlaying && !m_pTimelineLabel->IsDragging())
        m_PlayParam.Advance(m_SequenceMetric.m_fStepRel, dt);
    // Asked on each visible tick, playing or not, so a position dragged during a pause also
    // reaches the image. The controls are left out, as a tick changes none of their settings.
    const bool due = ImageDue(m_fImageTime, dt);
    Update(false, due);
}

void CSequencePlayer::OnDefault()
{
    // Only the parameters change; a running playback goes on with them.
    m_PlayParam.SetDefault();
    Update(true, true);
}

void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnPlay()
{
    // Play and pause share this one button, so each click flips the state.
    m_bPlaying = !m_bPlaying;
    // A restart after a pause does not jump by the time of the pause.
    if (m_bPlaying)
        m_dLastTime = m_Clock();
    Update(true, true);
}

void CSequencePlayer::OnEnableImageBlend(bool bState)
{
    m_PlayParam.m_bImageBlend = bState;
    Update(true, true);
    // Update alone does not send this signal; it goes out here and when a sequence is set up.
    emit SigUpdateTimeline();
}

void CSequencePlayer::OnWeightBlendUpdated()
{
    m_PlayParam.m_fWeightBlendRel = m_pWeightBlendSlider->GetValueFloat();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    static const SPlayParam::EPlayMode modes[3] = {SPlayParam::ePM_PINGPONG, SPlayParam::ePM_FORWARD,
                                                   SPlayParam::ePM_BACKWARD};
    // An unknown id changes no mode, but the refresh below still runs.
    if (iButtonIdx >= 0 && iButtonIdx < 3)
        m_PlayParam.SetPlayMode(modes[iButtonIdx]);
    Update(true, true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    // The inverse of the SpeedToPercent conversion with which UpdateControls sets the slider.
    m_PlayParam.m_fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueFloat());
    Update(true, true);
}

void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    // Ignored unless the metric fits the current exposure count. Positions past the ends are
    // limited, so 1.2 becomes 1. There is no Update here; the next tick shows the change.
    if (m_SequenceMetric.IsValid(ExposureCount()))
        m_PlayParam.m_fPosRel = std::clamp(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent* e)
{
    // Must come before InitSequence, which returns early for fewer than two exposures and would
    // otherwise leave the metric of the last showing in place.
    Reset();
    InitSequence();
    // Needed for that early return as well, since InitSequence then refreshes nothing itself.
    Update(true, true);
    StartTimer();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}

void CSequencePlayer::hideEvent(QHideEvent* e)
{
    // No ticks run while the window is hidden; showEvent starts them again with a fresh time.
    StopTimer();
    QWidget::hideEvent(e);
}
