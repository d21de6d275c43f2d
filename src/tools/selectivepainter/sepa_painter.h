// The selective painter's working core: it turns strokes, clicks and fills on
// the image into changes of the selected mask, and recalculates the result
// image through the engine's effect calculation whenever a mask or its
// parameters changed. It owns the result image, the current brush with its
// 1024 x 1024 picture, and the effect record it fills from the containers.
#pragma once

#include "engine/views/MP_selectivepainteffects.h"
#include "tools/selectivepainter/sepa_records.h"
#include "widgets/GUI_Buffers.h"

#include <QColor>
#include <QObject>

class CSePa_ImageContainer;
class CSePa_MaskContainer;
class ISePa_DialogState;

class CSePa_Painter : public QObject {
    Q_OBJECT

public:
    enum EMode {
        eMODE_NONE = 0,
        eMODE_ADD = 1,
        eMODE_ADD_CLIP = 2,
        eMODE_SUB = 3,
        eMODE_SUB_CLIP = 4,
        eMODE_SMOOTH = 5,
        eMODE_PICK = 6,
        eMODE_FILL = 7,
    };

    EMode eMode = eMODE_NONE;
    int iBlock = 0;  // 0 none, 1 draw, 2 pick, 3 fill
    bool bMaskWasInactive = false;
    unsigned int iCommitCount = 0;
    Helper::CPoint ptLastCommit{-1, -1};
    SSePa_Data sData;
    SSePa_Brush brushCurrent;
    SSePa_Brush brushNone;
    Helper::CRGB48Buffer bufDest;
    Helper::CARGB32Buffer bufBrushPicture;

    // Paints into the masks' selected mask and reads the composite pictures;
    // the pictures, brush and overlay colour come from the dialog's state.
    CSePa_Painter(const ISePa_DialogState* state, CSePa_MaskContainer* masks, CSePa_ImageContainer* images);
    ~CSePa_Painter() override;
    CSePa_Painter(const CSePa_Painter&) = delete;
    CSePa_Painter& operator=(const CSePa_Painter&) = delete;

    // Prepares a run: the result starts as a copy of the source image. Throws
    // without masks, or without source and HDR images of one positive size.
    void tInit();
    // Ends a run: the record keeps masks and parameters, the buffers are freed.
    void Exit();
    void Reset();
    void ResetData() { sData.Reset(); }

    void SetActive(EMode mode) { eMode = mode; }
    bool IsActive() const { return eMode != eMODE_NONE; }
    bool IsDrawMode() const { return eMode >= eMODE_ADD && eMode <= eMODE_SMOOTH; }
    bool IsClipMode() const { return eMode == eMODE_ADD_CLIP || eMode == eMODE_SUB_CLIP; }
    bool IsPickMode() const { return eMode == eMODE_PICK; }
    bool IsFillMode() const { return eMode == eMODE_FILL; }

    // A block runs from a mouse press to its release; each saves the mask for undo.
    void BeginDrawBlock();
    void BeginPickBlock();
    void BeginFillBlock();
    // Close the block and recalculate; true when a recalculation ran.
    bool EndDrawBlock();
    bool EndPickBlock();
    bool EndFillBlock();

    // The brush at the cursor; empty outside a draw mode or the image.
    void GenerateBrush(const Helper::CPoint& view, const Helper::CPoint& image);
    // Paints the current brush into the selected mask inside a draw block.
    void CommitBrush();
    void Fill(const Helper::CPoint& image);
    // A click picks into the selected mask inside a pick block; the hover picks into the overlay.
    void Pick(const Helper::CPoint& image, bool overlay);

    // Fills the record from the containers; with `internal` also the three images.
    void PrepareData(bool internal);
    // Recalculates the result over the brush square, or everywhere for an empty brush.
    void CalcResult(const SSePa_Brush& brush);

    const SSePa_Brush& GetBrush() const { return IsDrawMode() ? brushCurrent : brushNone; }
    Helper::SImageMetric GetDestImage() const;
    // The least distance in image pixels between two dabs of a stroke, 1..5.
    int MinAddDistance() const;
    bool IsPositionAvailable(const Helper::CPoint& image) const;

signals:
    void SigUpdate(quint32 flags);

private:
    const ISePa_DialogState* pState;
    CSePa_MaskContainer* pMasks;
    CSePa_ImageContainer* pImages;

    Helper::SImageMetric SourceImage() const;
    Helper::SImageMetric HDRImage() const;
    CSePa_PaintParam::SParam PaintParam() const;
    QColor MaskColor() const;
    void BeginBlock(int block, const char* name);
};
