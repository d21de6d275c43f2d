// Perspective correction (rows and columns bent by a logarithmic law about a
// centre) and keystone correction (a trapezoid and a one-sided stretch in each
// direction, about the image edges): two members of the remap family.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_correction.h"
#include "engine/blur/MP_remap.h"

namespace {

struct PerspectiveValues : MP_HostValues {
    // Both bends are 0 at a slider value of 0.5; the logarithms are then log 1 = 0 and only the
    // zoom is left.
    float vertical = 0.f;
    float horizontal = 0.f;
    float zoom = 1.f; // the reciprocal of the zoom: the mapping multiplies by it
    float centerx = 0.f;
    float centery = 0.f;
};

// A centre outside the image can make a logarithm's argument negative: its NaN
// position fails the inside test and the pixel is black.
struct PerspectiveMap {
    using Values = PerspectiveValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    // Holds what depends on the row alone, so at() repeats only the work that changes with x. u,
    // the row's logarithm, is kept because the columns need it too.
    struct Row {
        const Values& v;
        float kh, u, t;
        Row(const Values& values, int32_t y) : v(values), kh((1.f / float(values.sizex)) * values.horizontal)
        {
            const float kv = (1.f / float(values.sizey)) * values.vertical;
            // Distances from the centre shrink by the factor, which enlarges the picture. With a
            // centre of 100 and a factor of 0.5, output row 300 reads around row 200.
            const float t0 = (float(y) - v.centery) * v.zoom + v.centery;
            // The distance is taken as a fraction of the height, so the bend is the same at any
            // resolution. With vertical 0.5, height 1000, centre 500 and row 1000 unzoomed, the
            // argument is 1.25, u is about 0.223 and t about 888.
            u = std::log(kv * (t0 - v.centery) + 1.f);
            t = t0 - (t0 - v.centery) * u;
        }
        MP_float2 at(int32_t x) const
        {
            const float s0 = (float(x) - v.centerx) * v.zoom + v.centerx;
            // The row's logarithm pulls the column towards the centre as well, which makes
            // vertical lines converge. The second logarithm then starts from this bent column, so
            // the order of the two bends matters.
            const float s1 = s0 - (s0 - v.centerx) * u;
            const float e = std::log(kh * (s1 - v.centerx) + 1.f);
            return MP_float2{s1 - (s1 - v.centerx) * e, t - e * (t - v.centery)};
        }
    };
};

struct TrapezValues : MP_HostValues {
    float trapezrows = 0.f;
    float trapezcols = 0.f;
    float stretchrows = 0.f;
    float stretchcols = 0.f;
};

// Applies the row trapezoid, the column trapezoid, the row stretch and the column stretch in that
// order, each on the position the one before it left. Swapping two of them changes the picture.
struct TrapezMap {
    using Values = TrapezValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    struct Row {
        const Values& v;
        float W, H, y;
        float w, left, width; // the row trapezoid's source row and span (narrowing side)
        float ysWide;         // the row trapezoid's source row (widening side)
        Row(const Values& values, int32_t row)
            : v(values), W(float(values.sizex)), H(float(values.sizey)), y(float(row))
        {
            const float tr = v.trapezrows;
            // A perspective spacing of the rows, mixed with the plain one by the slider; rows 0
            // and H stay put. At -1 the middle row H / 2 reads H / 3, at -0.5 it reads about 0.417
            // H.
            w = (2.f / (2.f - y / H) - 1.f) * (-tr) * H + (1.f + tr) * y;
            // The span is inset on both sides by up to a quarter of the width at source row 0 and
            // by nothing at row H. At -1 the top row spreads the middle half of the source over
            // the full width.
            const float a = (-tr) * (W * 0.25f) * (1.f - w / H);
            left = a;
            width = W - 2.f * a;
            // The mirrored spacing for positive values: at 1 the middle row reads 2 H / 3, and the
            // ends again stay put.
            ysWide = (1.f - (2.f / (y / H + 1.f) - 1.f)) * tr * H + (1.f - tr) * y;
        }
        MP_float2 at(int32_t col) const
        {
            const float x = float(col);
            float xs = x, ys = y;
            if (v.trapezrows < 0.f) {
                xs = x / W * width + left;
                ys = w;
            } else if (v.trapezrows > 0.f) {
                ys = ysWide;
                // The inset follows the source row, so ys has to be set first. It is 0 at the top
                // and grows to a quarter of the width at the bottom for a value of 1.
                const float f = ys / H * (W * 0.25f * v.trapezrows);
                xs = x / W * (W - 2.f * f) + f;
            }
            MP_columnTrapezoid(v.trapezcols, W, H, xs, ys);
            // A negative value holds the far edge, a positive one the edge at 0. At -1 output row
            // 0 reads H / 2 and row H reads H; at 1 row H reads H / 2.
            if (v.stretchrows < 0.f)
                ys = H - (H - ys) * (1.f + 0.5f * v.stretchrows);
            else if (v.stretchrows > 0.f)
                ys = ys * (1.f - 0.5f * v.stretchrows);
            if (v.stretchcols < 0.f)
                xs = W - (W - xs) * (1.f + 0.5f * v.stretchcols);
            else if (v.stretchcols > 0.f)
                xs = xs * (1.f - 0.5f * v.stretchcols);
            return MP_float2{xs, ys};
        }
    };
};

} // namespace

void MP_Task_calcPixelPerspective(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<PerspectiveMap>>(t); }
void MP_Task_calcPixelPerspectiveReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<PerspectiveMap>>(t); }
void MP_Task_calcPixelTrapez(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<TrapezMap>>(t); }
void MP_Task_calcPixelTrapezReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<TrapezMap>>(t); }

int32_t MP_calcPixelPerspective(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    namespace R = PerspectiveRows;
    PerspectiveValues v;
    // The sign is turned: a slider value of 0.75 gives a bend of -0.25.
    v.vertical = -(MP_value(params, R::Vertical) - 0.5f);
    v.horizontal = -(MP_value(params, R::Horizontal) - 0.5f);
    v.zoom = 1.f / (MP_value(params, R::Zoom) + 1.f);
    v.centerx = float(w) * MP_row(params, R::Centre)[0];
    v.centery = float(h) * MP_row(params, R::Centre)[1];
    return MP_runRemapHost<MP_RemapOp<PerspectiveMap>>(w, h, source, dest, params, v, R::Layer, R::Geometry,
                                                       MP_Task_calcPixelPerspective,
                                                       MP_Task_calcPixelPerspectiveReduced);
}

int32_t MP_calcPixelTrapez(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = TrapezRows;
    TrapezValues v;
    // Maps 0 .. 1 to -1 .. 1 with 0.5 as neutral, so 0.25 becomes -0.5; the sign picks the branch
    // in TrapezMap.
    v.trapezrows = (MP_value(params, R::RowTrapezoid) - 0.5f) * 2.f;
    v.trapezcols = (MP_value(params, R::ColumnTrapezoid) - 0.5f) * 2.f;
    v.stretchrows = (MP_value(params, R::RowStretch) - 0.5f) * 2.f;
    v.stretchcols = (MP_value(params, R::ColumnStretch) - 0.5f) * 2.f;
    return MP_runRemapHost<MP_RemapOp<TrapezMap>>(w, h, source, dest, params, v, R::Layer, R::Geometry,
                                                  MP_Task_calcPixelTrapez, MP_Task_calcPixelTrapezReduced);
}
