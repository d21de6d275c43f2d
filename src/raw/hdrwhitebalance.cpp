// The white-balance choice of the image-preparation dialog: the preset list,
// the colour-temperature bar and the Kelvin box, kept in step. The choice is in
// one of three states: automatic (row 0, no marker, the number hidden), a preset
// (rows 1..13) or a custom temperature (the hidden last row selected, so no
// preset is highlighted).
#include "raw/hdrrawdevelopmentwindow.h"

#include "engine/MP_colorpicker.h"
#include "engine/MP_math.h"
#include "widgets/kithost.h"

#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <vector>

namespace {

// Temperatures at the left and right end of the bar. Report maps the mouse position through this
// pair and updateWhiteBalanceColorLabel maps back through it, so both directions share one scale.
constexpr float kMinKelvin = 1000.0f;
constexpr float kMaxKelvin = 16500.0f;
constexpr int kBarWidth = 100;
constexpr int kBarHeight = 30;

const char* const kSpinBoxButtons =
    " QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kSpinBoxToolTip = " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";

} // namespace

// Maps the mouse linearly onto the range: on a label 100 wide, x = 20 gives 1000 + 15500 * 0.2 =
// 4100. During a drag Qt also reports positions outside the label, so x = -10 yields -550; the
// receiving whiteBalanceSelected(f32) clamps that to 1000.
void HDRWhiteBalanceLabel::Report(QMouseEvent* e)
{
    const int w = width();
    if (w <= 0)
        return;
    emit valueSelected(kMinKelvin + (kMaxKelvin - kMinKelvin) * float(e->position().x()) / float(w));
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    Report(e);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    Report(e);
}

// In the automatic state the number is transparent; the signal runs whiteBalanceSpinboxChanged,
// which turns it black as soon as the user enters the box.
void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* e)
{
    QAbstractSpinBox::focusInEvent(e);
    emit gotFocus();
}

// The item belongs to no list yet, so the caller has to insert it. whiteBalanceSelected(int) reads
// the user-role value back as the row's temperature.
QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(const QString& text, int value)
{
    auto* item = new QListWidgetItem();
    item->setData(Qt::DisplayRole, text);
    item->setData(Qt::UserRole, value);
    return item;
}

void HDRRAWDevelopmentWindow::ConnectWhiteBalance()
{
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // Fires for setValue calls from code as well, so a pick on the bar that changes the number
    // also turns it black.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
}

// The field takes what the painter returns, not the argument, so callers read
// m_fWhiteBalanceKelvin after this call. 8750 gives rel 0.5, the middle of the range.
void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin)
{
    const float rel = (kelvin - kMinKelvin) / (kMaxKelvin - kMinKelvin);
    std::vector<uint32_t> bar(size_t(kBarWidth) * kBarHeight);
    m_fWhiteBalanceKelvin =
        MP_UI_paintColorTemperatur(bar.data(), kBarWidth, kBarHeight, kBarWidth, kMinKelvin, kMaxKelvin, rel);
    // The dialog lives on the GUI thread, so the pixmap is made here directly.
    const QImage image(reinterpret_cast<const uchar*>(bar.data()), kBarWidth, kBarHeight, kBarWidth * 4,
                       QImage::Format_ARGB32);
    // The image only wraps the vector's memory; the deep copy cuts that tie before the vector is
    // freed at the end of the function.
    m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(image.copy()));
    FillLoadingOptions();
}

void HDRRAWDevelopmentWindow::SetSpinBoxStyle(const QString& textColour)
{
    m_pWhiteBalanceSpinBox->setStyleSheet(Kit::ReplaceStyleSheetCodes(
        QStringLiteral("QSpinBox { color: %1; }").arg(textColour) + QLatin1String(kSpinBoxButtons) +
        QLatin1String(kSpinBoxToolTip)));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // The hidden last row is refused: both custom paths select it themselves, and without this
    // return currentRowChanged would come back here and replace their temperature with the row's
    // stored one. With 15 rows, 0 to 13 pass. A row of -1 means no current row.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    updateWhiteBalanceColorLabel(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceKelvin));
    // After the value: its change sets the black style, the row's style stays.
    SetSpinBoxStyle(row == 0 ? QStringLiteral("transparent") : QStringLiteral("#STYLE_TEXTCOLOR"));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    updateWhiteBalanceColorLabel(MP_clamp(fValue, kMinKelvin, kMaxKelvin));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceKelvin));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(QStringLiteral("QSpinBox { color: black; }") +
                                          QLatin1String(kSpinBoxButtons));
}
