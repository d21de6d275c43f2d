// The mask container's editing and display: selection, the coloured views of
// the selected mask and of the pick overlay, the one-level undo copy, the
// clipboard, clear and invert, and loading and saving the selected mask as an
// image through the main window. A view shares its display buffer's memory; every
// conversion and row copy is bounded by that buffer, whatever size the masks have.
#include "tools/selectivepainter/sepa_maskcontainer.h"

#include "engine/MP_display.h"
#include "tools/selectivepainter/sepa_host.h"
#include "widgets/GUI_HelperMath.h"

#include <algorithm>
#include <cstring>

namespace {

// Edits and displays the selected 16-bit mask. The editing methods fetch it through
// UsableSelectedMask, change its samples and flags, and then rebuild the coloured ARGB buffer that
// a QImage is laid over. Brush strokes convert only the touched rectangle when the picture is
// still valid; other changes convert the whole mask. Undo and clipboard are flat copies made only
// between buffers of equal sample count. The views own no pixels, so a display buffer that is
// created anew needs a new view as well, and the validity flags are set only once both are ready.
QImage ViewOver(Helper::CARGB32Buffer& b)
{
    if (!b.HasMemory())
        return QImage();
    return QImage(reinterpret_cast<uchar*>(b.data), b.width, b.height, 4 * b.width, QImage::Format_ARGB32);
}

} // namespace

QColor CSePa_MaskContainer::MaskColor() const
{
    return pState ? pState->MaskColor() : QColor(Qt::white);
}

// Null covers both cases, nothing selected and a selected buffer that is not valid, so callers
// need one test. The selection test must stay first, because the result of AccessSelectedMask is
// dereferenced without a check.
TSePa_MaskBuffer* CSePa_MaskContainer::UsableSelectedMask()
{
    if (!IsMaskSelected())
        return nullptr;
    TSePa_MaskBuffer* mask = AccessSelectedMask();
    return mask->IsValid() ? mask : nullptr;
}

// Equal sample counts are what the flat memcpy calls need to stay inside both buffers; width and
// height are not compared.
bool CSePa_MaskContainer::SameCount(const TSePa_MaskBuffer& a, const TSePa_MaskBuffer& b) const
{
    return a.IsValid() && b.IsValid() && a.Samples() == b.Samples();
}

void CSePa_MaskContainer::ConvertWhole(const TSePa_MaskBuffer& mask, Helper::CARGB32Buffer& display, QImage& view)
{
    // The display follows the mask's size (grow-only memory), so the view never
    // shows a stale size and the converter never writes past it.
    if (display.width != mask.width || display.height != mask.height)
        display.Create(Helper::CSize(mask.width, mask.height));
    const QColor colour = MaskColor();
    MP_MT_ConvertGrey16toARGB8888(mask.width, mask.height, 0, 0, mask.width, mask.height, 1.0f, display.width,
                                  display.height, mask.data, reinterpret_cast<uint8_t*>(display.data), 1,
                                  colour.red(), colour.green(), colour.blue());
    // Taken anew after each conversion, since Create may have replaced the memory the previous
    // view pointed at, and a QImage keeps the size it was built with.
    view = ViewOver(display);
}

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& desc)
{
    // A selection made before initialisation is dropped, not remembered for later.
    if (!bInitialised)
        return;
    descSelected = desc;
    // The picture is refreshed before the result is recalculated and the signal sent, so that
    // receivers of the signal do not fetch the previous mask's view.
    RefreshSelectedMaskImage();
    if (pState)
        pState->RecalculateResult();
    emit SigUpdate(SePa::eUPDATE_IMAGE);
}

// Hands out a reference to a member, the empty image when there is no valid picture, so what the
// caller sees changes with the next rebuild.
const QImage& CSePa_MaskContainer::GetSelectedMaskImage() const
{
    return IsMaskSelected() && bSelectedMaskImageValid ? imgSelectedMask : imgEmpty;
}

// Patches the existing picture around the brush, or rebuilds it whole. An invalid brush is thus
// the way to ask for a full rebuild.
void CSePa_MaskContainer::GenerateSelectedMaskImage(const SSePa_Brush& brush)
{
    if (!IsMaskSelected())
        return;
    const TSePa_MaskBuffer* mask = AccessSelectedMask();
    // A display buffer of another size than the mask gets a full rebuild, which sizes it.
    const bool fits = mask->width == bufSelectedMaskARGB.width && mask->height == bufSelectedMaskARGB.height;
    if (bSelectedMaskImageValid && brush.IsValid() && fits && mask->IsValid()) {
        // The brush square and a margin of two pixels, inclusive, inside the
        // mask and the display buffer alike.
        const int s = brush.iSize;
        // For size 10 at x = 50, r is 5 and the brush covers 45..54; with the margin the rectangle
        // runs from 43 to 56, 14 pixels wide.
        const int r = Helper::MathRound(float(s) * 0.5f);
        const int x = brush.ptImage.x(), y = brush.ptImage.y();
        const int w = std::min(mask->width, bufSelectedMaskARGB.width);
        const int h = std::min(mask->height, bufSelectedMaskARGB.height);
        if (w < 1 || h < 1)
            return;
        Helper::CRect rect(QPoint(x - r - 2, y - r - 2), QPoint(x - r + s + 1, y - r + s + 1));
        rect.Clamp(QRect(0, 0, w, h));
        // A stroke wholly outside the mask leaves nothing to convert; the picture stays valid as
        // it was.
        if (!rect.IsGreater(Helper::CSize(0, 0)))
            return;
        const int rw = rect.width(), rh = rect.height();
        bufPartialARGB.Create(Helper::CSize(rw, rh));
        const QColor colour = MaskColor();
        // The converter takes an exclusive end, while right() and bottom() are the last pixels
        // inside, hence the + 1: columns 43..56 are passed as 43 and 57.
        MP_MT_ConvertGrey16toARGB8888(mask->width, mask->height, rect.left(), rect.top(), rect.right() + 1,
                                      rect.bottom() + 1, 1.0f, rw, rh, mask->data,
                                      reinterpret_cast<uint8_t*>(bufPartialARGB.data), 1, colour.red(),
                                      colour.green(), colour.blue());
        // Copied row by row because the rows of the partial buffer lie rw pixels apart and those
        // of the display a full width apart. The view needs no renewal, as it looks at this same
        // memory.
        for (int i = 0; i < rh; ++i)
            std::memcpy(bufSelectedMaskARGB.data + size_t(rect.top() + i) * size_t(bufSelectedMaskARGB.width) +
                            size_t(rect.left()),
                        bufPartialARGB.data + size_t(i) * size_t(rw), size_t(rw) * sizeof(unsigned int));
        return;
    }
    // Cleared before the validity test, so that an invalid mask makes GetSelectedMaskImage return
    // the empty image and not the last picture.
    bSelectedMaskImageValid = false;
    if (!mask->IsValid())
        return;
    ConvertWhole(*mask, bufSelectedMaskARGB, imgSelectedMask);
    bSelectedMaskImageValid = true;
}

// To be called after samples were painted: it marks the buffer as occupied and the mask as active,
// two separate records, and then updates the picture around the brush.
bool CSePa_MaskContainer::UtilizeSelectedMask(const SSePa_Brush& brush)
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    mask->pParam->bOccupied = true;
    GetSelectedMaskParam()->bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

// Has no brush path: each call converts the whole overlay.
void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    bOverlayImageValid = false;
    if (!pOverlayMask->IsValid())
        return;
    ConvertWhole(*pOverlayMask, bufOverlayARGB, imgOverlay);
    bOverlayImageValid = true;
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    if (!pOverlayMask->IsValid())
        return;
    pOverlayMask->pParam->bOccupied = true;
    GenerateOverlayMaskImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // An overlay not marked as occupied is taken to be zero already and is skipped. Code that
    // writes to it must therefore call UtilizeOverlayMask, or a later clear does nothing.
    if (!pOverlayMask->IsValid() || !pOverlayMask->IsOccupied())
        return;
    pOverlayMask->pParam->bOccupied = false;
    std::fill(pOverlayMask->data, pOverlayMask->data + pOverlayMask->Samples(), (unsigned short)0);
    GenerateOverlayMaskImage();
    ToolLog::Write("CSePa_MaskContainer::ClearOverlayMask() -> Done.");
}

// Each copy replaces the one before, and descUndo records which mask it came from. If the copy
// cannot be made, the earlier copy and its description both stay.
void CSePa_MaskContainer::CopySelectedMaskToUndo()
{
    const TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !SameCount(*pUndoMask, *mask))
        return;
    std::memcpy(pUndoMask->data, mask->data, size_t(mask->Samples()) * sizeof(unsigned short));
    descUndo = descSelected;
}

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    TSePa_MaskBuffer* mask = IsUndoAvailable() ? UsableSelectedMask() : nullptr;
    if (!mask || !SameCount(*pUndoMask, *mask))
        return false;
    std::memcpy(mask->data, pUndoMask->data, size_t(mask->Samples()) * sizeof(unsigned short));
    mask->pParam->bOccupied = true;
    // Comes after the memcpy, so the copy is used before it is given up; a restore cannot be
    // repeated from the same copy.
    ClearUndo();
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToClipboard()
{
    const TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !SameCount(*pClipboardMask, *mask))
        return;
    std::memcpy(pClipboardMask->data, mask->data, size_t(mask->Samples()) * sizeof(unsigned short));
    descClipboard = descSelected;
}

// Unlike undo, the clipboard is kept after use, so one copy can be pasted into several masks.
// Pasting also makes the mask active, which undo does not.
bool CSePa_MaskContainer::CopyClipboardToSelectedMask()
{
    TSePa_MaskBuffer* mask = IsClipboardAvailable() ? UsableSelectedMask() : nullptr;
    if (!mask || !SameCount(*pClipboardMask, *mask))
        return false;
    std::memcpy(mask->data, pClipboardMask->data, size_t(mask->Samples()) * sizeof(unsigned short));
    mask->pParam->bOccupied = true;
    GetSelectedMaskParam()->bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    // Only the buffer's occupancy is dropped; the mask's bActive flag keeps its value.
    mask->pParam->bOccupied = false;
    std::fill(mask->data, mask->data + mask->Samples(), (unsigned short)0);
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    // Inverting an empty mask fills it, so it counts as occupied from here on. A sample of 0
    // becomes 65535 and 1000 becomes 64535; a second inversion restores both.
    mask->pParam->bOccupied = true;
    for (uint64_t i = 0; i < mask->Samples(); ++i)
        mask->data[i] = (unsigned short)~mask->data[i];
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    ISePa_Host* host = SePaHost();
    if (!mask || !host)
        return false;
    const QString path = host->ImageFileDialog();
    if (path.isEmpty())
        return false;
    // The host writes straight into the mask's samples at the mask's own size. Only code 0 counts
    // as success; with any other code the flags and the picture are left alone, and the result is
    // logged either way.
    const int code = host->LoadImageToGrey16Buffer(path, mask->width, mask->height, mask->data);
    if (code == 0) {
        mask->pParam->bOccupied = true;
        GetSelectedMaskParam()->bActive = true;
        RefreshSelectedMaskImage();
    }
    ToolLog::Write(QString("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                       .arg(mask->width)
                       .arg(mask->height)
                       .arg(SePaResultName(code)));
    return code == 0;
}

void CSePa_MaskContainer::SaveSelectedMask() const
{
    // The cast is needed only because UsableSelectedMask is not const; the samples are just read.
    // Occupancy is not tested, so an empty mask can be saved too.
    const TSePa_MaskBuffer* mask = const_cast<CSePa_MaskContainer*>(this)->UsableSelectedMask();
    ISePa_Host* host = SePaHost();
    if (!mask || !host)
        return;
    ToolLog::Write(
        QString("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2").arg(mask->width).arg(mask->height));
    host->SaveGrey16BufferToImage(mask->width, mask->height, mask->data);
}
