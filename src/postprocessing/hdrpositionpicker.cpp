// The position picker: construction, points and colours, the display, dragging,
// the spin boxes, and picking a point or a colour on the image preview.
#include "postprocessing/hdrpositionpicker.h"

#include "engine/MP_colorpicker.h"
#include "engine/MP_display.h"
#include "engine/MP_math.h"
#include "postprocessing/dockhost.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcursor.h"
#include "widgets/kithost.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

// Lets the user place points, a colour or a curve on a small display, by typing numbers, or by
// picking on the image preview. Nearly all input ends in setPos or setColor, which store into
// m_pfValues and redraw; the input handlers then emit valueUpdated, so the setters stay silent.
// Points are kept as fractions of the display, x at 2k and y at 2k+1, while a colour takes five
// slots: its position, then red, green and blue. The mode decides in the constructor which
// controls exist, and later code relies on that. The picking mode defined here is shared by all
// pickers.
HDRPositionPicker::EMode HDRPositionPicker::s_ePickingMode = HDRPositionPicker::eModeNone;

namespace {
const char* const kArrowlessSpinBox =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// The key is looked up in the "QWidget" translation context, then wrapped in the heading markup.
QString WidgetToolTip(const char* key)
{
    return "<H3><p>" + QCoreApplication::translate("QWidget", key) + "</p></H3><p></p>";
}

// Works in fractions of the display, not in pixels, so the limits in ClampMinDist are fractions
// too.
float Distance(float ax, float ay, float bx, float by)
{
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}
} // namespace

// ---- Display label ---------------------------------------------------------------

void HDRPositionPickerLabel::Relative(const QPointF& p, f32& fx, f32& fy) const
{
    // A drag can leave the label while the button is held, which gives positions below 0 or beyond
    // its size; the clamp keeps the fraction in 0..1. A size of zero is replaced by 1 to avoid
    // dividing by it.
    fx = MP_clamp(static_cast<float>(p.x()) / static_cast<float>(width() > 0 ? width() : 1), 0.f, 1.f);
    fy = MP_clamp(static_cast<float>(p.y()) / static_cast<float>(height() > 0 ? height() : 1), 0.f, 1.f);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    f32 fx, fy;
    Relative(e->position(), fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    f32 fx, fy;
    Relative(e->position(), fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    f32 fx, fy;
    Relative(e->position(), fx, fy);
    // Moves with the left button held drag a point, the others only look for the point under the
    // cursor. Keeping them apart matters because mouseMove chooses the active point anew, which
    // would lose it in the middle of a fast drag.
    if (e->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

// ---- Construction ------------------------------------------------------------------

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode splineMode)
    : QWidget(parent), m_eSplineMode(eSplGradation)
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout holds the widget at its size hint, so it follows when SetMode shows or hides
    // controls.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout->addLayout(row);

    // Geometry mode gets neither title nor display; such a picker only stores points, and
    // UpdateDisplay returns at once for it.
    if (mode != eModeGeometry) {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setStyleSheet("font-size: 11px;");
        row->addWidget(m_pTitleLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setMaximumWidth(160);
    row->addWidget(m_pStackedWidget, 2);
    m_pButtonPage = new QWidget();
    auto* pageLayout = new QHBoxLayout(m_pButtonPage);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(2, 2, 2, 2);
    pageLayout->setAlignment(Qt::AlignRight);
    // This page must be added first: SetMode selects it by index 0 and the curve controls by index
    // 1.
    m_pStackedWidget->addWidget(m_pButtonPage);

    if (mode != eModeSpline && mode != eModeGeometry) {
        m_pPipetteButton = new QPushButton(m_pButtonPage);
        m_pPositionButton = new QPushButton(m_pButtonPage);
        const struct {
            QPushButton* button;
            const char* icon;
            const char* tip;
        } buttons[] = {{m_pPipetteButton, "Pipette", "Pipette"},
                       {m_pPositionButton, "PositionPicker", "tooltip Position Picker Position Pick Button"}};
        for (const auto& b : buttons) {
            b.button->setCheckable(true);
            b.button->setFixedSize(22, 22);
            b.button->setIcon(QIcon::fromTheme(b.icon));
            b.button->setToolTip(WidgetToolTip(b.tip));
            // Both buttons start hidden and SetMode shows the one that fits, so in line and
            // triangle mode neither appears.
            b.button->hide();
            pageLayout->addWidget(b.button);
        }
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    if (mode == eModePosition || mode == eModeColor) {
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBoxLabels[i] = new QLabel("#:", m_pButtonPage);
            m_ppSpinBoxLabels[i]->setFixedWidth(20);
            m_ppSpinBoxLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pageLayout->addWidget(m_ppSpinBoxLabels[i]);
            m_ppSpinBoxes[i] = new QSpinBox(m_pButtonPage);
            m_ppSpinBoxes[i]->setFixedWidth(45);
            m_ppSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_ppSpinBoxes[i]->setRange(0, 255);
            m_ppSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking valueChanged waits until Enter or loss of focus. Otherwise
            // typing 120 would move the point to 1, then 12, then 120, and report each one.
            m_ppSpinBoxes[i]->setKeyboardTracking(false);
            pageLayout->addWidget(m_ppSpinBoxes[i]);
            connect(m_ppSpinBoxes[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        }
    }

    // Only the curve kind's own combo box exists; the kind is fixed at construction.
    m_eSplineMode = splineMode;
    if (mode == eModeSpline)
        BuildSplineControls(m_pStackedWidget);

    if (mode != eModeGeometry) {
        m_pDisplay = new HDRPositionPickerLabel(this);
        // Without tracking Qt sends moves only while a button is held, and no point could become
        // active before the press.
        m_pDisplay->setMouseTracking(true);
        m_pDisplay->setFixedSize(262, 262);
        m_pDisplay->setScaledContents(false);
        mainLayout->addWidget(m_pDisplay);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pDisplay, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    if (mode == eModeSpline)
        BuildSplineButtons(mainLayout);

    // Comes after all controls are built, because SetMode uses the spin boxes and buttons without
    // checking them.
    SetMode(mode);
    m_bShownOnce = false;
}

// Adapts the controls the constructor made for this mode and creates none. Position and colour
// mode need the spin boxes and their pick button to exist, so the mode has to match the one given
// at construction.
void HDRPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    case eModePosition:
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBoxes[i]->setStyleSheet(kArrowlessSpinBox);
            m_ppSpinBoxLabels[i]->setStyleSheet("font-size: 11px;");
        }
        m_pStackedWidget->setCurrentIndex(0);
        m_ppSpinBoxLabels[0]->setText(" X:");
        m_ppSpinBoxLabels[1]->setText(" Y:");
        // A position needs only X and Y, so the third box and its label go.
        m_ppSpinBoxLabels[2]->hide();
        m_ppSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eModeSpline:
        m_pStackedWidget->setCurrentIndex(1);
        break;
    case eModeColor: {
        m_pStackedWidget->setCurrentIndex(0);
        m_pStackedWidget->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_ppSpinBoxLabels[0]->setText(" ");
        m_ppSpinBoxLabels[0]->setStyleSheet("font-size: 11px;");
        m_ppSpinBoxLabels[1]->hide();
        m_ppSpinBoxLabels[2]->hide();
        const char* colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBoxes[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(colours[i]) +
                kArrowlessSpinBox);
        }
        break;
    }
    default:
        m_pStackedWidget->hide();
        break;
    }
    // The mode is what the setters, the mouse handlers and the drawing branch on from here.
    m_eMode = mode;
}

// ---- Points and colours ------------------------------------------------------------

int HDRPositionPicker::PointCount() const
{
    switch (m_eMode) {
    case eModePosition:
    case eModeColor: return 1;
    case eModeLine: return 2;
    case eModeTriangle: return 3;
    case eModeSpline: return 6;
    case eModeGeometry: return VALUES / 2;
    default: return 0;
    }
}

// Corrects a wanted position for point `index` before it is stored, changing x and y in place. It
// compares with the values still held, so it must run before SetPos overwrites them.
void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned int index) const
{
    // Puts the point back to its stored place, which rejects the move as a whole.
    const auto refuse = [&] {
        x = m_pfValues[2 * index];
        y = m_pfValues[2 * index + 1];
    };
    switch (m_eMode) {
    case eModeColor: {
        const float d = Distance(x, y, 0.5f, 0.5f);
        // A position outside the circle of radius 0.5 is pulled back along the line to the centre,
        // keeping its direction. For (1, 1) d is about 0.707, so both coordinates become 0.5 +
        // 0.25 / 0.707, about 0.854.
        if (d > 0.5f) {
            x = 0.5f + (x - 0.5f) * 0.5f / d;
            y = 0.5f + (y - 0.5f) * 0.5f / d;
        }
        break;
    }
    case eModeLine: {
        const unsigned other = index == 0 ? 1 : 0;
        // The two ends stay more than 0.05 apart. With the other end at (0.5, 0.5), a move to
        // (0.53, 0.5) is 0.03 away and is refused.
        if (index < 2 && Distance(x, y, m_pfValues[2 * other], m_pfValues[2 * other + 1]) <= 0.05f)
            refuse();
        break;
    }
    case eModeTriangle:
        if (index < 3) {
            for (unsigned k = 0; k < 3; ++k) {
                if (k != index && Distance(x, y, m_pfValues[2 * k], m_pfValues[2 * k + 1]) <= 0.05f) {
                    refuse();
                    break;
                }
            }
        }
        break;
    case eModeSpline:
        if (index < 6) {
            // Curve points keep their order in x with a gap of 0.02 to both neighbours. Only x
            // falls back to the stored value, y still follows: with the left neighbour at 0.40 and
            // this point at 0.50, a wanted 0.41 gives 0.50 again.
            if (index > 0 && x < m_pfValues[2 * (index - 1)] + 0.02f)
                x = m_pfValues[2 * index];
            if (index < 5 && x > m_pfValues[2 * (index + 1)] - 0.02f)
                x = m_pfValues[2 * index];
            // The first and last points are pinned to the left and right edge, so the curve spans
            // the full width and its ends move only up and down.
            if (index == 0)
                x = 0.f;
            if (index == 5)
                x = 1.f;
        }
        break;
    default:
        break;
    }
}

// Stores a point and mirrors it in the spin boxes, without limits, redraw or signal; setPos adds
// the limits and the redraw. In colour mode `index` is ignored and the channels are derived from
// the position.
void HDRPositionPicker::SetPos(float x, float y, unsigned int index)
{
    if (m_eMode == eModeColor) {
        m_pfValues[0] = x;
        m_pfValues[1] = y;
        int r, g, b;
        PosToColor(x, y, r, g, b);
        m_pfValues[2] = r / 255.f;
        m_pfValues[3] = g / 255.f;
        m_pfValues[4] = b / 255.f;
        const int channels[3] = {r, g, b};
        for (int i = 0; i < 3; ++i) {
            if (m_ppSpinBoxes[i]) {
                // setValue would otherwise emit valueChanged and run spinboxEditingFinished, which
                // stores and reports again.
                const QSignalBlocker block(m_ppSpinBoxes[i]);
                m_ppSpinBoxes[i]->setValue(channels[i]);
            }
        }
        return;
    }
    if (index >= VALUES / 2)
        return;
    m_pfValues[2 * index] = x;
    m_pfValues[2 * index + 1] = y;
    if (m_eMode == eModePosition && index == 0) {
        const float coords[2] = {x, y};
        for (int i = 0; i < 2; ++i) {
            const QSignalBlocker block(m_ppSpinBoxes[i]);
            // The added 1 balances the cast, which cuts off decimals, so a typed value survives
            // the way through the fraction. With a maximum of 255, typing 100 stores 100/255, and
            // 256 * 100/255 = 100.4 shows 100. At fraction 1 the result is 256, which the box
            // limits to 255.
            m_ppSpinBoxes[i]->setValue(static_cast<int>((m_ppSpinBoxes[i]->maximum() + 1) * coords[i]));
        }
    }
}

void HDRPositionPicker::setPos(float x, float y, unsigned int index)
{
    // The order matters: the limits need the old point, and the display draws what SetPos stored.
    ClampMinDist(x, y, index);
    SetPos(x, y, index);
    UpdateDisplay();
}

void HDRPositionPicker::GetPos(float* x, float* y, unsigned int index) const
{
    // With an index out of range the outputs keep what the caller had in them. Either pointer may
    // be null when only one coordinate is wanted.
    if (index >= VALUES / 2)
        return;
    if (x)
        *x = m_pfValues[2 * index];
    if (y)
        *y = m_pfValues[2 * index + 1];
}

void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b) const
{
    float fr = 0.f, fg = 0.f, fb = 0.f;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    // The cast cuts off decimals, so a channel of 0.5 becomes 127.
    r = static_cast<int>(255.f * fr);
    g = static_cast<int>(255.f * fg);
    b = static_cast<int>(255.f * fb);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y) const
{
    MP_UI_RGBtoPos(&x, &y, r / 255.f, g / 255.f, b / 255.f);
}

// Writes five floats, the position and then the channels, into the current or the default values,
// so `into` must have room for them. The channels keep the given colour itself instead of one
// computed back from the position.
void HDRPositionPicker::StoreColor(int r, int g, int b, float* into) const
{
    ColorToPos(r, g, b, into[0], into[1]);
    into[2] = r / 255.f;
    into[3] = g / 255.f;
    into[4] = b / 255.f;
}

// Stores a colour and shows it in the three boxes, with their signals blocked, but does not
// redraw; setColor does both. Outside colour mode it does nothing, since these slots then hold
// points.
void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eModeColor)
        return;
    StoreColor(r, g, b, m_pfValues);
    const int channels[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(m_ppSpinBoxes[i]);
        m_ppSpinBoxes[i]->setValue(channels[i]);
    }
}

void HDRPositionPicker::SetColor(float r, float g, float b)
{
    SetColor(static_cast<int>(r * 255.f), static_cast<int>(g * 255.f), static_cast<int>(b * 255.f));
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eModeColor)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

// Stores the four corners of quadrilateral `index`, which occupy consecutive points: index 2 fills
// points 8 to 11, that is values 16 to 23. An index of 32 or more is ignored.
void HDRPositionPicker::SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                    unsigned int index)
{
    if (index >= 32)
        return;
    SetPos(x0, y0, 4 * index);
    SetPos(x1, y1, 4 * index + 1);
    SetPos(x2, y2, 4 * index + 2);
    SetPos(x3, y3, 4 * index + 3);
}

void HDRPositionPicker::GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                    float* y3, unsigned int index) const
{
    if (index >= 32)
        return;
    GetPos(x0, y0, 4 * index);
    GetPos(x1, y1, 4 * index + 1);
    GetPos(x2, y2, 4 * index + 2);
    GetPos(x3, y3, 4 * index + 3);
}

// Copies the whole array whatever the mode, so the caller must provide VALUES floats.
void HDRPositionPicker::GetValues(float* values) const
{
    std::copy(m_pfValues, m_pfValues + VALUES, values);
}

void HDRPositionPicker::GetDefaultValues(float* values) const
{
    std::copy(m_pfDefaultValues, m_pfDefaultValues + VALUES, values);
}

// Changes only the default; the current point stays until ResetToDefaultValues is called.
void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned int index)
{
    if (index >= VALUES / 2)
        return;
    m_pfDefaultValues[2 * index] = x;
    m_pfDefaultValues[2 * index + 1] = y;
}

void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eModeColor)
        return;
    StoreColor(r, g, b, m_pfDefaultValues);
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(static_cast<int>(r * 255.f), static_cast<int>(g * 255.f), static_cast<int>(b * 255.f));
}

// Goes back to the defaults without emitting valueUpdated; ForceValueUpdate can report the change
// afterwards. Points pass through SetPos, so defaults are taken as they are, without the distance
// limits.
void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    switch (m_eMode) {
    case eModePosition:
    case eModeLine:
    case eModeTriangle:
    case eModeGeometry:
        for (int k = 0; k < PointCount(); ++k)
            SetPos(m_pfDefaultValues[2 * k], m_pfDefaultValues[2 * k + 1], k);
        break;
    case eModeColor:
        // Only the default position is read; SetPos works out the channels from it.
        SetPos(m_pfDefaultValues[0], m_pfDefaultValues[1], 0);
        break;
    case eModeSpline:
        // A curve goes back to its current preset, not to the default values, and leaves before
        // the redraw below, so `redraw` has no effect here.
        SetSplineMode(m_eSplineMode, m_uiSplinePreset);
        return;
    default:
        break;
    }
    if (redraw)
        UpdateDisplay();
}

void HDRPositionPicker::ForceValueUpdate()
{
    emit valueUpdated();
}

// ---- Display -----------------------------------------------------------------------

void HDRPositionPicker::UpdateDisplay()
{
    if (!m_pDisplay)
        return;
    const int W = m_pDisplay->width();
    const int H = m_pDisplay->height();
    if (W <= 0 || H <= 0)
        return;
    PPDock::SDocumentView doc;
    // The document's preview serves as background only when it has pixels. The comparison relies
    // on the order of the EMode enumerators.
    const bool withImage = m_eMode <= eModeSpline && PPDock::CurrentDocument(doc) && doc.preview &&
                           doc.previewWidth > 0 && doc.previewHeight > 0;
    const int grey = 0x2E00;
    std::vector<uint32_t> buffer(static_cast<size_t>(W) * H, 0u);
    PPDock::PositionBox(withImage ? static_cast<int>(doc.previewWidth) : 0,
                        withImage ? static_cast<int>(doc.previewHeight) : 0, withImage ? doc.preview : nullptr, W, H,
                        buffer.data(), m_pfValues, grey, grey, grey, withImage ? 0 : 1, withImage ? 1 : 0,
                        m_eMode == eModePosition, m_eMode == eModeLine, m_eMode == eModeTriangle,
                        m_eMode == eModeSpline, m_eMode == eModeColor, static_cast<int>(m_uiPositionType),
                        static_cast<int>(m_uiDisplayColorMode), m_eSplineMode == eSplGradation);
    // QImage only wraps the buffer and does not copy it, so the buffer must live until the pixmap
    // has been made. The row length is 4 * W because each pixel is one 32-bit value.
    const QImage image(reinterpret_cast<const uchar*>(buffer.data()), W, H, 4 * W, QImage::Format_ARGB32);
    m_pDisplay->setPixmap(QPixmap::fromImage(image));
}

void HDRPositionPicker::UpdateExposureSeries()
{
    PPDock::SDocumentView doc;
    if (m_eMode == eModePosition && PPDock::CurrentDocument(doc)) {
        // The maximum is also the scale between fraction and pixels in SetPos and
        // spinboxEditingFinished, so with the document's size as maximum the boxes count in its
        // pixels.
        m_ppSpinBoxes[0]->setMaximum(static_cast<int>(doc.width));
        m_ppSpinBoxes[1]->setMaximum(static_cast<int>(doc.height));
    }
    if (m_pDisplay)
        m_pDisplay->setFixedHeight(393);
}

void HDRPositionPicker::showEvent(QShowEvent* e)
{
    m_pButtonPage->setStyleSheet(Kit::ReplaceStyleSheetCodes(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"));
    // The size is adjusted once, on the first show, when SetMode has settled which controls are
    // visible.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        adjustSize();
    }
    QWidget::showEvent(e);
}

// ---- Dragging and typing -------------------------------------------------------------

void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    // Cleared first, so that leaving a point also ends its being active and a later drag moves
    // nothing.
    m_iActivePoint = -1;
    if (!m_pDisplay || m_eMode == eModeGeometry)
        return;
    // The catch area reaches 6 pixels to each side, turned into fractions: on a width of 262 that
    // is about 0.023. If areas overlap, the point with the lowest index wins.
    const float dx = 6.f / static_cast<float>(m_pDisplay->width());
    const float dy = 6.f / static_cast<float>(m_pDisplay->height());
    for (int k = 0; k < PointCount(); ++k) {
        const float px = m_pfValues[2 * k];
        // Curve values grow upwards while mouse positions grow downwards, so y is mirrored for the
        // comparison, as mouseDrag does before storing.
        const float py = m_eMode == eModeSpline ? 1.f - m_pfValues[2 * k + 1] : m_pfValues[2 * k + 1];
        if (fx > px - dx && fx < px + dx && fy > py - dy && fy < py + dy) {
            m_iActivePoint = k;
            m_pDisplay->unsetCursor();
            break;
        }
    }
}

// In position and colour mode the point jumps to the press. In the other modes a press changes
// nothing, and a drag moves the point found by the last hover.
void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    if (m_eMode != eModePosition && m_eMode != eModeColor)
        return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    if (m_eMode == eModeColor)
        m_iActivePoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iActivePoint < 0)
        return;
    if (m_eMode == eModeSpline)
        fy = 1.f - fy;
    const float oldX = m_pfValues[2 * m_iActivePoint];
    const float oldY = m_pfValues[2 * m_iActivePoint + 1];
    setPos(fx, fy, static_cast<unsigned>(m_iActivePoint));
    // Compares the wanted position, not the limited one, with the old point, so a drag that the
    // limits held back also counts as a change.
    if (m_eMode == eModeSpline && (fx != oldX || fy != oldY)) {
        // A dragged curve is no preset any more.
        if (m_pGradationComboBox)
            m_pGradationComboBox->setCurrentIndex(0);
        if (m_pEffectComboBox)
            m_pEffectComboBox->setCurrentIndex(0);
    }
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // Reported once at the end of a press or drag, not for each step, while the display has
    // followed every move.
    if (m_iActivePoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    QObject* from = sender();
    if (m_eMode == eModePosition) {
        // Only the coordinate of the edited box is computed anew; the other is taken from the
        // stored fraction, so it does not lose precision to whole pixels.
        if (from == m_ppSpinBoxes[0])
            setPos(static_cast<float>(m_ppSpinBoxes[0]->value()) / static_cast<float>(m_ppSpinBoxes[0]->maximum()),
                   m_pfValues[1], 0);
        else if (from == m_ppSpinBoxes[1])
            setPos(m_pfValues[0],
                   static_cast<float>(m_ppSpinBoxes[1]->value()) / static_cast<float>(m_ppSpinBoxes[1]->maximum()), 0);
        emit valueUpdated();
    } else if (m_eMode == eModeColor) {
        // The three boxes together form the colour, so a change in one passes all of them on.
        if (from == m_ppSpinBoxes[0] || from == m_ppSpinBoxes[1] || from == m_ppSpinBoxes[2])
            setColor(m_ppSpinBoxes[0]->value(), m_ppSpinBoxes[1]->value(), m_ppSpinBoxes[2]->value());
        emit valueUpdated();
    }
}

// ---- Picking on the image preview -------------------------------------------------------

void HDRPositionPicker::PickButtonClicked(QPushButton* button, bool& underMouse)
{
    if (!button)
        return;
    if (underMouse) {
        // The press on this button already ended the picking.
        underMouse = false;
        // The click has just checked the button again after eventDeactivate unchecked it; this
        // undoes that, so a second click switches picking off instead of starting it anew.
        button->setChecked(false);
    } else if (button->isChecked()) {
        CGlobalState::Activate(this);
    }
}

void HDRPositionPicker::pipetteButtonClicked()
{
    PickButtonClicked(m_pPipetteButton, m_bPipetteUnderMouse);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    PickButtonClicked(m_pPositionButton, m_bPositionUnderMouse);
}

void HDRPositionPicker::eventActivate()
{
    // Forgets a press left over from an earlier picking, so its release is not taken for one of
    // this run.
    m_bPressedOnPreview = false;
    // The checked button tells what is being picked, so it must be checked before activation,
    // which the click has done by then.
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        s_ePickingMode = eModeColor;
    }
    if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        s_ePickingMode = eModePosition;
    }
}

void HDRPositionPicker::eventDeactivate()
{
    // Notes whether the mouse is over a button as picking ends, for PickButtonClicked to tell a
    // closing click from an opening one. setChecked does not emit clicked, so unchecking below
    // starts no handler.
    m_bPipetteUnderMouse = m_pPipetteButton && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton && m_pPositionButton->underMouse();
    if (m_pPipetteButton && m_pPipetteButton->isChecked())
        m_pPipetteButton->setChecked(false);
    if (m_pPositionButton && m_pPositionButton->isChecked())
        m_pPositionButton->setChecked(false);
    // Only a cursor this picker pushed is popped.
    if (s_ePickingMode != eModeNone)
        QApplication::restoreOverrideCursor();
    // Clearing the mode also keeps a second call from popping another override cursor.
    s_ePickingMode = eModeNone;
}

bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event)
{
    QLabel* preview = PPDock::PreviewImageLabel();
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (preview && watched == preview && (me->buttons() & Qt::LeftButton)) {
            m_bPressedOnPreview = true;
            const QPointF at = me->position();
            if (m_eMode == eModeColor) {
                const QImage picture = preview->pixmap().toImage();
                if (!picture.isNull() && preview->width() > 0) {
                    // Converts label coordinates to picture pixels with the ratio of the widths,
                    // used for both axes. With a picture 800 wide in a label 400 wide, a press at
                    // x = 100 reads around pixel 200.
                    const float s = static_cast<float>(picture.width()) / static_cast<float>(preview->width());
                    const int cx = static_cast<int>(static_cast<float>(at.x()) * s);
                    const int cy = static_cast<int>(static_cast<float>(at.y()) * s);
                    int sum[3] = {0, 0, 0};
                    // Takes the 5 by 5 pixels around the press, so that a single noisy pixel does
                    // not decide the colour; the sums are divided by these 25 samples.
                    for (int i = -2; i <= 2; ++i) {
                        for (int j = -2; j <= 2; ++j) {
                            // Samples beyond the picture's edge repeat the edge pixel.
                            const int px = std::clamp(cx + j, 0, picture.width() - 1);
                            const int py = std::clamp(cy + i, 0, picture.height() - 1);
                            const QRgb c = picture.pixel(px, py);
                            sum[0] += qRed(c);
                            sum[1] += qGreen(c);
                            sum[2] += qBlue(c);
                        }
                    }
                    setColor(sum[0] / 25, sum[1] / 25, sum[2] / 25);
                    emit valueUpdated();
                }
            } else if (m_eMode == eModePosition) {
                const float w = static_cast<float>(preview->width());
                const float h = static_cast<float>(preview->height());
                if (w > 0.f && h > 0.f) {
                    // The fraction of the label is stored directly, as positions are independent
                    // of the size at which the preview is shown.
                    setPos(MP_clamp(static_cast<float>(at.x()) / w, 0.f, 1.f),
                           MP_clamp(static_cast<float>(at.y()) / h, 0.f, 1.f), 0);
                    emit valueUpdated();
                }
            }
            return false;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && m_bPressedOnPreview) {
        m_bPressedOnPreview = false;
        return false;
    }
    return true;
}
