/*
 * Runs the modal dialog in which the user picks a crop, an aspect ratio, guides and, for a result
 * image, a text line. The controls write into m_CropData and m_AspectRatio and then call Update(),
 * which renders the preview, passes the image frame to the crop label and brings the controls in
 * line. A change of ratio resets the label first, so that the next Update() builds a new default
 * selection. showEvent() prepares ratio and limits for the current image, and Show() gathers the
 * result after the dialog has closed.
 */
#include "tools/crop/hdrcropwindow.h"

#include "engine/views/MP_compareview.h"
#include "tools/crop/croplabel.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

// The window takes this share of the screen's width and height.
const float CCropWindow::fWINDOW_SCALE = 0.8f;
// The handle size in pixels on a screen as wide as the reference; SizesForScreen() scales it with
// the width.
const float CCropWindow::fHANDLE_BASE_SIZE = 3.0f;
const float CCropWindow::fHANDLE_SIZE_REFERENCE = 1440.0f;
// The smaller part of a side cut by the golden section, 1 - 0.618034.
const float CCropWindow::fGOLDEN_RATIO = 0.381966f;
const float CCropWindow::fRULE_OF_THIRDS = 1.0f / 3.0f;

namespace {

// The tags make Qt treat the tip as rich text, so markup characters in a translation are read as
// markup too.
QString RichTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

QPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tip, int w, int h, bool checkable)
{
    // The parent owns the button. A null icon name leaves the icon out, and a name the theme does
    // not know gives an empty icon.
    auto* b = new QPushButton(parent);
    if (icon)
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(RichTip(tip));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    return b;
}

// Checkable buttons with the given icons and tips, ids 0.. in a new exclusive group, appended to row.
QButtonGroup* AddButtonGroup(QWidget* parent, QHBoxLayout* row, std::initializer_list<const char*> icons,
                             const QStringList& tips, QPushButton** buttons, int width)
{
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    int i = 0;
    for (const char* icon : icons) {
        // The id equals the position in the list, and the handlers for the groups rely on that.
        // The caller's array and the tips must have at least as many entries as there are icons.
        buttons[i] = MakeButton(parent, icon, tips[i], width, 30, true);
        group->addButton(buttons[i], i);
        row->addWidget(buttons[i]);
        ++i;
    }
    return group;
}

// A spacer that takes up free width. One at either end of a row keeps the controls between them
// centred; the layout takes ownership.
QSpacerItem* EdgeSpacer()
{
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

} // namespace

// A screen of 1920 x 1080 gives a window of 1536 x 864 and a handle of 1920 / 1440 * 3 = 4. At a
// width of 1024 the handle would round to 2, so the lower limit of 3 applies.
CCropWindow::SSizes CCropWindow::SizesForScreen(int screenWidth, int screenHeight)
{
    SSizes s;
    s.iWidth = int(float(screenWidth) * fWINDOW_SCALE);
    s.iHeight = int(float(screenHeight) * fWINDOW_SCALE);
    s.iHandle = std::max(Helper::MathRound(float(screenWidth) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE), 3);
    return s;
}

CCropWindow::CCropWindow(QWidget* pParent, EMode eMode) : GUI::CDialog(pParent), m_eMode(eMode)
{
    qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the window is sized as if for 1440 x 900, which gives 1152 x 720.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    const SSizes sizes = SizesForScreen(geometry.width(), geometry.height());
    // The sizes must be known before the controls are built: the text field takes half the window
    // width.
    m_iWindowWidth = sizes.iWidth;
    m_iWindowHeight = sizes.iHeight;
    m_iHandleSize = sizes.iHandle;

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetDialogTitle();
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout;
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLayout(layout);
    CreateTopControls(layout);
    CreateImage(layout);
    CreateImageControls(layout);
    CreateDialogControls(layout);
    // Reset() touches widgets from all four creation steps, so it has to come last.
    Reset();
}

// Qt deletes the widgets together with this window; the pixel buffer is released by hand.
CCropWindow::~CCropWindow() { m_ViewBuffer.Destroy(); }

void CCropWindow::SetDialogTitle()
{
    setWindowTitle(m_eMode == eEXPOSURE_SERIES ? tr("Crop Window Exposure Series Title") : tr("Crop Window Title"));
}

void CCropWindow::CreateTopControls(QVBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addItem(EdgeSpacer());
    m_pAspectResetButton = MakeButton(this, "CropFormatReset", tr("tooltip Crop Window Reset Aspect Ratio"), 26, 26, false);
    connect(m_pAspectResetButton, &QPushButton::clicked, this, &CCropWindow::OnAspectReset);
    row->addWidget(m_pAspectResetButton);

    m_pAspectComboBox = new GUI::CComboBox(this);
    m_pAspectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pAspectComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectComboBox->setMaxVisibleItems(30);
    m_pAspectComboBox->setToolTip(RichTip(tr("tooltip Crop Window Aspect Ratio")));
    // SetUpAspectRatios() blocks the signals of this list while it fills it, because each change
    // of the current row would otherwise land in OnAspectSelected().
    connect(m_pAspectComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCropWindow::OnAspectSelected);
    row->addWidget(m_pAspectComboBox);

    // Both boxes share one handler; the mapper tells it by index which box changed, 0 for A and 1
    // for B.
    auto* mapper = new QSignalMapper(this);
    const QString tips[2] = {tr("tooltip Crop Window Aspect Ratio Value A"), tr("tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setFixedHeight(26);
        box->setDecimals(2);
        box->setRange(CAspectRatio::fASPECT_VALUE_MIN, CAspectRatio::fASPECT_VALUE_MAX);
        // The value is reported with every key typed and not only when the input is finished, so
        // the preview follows the typing.
        box->setKeyboardTracking(true);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setStyleSheet("QDoubleSpinBox::up-button { width: 0px; height: 0px; } QDoubleSpinBox::down-button { "
                           "width: 0px; height: 0px; }");
        box->setToolTip(RichTip(tips[i]));
        mapper->setMapping(box, i);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), mapper, qOverload<>(&QSignalMapper::map));
        m_apAspectValueBoxes[i] = box;
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropWindow::OnAspectValueChanged);
    m_pAspectColonLabel = new QLabel(QStringLiteral(":"), this);
    row->addWidget(m_apAspectValueBoxes[0]);
    row->addWidget(m_pAspectColonLabel);
    row->addWidget(m_apAspectValueBoxes[1]);
    row->addSpacing(GUI::AdjustWidth(75));

    m_pHelperGroup = AddButtonGroup(this, row,
                                    {"CropHelplines_None", "CropHelplines_GoldenerSchnitt", "CropHelplines_Drittel",
                                     "CropHelplines_GoldenSpiral"},
                                    {tr("tooltip Crop Window Helplines None"),
                                     tr("tooltip Crop Window Helplines GoldenerSchnitt"),
                                     tr("tooltip Crop Window Helplines Drittel"),
                                     tr("tooltip Crop Window Helplines GoldenSpiral")},
                                    m_apHelperButtons, 41);
    // idPressed comes from a press by the user and not from setChecked(). ResetTopControls() can
    // therefore check a button without running OnHelperChanged().
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnHelperChanged);
    row->addSpacing(GUI::AdjustWidth(20));
    m_pCenterButton = MakeButton(this, "CropHelpLines_Center", tr("tooltip Crop Window Center Marking"), 30, 30, true);
    m_pFlipXButton = MakeButton(this, "CropHelplines_flipX", tr("tooltip Crop Window Helplines GoldenSpiral FlipX"), 30, 30, true);
    m_pFlipYButton = MakeButton(this, "CropHelplines_flipY", tr("tooltip Crop Window Helplines GoldenSpiral FlipY"), 30, 30, true);
    // These three use toggled, which also fires when code changes the state, so unchecking them in
    // ResetTopControls() clears their flags as well.
    connect(m_pCenterButton, &QPushButton::toggled, this, &CCropWindow::OnEnableCenter);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropWindow::OnHelperFlipX);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropWindow::OnHelperFlipY);
    for (QPushButton* b : {m_pCenterButton, m_pFlipXButton, m_pFlipYButton})
        row->addWidget(b);
    row->addItem(EdgeSpacer());
    pLayout->addLayout(row);
}

void CCropWindow::CreateImage(QVBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pCropLabel = new CCropLabel(this, this);
    m_pCropLabel->setObjectName(QStringLiteral("crop_view"));
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    row->addWidget(m_pCropLabel);
    // The stretch of 1 gives the image the height that the rows of controls leave over.
    pLayout->addLayout(row, 1);
}

void CCropWindow::CreateImageControls(QVBoxLayout* pLayout)
{
    // The text controls share one parent widget, so a single setVisible() hides the whole row in
    // the modes without text.
    m_pTextControls = new QWidget(this);
    m_pTextControls->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto* row = new QHBoxLayout(m_pTextControls);
    QMargins margins = row->contentsMargins();
    margins.setTop(0);
    margins.setBottom(4);
    row->setContentsMargins(margins);
    auto* label = new QLabel(tr("Texteingabe"), m_pTextControls);
    label->setFixedWidth(GUI::AdjustWidth(90));
    row->addWidget(label);
    m_pSubTitleEdit = new QLineEdit(m_pTextControls);
    m_pSubTitleEdit->setFixedWidth(m_iWindowWidth / 2);
    m_pSubTitleEdit->setFixedHeight(30);
    m_pSubTitleEdit->setMaxLength(1000);
    m_pSubTitleEdit->setToolTip(RichTip(tr("tooltip Crop Window SubTitle")));
    // textChanged also fires when Reset() clears the field, which empties the stored text and
    // refreshes the window.
    connect(m_pSubTitleEdit, &QLineEdit::textChanged, this, &CCropWindow::OnSubTitleChanged);
    row->addWidget(m_pSubTitleEdit);
    row->addStretch();
    m_pBackgroundButton = MakeButton(m_pTextControls, "CropTextBackground", tr("tooltip Crop Window Background"), 30, 30, true);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropWindow::OnBackgroundChanged);
    row->addWidget(m_pBackgroundButton);
    row->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    m_pSizeGroup = AddButtonGroup(m_pTextControls, row, {"CropTextSmall", "CropTextMedium", "CropTextLarge"},
                                  {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                   tr("tooltip Crop Window Font Large")},
                                  m_apSizeButtons, 30);
    // The button ids 0, 1 and 2 are stored directly as the text size.
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnSizeChanged);
    row->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    m_pPositionGroup = AddButtonGroup(m_pTextControls, row, {"CropTextBottom", "CropTextTop"},
                                      {tr("tooltip Crop Window Position Bottom"), tr("tooltip Crop Window Position Top")},
                                      m_apPositionButtons, 30);
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnPositionChanged);
    // The controls are created in every mode, because Reset() sets their state without asking for
    // the mode.
    m_pTextControls->setVisible(m_eMode == eRESULT_IMAGE);
    pLayout->addWidget(m_pTextControls);
}

void CCropWindow::CreateDialogControls(QVBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addSpacing(GUI::AdjustWidth(6));
    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(106, 34);
    m_pResetButton->setToolTip(RichTip(tr("tooltip Crop Window Reset")));
    connect(m_pResetButton, &QPushButton::clicked, this, &CCropWindow::OnResetClicked);
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    // Either branch must set both m_pSaveButton and m_pCancelButton, which are used right after
    // it.
    if (m_eMode == eEXPOSURE_SERIES)
        CreateDialogControlsB(row);
    else
        CreateDialogControlsA(row);
    m_pSaveButton->setFixedSize(106, 34);
    m_pCancelButton->setFixedSize(106, 34);
    m_pSaveButton->setObjectName(QStringLiteral("crop_accept"));
    // Return goes on, as the buttons do.
    m_pSaveButton->setDefault(true);
    m_pCancelButton->setObjectName(QStringLiteral("crop_cancel"));
    connect(m_pSaveButton, &QPushButton::clicked, this, &CCropWindow::OnAccept);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CCropWindow::OnReject);
    row->addWidget(m_pSaveButton, 1, Qt::AlignRight);
    row->addWidget(m_pCancelButton, 0, Qt::AlignRight);
    row->addSpacing(GUI::AdjustWidth(6));
    pLayout->addLayout(row);
}

void CCropWindow::CreateDialogControlsA(QHBoxLayout*)
{
    m_pSaveButton = new QPushButton(tr("Speichern"), this);
    m_pSaveButton->setToolTip(RichTip(tr("tooltip Crop Window Speichern")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(RichTip(tr("tooltip Crop Window Abbrechen")));
}

void CCropWindow::CreateDialogControlsB(QHBoxLayout*)
{
    // Only this variant sets m_pAcceptButton, a second pointer to the same button.
    // UpdateDialogControls() uses it to lock the button while nothing is selected.
    m_pAcceptButton = m_pSaveButton = new QPushButton(tr("Übernehmen"), this);
    m_pSaveButton->setToolTip(RichTip(tr("tooltip Crop Window Exposure Series Übernehmen")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(RichTip(tr("tooltip Crop Window Exposure Series Abbrechen")));
}

// Asks the source for the current image and its size. Both pointers must be valid. Without a
// source or an image the result is null and the size 0 x 0, even if the source has written a size.
// The pixels are not freed here.
const unsigned short* CCropWindow::Result(int* width, int* height) const
{
    *width = *height = 0;
    const unsigned short* image = m_ResultSource ? m_ResultSource(width, height) : nullptr;
    if (!image)
        *width = *height = 0;
    return image;
}

void CCropWindow::SetUpAspectRatios()
{
    ToolLog::Write(QStringLiteral("CCropWindow::SetUpAspectRatios()"));
    // Clearing and filling the list changes its current row; with signals on, OnAspectSelected()
    // would run in the middle of it.
    m_pAspectComboBox->blockSignals(true);
    m_pAspectComboBox->clear();
    const bool allowed = m_pCropLabel->Selection()->m_bCropAllowed;
    for (int v = 0; v < CAspectRatio::iRATIO_COUNT; ++v) {
        // If the image is too small to crop, the free ratio is the only entry.
        if (!allowed && v != CAspectRatio::eFREE)
            continue;
        const CAspectRatio::SPreset& preset = *CAspectRatio::Preset(v);
        QString text = tr(preset.pKey);
        if (*preset.pLiteral)
            text += QLatin1Char(' ') + QString::fromLatin1(preset.pLiteral);
        if (preset.bUpright)
            text += QLatin1Char(' ') + tr("(hoch)");
        // Separators take up rows of their own, so from the second group on a row number no longer
        // equals the preset's value. That is why each entry carries its kind as data.
        if (CAspectRatio::StartsGroup(v))
            m_pAspectComboBox->insertSeparator(m_pAspectComboBox->count());
        m_pAspectComboBox->insertItem(m_pAspectComboBox->count(), QIcon(), text,
                                      QVariant::fromValue(CAspectRatio::ERatios(v)));
    }
    // The list opens as wide as its longest entry: no entry is cut short.
    QAbstractItemView* list = m_pAspectComboBox->view();
    list->setTextElideMode(Qt::ElideNone);
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth());
    m_pAspectComboBox->blockSignals(false);
    ToolLog::Write(QString("CCropWindow::SetUpAspectRatios() -> %1 Item(s) available.").arg(m_pAspectComboBox->count()));
    // QComboBox reports only a change of row. Going through -1 makes the next call a change even
    // if the wanted row was current already.
    m_pAspectComboBox->SetCurrentIndex(-1, true);
    // Row 1 is the image's own ratio; row 0, the free one, is the only choice when cropping is not
    // allowed.
    m_pAspectComboBox->SetCurrentIndex(allowed ? 1 : 0, false);
}

// Runs the dialog and returns what the user settled on. If it is not accepted, the result goes
// back untouched.
SCropResult CCropWindow::Show()
{
    SCropResult result;
    if (!m_pCropLabel)
        return result;
    ToolLog::Write(QString("CCropWindow::Show() -> %1 Aspect presets found.").arg(CAspectRatio::iRATIO_COUNT));
    ToolLog::Write(QString("CCropWindow::Show() -> Handle size: %1").arg(m_iHandleSize));
    if (GUI::CDialog::Show() != eACCEPTED)
        return result;
    SCropData& data = result.CropData;
    // The dialog is closed by now, so the label's selection has to outlive hideEvent(), which
    // drops only the pixmap.
    if (m_pCropLabel->HasSelection()) {
        ToolLog::Write(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
        data.bCropUsed = true;
        data.SelectionRel = m_pCropLabel->GetSelectionRel();
    }
    // Only the text settings and the ratio are handed on; guides, centre mark and spiral flips
    // matter just inside this window.
    data.strText = m_CropData.strText;
    data.bTextBackground = m_CropData.bTextBackground;
    data.strFont = m_CropData.strFont;
    data.iTextSize = m_CropData.iTextSize;
    data.bTextBottom = m_CropData.bTextBottom;
    data.fAspectRatio = m_CropData.fAspectRatio;
    result.bCancelled = false;
    const Helper::SRangedRectRel& sel = data.SelectionRel;
    ToolLog::Write(QString("CCropWindow::Show() -> %1 / %2 / %3 / %4")
                       .arg(sel.Left()).arg(sel.Right()).arg(sel.Top()).arg(sel.Bottom()));
    int w = 0, h = 0;
    Result(&w, &h);
    // Logs the size of the image and of the crop. Each edge is rounded by itself: for a width of
    // 1000, the edges 0.25 and 0.75 give 750 - 250 = 500.
    ToolLog::Write(QString("CCropWindow::Show() -> %1 / %2 ==> %3 / %4")
                       .arg(w).arg(h)
                       .arg(Helper::MathRound(sel.Right() * float(w)) - Helper::MathRound(sel.Left() * float(w)))
                       .arg(Helper::MathRound(sel.Bottom() * float(h)) - Helper::MathRound(sel.Top() * float(h))));
    return result;
}

// Puts the data, the selection and the controls back to their start values. The data comes first,
// because the buttons at the end are set from it. Clearing the text and choosing the ratio already
// run their handlers, which refresh the window on the way.
void CCropWindow::Reset()
{
    ToolLog::Write(QString("CCropWindow::Reset() - Window mode: %1").arg(int(m_eMode)));
    m_CropData.Reset();
    m_pCropLabel->Reset();
    m_pSubTitleEdit->clear();
    ResetTopControls();
    m_pBackgroundButton->setChecked(m_CropData.bTextBackground);
    m_apPositionButtons[m_CropData.bTextBottom ? 0 : 1]->setChecked(true);
    // The text size serves as an index here, so the start value has to lie within 0 to 2.
    m_apSizeButtons[m_CropData.iTextSize]->setChecked(true);
}

void CCropWindow::ResetTopControls()
{
    m_AspectRatio.Reset();
    SetUpAspectRatios();
    // This changes only the button. The help line mode itself is cleared by m_CropData.Reset(),
    // which Reset() calls before.
    m_apHelperButtons[0]->setChecked(true);
    for (QPushButton* b : {m_pCenterButton, m_pFlipXButton, m_pFlipYButton})
        b->setChecked(false);
}

// Prepares the window for the image it is about to show. The fixed ratio and m_bCropAllowed must
// be set before Reset(), which fills the list of ratios by them and selects the image's own ratio.
void CCropWindow::showEvent(QShowEvent* e)
{
    int w = 0, h = 0;
    Result(&w, &h);
    ToolLog::Write(QString("CCropWindow::showEvent -> Window size: %1 / %2").arg(m_iWindowWidth).arg(m_iWindowHeight));
    ToolLog::Write(QString("CCropWindow::showEvent -> Image size: %1 / %2").arg(w).arg(h));
    // The shorter side becomes 1: an image of 3000 x 2000 gives 1.5 : 1 and one of 2000 x 3000
    // gives 1 : 1.5. An image without a size counts as square, which avoids a division by 0.
    if (w < 1 || h < 1)
        m_AspectRatio.SetFixedAB(1.f, 1.f);
    else if (float(w) / float(h) >= 1.f)
        m_AspectRatio.SetFixedAB(float(w) / float(h), 1.f);
    else
        m_AspectRatio.SetFixedAB(1.f, float(h) / float(w));
    CCropSelection* selection = m_pCropLabel->Selection();
    // The image must be at least twice the smallest selection in both directions. With a handle
    // size of 3, SizeMin() is 40, so cropping starts at 80 x 80 image pixels.
    selection->m_bCropAllowed = 2 * selection->SizeMin() <= w && 2 * selection->SizeMin() <= h;
    Reset();
    // The window itself takes the focus, so no input field holds it when the dialog opens.
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}

void CCropWindow::hideEvent(QHideEvent* e)
{
    // Frees the preview while the window is hidden. The selection stays, as Show() still reads it.
    m_pCropLabel->setPixmap(QPixmap());
    ToolLog::Write(QStringLiteral("CCropWindow::hideEvent -> Pixmap has been destroyed."));
    QWidget::hideEvent(e);
}

// Renders the preview in two passes and then updates the controls if the flags ask for it. A
// hidden window skips the image but still updates its controls.
void CCropWindow::Update(unsigned int uiUpdateFlags)
{
    int w = 0, h = 0;
    const unsigned short* image = isVisible() ? Result(&w, &h) : nullptr;
    const int b = m_pCropLabel->BorderSize();
    // The image gets the label's area without the border on both sides.
    const int vw = m_pCropLabel->width() - 2 * b, vh = m_pCropLabel->height() - 2 * b;
    if (!isVisible())
        ToolLog::Write(QStringLiteral("CCropWindow::Update() -> Skipping image update."));
    // A view narrower or lower than its border has no room for an image.
    else if (image && vw > 0 && vh > 0) {
        m_ViewBuffer.Create(unsigned(vw) * unsigned(vh));
        uint32_t* buffer = m_ViewBuffer.HasMemory() ? m_ViewBuffer.data : nullptr;
        float l = 0.f, t = 0.f, r = 0.f, bo = 0.f;
        // The first pass covers the whole image, 0 to 1, and returns where the image lies in the
        // view. The label needs this frame before it can place a selection.
        if (MP_UI_previewCropView(vw, vh, buffer, w, h, image, 0.f, 0.f, 1.f, 1.f, &l, &t, &r, &bo)) {
            Helper::SRangedRectRel frame;
            frame.Set(l, t, r, bo);
            m_pCropLabel->SetImageFrameRel(frame);
            m_pCropLabel->Update();
            // The selection can be read only now: after a reset, it is the new frame that creates
            // it.
            const Helper::SRangedRectRel sel = m_pCropLabel->GetSelectionRel();
            // The second pass renders again with the selection. The frame is already known, so its
            // four outputs are left out.
            if (MP_UI_previewCropView(vw, vh, buffer, w, h, image, sel.Left(), sel.Top(), sel.Right(), sel.Bottom(),
                                      nullptr, nullptr, nullptr, nullptr)) {
                // The QImage only wraps the buffer, with 4 bytes per pixel and no padding between
                // rows. QPixmap::fromImage() makes a copy, so the next refresh can write to the
                // buffer again.
                const QImage view(reinterpret_cast<const uchar*>(buffer), vw, vh, vw * 4, QImage::Format_ARGB32);
                m_pCropLabel->setPixmap(QPixmap::fromImage(view));
                repaint();
            }
        }
    }
    // The controls come after the image, because their state depends on the selection that a new
    // frame may just have created. eUPDATE_FOCUS has no effect without eUPDATE_CONTROLS.
    if (uiUpdateFlags & eUPDATE_CONTROLS) {
        UpdateTopControls(uiUpdateFlags & eUPDATE_FOCUS);
        UpdateDialogControls();
    }
}

void CCropWindow::UpdateTopControls(bool bMoveFocus)
{
    const bool allowed = m_pCropLabel->Selection()->m_bCropAllowed;
    m_pAspectComboBox->setEnabled(allowed);
    // The button is of use only once the selection has moved away from its default.
    m_pAspectResetButton->setEnabled(allowed && !m_pCropLabel->HasDefaultSelection());
    const bool input = m_AspectRatio.InputAvailable();
    for (unsigned int i = 0; i < 2; ++i) {
        QDoubleSpinBox* box = m_apAspectValueBoxes[i];
        // Without the blocker, setValue() would reach OnAspectValueChanged() as if the user had
        // typed the number.
        const QSignalBlocker blocker(box);
        box->setAlignment(input ? Qt::AlignLeft : Qt::AlignCenter);
        // Qt shows the special text in place of the number while the box stands at its minimum; an
        // empty text switches this off, so typed values appear as numbers.
        box->setSpecialValueText(input ? QString() : QStringLiteral("----"));
        box->setValue(input ? double(m_AspectRatio.GetValue(i)) : 1.0);
        box->setEnabled(input);
        if (i == 0)
            m_pAspectColonLabel->setEnabled(input);
    }
    // The flips apply to the golden spiral only, which is mode 2.
    m_pFlipXButton->setEnabled(m_CropData.iHelpLineMode == 2);
    m_pFlipYButton->setEnabled(m_CropData.iHelpLineMode == 2);
    // Typing in a box refreshes without eUPDATE_FOCUS; with it, the focus would jump to the list
    // after the first key.
    if (bMoveFocus && allowed && (m_apAspectValueBoxes[0]->hasFocus() || m_apAspectValueBoxes[1]->hasFocus()))
        m_pAspectComboBox->setFocus(Qt::OtherFocusReason);
}

void CCropWindow::UpdateDialogControls()
{
    // In the exposure series mode, accepting makes sense only with a selection. The other modes
    // leave the button enabled, since the text alone may be wanted.
    if (m_eMode == eEXPOSURE_SERIES && m_pAcceptButton)
        m_pAcceptButton->setEnabled(m_pCropLabel->HasSelection());
}

void CCropWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

// Takes over the ratio of the chosen row. An index outside the list, such as -1, leaves the ratio
// as Reset() set it.
void CCropWindow::OnAspectSelected(int iIdx)
{
    ToolLog::Write(QString("CCropWindow::OnAspectSelected() -> %1").arg(iIdx));
    m_AspectRatio.Reset();
    if (Helper::MathIsIndexValid(iIdx, m_pAspectComboBox->count())) {
        const QVariant data = m_pAspectComboBox->itemData(iIdx, Qt::UserRole);
        // A row without a stored kind, such as a separator, falls back to the free ratio.
        m_AspectRatio.Set(data.metaType() == QMetaType::fromType<CAspectRatio::ERatios>()
                              ? data.value<CAspectRatio::ERatios>()
                              : CAspectRatio::eFREE);
    }
    // The ratio has to be stored before the label is reset and refreshed, because the new default
    // selection is computed from it.
    m_CropData.fAspectRatio = m_AspectRatio.Ratio();
    m_pCropLabel->Reset();
    Update(eUPDATE_ALL);
}

// Keeps the value just typed and adjusts the other one, so that A / B stays within what the frame
// and the smallest selection allow.
void CCropWindow::OnAspectValueChanged(int iIdx)
{
    const CCropSelection* selection = m_pCropLabel->Selection();
    const float rmin = selection->m_fRatioMin, rmax = selection->m_fRatioMax;
    // Both limits are used as divisors below.
    if (rmin <= 0.f || rmax <= 0.f)
        return;
    float a = float(m_apAspectValueBoxes[0]->value()), b = float(m_apAspectValueBoxes[1]->value());
    // With limits of 0.067 and 20 and A = 30, B must lie between 1.5 and 450; a B of 1 is raised
    // to 1.5, which gives the ratio 20. Rounding to 2 decimals matches what the box can show.
    if (iIdx == 0)
        b = Helper::MathRound(Helper::MathClamp<float>(b, a / rmax, a / rmin), 2);
    else if (iIdx == 1)
        a = Helper::MathRound(Helper::MathClamp<float>(a, b * rmin, b * rmax), 2);
    else
        return;
    // Row 2 is eFREE_AB, so the list shows typed values from here on. Its number is fixed because
    // no separator comes before it.
    if (m_pAspectComboBox->currentIndex() != 2)
        m_pAspectComboBox->SetCurrentIndex(2, true);
    m_AspectRatio.SetValue(0, a);
    m_AspectRatio.SetValue(1, b);
    m_CropData.fAspectRatio = m_AspectRatio.Ratio();
    m_pCropLabel->Reset();
    // The focus flag is left out on purpose of the typing: the cursor stays in the box.
    Update(eUPDATE_CONTROLS);
}

// Drops only the selection. The chosen ratio stays, so the refresh builds the default selection
// for it again.
void CCropWindow::OnAspectReset()
{
    m_pCropLabel->Reset();
    Update(eUPDATE_ALL);
}

// The ids follow the order of the buttons: none, golden section, thirds, spiral. The first two
// kinds of lines share mode 1 and differ only in the ratio at which a side is cut.
void CCropWindow::OnHelperChanged(int iButtonId)
{
    switch (iButtonId) {
    case 1: m_CropData.iHelpLineMode = 1; m_CropData.fHelpLineRatio = fGOLDEN_RATIO; break;
    case 2: m_CropData.iHelpLineMode = 1; m_CropData.fHelpLineRatio = fRULE_OF_THIRDS; break;
    case 3: m_CropData.iHelpLineMode = 2; m_CropData.fHelpLineRatio = fGOLDEN_RATIO; break;
    default: m_CropData.iHelpLineMode = 0; m_CropData.fHelpLineRatio = -1.f; break;
    }
    // The controls are refreshed as well, because the flip buttons depend on the mode.
    Update(eUPDATE_ALL);
}

void CCropWindow::OnEnableCenter(bool bState)
{
    ToolLog::Write(QString("CCropWindow::OnEnableCenter()-> %1").arg(bState ? 1 : 0));
    m_CropData.bShowCenter = bState;
    Update(eUPDATE_ALL);
}

void CCropWindow::OnHelperFlipX(bool bState) { m_CropData.bSpiralFlipX = bState; Update(eUPDATE_ALL); }
void CCropWindow::OnHelperFlipY(bool bState) { m_CropData.bSpiralFlipY = bState; Update(eUPDATE_ALL); }
void CCropWindow::OnBackgroundChanged(bool bState) { m_CropData.bTextBackground = bState; Update(eUPDATE_ALL); }
void CCropWindow::OnSubTitleChanged(const QString& strSubTitle) { m_CropData.strText = strSubTitle; Update(eUPDATE_ALL); }

void CCropWindow::OnSizeChanged(int iButtonId)
{
    // An id outside 0 to 2 leaves the stored size as it is, which keeps it valid as a button
    // index.
    if (iButtonId >= 0 && iButtonId <= 2)
        m_CropData.iTextSize = iButtonId;
    Update(eUPDATE_ALL);
}

void CCropWindow::OnPositionChanged(int iButtonId)
{
    if (iButtonId == 0 || iButtonId == 1)
        m_CropData.bTextBottom = iButtonId == 0;
    Update(eUPDATE_ALL);
}

// Goes further than OnAspectReset(): text, guides and ratio return to their start values too.
void CCropWindow::OnResetClicked()
{
    Reset();
    Update(eUPDATE_ALL);
}

// Nothing is stored here; Show() collects the result once the dialog has closed as accepted.
void CCropWindow::OnAccept() { accept(); }
void CCropWindow::OnReject() { reject(); }

// Draws the text of the given data, not of m_CropData, onto whatever the painter paints on. The
// whole device serves as the frame.
void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const
{
    // A painter that is not active has no device, and a device without a size leaves no room for
    // text; nothing is drawn in either case.
    const QPaintDevice* device = painter.device();
    if (!device)
        return;
    const int w = device->width(), h = device->height();
    if (w < 1 || h < 1)
        return;
    Helper::SRangedRect<int> rect;
    // The range is set before the sides, so the rectangle spans the device from 0 to its full
    // width and height.
    rect.SetRange(Helper::SRange<int>(0, w), Helper::SRange<int>(0, h));
    rect.Set(0, 0, w, h);
    CCropLabel::DrawText(painter, rect, data, false);
}

void CCropWindow::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (m_pCropLabel)
        m_pCropLabel->CreateShortcuts(pHelper);
}
