// The painter: its run, its blocks and actions on the selected mask, and the
// effect record it hands to the engine. Every action silently does nothing
// when its mode, block, mask, buffer or image condition does not hold.
#include "tools/selectivepainter/sepa_painter.h"

#include "engine/MP_calc.h"
#include "engine/MP_display.h"
#include "engine/views/MP_selectivepaint.h"
#include "tools/selectivepainter/sepa_dialogstate.h"
#include "tools/selectivepainter/sepa_host.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "widgets/GUI_HelperMath.h"

#include <cstring>

namespace {

using D = CSePa_MaskDescription;

// Turns positions in the image into changes of the selected mask and, when a block ends, into a
// new result picture. tInit prepares the buffers, a Begin call opens a block and saves the mask
// for undo, CommitBrush, Fill or Pick change the mask through the engine, and the matching End
// call recalculates. iBlock tells which block is open (1 draw, 2 pick, 3 fill, 0 none) and is
// checked along with the mode. PrepareData collects masks, parameters and images in sData as plain
// pointers into buffers that live elsewhere.
bool Inside(const Helper::CPoint& p, const Helper::SImageMetric& image)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() <= image.width - 1 && p.y() <= image.height - 1;
}

// Returns null for a missing buffer as well as for one without memory, so callers need no test of
// their own. The return type follows the buffer's data member, which lets masks and images share
// it.
template <typename TBuffer>
auto DataOf(TBuffer* b) -> decltype(b->data)
{
    return b && b->HasMemory() ? b->data : nullptr;
}

} // namespace

CSePa_Painter::CSePa_Painter(const ISePa_DialogState* state, CSePa_MaskContainer* masks, CSePa_ImageContainer* images)
    : pState(state), pMasks(masks), pImages(images)
{
    Reset();
}

CSePa_Painter::~CSePa_Painter()
{
    brushCurrent.Reset();
    bufBrushPicture.Destroy();
    bufDest.Destroy();
}

void CSePa_Painter::Reset()
{
    eMode = eMODE_NONE;
    iBlock = 0;
    bMaskWasInactive = false;
    iCommitCount = 0;
    // A negative position means no dab yet, and IsPositionAvailable then accepts any place.
    ptLastCommit = Helper::CPoint(-1, -1);
    brushCurrent.Reset();
    brushNone.Reset();
    ResetData();
}

// Ends an earlier run before checking anything, so a throw leaves no mode, no open block and no
// result buffer. It needs created masks, and an HDR and a source image of equal size.
void CSePa_Painter::tInit()
{
    Exit();
    Reset();
    if (!pMasks || !pMasks->bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric hdr = HDRImage();
    const Helper::SImageMetric source = SourceImage();
    if (!hdr.IsValid() || !source.IsValid() || hdr.width != source.width || hdr.height != source.height)
        throw Helper::CExceptionInvalidParameter();
    bufDest.Create(Helper::CSize(source.width, source.height));
    // The result starts as a copy of the source, so GetDestImage has a picture before the first
    // calculation. At six bytes per pixel, 1000 x 800 pixels copy 4,800,000 bytes. The casts to
    // size_t come before the multiplication, so a large picture does not overflow int.
    std::memcpy(bufDest.data, source.data, size_t(source.width) * size_t(source.height) * 6);
}

void CSePa_Painter::Exit()
{
    // The external form returns before it sets the image pointers, so it does not enter bufDest,
    // which is freed below, into the record.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    // The brush's picture shares the buffer that is freed here.
    brushCurrent.Reset();
    bufDest.Destroy();
    bufBrushPicture.Destroy();
}

// Fetched again for each action, so a moved slider counts from the next brush, commit, fill or
// pick. Without a state the parameters' defaults apply.
CSePa_PaintParam::SParam CSePa_Painter::PaintParam() const
{
    return pState ? pState->BrushParam() : CSePa_PaintParam().GetParam();
}

Helper::SImageMetric CSePa_Painter::SourceImage() const
{
    return pState ? pState->GetSourceImage() : Helper::SImageMetric();
}

Helper::SImageMetric CSePa_Painter::HDRImage() const { return pState ? pState->GetHDRImage() : Helper::SImageMetric(); }

QColor CSePa_Painter::MaskColor() const
{
    return pState ? pState->MaskColor() : QColor(Qt::white);
}

// Shared start of the three blocks; the caller has checked the mode. The undo copy is made once,
// before the block's first change, so it holds the mask as it was before the whole stroke.
void CSePa_Painter::BeginBlock(int block, const char* name)
{
    ToolLog::Write(QString("CSePa_Painter::%1()").arg(name));
    iBlock = block;
    bMaskWasInactive = false;
    CSePa_MaskContainer* masks = pMasks;
    if (!masks->GetSelectedMaskParam()->bActive) {
        ToolLog::Write(QString("CSePa_Painter::%1() -> Mask needs to be anabled.").arg(name));
        bMaskWasInactive = true;
    }
    masks->CopySelectedMaskToUndo();
}

void CSePa_Painter::BeginDrawBlock()
{
    if (!IsDrawMode())
        return;
    iCommitCount = 0;
    // Forgets the previous stroke's last dab, so a new stroke can start on the very same spot.
    ptLastCommit = Helper::CPoint(-1, -1);
    BeginBlock(1, "BeginDrawBlock");
}

void CSePa_Painter::BeginPickBlock()
{
    if (IsPickMode())
        BeginBlock(2, "BeginPickBlock");
}

void CSePa_Painter::BeginFillBlock()
{
    if (IsFillMode())
        BeginBlock(3, "BeginFillBlock");
}

bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || iBlock != 1)
        return false;
    ToolLog::Write(
        QString("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(iCommitCount));
    // Without a dab the mask is unchanged, so the block closes without a calculation and reports
    // false.
    if (iCommitCount == 0) {
        iBlock = 0;
        return false;
    }
    pMasks->RefreshSelectedMaskImage();
    // One dab on a mask that was already active changes only its square.
    CalcResult(iCommitCount == 1 && !bMaskWasInactive ? brushCurrent : brushNone);
    iBlock = 0;
    return true;
}

// Picks are not counted, so the result is recalculated even if no pick changed the mask. True
// means that the block was open and is now closed, not that the engine succeeded.
bool CSePa_Painter::EndPickBlock()
{
    if (!IsPickMode() || iBlock != 2)
        return false;
    ToolLog::Write("CSePa_Painter::EndPickBlock()");
    CalcResult(brushNone);
    iBlock = 0;
    return true;
}

bool CSePa_Painter::EndFillBlock()
{
    if (!IsFillMode() || iBlock != 3)
        return false;
    ToolLog::Write("CSePa_Painter::EndFillBlock()");
    CalcResult(brushNone);
    iBlock = 0;
    return true;
}

// Has the engine calculate the brush for this position and tints it with the mask colour for
// display. The engine keeps the brush itself, and CommitBrush passes only a position, so this must
// run before a commit.
void CSePa_Painter::GenerateBrush(const Helper::CPoint& view, const Helper::CPoint& image)
{
    // Comes before every check, so a position outside the image leaves an invalid brush, which
    // CommitBrush refuses.
    brushCurrent.Reset();
    const Helper::SImageMetric source = SourceImage();
    if (!IsDrawMode() || !source.IsValid() || !Inside(image, source))
        return;
    const CSePa_PaintParam::SParam p = PaintParam();
    MP_UI_CalcSPBrush(p.iBrushMode, image.x(), image.y(), source.width, source.height, source.data,
                      p.fBrushSizeNorm, p.fOpacity, p.fEdgeDetect, p.fSoftness);
    bufBrushPicture.Create(Helper::CSize(MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE));
    const QColor colour = MaskColor();
    MP_MT_ConvertGrey16toARGB8888(MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, 0, 0, MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, 0.25f,
                                  MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, MP_UI_GetSPBrushPointer(),
                                  reinterpret_cast<uint8_t*>(bufBrushPicture.data), 1, colour.red(), colour.green(),
                                  colour.blue());
    // This QImage wraps the buffer's memory without copying it, at four bytes per pixel. The
    // buffer therefore has to outlive the brush that receives the picture.
    const QImage picture(reinterpret_cast<uchar*>(bufBrushPicture.data), MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE,
                         4 * MP_SP_BRUSH_SIDE, QImage::Format_ARGB32);
    brushCurrent.Set(view, image, p.iBrushSize, p.fBrushSizeNorm, picture);
}

void CSePa_Painter::CommitBrush()
{
    CSePa_MaskContainer* masks = pMasks;
    if (!IsDrawMode() || iBlock != 1 || !masks->IsMaskSelected())
        return;
    TSePa_MaskBuffer* mask = masks->AccessSelectedMask();
    // The distance test thins out dabs while the pointer moves slowly, so that they do not pile up
    // on nearly the same spot.
    if (!mask->IsValid() || !brushCurrent.IsValid() || !IsPositionAvailable(brushCurrent.ptImage))
        return;
    // Opacity 0 gives 0 and opacity 1 gives 65535, the full 16-bit range. Only the two clip modes
    // use the level here.
    const unsigned short level = Helper::MathLerp<unsigned short>(0, 65535, PaintParam().fOpacity);
    const int x = brushCurrent.ptImage.x(), y = brushCurrent.ptImage.y();
    switch (eMode) {
    case eMODE_ADD: MP_UI_AddSPBrushToMask(x, y, mask->width, mask->height, mask->data); break;
    case eMODE_ADD_CLIP: MP_UI_AddSPBrushToMaskClip(x, y, mask->width, mask->height, mask->data, level); break;
    case eMODE_SUB: MP_UI_SubSPBrushToMask(x, y, mask->width, mask->height, mask->data); break;
    case eMODE_SUB_CLIP: MP_UI_SubSPBrushToMaskClip(x, y, mask->width, mask->height, mask->data, level); break;
    case eMODE_SMOOTH: MP_UI_BlurSPBrushToMask(x, y, mask->width, mask->height, mask->data); break;
    default: return;
    }
    masks->UtilizeSelectedMask(brushCurrent);
    // Reached only after the mask was really changed, so refused dabs neither move the reference
    // point nor count in EndDrawBlock.
    ptLastCommit = brushCurrent.ptImage;
    ++iCommitCount;
}

void CSePa_Painter::Fill(const Helper::CPoint& image)
{
    CSePa_MaskContainer* masks = pMasks;
    if (!IsFillMode() || iBlock != 3 || !masks->IsMaskSelected())
        return;
    TSePa_MaskBuffer* mask = masks->AccessSelectedMask();
    const Helper::SImageMetric source = SourceImage();
    if (!mask->IsValid() || !source.IsValid())
        return;
    if (!Inside(image, source)) {
        ToolLog::Write("CSePa_Painter::Fill() -> Position isn't within image.");
        return;
    }
    const unsigned short level = Helper::MathLerp<unsigned short>(0, 65535, PaintParam().fOpacity);
    MP_UI_FillMaskAtPos(image.x(), image.y(), mask->width, mask->height, mask->data, level);
    // A fill is not bound to the brush's square, so the empty brush is passed.
    masks->UtilizeSelectedMask(brushNone);
}

// With overlay set, the pick goes to the overlay mask and needs neither an open block nor a
// selected mask. Otherwise it changes the selected mask and needs both.
void CSePa_Painter::Pick(const Helper::CPoint& image, bool overlay)
{
    CSePa_MaskContainer* masks = pMasks;
    if (!IsPickMode())
        return;
    if (!overlay && (iBlock != 2 || !masks->IsMaskSelected()))
        return;
    TSePa_MaskBuffer* target = overlay ? masks->AccessOverlayMask() : masks->AccessSelectedMask();
    const Helper::SImageMetric source = SourceImage();
    // The pick reads the image at the mask's size: both must agree.
    if (!target->IsValid() || !source.IsValid() || target->width != source.width || target->height != source.height)
        return;
    if (!Inside(image, source)) {
        // Outside the image the overlay is cleared, so no earlier preview stays visible; the
        // selected mask is left alone.
        if (overlay)
            masks->ClearOverlayMask();
        return;
    }
    const CSePa_PaintParam::SParam p = PaintParam();
    MP_UI_CreateMaskAtPos(p.iPickMode == 1 ? 1 : 0, overlay ? 0 : 1, image.x(), image.y(), target->width,
                          target->height, p.fTolerance, target->data, source.data);
    if (overlay)
        masks->UtilizeOverlayMask();
    else
        masks->UtilizeSelectedMask(brushNone);
}

// Rebuilds the whole record from the containers on each call. The internal form adds the image
// pointers for this painter's own calculation; the external form stops before them.
void CSePa_Painter::PrepareData(bool internal)
{
    ResetData();
    CSePa_MaskContainer* masks = pMasks;
    CSePa_ImageContainer* images = pImages;
    if (masks) {
        // Masks that were not created yet give a resolution of 0 x 0.
        sData.SetMaskResolution(masks->bCreated ? masks->size : Helper::CSize(0, 0));
        for (unsigned int i = 0; i < MP_SP_STANDARD_MASKS; ++i) {
            const D desc(D::eTYPE_STANDARD, i);
            const SSePa_MaskParam* p = masks->GetParam(desc);
            sData.apusSTD_Mask[i] = DataOf(masks->AccessMask(desc));
            sData.aiSTD_Active[i] = p->bActive ? 1 : 0;
            sData.afSTD_Intensity[i] = p->Intensity();
        }
        for (unsigned int i = 0; i < MP_SP_COMPOSITE_MASKS; ++i) {
            const D desc(D::eTYPE_COMPOSITE, i);
            const SSePa_MaskParam* p = masks->GetParam(desc);
            sData.apusCOM_Mask[i] = DataOf(masks->AccessMask(desc));
            // Without an image container the composite gets a null image, while its mask and
            // parameters are still filled in.
            sData.apusCOM_Image[i] = images ? DataOf(images->AccessCompositeImage(i)) : nullptr;
            sData.aiCOM_Active[i] = p->bActive ? 1 : 0;
            sData.afCOM_Intensity[i] = p->Intensity();
            sData.afCOM_Zoom[i] = p->COM_Zoom();
            sData.afCOM_ScrollH[i] = p->COM_ScrollH();
            sData.afCOM_ScrollV[i] = p->COM_ScrollV();
            sData.aiCOM_Tiling[i] = p->bCOM_Tiling ? 1 : 0;
            sData.afCOM_Luminance[i] = p->COM_Luminance();
            sData.aiCOM_AutoAspect[i] = p->bCOM_AutoAspect ? 1 : 0;
            sData.afCOM_Aspect[i] = p->COM_Aspect();
            sData.aiCOM_OriginalWidth[i] = p->iCOM_OriginalWidth;
            sData.aiCOM_OriginalHeight[i] = p->iCOM_OriginalHeight;
        }
        for (unsigned int i = 0; i < MP_SP_TEXTURE_MASKS; ++i) {
            const D desc(D::eTYPE_TEXTURE, i);
            const SSePa_MaskParam* p = masks->GetParam(desc);
            sData.apusTXT_Mask[i] = DataOf(masks->AccessMask(desc));
            sData.aiTXT_Active[i] = p->bActive ? 1 : 0;
            sData.afTXT_Intensity[i] = p->Intensity();
            sData.aiTXT_TextureIdx[i] = p->iTXT_TextureIdx;
            sData.afTXT_Scale[i] = p->TXT_Scale();
            sData.afTXT_Specularity[i] = p->TXT_Specularity();
            sData.afTXT_Luminance[i] = p->TXT_Luminance();
            sData.afTXT_ImageStructure[i] = p->TXT_ImageStructure();
            sData.afTXT_DistortH[i] = p->TXT_DistortH();
            sData.afTXT_DistortV[i] = p->TXT_DistortV();
            sData.afTXT_ColorSource[i] = p->TXT_ColorSource();
        }
    }
    if (!internal) {
        ToolLog::Write("CSePa_Painter::PrepareData() -> Prepared for external use.");
        return;
    }
    const Helper::SImageMetric hdr = HDRImage();
    const Helper::SImageMetric source = SourceImage();
    // The engine reads all three images at the result's size: they must agree.
    if (hdr.IsValid() && source.IsValid() && hdr.width == source.width && hdr.height == source.height &&
        bufDest.width == source.width && bufDest.height == source.height) {
        // The record only borrows these buffers, so it must be prepared again after one is
        // replaced. If the sizes differ, none of the three pointers is set here.
        sData.pusHDRImage = hdr.data;
        sData.pusSourceImage = source.data;
        sData.pusDestImage = DataOf(&bufDest);
        sData.SetImageResolution(Helper::CSize(bufDest.width, bufDest.height));
    }
    ToolLog::Write("CSePa_Painter::PrepareData() -> Prepared for internal use.");
}

// A valid brush limits the calculation to its area, while an empty one covers the whole picture.
// The engine's answer goes to the log and is not returned.
void CSePa_Painter::CalcResult(const SSePa_Brush& brush)
{
    if (IsDrawMode())
        ToolLog::Write(QString("CSePa_Painter::CalcResult() -> Brush area only: %1").arg(brush.IsValid() ? "Yes" : "No"));
    PrepareData(true);
    // Must follow PrepareData, which resets the record first.
    sData.SetBrush(brush);
    const int r = MP_UI_CalcSPEffects(&sData);
    ToolLog::Write(QString("CSePa_Painter::CalcResult() -> Calculation: %1").arg(SePaResultName(r)));
}

// A view of bufDest, not a copy; it holds until the next tInit or Exit frees the buffer.
Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    return Helper::SImageMetric(bufDest.HasMemory() ? bufDest.data : nullptr, Helper::CSize(bufDest.width, bufDest.height));
}

// A quarter of the brush size, kept within 1 to 5 pixels: size 2 gives 1, size 12 gives 3 and size
// 40 gives 5.
int CSePa_Painter::MinAddDistance() const
{
    const int size = PaintParam().iBrushSize;
    return Helper::MathClamp(size / 4, 1, 5);
}

bool CSePa_Painter::IsPositionAvailable(const Helper::CPoint& image) const
{
    if (ptLastCommit.x() < 0 || ptLastCommit.y() < 0)
        return true;
    const int dx = image.x() - ptLastCommit.x(), dy = image.y() - ptLastCommit.y();
    const int m = MinAddDistance();
    // Compares squares, which avoids a root. With a minimum of 3, a step of (2, 2) gives 8 and is
    // refused, while (3, 0) gives 9 and is accepted.
    return dx * dx + dy * dy >= m * m;
}
