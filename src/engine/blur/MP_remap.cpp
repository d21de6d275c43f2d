// Rotation with twist, twirl, horizon levelling, magnet, airbag bulge and
// shrink-with-frame: the six members of the remap family that differ only in
// their mapping (the scheme itself is MP_RemapOp in MP_remap.h).
#include "engine/blur/MP_remap.h"

#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"

namespace {

// Each MP_calcPixel entry point turns its parameter rows into a RemapValues record and hands it to
// MP_runRemapHost with a full and a reduced task. Those tasks build one Row of the mapping for
// each picture row, and at(x) gives the source position for each pixel. The turning mappings and
// Airbag read MP_temp_table, which they share but fill with different curves, so their pre-pass
// must run before the pixel tasks on every call. The mappings run backwards, from destination to
// source, so dividing an offset by a larger zoom magnifies the picture.
constexpr float kPi = 3.1415927f;

// An entry point fills what its mapping reads and leaves the rest at these defaults. Note that an
// angle of 0 is not neutral: with turned() it gives a quarter turn, and the upright picture needs
// -pi/2.
struct RemapValues : MP_HostValues {
    float angle = 0.f;   // radians
    float twist = 0.f;   // radians per pixel of radius
    float zoom = 1.f;    // zoom divisor
    float centerx = 0.f; // pixels (Airbag: fraction of the width)
    float centery = 0.f;
    float radiusfactor = 0.f;
    float magnetstrength = 0.f;
    float airbagpower = 1.f;
};

// Source point of a destination offset turned by theta and scaled to radius r.
inline MP_float2 turned(const RemapValues& v, float theta, float r)
{
    const uint32_t q = MP_phaseIndex(theta);
    return MP_float2{v.centerx - MP_sineAt(q) * r, MP_cosineAt(q) * r + v.centery};
}

struct RotateMap {
    using Values = RemapValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    struct Row {
        // Held by reference, so the values record must outlive the row.
        const Values& v;
        float dy;
        Row(const Values& values, int32_t y) : v(values), dy(float(y) - values.centery) {}
        MP_float2 at(int32_t x) const
        {
            const float dx = float(x) - v.centerx;
            // The factor 0.9995 draws the source slightly inwards: at zoom 1 an offset of 1000
            // pixels reads at 999.5.
            const float r = std::sqrt(dx * dx + dy * dy) * (1.f / v.zoom) * 0.9995f;
            // Twist is multiplied by the radius after zoom, unlike in TwirlMap, so zooming in also
            // loosens the spiral. The quarter turn that turned() expects is already part of
            // v.angle.
            return turned(v, std::atan2(dy, dx) + v.angle + v.twist * r, r);
        }
    };
};

// Horizon is Rotate without twist.
using HorizonMap = RotateMap;

struct TwirlMap {
    using Values = RemapValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    struct Row {
        const Values& v;
        float dy;
        // Half the shorter side times the factor: 1000 x 800 with a factor of 0.5 gives 200
        // pixels.
        float R; // swirl radius
        float f;
        Row(const Values& values, int32_t y)
            : v(values), dy(float(y) - values.centery),
              R(MP_min(float(values.sizex), float(values.sizey)) * values.radiusfactor * 0.5f),
              f((1.f / values.zoom) * 0.9995f)
        {
        }
        MP_float2 at(int32_t x) const
        {
            const float dx = float(x) - v.centerx;
            const float r = std::sqrt(dx * dx + dy * dy);
            float theta = std::atan2(dy, dx) - 1.5707964f;
            // As r is never negative, passing this test means R is above 0 and the division is
            // defined. The added angle is 0 at the centre and falls smoothly to 0 at R, so no seam
            // shows at the rim. It peaks at r = R / 3: with R = 300 and twist 0.005 it is 0.005 x
            // 100 x 4/9, about 0.22 radians.
            if (R > r) {
                const float k = 1.f - r / R;
                theta += v.twist * r * k * k;
            }
            return turned(v, theta, r * f);
        }
    };
};

struct MagnetMap {
    using Values = RemapValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    struct Row {
        const Values& v;
        float yf, uy;
        float R; // magnet radius
        // Must stay declared after R, because its initialiser reads R and members are initialised
        // in declaration order.
        float A; // amplitude in pixels
        Row(const Values& values, int32_t y)
            : v(values), yf(float(y)), uy(values.centery - float(y)),
              R(MP_min(float(values.sizex), float(values.sizey)) * values.radiusfactor),
              A(R * values.magnetstrength)
        {
        }
        MP_float2 at(int32_t x) const
        {
            float ux = v.centerx - float(x), vy = uy;
            const float d2 = ux * ux + vy * vy;
            float x1 = float(x), y1 = yf;
            // A zero radius moves nothing (d / R would be 0 / 0 at the centre).
            if (R > 0.f && R * R >= d2) {
                const float d = std::sqrt(d2);
                // n is 1 at the centre and at the rim and 0 halfway. The eighth power makes the
                // shift a broad plateau: at d = R / 4, n is 0.5 and s is about 0.996 x A, yet it
                // still reaches 0 at both ends.
                const float n = std::fabs(2.f * (d / R - 0.5f));
                const float n2 = n * n, n4 = n2 * n2;
                const float s = (1.f - n4 * n4) * A;
                // At the exact centre the direction is 0 / 0, and the NaN would make the pixel
                // fail the inside test and turn black. Skipping the division leaves a zero vector.
                if (d > 0.f) {
                    ux /= d;
                    vy /= d;
                }
                // (ux, vy) points to the centre, so a positive amplitude reads nearer the centre
                // and pushes the content outwards; a negative one pulls it in.
                x1 += ux * s;
                y1 += vy * s;
            }
            return MP_float2{(x1 - v.centerx) * (1.f / v.zoom) + v.centerx,
                             (y1 - v.centery) * (1.f / v.zoom) + v.centery};
        }
    };
};

struct AirbagMap {
    using Values = RemapValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    struct Row {
        const Values& v;
        // H has to be declared before v0, whose initialiser divides by it.
        float W, H, v0;
        Row(const Values& values, int32_t y)
            : v(values), W(float(values.sizex)), H(float(values.sizey)),
              v0((1.f / H) * (float(y) - H * values.centery))
        {
        }
        MP_float2 at(int32_t x) const
        {
            const float u = (1.f / W) * (float(x) - W * v.centerx);
            const float rho = std::sqrt(u * u + v0 * v0);
            // The table holds rho to the power, over zoom, because index 32767 x rho undoes its 2
            // / 65535 scale. With power 1.5, zoom 1 and rho 0.25 that is 0.125, so g is about 0.5
            // and the source lies half as far out. The small addend avoids 0 / 0 at the centre.
            // The index wraps once rho passes about 2; a centre within the picture keeps rho at or
            // below 1.42.
            const float g = MP_temp_table[MP_index16(32767.f * rho)] / (rho + 0.0001f);
            return MP_float2{u * g * W + W * v.centerx, v0 * g * H + H * v.centery};
        }
    };
};

struct AddFrameMap {
    using Values = RemapValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
    struct Row {
        const Values& v;
        // ys is the same for the whole row and is computed from f, so f must be declared first.
        float f, ys;
        Row(const Values& values, int32_t y)
            : v(values), f((1.f / values.zoom) * 0.9995f), ys((float(y) - values.centery) * f + values.centery)
        {
        }
        MP_float2 at(int32_t x) const { return MP_float2{(float(x) - v.centerx) * f + v.centerx, ys}; }
    };
};

// Sine table pre-pass over entries [yfrom, yto).
void sineTableTask(TaskFuncParams t) { MP_fillSineTable(t.yfrom, t.yto); }

// Airbag table: powf(i x 2 / 65535, power) / zoom.
void airbagTableTask(TaskFuncParams t)
{
    const RemapValues& v = *static_cast<const RemapValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = std::pow(float(i) * 2.f * (1.f / 65535.f), v.airbagpower) * (1.f / v.zoom);
}

// A table pre-pass run by the host scheme after the geometry is prepared.
struct TablePrePass {
    MP_TaskFunc task;
    MP_Params* params;
    bool operator()(RemapValues& v) const
    {
        MP_runTablePass(task, params, &v);
        return true;
    }
};

// Centre of a position row in pixels.
void setCentre(RemapValues& v, const MP_Params* p, int32_t row, int32_t w, int32_t h)
{
    const float* c = MP_row(p, row);
    v.centerx = float(w) * c[0];
    v.centery = float(h) * c[1];
}

// ((1 - slider) - 0.5) x 0.01 per pixel of radius, followed in previews.
float twistOf(const MP_Params* p, int32_t row)
{
    return ((1.f - MP_value(p, row)) - 0.5f) * 0.01f / MP_previewScale(p);
}

// The common tail of the centred members: centre from its position row, then
// the scheme, with the sine table pre-pass when the member turns.
template <class Map>
int32_t runCentred(int32_t w, int32_t h, float* source, float* dest, MP_Params* params, RemapValues& v,
                   int32_t centreRow, int32_t layerRow, int32_t geometryRow, MP_TaskFunc full, MP_TaskFunc reduced,
                   MP_TaskFunc sineTable = nullptr)
{
    setCentre(v, params, centreRow, w, h);
    if (sineTable == nullptr)
        return MP_runRemapHost<MP_RemapOp<Map>>(w, h, source, dest, params, v, layerRow, geometryRow, full, reduced);
    return MP_runRemapHost<MP_RemapOp<Map>>(w, h, source, dest, params, v, layerRow, geometryRow, full, reduced,
                                            TablePrePass{sineTable, params});
}

} // namespace

// The period is 65535 entries, so the first and last entries both lie at a zero of the sine.
// Working in double keeps the argument accurate before the result is narrowed.
void MP_fillSineTable(int32_t first, int32_t end)
{
    for (int32_t i = first; i < end; ++i)
        MP_temp_table[i] = float(std::sin(6.283185307179586 * double(i) / 65535.0));
}

void MP_TaskPre1_calcPixelRotate(TaskFuncParams t) { sineTableTask(t); }
void MP_Task_calcPixelRotate(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<RotateMap>>(t); }
void MP_Task_calcPixelRotateReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<RotateMap>>(t); }
void MP_TaskPre1_calcPixelTwirl(TaskFuncParams t) { sineTableTask(t); }
void MP_Task_calcPixelTwirl(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<TwirlMap>>(t); }
void MP_Task_calcPixelTwirlReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<TwirlMap>>(t); }
void MP_TaskPre1_calcPixelHorizon(TaskFuncParams t) { sineTableTask(t); }
// HorizonMap is an alias, so this runs the same code as Rotate, with twist left at 0.
void MP_Task_calcPixelHorizon(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<HorizonMap>>(t); }
void MP_Task_calcPixelHorizonReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<HorizonMap>>(t); }
void MP_Task_calcPixelMagnet(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<MagnetMap>>(t); }
void MP_Task_calcPixelMagnetReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<MagnetMap>>(t); }
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams t) { airbagTableTask(t); }
void MP_Task_calcPixelAirbag(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<AirbagMap>>(t); }
void MP_Task_calcPixelAirbagReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<AirbagMap>>(t); }
void MP_Task_calcPixelAddFrame(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<AddFrameMap>>(t); }
void MP_Task_calcPixelAddFrameReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<AddFrameMap>>(t); }

// The two unnamed arguments are not read; MP_runRemapHost works with 6-byte pixels.
int32_t MP_calcPixelRotate(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = RotateRows;
    RemapValues v;
    // The 0.75 contains the quarter turn for turned(): slider 0.5 gives -pi/2, the upright
    // picture, while 0 and 1 both give a half turn from it.
    v.angle = ((1.f - MP_value(params, R::Angle)) - 0.75f) * 2.f * kPi;
    v.twist = twistOf(params, R::Twist);
    v.zoom = 1.f + MP_value(params, R::Zoom);
    return runCentred<RotateMap>(w, h, source, dest, params, v, R::Centre, R::Layer, R::Geometry,
                                 MP_Task_calcPixelRotate, MP_Task_calcPixelRotateReduced, MP_TaskPre1_calcPixelRotate);
}

int32_t MP_calcPixelTwirl(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = TwirlRows;
    RemapValues v;
    // The addend keeps the swirl radius above zero at the lowest slider setting.
    v.radiusfactor = MP_value(params, R::Size) + 0.001f;
    v.twist = twistOf(params, R::Twist);
    v.zoom = 1.f + MP_value(params, R::Zoom);
    return runCentred<TwirlMap>(w, h, source, dest, params, v, R::Centre, R::Layer, R::Geometry,
                                MP_Task_calcPixelTwirl, MP_Task_calcPixelTwirlReduced, MP_TaskPre1_calcPixelTwirl);
}

int32_t MP_calcPixelHorizon(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = HorizonRows;
    // The constants in the angle sum to 0.75 of a turn, which wraps to the -pi/2 that turned()
    // takes as upright. Slider 0 gives 280 degrees, 10 past the upright 270.
    RemapValues v;
    // A turn of (0.5 - slider) x 2 pi / 18: the slider's ends are -10 and +10 degrees.
    v.angle = ((MP_value(params, R::ArcMinutes) - 0.5f) / -18.f + 1.f + 0.5f - 0.75f) * 2.f * kPi;
    v.zoom = 1.f + MP_value(params, R::Zoom);
    return runCentred<HorizonMap>(w, h, source, dest, params, v, R::Centre, R::Layer, R::Geometry,
                                  MP_Task_calcPixelHorizon, MP_Task_calcPixelHorizonReduced,
                                  MP_TaskPre1_calcPixelHorizon);
}

int32_t MP_calcPixelMagnet(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = MagnetRows;
    RemapValues v;
    // The middle setting moves nothing, and the ends shift by at most 5 percent of the magnet
    // radius either way.
    v.magnetstrength = (MP_value(params, R::Strength) * 2.f - 1.f) * 0.05f;
    v.radiusfactor = MP_value(params, R::Size);
    v.zoom = 1.f + MP_value(params, R::Zoom);
    return runCentred<MagnetMap>(w, h, source, dest, params, v, R::Centre, R::Layer, R::Geometry,
                                 MP_Task_calcPixelMagnet, MP_Task_calcPixelMagnetReduced);
}

int32_t MP_calcPixelAirbag(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = AirbagRows;
    RemapValues v;
    // Power 1 leaves the picture nearly unchanged; the slider's top gives 1.5, the strongest
    // bulge.
    v.airbagpower = 1.f + MP_value(params, R::Distortion) * 0.5f;
    v.zoom = 1.f + MP_value(params, R::Zoom);
    // The position stays a fraction: distances are in width and height units.
    v.centerx = MP_row(params, R::Position)[0];
    v.centery = MP_row(params, R::Position)[1];
    // Called directly rather than through runCentred, which would turn the centre into pixels.
    return MP_runRemapHost<MP_RemapOp<AirbagMap>>(w, h, source, dest, params, v, R::Layer, R::Geometry,
                                                  MP_Task_calcPixelAirbag, MP_Task_calcPixelAirbagReduced,
                                                  TablePrePass{MP_TaskPre1_calcPixelAirbag, params});
}

int32_t MP_calcPixelAddFrame(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    namespace R = AddFrameRows;
    RemapValues v;
    // A zoom of 0.5 doubles the source offsets, so the picture shrinks to about half its size and
    // the positions outside it turn black, forming the frame. At slider 1 the zoom is 1 and hardly
    // any frame is left.
    v.zoom = 0.5f + MP_value(params, R::Zoom) * 0.5f;
    return runCentred<AddFrameMap>(w, h, source, dest, params, v, R::Centre, R::Layer, R::Geometry,
                                   MP_Task_calcPixelAddFrame, MP_Task_calcPixelAddFrameReduced);
}
