// The retouch window's construction: the stencil view on the left, the control
// column on the right (radar and view settings, general actions, the stencil
// group, the finish button), the keyboard shortcuts, and opening and showing.
#include "tools/retouch/hdrstencilpainter.h"

#include "app/ShortcutHelper.h"
#include "tools/common/tooldialogframe.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Painting.h"
#include "widgets/GUI_Slider.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace {

QString Tip(const char* key) { return ToolDialogFrame::Tip(QCoreApplication::translate("CStencilPainter", key)); }

const char* const kGROOVE = "stop:0 #3f3f3f, stop:1 #dfdfdf";
constexpr int kCOLUMN_WIDTH = 252;
constexpr int kRADAR_WIDTH = 226;

template <typename B>
B* IconButton(B* b, int w, const char* icon, const char* tip)
{
    b->setFixedSize(w, 34);
    b->setIcon(QIcon::fromTheme(icon, QIcon()));
    b->setToolTip(Tip(tip));
    return b;
}

} // namespace

QSize CStencilPainter::WindowSize(const QSize& screen) { return ToolDialogFrame::SizeForScreen(screen, fWINDOW_SCALE); }

CStencilPainter::CStencilPainter(QWidget* parent) : CToolDialog(parent, fWINDOW_SCALE, tr("Stencil Painter"))
{
    m_iWindowWidth = FrameSize().width();
    m_iWindowHeight = FrameSize().height();

    auto* top = new QHBoxLayout(this);
    top->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    GUI::AdjustLayout(left);
    GUI::AdjustLayout(right);

    m_pStencilLabel = new CStencilLabel(this, this);
    m_pStencilLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    left->addWidget(m_pStencilLabel);
    connect(m_pStencilLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pStencilLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
            Qt::DirectConnection);
    connect(m_pStencilLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pStencilLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap,
            Qt::DirectConnection);

    auto* radarGroup = new QGroupBox(this);
    radarGroup->setFixedWidth(kCOLUMN_WIDTH);
    radarGroup->setLayout(CreateRadarGroup());
    right->addWidget(radarGroup, 0, Qt::AlignTop);
    right->addWidget(CreateGeneralGroup(), 0, Qt::AlignTop);
    right->addSpacing(4);
    right->addWidget(CreateStencilGroup(), 0, Qt::AlignTop);
    right->addItem(new QSpacerItem(kRADAR_WIDTH, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    right->addWidget(CreateFinishGroup(), 0, Qt::AlignBottom);

    top->addLayout(left, 1);
    top->addLayout(right, 0);
    m_Ask = [this](const QString& title, const QString& text) {
        HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
        box.exec();
        return box.YesClicked();
    };
    Clear();
}

CStencilPainter::~CStencilPainter()
{
    FreeResources();
    m_ARGBBuffer.Destroy();
    m_WorkBuffer.Destroy();
}

QVBoxLayout* CStencilPainter::CreateRadarGroup()
{
    auto* box = new QVBoxLayout();
    GUI::AdjustLayout(box);
    m_pRadarLabel = new CStencilPainterRadarLabel(this, this);
    const int radarHeight = m_iWindowWidth > 0 ? qRound(double(kRADAR_WIDTH) * m_iWindowHeight / m_iWindowWidth) : 0;
    m_pRadarLabel->setFixedSize(kRADAR_WIDTH, radarHeight);
    box->addWidget(m_pRadarLabel, 0, Qt::AlignTop);
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pStencilLabel,
            &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigWheel, m_pStencilLabel, &CStencilLabel::OnWheel);

    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(Tip("tooltip Stencil Window Zoom"));
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    box->addWidget(m_pZoomSlider);
    box->addSpacing(GUI::AdjustHeight(20));

    auto* row1 = new QHBoxLayout();
    GUI::AdjustLayout(row1);
    m_pVariationButton = IconButton(new QPushButton(this), 34, "StencilShowVariation", "tooltip Stencil Window Show Variation");
    m_pVariationButton->setCheckable(true);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    row1->addWidget(m_pVariationButton, 0, Qt::AlignLeft);
    m_pVariationSlider = new HDRSlider(this, tr("-"), tr("+"));
    m_pVariationSlider->setFixedWidth(158);
    m_pVariationSlider->setToolTip(Tip("tooltip Stencil Window Variation Intensity"));
    m_pVariationSlider->SetStyleSheet(kGROOVE);
    m_pVariationSlider->SetValueVisible(false);
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->m_bLiveUpdate = true;
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    row1->addWidget(m_pVariationSlider, 0, Qt::AlignRight);
    box->addLayout(row1);
    box->addSpacing(GUI::AdjustHeight(4));

    auto* row2 = new QHBoxLayout();
    GUI::AdjustLayout(row2);
    m_pStencilsActiveButton = IconButton(new QPushButton(this), 106, "StencilActive", "tooltip Stencil Window Stencil Active");
    m_pStencilsActiveButton->setCheckable(true);
    connect(m_pStencilsActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    row2->addWidget(m_pStencilsActiveButton, 0, Qt::AlignLeft);
    m_pShowSourcesButton = IconButton(new QPushButton(this), 106, "StencilShowSources", "tooltip Stencil Window Show Sources");
    m_pShowSourcesButton->setCheckable(true);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    row2->addWidget(m_pShowSourcesButton, 0, Qt::AlignRight);
    box->addLayout(row2);
    return box;
}

QGroupBox* CStencilPainter::CreateGeneralGroup()
{
    auto* group = new QGroupBox(this);
    group->setFixedWidth(kCOLUMN_WIDTH);
    auto* row = new QHBoxLayout(group);
    GUI::AdjustLayout(row);
    m_pRecalcAllButton = IconButton(new QPushButton(this), 106, "StencilRecalcAll", "tooltip Stencil Window Recalc All");
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    row->addWidget(m_pRecalcAllButton, 0, Qt::AlignLeft);
    m_pDeleteAllButton = IconButton(new QPushButton(this), 106, "StencilDeleteAll", "tooltip Stencil Window Delete All");
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    row->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    return group;
}

QGroupBox* CStencilPainter::CreateStencilGroup()
{
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    m_pStencilGroup->setTitle("Placeholder");
    m_pStencilGroup->setFixedWidth(kCOLUMN_WIDTH);
    auto* box = new QVBoxLayout(m_pStencilGroup);
    GUI::AdjustLayout(box);

    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pNewStencilButton = IconButton(new GUI::COpacityPushButton(this), 34, "StencilNew", "tooltip Stencil Window New Stencil");
    m_pNewStencilButton->setCheckable(true);
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    row->addWidget(m_pNewStencilButton, 0, Qt::AlignLeft);
    m_pNewSizeSlider = new GUI::CSlider(this, tr("Größe"), tr("-"), tr("+"));
    m_pNewSizeSlider->setFixedWidth(158);
    m_pNewSizeSlider->setToolTip(Tip("tooltip Stencil Window New Stencil Size"));
    m_pNewSizeSlider->SetStyleSheet(kGROOVE);
    m_pNewSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencilData.fRadiusRel));
    m_pNewSizeSlider->SetSmoothUpdate(true);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    row->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    box->addLayout(row);
    box->addSpacing(GUI::AdjustHeight(40));

    m_pCaption = new GUI::COpacityLabel(tr("Selektierter Bereich"), this);
    m_pCaption->SetStyleSheet("QLabel { font-weight: bold; }");
    box->addWidget(m_pCaption, 0, Qt::AlignHCenter);
    m_pSizeSlider = new GUI::CSlider(this, tr("Größe"), tr("-"), tr("+"));
    m_pSizeSlider->setFixedWidth(kRADAR_WIDTH);
    m_pSizeSlider->setToolTip(Tip("tooltip Stencil Window Stencil Size"));
    m_pSizeSlider->SetStyleSheet(kGROOVE);
    m_pSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencilData.fRadiusRel));
    m_pSizeSlider->SetSmoothUpdate(true);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    box->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    box->addSpacing(GUI::AdjustHeight(20));

    auto* buttons = new QHBoxLayout();
    GUI::AdjustLayout(buttons);
    m_pBestMatchButton = IconButton(new GUI::COpacityPushButton(this), 106, "StencilBestMatch", "tooltip Stencil Window Best Match");
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    buttons->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    m_pDeleteButton = IconButton(new GUI::COpacityPushButton(this), 106, "StencilDelete", "tooltip Stencil Window Delete");
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    buttons->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    box->addLayout(buttons);
    return m_pStencilGroup;
}

QGroupBox* CStencilPainter::CreateFinishGroup()
{
    auto* group = new QGroupBox(this);
    group->setFixedWidth(kCOLUMN_WIDTH);
    auto* row = new QHBoxLayout(group);
    GUI::AdjustLayout(row);
    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(kRADAR_WIDTH, 34);
    m_pFinishButton->setToolTip(Tip("tooltip Stencil Window Finish"));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    row->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    return group;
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
    m_pEnableStencilsShortcut = make("enableStencils", none, [this] { m_pStencilsActiveButton->click(); });
    m_pNewStencilShortcut = make("newStencil", none, [this] { m_pNewStencilButton->click(); });
    m_pDeleteSelectedShortcut = make("deleteSelected", none, [this] { m_pDeleteButton->click(); });
    m_pSizePlusShortcut = make("sizePlus", none, [this] { OnSizePlus(); });
    m_pSizeMinusShortcut = make("sizeMinus", none, [this] { OnSizeMinus(); });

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
    const bool editing = m_bMouseInside && m_pStencilLabel->IsStencilEditEnabled();
    for (QShortcut* s : Shortcuts()) {
        if (!s)
            continue;
        bool active = editing;
        if (s == m_pZoomInShortcut || s == m_pZoomOutShortcut)
            active = true;
        else if (s == m_pEnableStencilsShortcut)
            active = m_bMouseInside;
        s->blockSignals(!active);
    }
}

bool CStencilPainter::Show(unsigned short* buffer, int width, int height)
{
    bool result = false;
    if (buffer && width > 0 && height > 0 && CreateResources(unsigned(width), unsigned(height))) {
        m_ImageMetric.Set(buffer, Helper::CSize(width, height));
        m_LastSize = QSize(width, height);
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        FreeResources();
        // The caller's buffer is only borrowed while the window runs.
        m_ImageMetric.Reset();
    }
    ToolLog::Write(QString("CStencilPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

void CStencilPainter::showEvent(QShowEvent* e)
{
    Reset();
    m_pStencilLabel->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pStencilLabel->GetZoomStrengthRel());
    Update();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}

void CStencilPainter::enterEvent(QEnterEvent* e)
{
    m_bMouseInside = true;
    Update();
    QDialog::enterEvent(e);
}

void CStencilPainter::leaveEvent(QEvent* e)
{
    // A leave towards a child widget keeps the pointer inside the window.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        Update();
    }
    QDialog::leaveEvent(e);
}
