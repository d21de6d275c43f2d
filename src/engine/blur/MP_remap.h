// The geometric remap family: kernels that move pixels instead of changing
// their colour. Each destination pixel asks its operator's mapping for a source
// position in the same image, samples the source there bilinearly (black when
// the position lies outside) and goes through the layer blend, opacity and
// geometry mask of the effect host. The scheme is written once here as
// MP_RemapOp<Map> and MP_runRemapHost; an operator supplies only its values
// record, its per-row mapping and, where it needs one, a table pre-pass.
//
//   struct FooMap {
//       using Values = FooValues;                 // derived from MP_HostValues
//       static constexpr MP_RemapEdge kEdge = MP_RemapEdge::Open;
//       struct Row {
//           Row(const Values& v, int32_t y);
//           MP_float2 at(int32_t x) const;        // source position of (x, y)
//       };
//   };
//
// Every member writes into the engine scratch buffer and copies it back, so a
// run in place gives the same result as one against two buffers.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/MP_interpol.h"
#include "engine/MP_tables.h"
#include "engine/effects/MP_effecthost.h"

// ---- Sine table and phase index -----------------------------------------------------------
// MP_temp_table[i] = sin(2 pi i / 65535) for entries [first, end) of 0..65535.
void MP_fillSineTable(int32_t first, int32_t end);

// Low 16 bits of trunc(v), computed in 64 bits, so a negative value wraps
// (-5 gives 65531). NaN or a value beyond 64 bits gives 0: its position is NaN or
// lost anyway and fails the inside test, and no out-of-range conversion happens.
inline uint32_t MP_index16(float v)
{
    if (!(std::fabs(v) < 9.0e18f))
        return 0;
    return uint32_t(int64_t(v) & 0xFFFF);
}
// Phase index of an angle: trunc(theta x 10430.378) taken as 16 bits.
inline uint32_t MP_phaseIndex(float theta) { return MP_index16(theta * 10430.378f); }
inline float MP_sineAt(uint32_t q) { return MP_temp_table[q]; }
inline float MP_cosineAt(uint32_t q) { return MP_temp_table[(q + 16384u) & 0xFFFFu]; }

// Twist angles follow the full image: a preview's scaling factor divides them.
// A factor that is not a positive number counts as 1.
inline float MP_previewScale(const MP_Params* p)
{
    const float s = p->previewscalingfactor;
    return s > 0.f && std::isfinite(s) ? s : 1.f;
}

// ---- Inside test ----------------------------------------------------------------------------
// Open: 0 <= xs < W and 0 <= ys < H. LastPixel: 0 <= xs <= W - 1 and
// 0 <= ys <= H - 1 (the sampler clamps the neighbour). Float comparisons, so a
// NaN position is outside and is never converted to an integer.
enum class MP_RemapEdge { Open, LastPixel };
template <MP_RemapEdge E> inline bool MP_remapInside(float xs, float ys, int32_t W, int32_t H)
{
    if constexpr (E == MP_RemapEdge::Open)
        return xs >= 0.f && xs < float(W) && ys >= 0.f && ys < float(H);
    else
        return xs >= 0.f && xs <= float(W - 1) && ys >= 0.f && ys <= float(H - 1);
}

// ---- The remap operator ---------------------------------------------------------------------
template <class Map> struct MP_RemapOp {
    using Values = typename Map::Values;
    struct Row {
        const Values& v;
        typename Map::Row map;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values), map(values, y) {}
        const uint16_t* source() const { return static_cast<const uint16_t*>(v.source); }
        // Full task: the bilinear sample as floats, black outside.
        float3 effect(int32_t x, float3) const
        {
            const MP_float2 s = map.at(x);
            if (!MP_remapInside<Map::kEdge>(s.x, s.y, v.sizex, v.sizey))
                return float3{0.f, 0.f, 0.f};
            return MP_tex2D16intBilinear(v.sizex, v.sizey, source(), s.x, s.y);
        }
        // Reduced task: the 16-bit sample straight into the scratch, black outside.
        void reduced(int32_t x, const uint16_t*, uint16_t* d) const
        {
            const MP_float2 s = map.at(x);
            if (!MP_remapInside<Map::kEdge>(s.x, s.y, v.sizex, v.sizey)) {
                d[0] = d[1] = d[2] = 0;
                return;
            }
            MP_tex2D16intBilinearToUShort(v.sizex, v.sizey, source(), d, d + 1, d + 2, s.x, s.y);
        }
    };
};

// The remap host scheme: scratch buffer, geometry, optional pre-pass, full or
// reduced task, bands with progress after every eighth, copy-back. The tasks
// write 6-byte pixels, so the scratch and the copy are sized for 6.
template <class Op, class PrePass = MP_NoPrePass>
int32_t MP_runRemapHost(int32_t w, int32_t h, float* source, float* dest, MP_Params* params,
                        typename Op::Values& values, int32_t comboRow, int32_t geometryRow, MP_TaskFunc full,
                        MP_TaskFunc reduced, PrePass&& prePass = PrePass{}, int32_t progressEvery = 8)
{
    // A cancel request already pending would queue no task and copy a stale
    // scratch buffer: the destination keeps what it held.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;
    return MP_runEffectHost<Op>(w, h, source, dest, 6u, params, values,
                                {comboRow, geometryRow, progressEvery, true, full, reduced},
                                static_cast<PrePass&&>(prePass));
}

// ---- Tasks of the family --------------------------------------------------------------------
void MP_TaskPre1_calcPixelRotate(TaskFuncParams t);
void MP_Task_calcPixelRotate(TaskFuncParams t);
void MP_Task_calcPixelRotateReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelTwirl(TaskFuncParams t);
void MP_Task_calcPixelTwirl(TaskFuncParams t);
void MP_Task_calcPixelTwirlReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelHorizon(TaskFuncParams t);
void MP_Task_calcPixelHorizon(TaskFuncParams t);
void MP_Task_calcPixelHorizonReduced(TaskFuncParams t);
void MP_Task_calcPixelMagnet(TaskFuncParams t);
void MP_Task_calcPixelMagnetReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams t);
void MP_Task_calcPixelAirbag(TaskFuncParams t);
void MP_Task_calcPixelAirbagReduced(TaskFuncParams t);
void MP_Task_calcPixelAddFrame(TaskFuncParams t);
void MP_Task_calcPixelAddFrameReduced(TaskFuncParams t);
void MP_Task_calcPixelPerspective(TaskFuncParams t);
void MP_Task_calcPixelPerspectiveReduced(TaskFuncParams t);
void MP_Task_calcPixelTrapez(TaskFuncParams t);
void MP_Task_calcPixelTrapezReduced(TaskFuncParams t);
void MP_Task_calcPixelLensCorrection(TaskFuncParams t);
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams t);
void MP_Task_calcPixelChromaticMove(TaskFuncParams t);
void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams t);
void MP_Task_calcPixelHorMirror(TaskFuncParams t);
void MP_Task_calcPixelHorMirrorReduced(TaskFuncParams t);
void MP_Task_calcPixelVerMirror(TaskFuncParams t);
void MP_Task_calcPixelVerMirrorReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelKaleidoskop(TaskFuncParams t);
void MP_Task_calcPixelKaleidoskop(TaskFuncParams t);
void MP_Taskblend_calcPixelKaleidoskop(TaskFuncParams t);
void MP_Coord_calcPixelRAWGeometry(TaskFuncParams t);
void MP_Task_calcPixelRAWGeometry(TaskFuncParams t);
