/*
 * Lets the user pick a colour by position: the engine paints the field and returns the colour at
 * the marker, so the position leads and the colour follows from it. Each change of marker or
 * palette runs through updateColorSelectLabel(), which renews the current colour and both
 * pictures. The current values are working copies; only confirmClicked() moves them to the style
 * values the caller reads. SetData() has to come before the dialog is shown, since showEvent()
 * derives palette and marker from the stored colour.
 */
#include "tools/pickers/hdrstyleselectwindow.h"

#include "engine/MP_colorpicker.h"
#include "engine/MP_math.h"
#include "pipeline/services.h"
#include "tools/common/tooldialogframe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <vector>

using ToolDialogFrame::Tip;

namespace {

const char* const kFrameStyle = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

// Above half of the three bytes' full sum (765) a colour counts as bright.
bool IsBright(int colour) { return ((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF) > 383; }

} // namespace

void HDRStyleColorLabel::Report(const QPointF& position)
{
    // While a button is held, moves outside the label arrive too, with positions below 0 or beyond
    // the size. On the 350 wide field x = 70 gives 0.2, and x = 420 gives 1.2, which is cut to
    // 0.999. The max() avoids a division by zero on a label without extent.
    const float x = MP_clamp(float(position.x()) / float(std::max(1, width())), 0.001f, 0.999f);
    const float y = MP_clamp(float(position.y()) / float(std::max(1, height())), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    Report(e->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse tracking is not switched on here, so by Qt's default moves arrive only while a button
    // is held, which makes this a drag.
    QLabel::mouseMoveEvent(e);
    Report(e->position());
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    auto* box = new QGroupBox(tr("Stil anpassen"), this);
    box->setFixedWidth(550);
    auto* boxLayout = new QVBoxLayout(box);
    column->addWidget(box);

    auto* colours = new QHBoxLayout;
    boxLayout->addLayout(colours);
    m_pColorSelectLabel = new HDRStyleColorLabel(this);
    m_pColorSelectLabel->setFixedSize(kFIELD_WIDTH, kFIELD_HEIGHT);
    m_pColorSelectLabel->setScaledContents(true);
    m_pColorSelectLabel->setToolTip(Tip(tr("Tooltip ColorSelectLabel")));
    m_pColorSelectLabel->setStyleSheet(kFrameStyle);
    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    colours->addWidget(m_pColorSelectLabel);
    // The swatch uses the same label class, but its valueSelected is not connected here, so
    // clicking it changes nothing.
    m_pColorLabel = new HDRStyleColorLabel(this);
    m_pColorLabel->setFixedSize(kSWATCH, kSWATCH);
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setToolTip(Tip(tr("Tooltip ColorLabel")));
    m_pColorLabel->setStyleSheet(kFrameStyle);
    colours->addWidget(m_pColorLabel);

    auto* checks = new QHBoxLayout;
    boxLayout->addLayout(checks);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), this);
    m_pBrightCheckBox->setToolTip(Tip(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    // Connected to clicked, which setChecked() does not emit: showEvent() and SetData() can set
    // the boxes without running these slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    checks->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), this);
    m_pBorderCheckBox->setToolTip(Tip(tr("Tooltip rundes Design")));
    m_pBorderCheckBox->setChecked(true);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    checks->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(Tip(tr("tooltip Übernehmen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    buttons->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(106, 34);
    m_pDiscardButton->setToolTip(Tip(tr("tooltip Verwerfen")));
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
    buttons->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

void HDRStyleSelectWindow::SetData(int colour, bool round)
{
    // Style and working values start out equal, so closing without a change leaves the caller's
    // values as they were. The bright box and the pictures are not touched until showEvent().
    m_iStyleColor = m_iCurrentStyleColor = colour;
    m_bStyleBorder = m_bCurrentStyleBorder = round;
    m_pBorderCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* e)
{
    // Has to be set first, as both the search and the painting read the palette from this box.
    // 0x3F3F3F sums to 189 and opens the dark palette, 0x808080 sums to 384 and opens the bright
    // one.
    m_pBrightCheckBox->setChecked(IsBright(m_iStyleColor));
    // The field is searched on a 400 x 100 grid; the position is relative, so it fits the 350 x 150 picture.
    MP_UI_getStyleColorSelectPos(400, 100, m_iStyleColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fColorPosX,
                                 &m_fColorPosY);
    // This also replaces the current colour with the one painted at the found position, so
    // confirming without a click stores that colour and not the exact value given to SetData().
    updateColorSelectLabel(m_fColorPosX, m_fColorPosY);
    QDialog::showEvent(e);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    std::vector<uint32_t> field(size_t(kFIELD_WIDTH) * kFIELD_HEIGHT);
    // The paint call both fills the pixels and returns the colour at (x, y), so the working colour
    // always matches the picture on show.
    m_iCurrentStyleColor = MP_UI_paintStyleColorSelect(field.data(), kFIELD_WIDTH, kFIELD_HEIGHT, kFIELD_WIDTH,
                                                       m_pBrightCheckBox->isChecked() ? 1 : 0, x, y);
    // QImage only wraps this memory, so the vector has to live until the pixmap is made. A line is
    // 350 * 4 = 1400 bytes.
    const QImage fieldImage(reinterpret_cast<const uchar*>(field.data()), kFIELD_WIDTH, kFIELD_HEIGHT,
                            kFIELD_WIDTH * 4, QImage::Format_ARGB32);
    m_pColorSelectLabel->setPixmap(Services::MakePixmap(fieldImage));
    // The colour carries no alpha, and ARGB32 would show it as transparent; 0x3F3F3F becomes
    // 0xFF3F3F3F.
    std::vector<uint32_t> swatch(size_t(kSWATCH) * kSWATCH, 0xFF000000u | uint32_t(m_iCurrentStyleColor));
    const QImage swatchImage(reinterpret_cast<const uchar*>(swatch.data()), kSWATCH, kSWATCH, kSWATCH * 4,
                             QImage::Format_ARGB32);
    m_pColorLabel->setPixmap(Services::MakePixmap(swatchImage));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // Remembered so that a later change of palette can repaint with the marker in the same place.
    m_fColorPosX = x;
    m_fColorPosY = y;
    updateColorSelectLabel(x, y);
}

// The marker stays where it is while the palette under it changes, so the current colour changes
// too.
void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorSelectLabel(m_fColorPosX, m_fColorPosY); }

// Only the working flag changes; neither picture depends on it, so nothing is repainted.
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bCurrentStyleBorder = m_pBorderCheckBox->isChecked(); }

// The working values keep their edits, but the style values stay untouched and the next SetData()
// overwrites the copies.
void HDRStyleSelectWindow::discardClicked() { close(); }

// Closes just as discardClicked() does, so a caller learns of the choice from the style values and
// not from the way the dialog ended.
void HDRStyleSelectWindow::confirmClicked()
{
    m_iStyleColor = m_iCurrentStyleColor;
    m_bStyleBorder = m_bCurrentStyleBorder;
    close();
}

// The base's hand-over of its help button to the main window does not apply here.
void HDRStyleSelectWindow::done(int r) { QDialog::done(r); }
