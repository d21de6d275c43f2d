// The central image preview (see hdrimagepreview.h): construction of the tool-bar
// controls and the status row, the zoom model and scrolling, SetPixmap, the
// status bar, the frame colour and the mode and refresh buttons.
#include "views/hdrimagepreview.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "app/services_ui.h"
#include "views/previewlabel.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

// Set by the constructor and reset by the destructor, so it is null while no preview exists.
HDRImagePreview* g_pHDRImagePreview = nullptr;

// ---- Zoom rules ------------------------------------------------------------------

namespace PreviewZoom {

int Clamp(int z) { return std::clamp(z, kMin, kMax); }
// Steps lie on multiples of 25: both 100 and 110 go to 125.
int ZoomIn(int z) { return Clamp((z / 25) * 25 + 25); }
// A value between two steps first drops to the step below, 110 to 100; a value on a step goes one
// further, 100 to 75.
int ZoomOut(int z) { return Clamp(z % 25 == 0 ? (z / 25) * 25 - 25 : (z / 25) * 25); }

int Wheel(int z, int delta)
{
    // A wheel notch normally reports 120. Smaller deltas give 0 and leave the zoom as it is, and
    // only the sign of n counts afterwards, so a delta of 240 still makes one step.
    const int n = delta / 120;
    int r = z;
    if (n < 0) {
        r = int(float(z) * 0.9090909f);
        if (r == z)
            r = z - 1;
    } else if (n > 0) {
        r = int(float(z) * 1.101f);
        // Truncation can swallow the whole step for small values: 9 * 1.101 = 9.909 becomes 9
        // again. Adding 1 keeps the wheel from getting stuck.
        if (r == z)
            r = z + 1;
    }
    return Clamp(r);
}

// Gives the zoom at which a picture of w x h fits into a view of W x H. An empty view or picture
// gives 100, which also avoids dividing by zero.
int Fit(int W, int H, int w, int h)
{
    if (W < 1 || H < 1 || w < 1 || h < 1)
        return 100;
    // Comparing the aspect ratios finds the limiting side. For a 1600 x 900 picture in an 800 x
    // 600 view it is the width, so f = 0.5; the factor 99 leaves a small margin and the result is
    // 49.
    const float f = float(W) / float(H) >= float(w) / float(h) ? float(H) / float(h) : float(W) / float(w);
    return Clamp(int(99.f * f));
}

// Gives the scroll value that brings fraction x of the picture to the middle of the view. With a
// view of 400 and a maximum of 600 the picture measures 1000, and x = 0.7 gives about 500. Points
// too close to an edge can't be centred, so x = 0.1 gives 0.
int MoveValue(float x, int viewSize, int maximum)
{
    if (maximum <= 0)
        return 0;
    const float r = std::clamp((x - 0.5f) * float(viewSize + maximum) / float(maximum) + 0.5f, 0.f, 1.f);
    return int(r * float(maximum));
}

// The inverse of MoveValue: value 500 with view 400 and maximum 600 gives (500 + 200) / 1000 =
// 0.7. A picture that needs no scrolling counts as centred.
float PositionOf(int value, int viewSize, int maximum)
{
    if (maximum < 1)
        return 0.5f;
    return (float(value) + float(viewSize) / 2.f) / float(maximum + viewSize);
}

} // namespace PreviewZoom

// ---- Document information --------------------------------------------------------

namespace {

// Fills the record from the global exposure series, and returns false with the record untouched
// when there is none. Without a master exposure, the path, ISO and camera fields keep their
// previous values.
bool SeriesDocument(SPreviewDocument* info)
{
    const CExposureSeries* s = g_pExposureSeries;
    if (!s)
        return false;
    info->iFullWidth = int(s->m_uiWidth);
    info->iFullHeight = int(s->m_uiHeight);
    // The working size is that of the buffers in use. Callers divide label positions by it, so it
    // must follow the preview mode.
    const bool preview = Services::Options()->IsPreviewBuffer();
    info->iWorkingWidth = int(preview ? s->m_uiPreviewWidth : s->m_uiWidth);
    info->iWorkingHeight = int(preview ? s->m_uiPreviewHeight : s->m_uiHeight);
    if (const CExposure* m = s->m_pMaster) {
        info->strMasterPath = m->m_strFilePath;
        info->iISO = m->m_iISOSpeedRatings;
        info->strCameraModel = m->m_strCameraModel;
    }
    return true;
}

QString Tip(const QString& text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

QPushButton* ToolButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(40, 40);
    b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    b->setToolTip(Tip(tip));
    return b;
}

// An expanding, transparent filler. PlaceControls puts one at each end of its controls, which
// keeps them centred on the tool bar.
QWidget* Gap(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    w->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return w;
}

} // namespace

// The document source is a replaceable function pointer. Its users check it for null before
// calling.
bool (*HDRImagePreview::s_pDocumentInfo)(SPreviewDocument*) = &SeriesDocument;

// ---- Construction ----------------------------------------------------------------

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar, QToolBar*) : QWidget(parent)
{
    // The hand cursors must exist before the scroll area takes one (tests and
    // tools build the preview without the application's start-up).
    static const bool cursorsReady = (HDRCursor::Init(), true);
    (void)cursorsReady;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    g_pHDRImagePreview = this;

    BuildControls();
    ConnectControls();
    PlaceControls(toolBar);
    // The button was created checked, so this change emits toggled. That hides the geometry
    // buttons and shows the spacer, which works only after ConnectControls and PlaceControls have
    // made the connections.
    m_pAdditionalButton->setChecked(false);
    // BuildControls set the buttons' states before their signals were connected, so the matching
    // icons have to be chosen here.
    SetButtonIconsByState();

    layout->setContentsMargins(0, 0, 0, 0);
    BuildImageArea(layout);
    BuildStatusRow(layout);
}

// The mode, zoom and geometry controls, set from the options.
void HDRImagePreview::BuildControls()
{
    // The option object is preferred when it exists; otherwise the options service supplies both
    // flags.
    const COptions* options = COptions::getInstancePtr();
    const bool previewFlag = options ? options->m_bPreviewBuffer : Services::Options()->IsPreviewBuffer();
    const bool realTime = options ? options->m_bRealTime : Services::Options()->IsRealTime();

    m_pPreviewModeButton = ToolButton(this, "PreviewMode", tr("Vorschaumodus an/aus"));
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(previewFlag);
    m_pRealTimeButton = ToolButton(this, "RealtimeMode", tr("Echtzeitberechnung an/aus"));
    m_pRealTimeButton->setCheckable(true);
    m_pRealTimeButton->setChecked(realTime);
    m_pRefreshButton = ToolButton(this, "RealtimeModeRefresh", tr("neu berechnen"));
    // Refreshing by hand is offered only while pictures aren't recalculated in real time.
    m_pRefreshButton->setEnabled(!realTime);
    m_pActualSizeButton = ToolButton(this, "Zoom1to1", tr("Originalgröße"));
    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"),
                                  PreviewZoom::kMin, PreviewZoom::kMax, HDRSlider::AutoSingleStep(995 / 20), 1, true,
                                  QString(), false);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bLiveUpdate = true;
    m_pZoomSlider->m_bDoublePressReset = false;
    m_pFitToScreenButton = ToolButton(this, "ZoomFit2Screen", tr("passende Größe"));
    m_pFitToScreenButton->setCheckable(true);
    m_pAdditionalButton = ToolButton(this, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"));
    m_pAdditionalButton->setCheckable(true);
    m_pAdditionalButton->setChecked(true);
    m_pAdditionalSpacer = new QWidget(this);
    // As wide as the four 40-pixel geometry buttons it stands in for, so the other controls hardly
    // move when those are hidden.
    m_pAdditionalSpacer->setFixedWidth(160);
    m_pAdditionalSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pMirrorButton = ToolButton(this, "Mirror", tr("horizontal spiegeln COLOR SILVER"));
    m_pFlipButton = ToolButton(this, "Flip", tr("vertikal spiegeln COLOR SILVER"));
    m_pRotateLeftButton = ToolButton(this, "RotateLeft", tr("90 Grad nach links drehen COLOR SILVER"));
    m_pRotateRightButton = ToolButton(this, "RotateRight", tr("90 Grad nach rechts drehen COLOR SILVER"));
}

void HDRImagePreview::ConnectControls()
{
    // The window's handlers (connected to the forwarding signals) run first, then the preview's own.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeSwitched);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeSwitched);
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);
    connect(m_pRefreshButton, &QPushButton::clicked, this, &HDRImagePreview::refreshRequested);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    // Only changes that emit valueUpdated arrive here; SetZoom blocks the slider's signals, so its
    // callers resize the label themselves.
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
}

// On the window's tool bar, the geometry buttons shown with the additional
// button; without a tool bar (tests, tools) the controls stay hidden.
void HDRImagePreview::PlaceControls(QToolBar* toolBar)
{
    if (toolBar) {
        toolBar->addWidget(Gap(toolBar));
        // A widget on a tool bar is shown and hidden through its action, so the action is kept for
        // SetPreviewButtonVisible.
        m_pPreviewModeAction = toolBar->addWidget(m_pPreviewModeButton);
        toolBar->addWidget(m_pRealTimeButton);
        toolBar->addWidget(m_pRefreshButton);
        toolBar->addSeparator();
        toolBar->addSeparator();
        toolBar->addWidget(m_pActualSizeButton);
        toolBar->addWidget(m_pZoomSlider);
        toolBar->addWidget(m_pFitToScreenButton);
        toolBar->addSeparator();
        toolBar->addWidget(m_pAdditionalButton);
        m_pAdditionalSpacerAction = toolBar->addWidget(m_pAdditionalSpacer);
        for (QPushButton* b : {m_pMirrorButton, m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton}) {
            QAction* a = toolBar->addWidget(b);
            // Ties each geometry button's visibility directly to the checked state of the
            // additional button.
            connect(m_pAdditionalButton, &QPushButton::toggled, a, &QAction::setVisible);
        }
        toolBar->addWidget(Gap(toolBar));
    } else {
        // The controls are children of the preview without a layout, so they would otherwise
        // appear on top of the picture.
        for (QWidget* w : std::initializer_list<QWidget*>{m_pPreviewModeButton, m_pRealTimeButton, m_pRefreshButton,
                                                          m_pActualSizeButton, m_pZoomSlider, m_pFitToScreenButton,
                                                          m_pAdditionalButton, m_pAdditionalSpacer, m_pMirrorButton,
                                                          m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton})
            w->hide();
    }
}

// The scroll area holding the preview label.
void HDRImagePreview::BuildImageArea(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    // The bars are invisible but still do the work: their values and ranges hold the scroll
    // position that dragging, zooming and MoveToPosition use.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    // Lets the picture follow the window's size while the fit button is checked.
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    row->addWidget(m_pScrollArea);

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea, m_pScrollArea->viewport());
    m_pScrollArea->setWidget(m_pPreviewLabel);
    // The label stretches its pixmap to its own size, so zooming only has to resize the label and
    // never rescales the stored picture.
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
}

// The status row below the picture: size and camera on the left, the cursor's
// position and colour on the right.
void HDRImagePreview::BuildStatusRow(QVBoxLayout* layout)
{
    auto* status = new QWidget(this);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout;
    auto* right = new QHBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    right->setContentsMargins(0, 0, 0, 0);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusRow->addLayout(left);
    statusRow->addLayout(right);
    auto label = [status](Qt::Alignment a) {
        auto* l = new QLabel(status);
        l->setAlignment(a | Qt::AlignVCenter);
        return l;
    };
    auto* pad = label(Qt::AlignLeft);
    pad->setFixedWidth(4);
    left->addWidget(pad);
    m_pSizeLabel = label(Qt::AlignLeft);
    m_pSizeLabel->setMinimumWidth(20);
    m_pCameraLabel = label(Qt::AlignLeft);
    m_pCameraLabel->setMinimumWidth(20);
    left->addWidget(m_pSizeLabel);
    left->addWidget(m_pCameraLabel);
    m_pPositionCaption = label(Qt::AlignRight);
    m_pPositionCaption->setMinimumWidth(20);
    m_pPositionLabel = label(Qt::AlignRight);
    m_pPositionLabel->setMinimumWidth(70);
    right->addWidget(m_pPositionCaption);
    right->addWidget(m_pPositionLabel);
    // The fourth label never gets text; updateStatusBar colours its background with the pixel's
    // colour.
    for (QLabel** l : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pColorSwatch}) {
        *l = label(Qt::AlignRight);
        (*l)->setFixedSize(25, 20);
        right->addWidget(*l);
    }
    layout->addWidget(status);
    // Needs the label, so BuildImageArea has to run before this method.
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
}

HDRImagePreview::~HDRImagePreview()
{
    // A preview created later may have taken over the pointer, which must then stay.
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
}

// ---- Zoom ------------------------------------------------------------------------

int HDRImagePreview::Zoom() const { return m_pZoomSlider->GetValueInt(); }

// Moves the slider without its signal, because sliderValueUpdated would uncheck the fit button and
// resize the label in the middle of the caller's work. The earlier blocking state is restored, so
// nested blocks survive. Callers follow up with resizeLabel.
void HDRImagePreview::SetZoom(int z)
{
    const bool blocked = m_pZoomSlider->blockSignals(true);
    m_pZoomSlider->SetValueInt(PreviewZoom::Clamp(z));
    m_pZoomSlider->blockSignals(blocked);
}

// Applies the slider's zoom to the label. With keep, the relative scroll position survives;
// without it the view is centred. A value of 150 out of 600 is 0.25, which becomes 450 when the
// range grows to 1800. The ratios are read first, because resizing changes the ranges.
void HDRImagePreview::resizeLabel(bool keep)
{
    QScrollBar* hb = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vb = m_pScrollArea->verticalScrollBar();
    float rx = 0.5f, ry = 0.5f;
    if (keep) {
        rx = hb->maximum() > 0 ? float(hb->value()) / float(hb->maximum()) : 0.5f;
        ry = vb->maximum() > 0 ? float(vb->value()) / float(vb->maximum()) : 0.5f;
    }
    const float f = float(Zoom()) / 100.f;
    m_pPreviewLabel->resize(int(float(m_PixmapSize.width()) * f), int(float(m_PixmapSize.height()) * f));
    hb->setValue(int(float(hb->maximum()) * rx));
    vb->setValue(int(float(vb->maximum()) * ry));
}

void HDRImagePreview::sliderValueUpdated()
{
    // A zoom picked by hand ends the fit mode; otherwise the next change of the area's size would
    // replace it.
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

// Leaves the button's checked state alone: a user's click has already toggled it, and FitToScreen
// sets it explicitly. A click that unchecks the button fits the picture as well.
void HDRImagePreview::fitToScreenClicked()
{
    const QSize area = m_pScrollArea->size();
    SetZoom(PreviewZoom::Fit(area.width(), area.height(), m_PixmapSize.width(), m_PixmapSize.height()));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::FitToScreen()
{
    fitToScreenClicked();
    // Setting the state emits toggled but not clicked, so the picture isn't fitted twice.
    m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::zoomInClicked()
{
    // A net count, raised by zooming in and lowered by zooming out. It moves even when the zoom is
    // already at its limit.
    ++m_iZoomSteps;
    SetZoom(PreviewZoom::ZoomIn(Zoom()));
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    --m_iZoomSteps;
    SetZoom(PreviewZoom::ZoomOut(Zoom()));
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    ++m_iActualSizeClicks;
    ShowAtZoom(100);
}

void HDRImagePreview::ShowAtZoom(int z)
{
    SetZoom(z);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint pos)
{
    SetZoom(PreviewZoom::Wheel(Zoom(), delta));
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
    SPreviewDocument doc;
    // Reports the pointer as a fraction of the picture, measured at the pixel's centre: x = 0 at a
    // working width of 100 gives 0.005. Without a document or a valid size nothing is sent.
    if (s_pDocumentInfo && s_pDocumentInfo(&doc) && doc.iWorkingWidth > 0 && doc.iWorkingHeight > 0)
        emit radarPositionChanged((float(pos.x()) + 0.5f) / float(doc.iWorkingWidth),
                                  (float(pos.y()) + 0.5f) / float(doc.iWorkingHeight));
}

// Switches between fitted and original size. Real button clicks are used so that the fit button's
// checked state changes along with the zoom.
void HDRImagePreview::doubleClick()
{
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

// ---- Scrolling -------------------------------------------------------------------

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY)
{
    // The offset counts from the start of the drag, not from the last move: start 100 and dx -30
    // give 70. The cast comes before the addition so that a negative dx isn't converted to
    // unsigned, and the scroll bar limits the result to its range.
    m_pScrollArea->horizontalScrollBar()->setValue(int(startX) + dx);
    m_pScrollArea->verticalScrollBar()->setValue(int(startY) + dy);
}

void HDRImagePreview::MoveToPosition(float x, float y)
{
    QScrollBar* hb = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vb = m_pScrollArea->verticalScrollBar();
    hb->setValue(PreviewZoom::MoveValue(x, m_pScrollArea->width(), hb->maximum()));
    vb->setValue(PreviewZoom::MoveValue(y, m_pScrollArea->height(), vb->maximum()));
}

// Either pointer may be null when only one coordinate is wanted.
void HDRImagePreview::GetPosition(float* x, float* y)
{
    QScrollBar* hb = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vb = m_pScrollArea->verticalScrollBar();
    if (x)
        *x = PreviewZoom::PositionOf(hb->value(), m_pScrollArea->width(), hb->maximum());
    if (y)
        *y = PreviewZoom::PositionOf(vb->value(), m_pScrollArea->height(), vb->maximum());
}

void HDRImagePreview::CenterImageToScreen()
{
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

// ---- Pictures --------------------------------------------------------------------

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    // The size and scroll values must be saved here, since resizeLabel(false) below centres the
    // view.
    const QSize before = m_pPreviewLabel->size();
    const int hv = m_pScrollArea->horizontalScrollBar()->value();
    const int vv = m_pScrollArea->verticalScrollBar()->value();
    // Stored before resizeLabel and also used by fitToScreenClicked, since both compute from this
    // size and not from the label's current one.
    m_PixmapSize = pixmap.size();
    m_pPreviewLabel->setPixmap(pixmap);
    // The current background colour has to be copied first; updateFrameColor builds the ambient
    // frame from this copy.
    std::copy(IExposure::sm_pbBackgroundColor, IExposure::sm_pbBackgroundColor + 3, m_FrameColor);
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    // A picture of the same size (a recompute, the source/result swap) keeps the view.
    if (m_pPreviewLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(hv);
        m_pScrollArea->verticalScrollBar()->setValue(vv);
    }
    // Each new picture counts as an ordinary one, so SetIsHistogram(true) has to follow SetPixmap,
    // not precede it.
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    // An empty label may report an invalid, negative size hint; expandedTo raises it to at least 0
    // x 0.
    m_pPreviewLabel->resize(m_pPreviewLabel->minimumSizeHint().expandedTo(QSize(0, 0)));
    SetZoom(100);
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::SetIsHistogram(bool on)
{
    // Fits only when the kind of picture changes, and uses the size stored by the last SetPixmap.
    if (on != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = on;
}

void HDRImagePreview::OnSwapImage(bool source) { emit swapImageRequested(source); }

// ---- Status bar ------------------------------------------------------------------

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    // Without a document the row keeps its present text, and no radar position is sent.
    SPreviewDocument doc;
    if (!s_pDocumentInfo || !s_pDocumentInfo(&doc))
        return;
    const unsigned W = unsigned(doc.iFullWidth), H = unsigned(doc.iFullHeight);
    m_pSizeLabel->setText(doc.strMasterPath + QStringLiteral(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") +
                          QString::asprintf(" (%.2f ", double(W * H) / 1000000.0) + tr("Abkürzung Megapixel") +
                          QStringLiteral(")"));
    if (doc.iISO < 0 && doc.strCameraModel.isEmpty())
        m_pCameraLabel->clear();
    else
        m_pCameraLabel->setText(doc.strCameraModel.isEmpty() ? QString() : QStringLiteral(" - ") + doc.strCameraModel);
    m_pPositionCaption->setText(tr("Position"));
    // The pointer position is in working pixels, so dividing by the working size makes it
    // independent of the preview mode. An unknown size gives 0.
    const float fx = doc.iWorkingWidth > 0 ? (float(pos.x()) + 0.5f) / float(doc.iWorkingWidth) : 0.f;
    const float fy = doc.iWorkingHeight > 0 ? (float(pos.y()) + 0.5f) / float(doc.iWorkingHeight) : 0.f;
    const int k = std::max(1, MP_UI_GetImageSizeMode());
    // Converts the fraction to full-size pixels: x = 256 at working width 1024 and full width 4096
    // gives 1026 for k = 1. A larger size mode multiplies the result.
    m_pPositionLabel->setText(QStringLiteral("(%1,%2)").arg(int(float(k) * float(W) * fx)).arg(int(float(k) * float(H) * fy)) +
                              QStringLiteral(" -"));
    m_pRedLabel->setText(QString::number(qRed(rgb)));
    m_pGreenLabel->setText(QString::number(qGreen(rgb)));
    m_pBlueLabel->setText(QString::number(qBlue(rgb)));
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_pColorSwatch->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    emit radarPositionChanged(fx, fy);
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* l : {m_pSizeLabel, m_pCameraLabel, m_pPositionCaption, m_pPositionLabel, m_pRedLabel, m_pGreenLabel,
                      m_pBlueLabel})
        l->setText(QString());
    // Removing the style sheet also removes the swatch's border, so no empty frame is left behind.
    m_pColorSwatch->setStyleSheet(QString());
}

// ---- Frame, buttons ----------------------------------------------------------------

void HDRImagePreview::updateFrameColor(bool ambient)
{
    // The #STYLE_ codes are placeholders, not valid colours, so either sheet has to pass through
    // ReplaceStyleSheetCodes before it is set.
    const QString sheet =
        ambient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                      .arg(m_FrameColor[0])
                      .arg(m_FrameColor[1])
                      .arg(m_FrameColor[2])
                : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(Kit::ReplaceStyleSheetCodes(sheet));
    // Remembered so that SetPixmap can apply the same kind of frame with the new picture's colour.
    m_bAmbientFrame = ambient;
}

// Enabling also counts as a change to the project: saving becomes available, the title is updated,
// and once the change counter exceeds 2 the timeline's selection is dropped. This happens even
// when the ignore flag below holds the button back.
void HDRImagePreview::SetRefreshButtonEnabled(bool enabled)
{
    if (enabled) {
        if (Services::IMainWindow* w = Services::MainWindow()) {
            w->EnableSaveProjectAction();
            if (w->IncrementChangeCounter() > 2)
                if (Services::ITimeline* t = Services::Timeline())
                    t->SetAllUnselected();
            w->UpdateWindowTitle();
        }
    }
    if (!m_bIgnoreNextRefreshEnable)
        m_pRefreshButton->setEnabled(enabled);
    // The flag lasts for one call. A call that disables the button uses it up too.
    m_bIgnoreNextRefreshEnable = false;
}

bool HDRImagePreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::previewModeToggled(bool enabled)
{
    // Preview mode brings real-time calculation with it; leaving preview mode doesn't switch it
    // off again.
    if (enabled)
        m_pRealTimeButton->setChecked(true);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    // Disabled in both directions. After real time is switched off, the button stays grey until
    // SetRefreshButtonEnabled or SetInitialButtonState enables it.
    m_pRefreshButton->setEnabled(false);
    SetButtonIconsByState();
}

void HDRImagePreview::SetButtonIconsByState()
{
    m_pPreviewModeButton->setIcon(
        QIcon::fromTheme(m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode") : QStringLiteral("PreviewMode_off"), QIcon()));
    m_pRealTimeButton->setIcon(
        QIcon::fromTheme(m_pRealTimeButton->isChecked() ? QStringLiteral("RealtimeMode") : QStringLiteral("RealtimeMode_off"), QIcon()));
}

void HDRImagePreview::SetInitialButtonState()
{
    m_pPreviewModeButton->setVisible(true);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(true);
    const COptions* options = COptions::getInstancePtr();
    // Must come before the real-time button is set, because switching preview mode on checks that
    // button through previewModeToggled.
    m_pPreviewModeButton->setChecked(options ? options->m_bPreviewBuffer : Services::Options()->IsPreviewBuffer());
    const bool realTime = options ? options->m_bRealTime : Services::Options()->IsRealTime();
    m_pRealTimeButton->setChecked(realTime);
    // Has to follow setChecked, since realTimeModeToggled disables the refresh button whenever the
    // state changes.
    m_pRefreshButton->setEnabled(!realTime);
    m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    // The button matters only while preview-size buffers differ from the image.
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(visible);
    else
        m_pPreviewModeButton->setVisible(visible);
}

void HDRImagePreview::additionalButtonToggled(bool checked)
{
    if (m_pAdditionalSpacerAction)
        m_pAdditionalSpacerAction->setVisible(!checked);
}

// Like the three slots below, this only passes the request on; the displayed picture stays as it
// is until SetPixmap delivers a new one.
void HDRImagePreview::updateMirror() { emit mirrorRequested(); }
void HDRImagePreview::updateFlip() { emit flipRequested(); }
void HDRImagePreview::updateRotateLeft() { emit rotateLeftRequested(); }
void HDRImagePreview::updateRotateRight() { emit rotateRightRequested(); }
