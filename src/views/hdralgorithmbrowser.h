// The variants browser: up to 512 pre-rendered variants of the current image as
// the tiles of a grid, each with a caption. The user zooms and pans the grid and
// picks a tile with a double click; the opener renders the variants, registers
// their 8-bit RGB buffers, opens the browser modally, frees the buffers and reads
// the result (-2 closed from outside, -1 no pick, else the picked tile).
#pragma once

#include "views/viewerframe.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <array>

class CShortcutHelper;
class QPainter;
class QPushButton;
class QShortcut;

class HDRAlgorithmBrowser : public HDRViewerDialog {
    Q_OBJECT
public:
    static constexpr int kMaxTiles = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);

    // Registers tile `index` (0..511) of width × height RGB888 pixels; ignores a null buffer.
    void SetImageBufferPointer(unsigned char* data, int index, int width, int height);
    void SetTileCount(int count) { m_iTileCount = std::clamp(count, 0, kMaxTiles); }
    void SetCaptions(const QStringList& captions) { m_Captions = captions; }
    void SetReferenceTile(int index) { m_iReferenceTile = index; }
    int ReferenceTile() const { return m_iReferenceTile; }
    int Result() const { return m_iResult; }
    int HoveredTile() const { return m_iHoveredTile; }
    int Columns() const { return m_iColumns; }
    int Rows() const { return m_iRows; }
    // Registered tiles (a buffer is kept only while the browser is open).
    int RegisteredTiles() const;

    // Columns × rows for n tiles of one orientation: the first grid whose limit is
    // not below n; 1 × 1 for n ≤ 0.
    static QSize ChooseGrid(int n, bool landscape);

    void CreateShortcuts(CShortcutHelper* helper);

    float m_fZoomTarget = 1.0f, m_fHorizontalTarget = 0.5f, m_fVerticalTarget = 0.5f;
    float m_fZoom = 1.0f, m_fHorizontal = 0.5f, m_fVertical = 0.5f;
    float m_fZoomLimit = 2.2f;
    float m_fHorizontalMargin = 0.1f, m_fVerticalMargin = 0.1f;

public slots:
    void done(int r) override;
    void CloseControlled();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32, qint32) {}
    void mouseReferenceReleased(qint32, qint32);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect() { doubleClick(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool DrawFrame(QImage& frame) override;

private:
    void UpdateGrid();
    void ZoomBy(float step);
    void MoveBy(float dh, float dv);
    void DrawTile(QPainter& painter, int k, const QPointF& centre, QSize& lastSize);

    QPushButton* m_pCloseButton = nullptr;
    int m_iColumns = 1, m_iRows = 1;
    int m_iTileCount = 0;
    std::array<unsigned char*, kMaxTiles> m_Buffers{};
    std::array<int, kMaxTiles> m_Widths{};
    std::array<int, kMaxTiles> m_Heights{};
    std::array<float, kMaxTiles> m_Growth{};
    int m_iHoveredTile = -1;
    int m_iResult = -1;
    int m_iReferenceTile = 0;
    QStringList m_Captions;
    QColor m_Border;
    bool m_bBorderValid = false;
};
