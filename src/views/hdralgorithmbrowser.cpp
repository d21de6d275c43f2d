/*
 * Draws a grid of image tiles frame by frame and turns mouse, wheel and shortcut input into zoom,
 * pan and a picked index. The zoom and pan handlers change only target values; DrawFrame eases the
 * current values towards them, recomputes the grid and finds the tile under the mouse while
 * drawing. Picking therefore acts on the tile hovered in the last frame. Buffers must stay alive
 * until done() drops their addresses, so each opening needs them registered again.
 */
#include "views/hdralgorithmbrowser.h"

#include "app/ShortcutHelper.h"
#include "pipeline/drawfont.h"
#include "widgets/kithost.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct GridRow {
    int limit, columns, rows;
};

// Sorted by rising limit, which in all rows but the last equals columns times rows, so the first
// match is the smallest listed grid that holds n. The last row catches the rest; its 32 × 16 cells
// are exactly kMaxTiles.
constexpr GridRow kLandscape[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {1 << 30, 32, 16}};

// The last grid here has 42 × 13 = 546 cells, more than the 512 array entries, so a cell number is
// not by itself a valid array index.
constexpr GridRow kPortrait[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},     {4, 4, 1},     {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9},  {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {1 << 30, 42, 13}};

// The lower bound when below it, else the smaller of value and upper bound, so a
// limit below the lower bound wins over it.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : std::min(v, hi); }

} // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent)
    : HDRViewerDialog(HDRViewerScrollArea::Kind::Algorithm, tr("Varianten-Browser"), parent)
{
    connect(m_pScrollArea, &HDRViewerScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pScrollArea, &HDRViewerScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pScrollArea, &HDRViewerScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pScrollArea, &HDRViewerScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pScrollArea, &HDRViewerScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);

    auto* row = new QHBoxLayout;
    m_pViewLayout->addLayout(row);
    m_pCloseButton = new QPushButton(tr("Browser schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(ViewerFrame::Tooltip(tr("tooltip VariantenBrowser schließen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    m_Growth.fill(0.05f);
}

// The flag describes the tiles, not the view. Seven landscape tiles pass over limit 6 and take
// limit 8, which gives 4 × 2 with one cell left empty.
QSize HDRAlgorithmBrowser::ChooseGrid(int n, bool landscape)
{
    if (n <= 0)
        return QSize(1, 1);
    const auto pick = [n](const auto& table) {
        for (const GridRow& r : table)
            if (r.limit >= n)
                return QSize(r.columns, r.rows);
        return QSize(1, 1);
    };
    return landscape ? pick(kLandscape) : pick(kPortrait);
}

// Stores only the address: the caller keeps ownership, and the rows must be width × 3 bytes
// without padding. The size is not checked here; DrawFrame treats a tile with a side of zero or
// less as an empty cell.
void HDRAlgorithmBrowser::SetImageBufferPointer(unsigned char* data, int index, int width, int height)
{
    if (data == nullptr || index < 0 || index >= kMaxTiles)
        return;
    m_Buffers[size_t(index)] = data;
    m_Widths[size_t(index)] = width;
    m_Heights[size_t(index)] = height;
    m_Growth[size_t(index)] = 0.05f;
}

int HDRAlgorithmBrowser::RegisteredTiles() const
{
    return int(std::count_if(m_Buffers.begin(), m_Buffers.end(), [](const unsigned char* b) { return b != nullptr; }));
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* helper)
{
    static const std::pair<const char*, void (HDRAlgorithmBrowser::*)()> table[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect}};
    ConnectShortcuts(helper, "HDRAlgorithmBrowser", table);
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* e)
{
    m_iHoveredTile = -1;
    m_iResult = -1;
    m_fZoomLimit = 2.2f;
    m_fZoomTarget = m_fZoom = 1.0f;
    m_fHorizontalTarget = m_fHorizontal = m_fVerticalTarget = m_fVertical = 0.5f;
    // The browser times each call itself; the label holds the same duration.
    MeasureFramePeriod();
    StartFrameTimer();
    QDialog::showEvent(e);
}

void HDRAlgorithmBrowser::done(int r)
{
    // The opener frees the buffers once the browser returns; keep no address of them.
    m_Buffers.fill(nullptr);
    m_Widths.fill(0);
    m_Heights.fill(0);
    HDRViewerDialog::done(r);
}

void HDRAlgorithmBrowser::CloseControlled()
{
    // Set before reject(), and done() leaves it alone, so the opener still reads -2 afterwards.
    m_iResult = -2;
    reject();
}

void HDRAlgorithmBrowser::doubleClick()
{
    // A miss stores -1 and leaves the browser open.
    m_iResult = m_iHoveredTile;
    if (m_iResult >= 0)
        close();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    m_fZoomTarget = Clamp(m_fZoomTarget + float(iDelta) * m_fFramePeriod * 0.0001f, 1.0f, m_fZoomLimit);
}

void HDRAlgorithmBrowser::MoveBy(float dh, float dv)
{
    m_fHorizontalTarget = Clamp(m_fHorizontalTarget + dh, m_fHorizontalMargin, 1.0f - m_fHorizontalMargin);
    m_fVerticalTarget = Clamp(m_fVerticalTarget + dv, m_fVerticalMargin, 1.0f - m_fVerticalMargin);
}

void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Dividing by view size and zoom turns pixels into grid fractions, so within the margins the
    // grid shifts by as many pixels as the drag reports.
    MoveBy(-float(iDeltaX) / float(m_iViewWidth) / m_fZoom, -float(iDeltaY) / float(m_iViewHeight) / m_fZoom);
}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHoveredTile >= 0)
        m_iReferenceTile = m_iHoveredTile;
}

void HDRAlgorithmBrowser::ZoomBy(float sign)
{
    // At a limit of 2.2, two steps of 0.6 cover the whole range for up to 150 tiles; larger grids
    // need four steps of 0.3.
    const float step = (m_fZoomLimit - 1.0f) * (m_iTileCount <= 150 ? 0.5f : 0.25f);
    m_fZoomTarget = Clamp(m_fZoomTarget + sign * step, 1.0f, m_fZoomLimit);
}

void HDRAlgorithmBrowser::shortcutZoomIn() { ZoomBy(1.0f); }
void HDRAlgorithmBrowser::shortcutZoomOut() { ZoomBy(-1.0f); }
// Each move is one column or row, 0.25 with four columns. Left is positive because the view moves
// left when the tiles shift right.
void HDRAlgorithmBrowser::shortcutMoveLeft() { MoveBy(1.0f / float(std::max(1, m_iColumns)), 0.0f); }
void HDRAlgorithmBrowser::shortcutMoveRight() { MoveBy(-1.0f / float(std::max(1, m_iColumns)), 0.0f); }
void HDRAlgorithmBrowser::shortcutMoveUp() { MoveBy(0.0f, 1.0f / float(std::max(1, m_iRows))); }
void HDRAlgorithmBrowser::shortcutMoveDown() { MoveBy(0.0f, -1.0f / float(std::max(1, m_iRows))); }

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fZoomTarget = 1.0f;
    shortcutToCenter();
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fHorizontalTarget = m_fVerticalTarget = 0.5f; }

void HDRAlgorithmBrowser::UpdateGrid()
{
    // The first registered tile decides for the whole grid. A square tile counts as landscape, and
    // so does a grid without buffers.
    bool landscape = true;
    for (int k = 0; k < m_iTileCount; ++k)
        if (m_Buffers[size_t(k)] != nullptr) {
            landscape = m_Widths[size_t(k)] >= m_Heights[size_t(k)];
            break;
        }
    const QSize grid = ChooseGrid(m_iTileCount, landscape);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    m_fHorizontalMargin = 0.5f / float(std::max(1, m_iColumns));
    m_fVerticalMargin = 0.5f / float(std::max(1, m_iRows));
}

void HDRAlgorithmBrowser::DrawTile(QPainter& painter, int k, const QPointF& centre, QSize& lastSize)
{
    const int W = m_iViewWidth, H = m_iViewHeight, n = m_iTileCount;
    const size_t i = size_t(k);
    const int tw = m_Widths[i], th = m_Heights[i];
    // s fits the tile into its cell at zoom 1, and 0.95 leaves a gap. A 600 × 400 tile in a 1200 ×
    // 800 view with 4 × 3 cells gets min(300/600, 266/400) = 0.5. Its limit is 1 / 0.5 / 0.95,
    // about 2.105, the zoom at which it reaches its own pixel size. Each tile overwrites the
    // limit, so the last one handled in a frame counts.
    const float s = std::min(float(W / m_iColumns) / float(tw), float(H / m_iRows) / float(th));
    m_fZoomLimit = 1.0f / s / 0.95f;
    const float fit = std::clamp(s * 0.95f * m_fZoom, 0.0f, 1.0f);
    // Lower indices grow in faster.
    m_Growth[i] = std::clamp(
        m_Growth[i] + 0.002f * m_fFramePeriod * 1.5f * std::pow(float(n - k) / float(n), 0.2f), 0.05f, 1.0f);
    // At a frame period of 16 the first tile gains 0.048 growth per frame and the last of 32 gains
    // half that, since (1/32)^0.2 is 0.5.
    const int w = int(float(tw) * m_Growth[i] * fit), h = int(float(th) * m_Growth[i] * fit);
    // Set before the off-view return below, so that empty cells get a size even when this tile is
    // out of sight.
    lastSize = QSize(w, h);
    const double cx = centre.x(), cy = centre.y();
    const QRect rect(int(cx - w / 2.0), int(cy - h / 2.0), w, h);
    const QPoint mouse = m_pScrollArea->CurrentPosition();
    if (mouse.x() >= rect.left() && mouse.x() < int(cx + w / 2.0) && mouse.y() >= rect.top() &&
        mouse.y() < int(cy + h / 2.0))
        m_iHoveredTile = k;
    if (rect.right() < 0 || rect.left() > W || rect.bottom() < 0 || rect.top() > H)
        return;
    // Wraps the registered buffer without copying it. The stride is passed because QImage would
    // otherwise expect rows aligned to four bytes.
    const QImage tile(m_Buffers[i], tw, th, tw * 3, QImage::Format_RGB888);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(rect, tile);
    const bool hovered = m_iHoveredTile == k;
    if (hovered) {
        painter.setOpacity(0.75);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    QFont font = DrawFont::Font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPointSize(std::max(1, int(W / 240 + std::min(hovered ? 14 : 12, w / 70))));
    painter.setFont(font);
    // Centred 0.45 tile heights above the tile's centre, just inside its upper edge. The box is
    // sized by the view, so a caption can be wider than its tile.
    const QRect box(int(cx) - int(0.4 * W), int(cy - 0.45 * h) - int(0.05 * H), int(0.8 * W) - 1, int(0.1 * H) - 1);
    const QString caption = k < m_Captions.size() ? m_Captions[k] : QString();
    painter.setPen(QColor(16, 16, 16));
    painter.drawText(box.translated(2, 2), Qt::AlignCenter, caption);
    const int grey = hovered ? 255 : 176;
    painter.setPen(QColor(grey, grey, grey));
    painter.drawText(box, Qt::AlignCenter, caption);
}

bool HDRAlgorithmBrowser::DrawFrame(QImage& frame)
{
    const int W = m_iViewWidth, H = m_iViewHeight, n = m_iTileCount;
    const float p = m_fFramePeriod;
    // Each frame closes a share of the remaining gap: at a period of 16 that is 16 % for the zoom
    // and 25.6 % for the pan.
    m_fZoom += (m_fZoomTarget - m_fZoom) * p * 0.01f;
    m_fHorizontal += (m_fHorizontalTarget - m_fHorizontal) * p * 0.016f;
    m_fVertical += (m_fVerticalTarget - m_fVertical) * p * 0.016f;

    bool ok = false;
    const uint background = Kit::ReplaceStyleSheetCodes("STYLE_BACKGROUND+1").toUInt(&ok, 16);
    const QString borderText = Kit::ReplaceStyleSheetCodes("STYLE_BORDERCOLOR");
    bool borderOk = false;
    const uint border = borderText.toUInt(&borderOk, 16);
    frame.fill(borderOk ? QColor(QRgb(ok ? background : 0)) : QColor(46, 46, 46));

    UpdateGrid();
    QPainter painter(&frame);
    // DrawTile sets this only on a hit, so clearing it first leaves -1 while the mouse is between
    // tiles.
    m_iHoveredTile = -1;
    QSize lastSize(0, 0);
    for (int k = 0; k < m_iColumns * m_iRows; ++k) {
        const int col = k % m_iColumns, row = k / m_iColumns;
        // With the pan at 0.5 and zoom 1, column 0 of 4 is centred at 0.125 W; zoom 2 moves it to
        // -0.25 W, outside the view.
        const QPointF centre(
            W * (0.5 + ((0.5 + col) / m_iColumns - (1.0 - m_fHorizontal)) * m_fZoom),
            H * (0.5 + ((0.5 + row) / m_iRows - (1.0 - m_fVertical)) * m_fZoom));
        const size_t i = size_t(k);
        // The test k < n must come first, because it keeps the array accesses after it in range
        // when the grid has more cells than entries.
        if (k < n && m_Buffers[i] != nullptr && m_Widths[i] > 0 && m_Heights[i] > 0) {
            DrawTile(painter, k, centre, lastSize);
            continue;
        }
        const QRect rect(int(centre.x() - lastSize.width() / 2.0), int(centre.y() - lastSize.height() / 2.0),
                         lastSize.width(), lastSize.height());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(0.1);
        painter.fillRect(rect, Qt::black);
        painter.setOpacity(1.0);
        painter.setPen(QColor(QRgb(border)));
        painter.setBrush(Qt::NoBrush);
        // The outline drawn by drawRect reaches one pixel beyond the rectangle's width and height,
        // so it is shrunk to stay on the filled area.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    return true;
}
