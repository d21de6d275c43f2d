// The texture picker: a modal grid of thumbnail buttons, one per engine texture
// slot in a texture slider's range, the current texture framed in red. Pressing
// a thumbnail closes the dialog and hands its slot number back. The grid is the
// smallest of seventeen layouts (3 x 1 up to 10 x 5) that holds the range, with
// square thumbnails as large as 70% of the screen allows.
#pragma once

#include "widgets/GUI_Buffers.h"

#include <QDialog>
#include <QSize>

class HDRSlider;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

// One grid layout candidate: columns, rows, thumbnail side and frame border.
struct SGridData {
    int m_iNumX = 0;
    int m_iNumY = 0;
    int m_iThumbnailSize = 0;
    int m_iFrameBorder = 0;

    void Reset() { m_iNumX = m_iNumY = m_iThumbnailSize = m_iFrameBorder = 0; }
    // The largest square thumbnail with which numX x numY buttons fit `area`;
    // stays reset when none does.
    void Set(int numX, int numY, int border, const QSize& area);
    int GetNumX() const { return m_iNumX; }
    int GetNumY() const { return m_iNumY; }
    int MaxThumbnails() const { return m_iNumX * m_iNumY; }
    QSize GetThumbnailSize() const { return QSize(m_iThumbnailSize, m_iThumbnailSize); }
    QSize GetFrameSize() const
    {
        return QSize(m_iThumbnailSize + 2 * m_iFrameBorder, m_iThumbnailSize + 2 * m_iFrameBorder);
    }
    QSize GetGridSize() const
    {
        return QSize(m_iNumX * GetFrameSize().width(), m_iNumY * GetFrameSize().height());
    }
};

class CTextureSelector : public QDialog {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.7f;
    static constexpr int kGRIDS = 17;
    static constexpr int kROWS = 5;
    static constexpr int kCOLUMNS = 10;

    explicit CTextureSelector(QWidget* parent);

    // Runs the picker for the slider's range; the pressed slot, or the slider's
    // value when none was pressed or the range is invalid (then nothing shows).
    int Show(const HDRSlider* slider);
    // The chosen grid; the last (10 x 5) for an index beyond the table.
    const SGridData& GetGridData() const;
    // The smallest grid that holds `count` thumbnails; the last when none does.
    int GetGridIdx(int count) const;
    bool ParameterValid() const;
    void SetupGrids();
    void CreateGrid(QVBoxLayout* layout);
    void SetThumbnails();
    void RemoveThumbnails();

    unsigned int m_uiGridIdx = 0;
    QSize m_sizeArea{0, 0};
    int m_iTextureIdx = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    SGridData m_GridData[kGRIDS];
    QPushButton* m_pButtons[kROWS][kCOLUMNS] = {};
    QButtonGroup* m_pButtonGroup = nullptr;

public slots:
    void OnTextureSelected(int iTextureIdx);

protected:
    void showEvent(QShowEvent* e) override;
};
