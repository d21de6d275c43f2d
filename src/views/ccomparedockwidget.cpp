/*
 * Builds the dock's controls and keeps their state in a few members that each render reads. A
 * button slot stores its new value and calls Update, which renders the bar, then the picture, and
 * then enables the controls to match. Mouse work in the picture or on the bar comes back through
 * SigUpdate to the same Update. Reset has to follow the building of both rows, since it touches
 * their widgets.
 */
#include "views/ccomparedockwidget.h"

#include "views/cluminancelabel.h"
#include "widgets/GUI_Painting.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

const char* const pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";

namespace {

constexpr int kSide = 312;
constexpr int kButton = 30;

// Indexed by the flip state, then by the button's group id, so the columns must stay in the order
// of the orientation enum.
const char* const kOrientationIcons[2][4] = {
    {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"},
    {"CompareVertikalFlipped", "CompareHorizontalFlipped", "CompareDiagonal1Flipped", "CompareDiagonal2Flipped"},
};
const char* const kModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2", "CompareLuminanceSelect3"};
const char* const kOrientationTips[4] = {"tooltip Compare Window Vertikal", "tooltip Compare Window Horizontal",
                                         "tooltip Compare Window Diagonal1", "tooltip Compare Window Diagonal2"};

QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }
QString Tip(const QString& text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }
QSpacerItem* EdgeSpacer() { return new QSpacerItem(6, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_sTitle = tr("Compare Window");
    setWindowTitle(m_sTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(kSide, kSide);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    GUI::AdjustLayout(column);
    // Has to precede the two rows: MakeButton takes widget() as the parent of its buttons.
    setWidget(content);
    BuildUpperRow(column);
    m_pCompareLabel = new CCompareLabel(content);
    column->addWidget(m_pCompareLabel);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    BuildLowerRow(column);
    Reset();
}

QPushButton* CCompareDockWidget::MakeButton(const char* tooltipKey, bool checkable)
{
    auto* button = new QPushButton(widget());
    button->setFixedSize(kButton, kButton);
    button->setCheckable(checkable);
    button->setChecked(false);
    // Without a translation tr returns the key itself, which then shows as the tooltip.
    button->setToolTip(Tip(tr(tooltipKey)));
    return button;
}

void CCompareDockWidget::BuildUpperRow(QVBoxLayout* content)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    row->addItem(EdgeSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButtons[i] = MakeButton(kOrientationTips[i], true);
        row->addWidget(m_pOrientationButtons[i], 0, Qt::AlignHCenter);
        m_pOrientationGroup->addButton(m_pOrientationButtons[i], i);
    }
    row->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = MakeButton("tooltip Compare Window Buffer Flip", true);
    m_pFlipButton->setIcon(ThemeIcon("CompareBufferFlip"));
    row->addWidget(m_pFlipButton);
    row->addItem(EdgeSpacer());
    content->addLayout(row);
    content->addSpacing(3);
    // idPressed comes from a press and not from setChecked, so Reset has to pass the orientation
    // to the picture itself.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
}

void CCompareDockWidget::BuildLowerRow(QVBoxLayout* content)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    row->addItem(EdgeSpacer());
    m_pLuminanceToggle = MakeButton("tooltip Compare Window Luminance Toggle", true);
    m_pLuminanceToggle->setIcon(ThemeIcon("CompareLuminanceSelectOnOff"));
    row->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    m_pLuminanceModeButton = MakeButton("tooltip Compare Window Luminance Mode", false);
    row->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceBar = new CLuminanceLabel(widget());
    m_pLuminanceBar->setFixedHeight(29);
    m_pLuminanceBar->setMinimumWidth(30);
    m_pLuminanceBar->setMaximumWidth(600);
    m_pLuminanceBar->setToolTip(Tip(tr("tooltip Compare Window Luminance Thresholds")));
    row->addWidget(m_pLuminanceBar, 1, Qt::AlignBottom);
    connect(m_pLuminanceBar, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    row->addItem(EdgeSpacer());
    content->addLayout(row);
}

unsigned int CCompareDockWidget::EffectiveLuminanceMode() const
{
    return m_bLuminanceOn ? unsigned(m_iLuminanceMode + 1) : 0u;
}

void CCompareDockWidget::Update()
{
    const unsigned mode = EffectiveLuminanceMode();
    setWindowTitle(m_sTitle);
    // The picture reads the thresholds from the bar, so the bar goes first.
    m_pLuminanceBar->Update(mode);
    m_pCompareLabel->Update(mode, m_bFlip, m_bGrey, m_pLuminanceBar);
    // Read only after the picture has rendered, as that is what sets the divider's image frame.
    const bool available = m_pCompareLabel->IsCompareAvailable();
    for (QPushButton* b : m_pOrientationButtons)
        b->setEnabled(available);
    m_pFlipButton->setEnabled(available);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceOn);
    m_pLuminanceBar->setEnabled(m_bLuminanceOn);
    m_pLuminanceToggle->setEnabled(true);
    // Paints at once instead of waiting for the event loop.
    repaint();
}

// Puts controls and state back to their start without calling Update itself. Unchecking a checked
// button does emit toggled, though, and so runs its slot and a render on the way. The members are
// written below in either case, as a button that was already unchecked emits nothing.
void CCompareDockWidget::Reset()
{
    m_pCompareLabel->Reset();
    m_pLuminanceBar->Reset();
    m_pOrientationButtons[0]->setChecked(true);
    // Must come after the picture's Reset, which drops the orientation.
    m_pCompareLabel->SetOrientation(CCompareDivider::eVertical);
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    m_bFlip = m_bLuminanceOn = m_bGrey = false;
    m_iLuminanceMode = 0;
    SetOrientationIcons();
    SetModeIcon();
}

bool CCompareDockWidget::Refresh()
{
    // Skipping a hidden dock loses nothing, because showEvent renders.
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    if (!isFloating()) {
        setFixedSize(kSide, kSide);
        return;
    }
    // setFixedSize sets minimum and maximum alike, so a floating dock needs its maximum lifted
    // explicitly before it can grow.
    setMinimumSize(kSide, kSide);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (adjust)
        adjustSize();
}

void CCompareDockWidget::SetOrientationIcons()
{
    for (int i = 0; i < 4; ++i)
        m_pOrientationButtons[i]->setIcon(ThemeIcon(kOrientationIcons[m_bFlip ? 1 : 0][i]));
}

void CCompareDockWidget::SetModeIcon() { m_pLuminanceModeButton->setIcon(ThemeIcon(kModeIcons[m_iLuminanceMode])); }

void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    // Group ids 0 to 3 become the enum's 1 to 4: id 2 selects eDiagonal1. Another id leaves the
    // orientation alone but still renders. Pressing the current orientation's button again moves
    // the line back to the middle, since SetOrientation also sets the position.
    if (iOrientationId >= 0 && iOrientationId <= 3)
        m_pCompareLabel->SetOrientation(CCompareDivider::EOrientation(iOrientationId + 1));
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlip = bChecked;
    SetOrientationIcons();
    Update();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked)
{
    m_bGrey = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminanceOn = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles 0, 1, 2 and back to 0. The result also indexes kModeIcons, so the modulus has to
    // match that table's size.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    SetModeIcon();
    Update();
}

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    // Goes out before the dock is hidden, which Qt does only after this handler has returned.
    emit SigClosed();
    QDockWidget::closeEvent(e);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* e)
{
    // The picture is rendered at the label's size, so a new size needs a new picture.
    Update();
    QDockWidget::resizeEvent(e);
}

void CCompareDockWidget::showEvent(QShowEvent* e)
{
    // Applies the size limits of the docked or floating state; false leaves out adjustSize, so a
    // floating dock is not fitted to its content on each show.
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(e);
}
