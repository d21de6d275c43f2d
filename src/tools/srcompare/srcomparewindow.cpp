// The compare window's frame and its three rows of controls; the picture area is
// CSuRe_Image. Diagnostic lines go through the tool log.
#include "tools/srcompare/srcomparewindow.h"

#include "tools/srcompare/srcompareview.h"
#include "tools/common/tooldialogframe.h"
#include "tools/common/toollog.h"
#include "widgets/kithost.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using ToolDialogFrame::Tip;

namespace {

// Used by both WindowSize and the constructor, so the size reported for a screen and the size set
// up for the window follow one factor.
constexpr float fWINDOW_SCALE = 0.85f;

// A null icon name makes a text-only button, as the discard and save buttons need. An icon missing
// from the theme falls back to an empty one. The parent owns the button.
QPushButton* Button(QWidget* parent, QSize size, const char* icon, const QString& tip, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(size);
    if (icon)
        b->setIcon(QIcon::fromTheme(icon, QIcon()));
    b->setToolTip(tip);
    b->setCheckable(checkable);
    return b;
}

// The layout that receives the item owns it. One at each end of a row centres the buttons; one at
// the start alone pushes them to the right.
QSpacerItem* Stretch()
{
    return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// Sets a button's check mark without it emitting anything.
void SetCheckedSilently(QPushButton* b, bool checked)
{
    // Restores the earlier blocking state instead of simply unblocking, so a button that was
    // already blocked stays so. Without the block, setting a changed mark would emit toggled, and
    // the handler would request another update from within the running one.
    const bool blocked = b->blockSignals(true);
    b->setChecked(checked);
    b->blockSignals(blocked);
}

// The compare buttons' sheet: a coloured normal state (the two stops) and the
// theme's disabled, hover, checked and pressed states.
#define SURE_BUTTON_SHEET(FROM, TO)                                                                                  \
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " FROM ", stop: 1 " TO      \
    "); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f); "            \
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "                                             \
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "                 \
    "#STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; "                      \
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; } "                                             \
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "   \
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "       \
    "color: #STYLE_TEXTCOLOR+1; } "                                                                                  \
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "             \
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; "                        \
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "                                             \
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, " \
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; "         \
    "color: #STYLE_TEXTCOLOR+1; } "                                                                                  \
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "                   \
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; "                        \
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"

} // namespace

// ---- Top controls ---------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(QWidget* parent) : QWidget(parent)
{
    // The choices get their values before any button exists. The buttons show no mark until the
    // first Update copies the choices onto them.
    Reset();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->addItem(Stretch());
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    static const char* const kIcons[4] = {"SRCompare_DisplayType_0", "SRCompare_DisplayType_1",
                                          "SRCompare_DisplayType_2", "SRCompare_DisplayType_3"};
    const QString tips[4] = {tr("tooltip Super Resolution Compare Window Display Mode0"),
                             tr("tooltip Super Resolution Compare Window Display Mode1"),
                             tr("tooltip Super Resolution Compare Window Display Mode2"),
                             tr("tooltip Super Resolution Compare Window Display Mode3")};
    for (int i = 0; i < 4; ++i) {
        // The gap separates the two split modes, 0 and 1, from the two side-by-side modes, 2 and
        // 3.
        if (i == 2)
            row->addSpacing(10);
        m_pDisplayModeButtons[i] = Button(this, QSize(50, 34), kIcons[i], Tip(tips[i]), true);
        // The button's id is the mode number itself, so the group's signal hands
        // OnDisplayModeChanged the mode with no lookup. The icon and tip arrays must keep the same
        // order.
        m_pDisplayModeGroup->addButton(m_pDisplayModeButtons[i], i);
        row->addWidget(m_pDisplayModeButtons[i]);
    }
    // idPressed fires when the mouse goes down, so the mode changes before the button is released.
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    row->addSpacing(50);
    m_pQualityButton = Button(this, QSize(34, 34), "SRCompare_DisplayQuality",
                              Tip(tr("tooltip Super Resolution Compare Window Quality Mode")), true);
    // toggled also fires when code changes the mark, which is why Update goes through
    // SetCheckedSilently for this button and the radar button.
    connect(m_pQualityButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnQualityModeChanged);
    row->addWidget(m_pQualityButton);
    row->addSpacing(10);
    m_pRadarButton = Button(this, QSize(34, 34), "SRCompare_Radar",
                            Tip(tr("tooltip Super Resolution Compare Window Radar")), true);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    row->addWidget(m_pRadarButton);
    row->addItem(Stretch());
}

// Has to agree with SRCompare::DisplayModeType, which the picture area uses: if the two differed,
// a change of type could go by without the picture being placed anew.
int CSuRe_TopControls::GetDisplayModeType(EDisplayMode m) { return (m == 2 || m == 3) ? 1 : 0; }

// Changes the stored choices only and emits nothing; the buttons and captions catch up when they
// are next refreshed.
void CSuRe_TopControls::Reset()
{
    m_eDisplayMode = eSPLIT_ZOOMED_LEFT;
    m_iQualityMode = 0;
    m_bRadarEnabled = true;
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    ToolLog::Write("CSuRe_TopControls::OnDisplayModeChanged() -> " + QString::number(iDisplayMode));
    const EDisplayMode mode = EDisplayMode(iDisplayMode);
    // Compared before the new mode is stored, as afterwards there would be no old type to compare
    // with. Going from 0 to 1 stays within type 0 and needs only the image; going from 1 to 2 also
    // needs placing.
    const bool typeChanged = GetDisplayModeType(mode) != GetDisplayModeType();
    m_eDisplayMode = mode;
    // The captions are told first, so they already name the right sides when the picture is
    // rendered.
    emit SigDisplayModeChanged();
    // A new type changes the picture's extent, so it is placed anew.
    emit SigUpdate(typeChanged ? SRCompare::eUPDATE_IMAGE | SRCompare::eUPDATE_PLACE : SRCompare::eUPDATE_IMAGE);
}

// Quality changes how the pixels are made and not where they lie, so the image flag is enough and
// the position is kept.
void CSuRe_TopControls::OnQualityModeChanged(bool bState)
{
    ToolLog::Write("CSuRe_TopControls::OnQualityModeChanged() -> " + QString::number(bState ? 1 : 0));
    m_iQualityMode = bState ? 1 : 0;
    emit SigUpdate(SRCompare::eUPDATE_IMAGE);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    ToolLog::Write("CSuRe_TopControls::OnRadarEnabled() -> " + QString::number(bState ? 1 : 0));
    m_bRadarEnabled = bState;
    // The radar's pixels do not depend on this switch. The image flag is used because a successful
    // image update ends in the repaint that shows or hides the radar.
    emit SigUpdate(SRCompare::eUPDATE_IMAGE);
}

// The flags are not read: all marks are set from the stored choices on every call. The radar
// button also depends on the picture area, so that has to be updated first.
void CSuRe_TopControls::Update(quint32)
{
    // The group is exclusive, so checking the current mode's button also releases the one checked
    // before.
    for (int i = 0; i < 4; ++i)
        SetCheckedSilently(m_pDisplayModeButtons[i], m_pDisplayModeGroup->id(m_pDisplayModeButtons[i]) == m_eDisplayMode);
    SetCheckedSilently(m_pQualityButton, m_iQualityMode == 1);
    // Without a callback the button is disabled. Its mark still follows the stored choice, so that
    // choice survives while the picture fits and no radar is needed.
    m_pRadarButton->setEnabled(m_RadarNeeded && m_RadarNeeded());
    SetCheckedSilently(m_pRadarButton, m_bRadarEnabled);
}

void CSuRe_TopControls::paintEvent(QPaintEvent* e)
{
    if (width() > 0 && height() > 0) {
        // The painter lives only inside this block, so it has ended before the base class handles
        // the event; a widget takes one active painter at a time.
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        CSuRe_Image::DrawFrame(p, rect());
    }
    QWidget::paintEvent(e);
}

// ---- Captions ---------------------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(QWidget* parent, const ISRCompareDisplay* display)
    : QWidget(parent), m_pDisplay(display)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    QFont font("Arial");
    font.setPointSize(20);
    // Runs over the addresses of the two members, so both labels get the same policy, alignment
    // and font and share the row evenly. The placeholder text stays until OnSetInfo runs.
    for (QLabel** label : {&m_pLeftLabel, &m_pRightLabel}) {
        *label = new QLabel("___EMPTY___", this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(font);
        row->addWidget(*label);
    }
}

void CSuRe_InfoAera::OnSetInfo()
{
    // Without a display the mode is -1, which matches neither pair below and leaves the
    // placeholder text in both labels.
    const int mode = m_pDisplay ? m_pDisplay->DisplayMode() : -1;
    const QString zoomed = tr("Gezoomtes Bild"), source = tr("Originales Bild");
    // Even modes have the zoomed picture on the left. RadarImageRect puts the radar at the right
    // edge for the same modes, so it lies on the source picture's side, and the odd modes mirror
    // both.
    if (mode == 0 || mode == 2) {
        m_pLeftLabel->setText(zoomed);
        m_pRightLabel->setText(source);
    } else if (mode == 1 || mode == 3) {
        m_pLeftLabel->setText(source);
        m_pRightLabel->setText(zoomed);
    } else {
        m_pLeftLabel->setText("___EMPTY___");
        m_pRightLabel->setText("___EMPTY___");
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent* e)
{
    // Only the bottom margin is removed, which brings the captions closer to the picture below;
    // the other three keep the layout's values.
    QMargins m = layout()->contentsMargins();
    m.setBottom(0);
    layout()->setContentsMargins(m);
    // Resetting the top row emits no signal, so the captions read the mode afresh whenever they
    // are shown.
    OnSetInfo();
    QWidget::showEvent(e);
}

// ---- Buttons ----------------------------------------------------------------------------

const char* const CSuRe_PageControls::kDISCARD_SHEET = SURE_BUTTON_SHEET("#8f6f6f", "#7f5f5f");
// The STYLE_ names in both sheets are placeholders and not style sheet syntax; showEvent has them
// replaced before a sheet is set.
const char* const CSuRe_PageControls::kSAVE_SHEET = SURE_BUTTON_SHEET("#6f8f6f", "#5f7f5f");

// Takes the window itself and not just any widget, because both buttons connect straight to its
// slots. The single stretch at the start keeps them at the right end.
CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* window) : QWidget(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->addItem(Stretch());
    m_pDiscardButton = Button(this, QSize(106, 34), nullptr,
                              Tip(tr("tooltip Super Resolution Compare Window Discard")), false);
    m_pDiscardButton->setText(tr("Verwerfen"));
    connect(m_pDiscardButton, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    row->addWidget(m_pDiscardButton);
    m_pSaveButton = Button(this, QSize(106, 34), nullptr,
                           Tip(tr("tooltip Super Resolution Compare Window Save")), false);
    m_pSaveButton->setText(tr("Speichern"));
    connect(m_pSaveButton, &QPushButton::clicked, window, &CSRCompareWindow::OnSave);
    row->addWidget(m_pSaveButton);
}

// The sheets are resolved on each show and not once in the constructor, so the replacement codes
// are looked up again every time.
void CSuRe_PageControls::showEvent(QShowEvent* e)
{
    m_pDiscardButton->setStyleSheet(Kit::ReplaceStyleSheetCodes(kDISCARD_SHEET));
    m_pSaveButton->setStyleSheet(Kit::ReplaceStyleSheetCodes(kSAVE_SHEET));
    QWidget::showEvent(e);
}

// ---- Window -----------------------------------------------------------------------------

QSize CSRCompareWindow::WindowSize(const QSize& screen) { return ToolDialogFrame::SizeForScreen(screen, fWINDOW_SCALE); }

// The top row has to exist first: the captions and the picture area both receive it as the display
// they read. The children belong to the window and are destroyed with it.
CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    m_FixedSize = ToolDialogFrame::SetUpOnPrimaryScreen(this, fWINDOW_SCALE, tr("SRCompare Window"));

    auto* column = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    // Goes through the window and not directly to the picture area, so that one request refreshes
    // both the picture and the top row's buttons.
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    column->addWidget(m_pTopControls);
    m_pInfoArea = new CSuRe_InfoAera(this, m_pTopControls);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    column->addWidget(m_pInfoArea);
    m_pImage = new CSuRe_Image(this, m_pTopControls);
    // The lambda holds a plain pointer to the picture area, which is a child of the same window.
    // It lets the top row ask about the radar without knowing the view's type.
    m_pTopControls->SetRadarNeeded([image = m_pImage] { return image->IsRadarNeeded(); });
    column->addWidget(m_pImage);
    m_pPageControls = new CSuRe_PageControls(this);
    column->addWidget(m_pPageControls);
}

int CSRCompareWindow::Show(const MP_SRCOMPARE_DATA& data)
{
    // Both parts take their start values before the dialog appears, because showEvent renders
    // everything from them at once. The pictures' memory is released when Show returns, while the
    // window itself can be shown again with another record.
    m_pTopControls->Init();
    m_pImage->Init(data);
    const int result = GUI::CDialog::Show();
    m_pImage->Exit();
    return result;
}

void CSRCompareWindow::Update(quint32 flags)
{
    // The picture area goes first: it works out whether a radar is needed, and the top row asks
    // for that when it enables the radar button.
    m_pImage->Update(flags);
    m_pTopControls->Update(flags);
}

void CSRCompareWindow::OnUpdate(quint32 flags) { Update(flags); }

void CSRCompareWindow::showEvent(QShowEvent* e)
{
    // The size has to be settled before the update, because the picture area takes its frame from
    // its own width and height. The full set of flags includes the start placing, so every show
    // begins at the record's centre.
    adjustSize();
    Update(eUPDATE_ALL);
    QDialog::showEvent(e);
}

// Saves nothing itself; it ends the dialog with the accepted result and leaves the rest to whoever
// opened it.
void CSRCompareWindow::OnSave()
{
    ToolLog::Write("CSRCompareWindow::OnSave()");
    accept();
}

// The counterpart of OnSave: the dialog ends with the rejected result, and the picture data is
// left as it is.
void CSRCompareWindow::OnDiscard()
{
    ToolLog::Write("CSRCompareWindow::OnDiscard()");
    reject();
}
