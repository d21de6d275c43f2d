/*
 * Shows previews of the textures in a slider's range as a grid of buttons and returns the index of
 * the one pressed. Show() takes range and value from the slider, sizes all candidate grids for the
 * screen and picks one; showEvent() then fills it through SetThumbnails(). The buttons are created
 * once and reused for every run: each pass hides them all, then shows those the grid needs. The
 * button group ties it together, as a filled button's id is its texture index.
 */
#include "tools/pickers/hdrtextureselector.h"

#include "engine/views/MP_panoramaview.h"
#include "pipeline/services.h"
#include "widgets/GUI_Painting.h"
#include "widgets/hdrslider.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct SGridShape {
    int columns, rows;
};
// Ordered by capacity, from 3 up to 50 cells, because GetGridIdx() takes the first grid that is
// large enough. A shape out of order could be chosen although a smaller one fits.
constexpr SGridShape kShapes[CTextureSelector::kGRIDS] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
constexpr int kBorder = 5;

// The current texture's mark: two red outlines and a dark one inside them.
void PaintFrame(QImage& image)
{
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0x2E, 0x2E, 0x2E)};
    const int w = image.width(), h = image.height();
    for (int inset = 0; inset < 3; ++inset) {
        // Stops when no room is left for a further outline: a 4 x 4 image gets two, since 4 - 2 *
        // 2 is 0.
        if (w - 2 * inset <= 0 || h - 2 * inset <= 0)
            break;
        for (int x = inset; x < w - inset; ++x) {
            image.setPixel(x, inset, colours[inset]);
            image.setPixel(x, h - 1 - inset, colours[inset]);
        }
        for (int y = inset; y < h - inset; ++y) {
            image.setPixel(inset, y, colours[inset]);
            image.setPixel(w - 1 - inset, y, colours[inset]);
        }
    }
}

} // namespace

void SGridData::Set(int numX, int numY, int border, const QSize& area)
{
    Reset();
    // Limited to the size of the button array, which SetThumbnails() indexes with these counts.
    numX = std::min(numX, CTextureSelector::kCOLUMNS);
    numY = std::min(numY, CTextureSelector::kROWS);
    if (numX <= 0 || numY <= 0)
        return;
    // Every cell loses the border on both sides, and the smaller side decides so that the
    // thumbnail is square. An area of 1200 x 500 with 4 x 2 cells and border 5 leaves 290 x 240,
    // so the size is 240. If nothing is left, the grid stays as Reset() made it.
    const int tw = std::max(area.width() / numX - 2 * border, 0);
    const int th = std::max(area.height() / numY - 2 * border, 0);
    if (tw == 0 || th == 0)
        return;
    m_iNumX = numX;
    m_iNumY = numY;
    m_iThumbnailSize = std::min(tw, th);
    m_iFrameBorder = border;
}

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    CreateGrid(layout);
}

void CTextureSelector::CreateGrid(QVBoxLayout* layout)
{
    auto* grid = new QGridLayout;
    GUI::AdjustLayout(grid);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    // Reacts to the press itself, so the dialog closes without waiting for the button's release.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int row = 0; row < kROWS; ++row)
        for (int column = 0; column < kCOLUMNS; ++column) {
            auto* button = new QPushButton(this);
            m_pButtonGroup->addButton(button);
            grid->addWidget(button, row, column);
            m_pButtons[row][column] = button;
        }
}

void CTextureSelector::SetupGrids()
{
    // Needs m_sizeArea, and has to run before GetGridIdx(), which reads the capacities set here.
    for (int i = 0; i < kGRIDS; ++i)
        m_GridData[i].Set(kShapes[i].columns, kShapes[i].rows, kBorder, m_sizeArea);
}

const SGridData& CTextureSelector::GetGridData() const
{
    return m_GridData[std::min(m_uiGridIdx, unsigned(kGRIDS - 1))];
}

int CTextureSelector::GetGridIdx(int count) const
{
    // Seven textures pass over 3, 4 and 6 cells and get the 4 x 2 grid.
    for (int i = 0; i < kGRIDS; ++i)
        if (m_GridData[i].MaxThumbnails() >= count)
            return i;
    // With more textures than any grid holds the largest shape is used, and SetThumbnails() shows
    // only as many as fit, counted from the minimum.
    return kGRIDS - 1;
}

bool CTextureSelector::ParameterValid() const
{
    // The index is not compared with the range; one outside it merely leaves every thumbnail
    // without the frame.
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount > 0 && m_iTextureIdx >= 0 && m_uiGridIdx <= kGRIDS - 1;
}

int CTextureSelector::Show(const HDRSlider* slider)
{
    if (slider == nullptr)
        return -1;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_sizeArea = QSize(int(float(screen.width()) * fWINDOW_SCALE), int(float(screen.height()) * fWINDOW_SCALE));
    SetupGrids();
    m_iMinimum = slider->minimum();
    m_iMaximum = slider->maximum();
    // Both ends belong to the range, so 0 to 6 makes 7 textures.
    m_iCount = m_iMaximum - m_iMinimum + 1;
    // Preset with the slider's value, which is therefore what Show() returns if the dialog is
    // closed without a choice or not opened at all.
    m_iTextureIdx = slider->GetValueInt();
    m_uiGridIdx = unsigned(GetGridIdx(m_iCount));
    if (ParameterValid())
        exec();
    return m_iTextureIdx;
}

void CTextureSelector::RemoveThumbnails()
{
    // A group cannot take the id -1: each empty button gets a negative id of its own.
    int empty = -2;
    for (auto& row : m_pButtons)
        for (QPushButton* button : row) {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            // Also drops the ids of the previous run, so a button that stays empty this time no
            // longer carries an old texture index.
            m_pButtonGroup->setId(button, empty--);
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid())
        return;
    RemoveThumbnails();
    const SGridData& g = GetGridData();
    // Thumbnails are square, so the width serves for both sides.
    const int t = g.GetThumbnailSize().width();
    // One buffer serves all previews in turn; each is turned into a pixmap before the next one
    // overwrites it.
    if (t > 0)
        m_Buffer.Create(unsigned(t) * unsigned(t));
    int i = m_iMinimum;
    for (int row = 0; row < g.GetNumY(); ++row)
        for (int column = 0; column < g.GetNumX(); ++column, ++i) {
            QPushButton* button = m_pButtons[row][column];
            button->setFixedSize(g.GetFrameSize());
            button->setIconSize(g.GetThumbnailSize());
            button->show();
            // The button is already visible and sized at this point, so an empty cell keeps its
            // place as a disabled button. The loop still advances i, so a failed preview does not
            // shift the textures after it.
            if (i > m_iMaximum || MP_UI_previewTextureView(t, t, m_Buffer.data, i) != 1)
                continue;
            QImage image(reinterpret_cast<uchar*>(m_Buffer.data), t, t, 4 * t, QImage::Format_ARGB32);
            if (i == m_iTextureIdx) {
                // The image only wraps m_Buffer; the copy gives the frame pixels of its own to be
                // drawn into.
                image = image.copy();
                PaintFrame(image);
            }
            button->setIcon(QIcon(Services::MakePixmap(image)));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, i);
        }
    adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Has to follow adjustSize(), as it centres the final size. QRect::right() is left + width -
    // 1, hence the - 1 on the window's side: a screen 1920 wide and a window 801 wide give 959 -
    // 400 = 559.
    move((screen.left() + screen.right()) / 2 - (width() - 1) / 2,
         (screen.top() + screen.bottom()) / 2 - (height() - 1) / 2);
}

void CTextureSelector::OnTextureSelected(int iTextureIdx)
{
    // Stored before accept() ends exec(), because Show() returns this member and not the dialog's
    // result.
    m_iTextureIdx = iTextureIdx;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* e)
{
    // Filled before the base handles the event, so the dialog already has its final size and
    // position.
    SetThumbnails();
    // Gives the focus to the dialog itself and not to one of the thumbnails.
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}
