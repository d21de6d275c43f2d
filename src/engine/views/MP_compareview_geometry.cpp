// The crop view, the geometry painter's view and mask, and the magnifier's pixel
// grid (see MP_compareview.h).
//
// The geometry view and mask prepare the geometry tables of a record of their
// own, so they run only while no kernel holds those engine-wide tables; the view
// checks the calculating flag for that reason.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/views/MP_compareview.h"

namespace {

// What a letterboxed view's bands share: the picture, the image and the placement.
struct ImageViewValues : TaskValues {
    uint32_t* dst = nullptr;
    int W = 0;
    int imgW = 0;
    int imgH = 0;
    const uint16_t* image = nullptr;
    MP_ViewLetterbox box;
    // Reads box for sizey, so the letterbox must be computed before this is called.
    void set(uint32_t* d, int w, int iw, int ih, const uint16_t* img)
    {
        dst = d;
        W = w;
        imgW = iw;
        imgH = ih;
        image = img;
        sizex = w;
        sizey = box.areaH();
    }
};

struct CropValues : ImageViewValues {
    int Lc = 0, Rc = 0, Tc = 0, Bc = 0; // the crop in view pixels, all bounds exclusive
};

struct GeometryViewValues : ImageViewValues {
    const MP_Params* record = nullptr; // null: no geometry array
    // Ranges from 0 to 256, so that 256 - g is the exact weight of the image.
    int g = 0;                         // opacity x 256
};

struct GeometryMaskValues : TaskValues {
    // Rows are packed at sizex values each, without padding.
    int16_t* dst = nullptr;
    const MP_Params* record = nullptr;
};

void setOutputs(float value, float* a, float* b, float* c, float* d)
{
    for (float* p : {a, b, c, d})
        if (p)
            *p = value;
}

} // namespace

// ---- Crop view -------------------------------------------------------------------

void MP_task_previewCropView(TaskFuncParams t)
{
    const CropValues& v = *static_cast<const CropValues*>(t.values);
    const MP_ViewLetterbox& b = v.box;
    for (int r = b.top + t.yfrom; r < b.top + t.yto; ++r) {
        // Nearest source row; the minimum guards against a float result that rounds up to imgH.
        const int sy = std::min(v.imgH - 1, int(float(r - b.top) / float(b.areaH()) * float(v.imgH)));
        const bool rowInside = r > v.Tc && r < v.Bc;
        uint32_t* out = v.dst + size_t(r) * size_t(v.W);
        for (int c = b.left; c < b.right; ++c) {
            const int sx = std::min(v.imgW - 1, int(float(c - b.left) / float(b.areaW()) * float(v.imgW)));
            const uint16_t* px = v.image + (size_t(sy) * size_t(v.imgW) + size_t(sx)) * 3;
            uint32_t R = px[0] >> 8, G = px[1] >> 8, B = px[2] >> 8;
            // Outside the crop the pixel becomes its green-weighted grey, averaged with 32: a grey
            // of 200 turns into 116, black into 16 and white into 143, so the surroundings lose
            // colour and contrast but stay recognisable.
            if (!(rowInside && c > v.Lc && c < v.Rc))
                R = G = B = (((R + 2 * G + B) >> 2) + 32) >> 1;
            out[c] = 0xFF000000u | (R << 16) | (G << 8) | B;
        }
    }
}

int MP_UI_previewCropView(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* image, float cropX0,
                          float cropY0, float cropX1, float cropY1, float* left, float* top, float* right,
                          float* bottom)
{
    CropValues v;
    if (!dst || !image || !MP_viewLetterbox(W, H, imgW, imgH, v.box)) {
        setOutputs(-1.f, left, top, right, bottom);
        return 0;
    }
    const MP_ViewLetterbox& b = v.box;
    // A caller that passes left, top and right gets the placement only, and dst is left alone. A
    // null bottom on its own does not trigger drawing.
    if (!left || !top || !right) {
        const std::size_t n = size_t(W) * size_t(H);
        // Paints the whole view, area included, so it must come before the pass that draws the
        // image over it.
        std::fill(dst, dst + n, MP_viewBackground());
        v.set(dst, W, imgW, imgH, image);
        const float fw = float(b.areaW() - 1), fh = float(b.areaH() - 1);
        // The task compares with strict inequalities, so these are the last pixels outside the
        // crop. In an area of 101 columns starting at 0, a left edge of 0.5 gives 50 - 1 = 49 and
        // column 50 is the first in colour; a left edge of 0.25 is not moved, gives 25 and starts
        // the colour at column 26.
        v.Lc = b.left + MP_f2int(fw * cropX0) - (cropX0 >= 0.5f ? 1 : 0);
        v.Rc = b.left + MP_f2int(fw * cropX1) + (cropX1 <= 0.5f ? 1 : 0);
        v.Tc = b.top + MP_f2int(fh * cropY0) - (cropY0 >= 0.5f ? 1 : 0);
        v.Bc = b.top + MP_f2int(fh * cropY1) + (cropY1 <= 0.5f ? 1 : 0);
        MP_runRowPass(MP_task_previewCropView, nullptr, &v, b.areaH(), true);
    }
    // Runs whether or not the view was drawn, so a drawing call also fills the outputs it did
    // pass.
    MP_viewWriteFractions(b, W, H, left, top, right, bottom);
    return 1;
}

// ---- Geometry view and mask -------------------------------------------------------

int MP_UI_previewGeometryViewCalcValues(int W, int H, int imgW, int imgH, float* left, float* top, float* right,
                                        float* bottom)
{
    if (W < 1 || H < 1 || imgW < 1 || imgH < 1)
        return 0;
    const float fw = float(W), fh = float(H);
    // The width of the image at full view height; if it fits, the margins go left and right,
    // otherwise above and below. A 300 x 100 image in a 100 x 100 view has l = 300 and T = 33.33,
    // so top is 0.3333 where the integer letterbox reports 0.33.
    const float l = float(imgW) * fh / float(imgH);
    float L, T, R, B;
    if (fw >= l) {
        L = (fw - l) * 0.5f;
        R = l + (fw - l) * 0.5f;
        T = 0.f;
        B = fh;
    } else {
        T = (fh - float(imgH) * fw / float(imgW)) * 0.5f;
        L = 0.f;
        R = fw;
        B = float(imgH) * fw / float(imgW) + T;
    }
    // Each edge is limited to the view before the division, so rounding cannot push a fraction
    // outside 0 to 1.
    if (left)
        *left = std::min(fw, std::max(0.f, L)) / fw;
    if (top)
        *top = std::clamp(T, 0.f, fh) / fh;
    if (right)
        *right = std::clamp(R, 0.f, fw) / fw;
    if (bottom)
        *bottom = std::clamp(B, 0.f, fh) / fh;
    return 1;
}

void MP_task_previewGeometryView(TaskFuncParams t)
{
    const GeometryViewValues& v = *static_cast<const GeometryViewValues*>(t.values);
    const MP_ViewLetterbox& b = v.box;
    const int aw = b.areaW(), ah = b.areaH();
    // A record without needed geometry still takes the blending path below, with a mask of 0, so
    // the image is dimmed all the same.
    const bool masked = v.record && v.record->geometry_needed != 0;
    for (int r = b.top + t.yfrom; r < b.top + t.yto; ++r) {
        // Dividing by ah + 1 keeps the last row's sample position below imgH; the columns do the
        // same with aw + 1.
        const float sy = float(r - b.top) * float(v.imgH) / float(ah + 1);
        uint32_t* out = v.dst + size_t(r) * size_t(v.W);
        for (int c = b.left; c < b.right; ++c) {
            int32_t ch[3];
            MP_tex2D16intBilinearToInt(v.imgW, v.imgH, v.image, &ch[0], &ch[1], &ch[2],
                                       float(c - b.left) * float(v.imgW) / float(aw + 1), sy);
            // Coordinates and size are those of the image area, matching the size
            // MP_calcPrepareGeometry was given. Passing view coordinates here would shift the mask
            // by the margins.
            const int m =
                masked ? int(MP_calcGeometryMethodOpacity(c - b.left, r - b.top, aw, ah, 0, v.record) * 65535.f) : 0;
            uint32_t o[3];
            for (int k = 0; k < 3; ++k) {
                if (!v.record)
                    o[k] = uint32_t(ch[k]) >> 8;
                else
                    o[k] = uint32_t(int64_t(m) * v.g + int64_t(256 - v.g) * ch[k]) >> 17;
            }
            out[c] = 0xFF000000u | (o[0] << 16) | (o[1] << 8) | o[2];
        }
    }
}

int MP_UI_previewGeometryViewGeometries(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* image,
                                        float opacity, const float* geometry, int geometryCount)
{
    GeometryViewValues v;
    if (MP_UI_GetIsCalculatingMode() != 0 || !dst || !image || !MP_viewLetterbox(W, H, imgW, imgH, v.box))
        return 0;
    const MP_ViewLetterbox& b = v.box;
    // v.record points into this buffer, so it has to outlive the row pass below.
    MP_HostBuffer record(sizeof(MP_Params));
    if (geometry) {
        if (!record.ok())
            return 0;
        MP_Params& p = *record.as<MP_Params>();
        // Clears the fields that the copied geometry does not set, so the preparation reads zeros
        // there.
        std::memset(&p, 0, sizeof(MP_Params));
        // A negative count copies nothing, and a large one is capped at the number of floats that
        // p.p holds.
        const int count = std::clamp(geometryCount, 0, int(sizeof(p.p) / sizeof(float)));
        std::memcpy(MP_row(p, GeometryViewRows::Geometry), geometry, size_t(count) * sizeof(float));
        if (b.areaW() > 0 && b.areaH() > 0 &&
            MP_calcPrepareGeometry(b.areaW(), b.areaH(), GeometryViewRows::Geometry, &p) != 0)
            return 0;
        v.record = &p;
    }
    const float o = opacity > 0.f ? std::min(1.f, opacity) : 0.f; // NaN counts as 0
    // Truncates: 0.5 becomes 128 and 1 becomes 256.
    v.g = int(o * 256.f);
    // The first write to dst. All the failure exits lie above, so a call that returns 0 leaves the
    // old picture in place; keep new checks before this line.
    MP_viewFillMargins(dst, W, H, b);
    v.set(dst, W, imgW, imgH, image);
    MP_runRowPass(MP_task_previewGeometryView, nullptr, &v, b.areaH(), false);
    return 1;
}

void MP_Task_calcPixelGeomtries(TaskFuncParams t)
{
    const GeometryMaskValues& v = *static_cast<const GeometryMaskValues*>(t.values);
    const bool active = v.record->geometry_needed != 0;
    const int32_t row = GeometryViewRows::Geometry;
    for (int y = t.yfrom; y < t.yto; ++y) {
        int16_t* out = v.dst + size_t(y) * size_t(v.sizex);
        // Opacities above one half do not fit a signed 16-bit value and wrap: 0.5 is stored as
        // 32767, 0.75 as -16385 and 1 as -1. Read as unsigned, the values run from 0 to 65535, and
        // the -1 written without active geometry has the same bits as full opacity.
        for (int x = 0; x < v.sizex; ++x)
            out[x] = active ? int16_t(int(MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, row, v.record) *
                                          65535.f))
                            : int16_t(-1);
    }
}

int MP_UI_calcPixelGeomtries(int width, int height, float* /*unused*/, float* dst, uint32_t /*srcPixelSize*/,
                             uint32_t /*dstPixelSize*/, MP_Params* params)
{
    // Tested before the sides, so a null pointer is an error even for an empty mask.
    if (!dst || !params)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    // Works on the caller's own record, from which the bands then read geometry_needed, so it must
    // finish before they start. The size has to equal sizex and sizey below, which the task passes
    // on for each pixel.
    if (MP_calcPrepareGeometry(width, height, GeometryViewRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    GeometryMaskValues v;
    // The float pointer only carries the address: the buffer receives width x height 16-bit
    // values, two bytes each.
    v.dst = reinterpret_cast<int16_t*>(dst);
    v.record = params;
    v.sizex = width;
    v.sizey = height;
    MP_BandPolicy policy;
    policy.progress.every = 0;
    MP_runRowBands(MP_Task_calcPixelGeomtries, MP_taskTemplate(params, &v), height, policy);
    return MP_SUCCESS;
}

// ---- Magnifier ---------------------------------------------------------------------

void MP_UI_previewPixelGrid(int outW, int outH, int cellsX, int cellsY, const uint32_t* pixels, uint32_t* out)
{
    if (!pixels || !out || cellsX < 1 || cellsY < 1 || outW < 1 || outH < 1)
        return;
    // Whole pixels only: 100 output columns for 7 cells give cells of 14, so 98 columns are
    // written and the last two keep their content. An output smaller than the cell count gives 0
    // and is left untouched.
    const int cw = outW / cellsX, chh = outH / cellsY;
    if (cw < 1 || chh < 1)
        return;
    // The last pixels of the grid itself, which lie before the output's edge when the division
    // leaves a remainder.
    const int lastX = cw * cellsX - 1, lastY = chh * cellsY - 1;
    for (int y = 0; y <= lastY; ++y) {
        const int cy = y / chh, iy = y % chh;
        for (int x = 0; x <= lastX; ++x) {
            const int cx = x / cw, ix = x % cw;
            uint32_t value;
            // The border is one pixel wide on each side of a cell, so cells narrower or lower than
            // 3 pixels consist of border only.
            if (ix > 0 && ix < cw - 1 && iy > 0 && iy < chh - 1) {
                value = pixels[size_t(cy) * size_t(cellsX) + size_t(cx)] | 0xFF000000u;
            } else if (x == 0 || y == 0 || x == lastX || y == lastY) {
                // Tested before the centre cell, so the outer frame wins where both apply.
                value = 0xFFFFFFFFu;
            } else {
                // With 7 cells the centre is index 3; with an even count such as 8 it is index 4,
                // just past the middle.
                const uint32_t g = (cx == cellsX / 2 && cy == cellsY / 2) ? 255u : 46u;
                value = 0xFF000000u | (g << 16) | (g << 8) | g;
            }
            // The row stride is outW, not the possibly smaller width of the grid.
            out[size_t(y) * size_t(outW) + size_t(x)] = value;
        }
    }
}
