// The crop rectangle with its 250-pixel minimum, as the save, crop and export
// commands compute it on an image of a given size, and the FreeImage tag and
// resolution helpers of the writers' callers.
#include "mainwindow/output/resultwriter.h"

#include "engine/MP_calc.h"
#include "mainwindow/output/metadatacopy.h"
#include "mainwindow/shell/geometrycontroller.h"

#include <FreeImage.h>
#include <algorithm>
#include <cmath>
#include <iostream>

namespace ResultWriter {

namespace {

constexpr int kMinimumCrop = Geometry::CGeometryController::kMinimumCrop;

// Widens [lo, hi) by one pixel a side until it holds `minimum` pixels or the whole size.
void Grow(int& lo, int& hi, int size)
{
    while (hi - lo < kMinimumCrop && (lo > 0 || hi < size)) {
        lo = std::max(lo - 1, 0);
        hi = std::min(hi + 1, size);
    }
}

} // namespace

qint32 CalcCropRect(const SCropData* crop, int W, int H, qint32* px1, qint32* px2, qint32* py1, qint32* py2)
{
    auto store = [&](int x1, int x2, int y1, int y2) {
        if (px1) *px1 = x1;
        if (px2) *px2 = x2;
        if (py1) *py1 = y1;
        if (py2) *py2 = y2;
    };
    if (!crop || W < 1 || H < 1) {
        store(0, kMinimumCrop, 0, kMinimumCrop);
        return -2;
    }
    const Helper::SRangedRectRel& sel = crop->SelectionRel;
    int x1 = int(sel.Left() * float(W)), x2 = int(sel.Right() * float(W));
    int y1 = int(sel.Top() * float(H)), y2 = int(sel.Bottom() * float(H));
    std::cout << "Crop_f: " << sel.Left() << "," << sel.Right() << " - " << sel.Top() << "," << sel.Bottom()
              << std::endl;
    std::cout << "Crop_i: " << x1 << "," << y1 << " - " << x2 << "," << y2 << std::endl;
    const float a = crop->fAspectRatio;
    if (a > 0.f) {
        const float dx = float(x2 - x1), dy = float(y2 - y1);
        const float cx = 0.5f * float(x2 + x1), cy = 0.5f * float(y2 + y1);
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Initial Ratio: " << dx / dy << std::endl;
        if (std::fabs(a - 1.f) < 0.001f) {
            if (dx > dy) {
                x1 = int(dy * -0.5f + cx);
                x2 = int(0.5f * dy + cx);
            } else if (dy > dx) {
                y1 = int(dx * -0.5f + cy);
                y2 = int(dx * 0.5f + cy);
            }
        } else {
            // Float division: an empty or upside-down selection still gives a defined fit.
            const float r = dx / dy;
            if (r > a) {
                x1 = int(dy * -0.5f * a + cx);
                x2 = int(a * (0.5f * dy) + cx);
            } else if (r < a) {
                y1 = int(dx * -0.5f / a + cy);
                y2 = int(dx * 0.5f / a + cy);
            }
        }
        ShiftIntoRange(x1, x2, W);
        ShiftIntoRange(y1, y2, H);
        std::cout << "Corrected: " << x1 << "," << y1 << " - " << x2 << "," << y2 << " - s(" << W << "," << H << ")"
                  << std::endl;
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Final Ratio: " << float(x2 - x1) / float(y2 - y1) << std::endl;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, W);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, H);
    qint32 result = 0;
    if (x2 - x1 <= kMinimumCrop - 1 || y2 - y1 <= kMinimumCrop - 1) {
        // A series smaller than the minimum ends at its own size.
        Grow(x1, x2, W);
        Grow(y1, y2, H);
        result = -9;
    }
    store(x1, x2, y1, y2);
    return result;
}

void add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const DWORD length = DWORD(qstrlen(value) + 1);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, FreeImage_GetTagKey(tag), tag);
    FreeImage_DeleteTag(tag);
}

void add_tags(FIBITMAP* bitmap)
{
    if (!bitmap)
        return;
    add_tag(FIMD_IPTC, bitmap, "OriginatingProgram", MetadataCopy::ProgramName().toUtf8().constData());
    add_tag(FIMD_IPTC, bitmap, "ProgramVersion", MetadataCopy::IptcProgramVersion().toUtf8().constData());
}

void SetFreeImageDpi(FIBITMAP* bitmap, int dpi) { SetDpi(bitmap, dpi); }

} // namespace ResultWriter
