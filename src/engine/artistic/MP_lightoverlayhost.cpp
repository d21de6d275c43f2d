/*
 * Runs five texture light operators from their parameter rows to the finished picture. Four of
 * them fill an OverlayPlan and share runOverlay; the spot follows its own sequence on a square
 * canvas. On either path a light texture is turned and drawn into an image-sized layer, then a
 * StageFrame runs the worker over the rows into a scratch buffer. runOverlay adds further stages
 * that blur the layer and light the scratch picture again. The destination is written once, after
 * the last stage, so a cancelled or failed run leaves it as it was.
 */
#include "engine/artistic/MP_lightoverlayhost.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/MP_transform.h"
#include "engine/artistic/MP_lightlayer.h"
#include "engine/artistic/MP_lightoverlay.h"
#include "engine/artistic/MP_structure.h"

namespace {

// Cancelled and Failed stay apart because they end differently: a cancelled run returns
// MP_SUCCESS, a failed one MP_OUTOFMEMORY.
enum class Stage { Done, Cancelled, Failed };

// The frame every stage shares: the geometry row restored from the user's values
// before it is prepared again (the preparation converts it in place), the worker
// chosen once in the first stage, the row bands without progress messages.
struct StageFrame {
    MP_Params* params;
    int32_t geometryRow;
    // Copied when the frame is built, so the frame has to exist before anything prepares the row.
    float geometry[MP_MAX_PARAMETERSETS];
    MP_TaskFunc fullTask, reducedTask;
    // Kept from the first stage, because later stages pass another layer type and possibly another
    // opacity, which could otherwise change the worker in mid-run.
    bool full = false;
    StageFrame(MP_Params* p, int32_t row, MP_TaskFunc f, MP_TaskFunc r)
        : params(p), geometryRow(row), fullTask(f), reducedTask(r)
    {
        std::memcpy(geometry, MP_row(p, row), sizeof(geometry));
    }
    // Also called by the hosts after their last stage, so that the caller finds its own values in
    // the row again.
    void restore() { std::memcpy(MP_row(params, geometryRow), geometry, sizeof(geometry)); }
    template <class Values> Stage run(Values& v, bool first)
    {
        // Without this a second stage would convert values that the first has already converted.
        restore();
        if (MP_calcPrepareGeometry(v.sizex, v.sizey, geometryRow, params) != 0)
            return Stage::Failed;
        if (first)
            full = MP_needsFullWorker(v.layertype, v.layeropa, params);
        v.geometryrow = geometryRow;
        // A true result from the row bands means that the user cancelled.
        return MP_runRowBands(full ? fullTask : reducedTask, params, &v, v.sizey, 0) ? Stage::Cancelled
                                                                                      : Stage::Done;
    }
};

// What distinguishes the four overlays on the light-overlay workers.
struct OverlayPlan {
    int32_t slot;
    float turn;         // MP_UI_RotateBuffer's angle: 1 - (0.5 + clockwise fraction)
    float strength;     // stage 0
    float lightpower;   // exponent of the power table
    float hueshift, satshift;
    bool stretched;     // over the image (size o) or centred (position, scale factor)
    float o = 1.f;
    float px = 0.5f, py = 0.5f, scale = 0.f; // s = max(W, H) x scale / texture width
    MP_LightColumns columns = MP_LightColumns::Tested;
    bool drawnByTasks = false;
    int32_t jitter = -1;          // z of the jitter field, -1 for none
    // Stage k reads entry k - 1, so a plan can have three stages at most.
    int32_t blur[2] = {0, 0};     // radius before stage 1 and 2
    int32_t stages = 2;
    float laterStrength = 0.f;    // stages >= 1
    bool laterOperatorOpacity = false; // else opacity 1
    // The pre-pass fills the tables that both workers read, so these three have to belong to the
    // same operator.
    MP_TaskFunc pre, fullTask, reducedTask;
    int32_t comboRow, geometryRow;
};

// The rows every overlay reads alike, by their numbers in its own row set.
struct OverlayRows {
    int32_t type, hue, saturation, layer, geometry;
};

// The fields the four overlays set alike: texture slot, turn, strength and its light
// power, colour shifts, workers and rows.
OverlayPlan commonPlan(const MP_Params* params, const OverlayRows& rows, int32_t slotBase, int32_t slots, float turn,
                       float k, MP_TaskFunc pre, MP_TaskFunc fullTask, MP_TaskFunc reducedTask)
{
    OverlayPlan plan{};
    plan.slot = MP_textureSlot(slotBase, slots, MP_value(params, rows.type));
    plan.turn = turn;
    plan.strength = k;
    // Strength also bends the power table: k = 0 gives exponent 1, k = 1 gives 2.2, and the
    // fireworks' highest k of 1.9 gives 3.28 for a slider at 1.
    plan.lightpower = 1.2f * k + 1.f;
    // A row value of 0.5 is neutral for hue and saturation alike. Hue then reaches half a turn
    // either way, saturation from -1 to 1.
    plan.hueshift = MP_value(params, rows.hue) - 0.5f;
    plan.satshift = 2.f * MP_value(params, rows.saturation) - 1.f;
    plan.pre = pre;
    plan.fullTask = fullTask;
    plan.reducedTask = reducedTask;
    plan.comboRow = rows.layer;
    plan.geometryRow = rows.geometry;
    return plan;
}

int32_t runOverlay(int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize,
                   MP_Params* params, const OverlayPlan& plan)
{
    // An empty picture counts as done and touches nothing.
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    // Six bytes are three 16-bit channels, the one pixel format handled here.
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    MP_TextureView tex;
    if (!MP_textureLookup(plan.slot, 3, 2, 2, tex))
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(W) * size_t(H) * 6, texels = size_t(tex.width) * size_t(tex.height) * 3;
    void* scratch = MP_UpdateBuffer(bytes);
    // Plans without jitter still request one byte, so the same ok() test serves every plan.
    MP_HostBuffer layer(bytes), light(texels * 2), jitter(plan.jitter >= 0 ? texels * 2 : 1);
    if (scratch == nullptr || !layer.ok() || !light.ok() || !jitter.ok())
        return MP_OUTOFMEMORY;
    MP_lightTextureFrom8(tex.rgb8(), tex.width, tex.height, light.as<uint16_t>());
    // The turn overwrites MP_temp_table, so it comes before the table pass; a
    // failed turn would leave the light unturned: refused rather than misplaced.
    if (MP_UI_RotateBuffer(tex.width, tex.height, light.as<uint16_t>(), light.as<uint16_t>(), 0, plan.turn, 0.5f, 0.f,
                           0.5f, 0.5f) != 0)
        return MP_OUTOFMEMORY;

    const MP_LayerCombo combo = MP_readLayerCombo(params, plan.comboRow);
    LightOverlayValues v;
    v.sizex = W;
    v.sizey = H;
    v.gamma = plan.lightpower;
    v.hueshift = plan.hueshift;
    v.satshift = plan.satshift;
    // The tables are filled once for all stages. The exponent therefore follows the first stage's
    // strength, even where later stages use the aura as theirs.
    MP_runTablePass(plan.pre, params, &v);

    std::memset(layer.as<void>(), 0, bytes);
    if (plan.jitter >= 0)
        MP_fillLightJitter(jitter.as<uint16_t>(), tex.width, tex.height, plan.jitter);
    LightLayerValues lv;
    lv.sizex = W;
    lv.sizey = H;
    lv.layer = layer.as<uint16_t>();
    lv.texture = light.as<uint16_t>();
    lv.texw = tex.width;
    lv.texh = tex.height;
    lv.jitter = plan.jitter >= 0 ? jitter.as<uint16_t>() : nullptr;
    lv.columns = plan.columns;
    // The centred scale uses the longer image side and the texture width: 3000 x 2000 pixels,
    // scale 0.5 and a texture 1000 wide give s = 1.5, so the light is 1500 pixels wide. Its height
    // follows in the texture's own proportions.
    lv.rect = plan.stretched ? MP_lightRectStretched(W, H, tex.width, tex.height, plan.o)
                             : MP_lightRectCentred(W, H, tex.width, tex.height, plan.px, plan.py,
                                                   float(std::max(W, H)) * plan.scale / float(tex.width));
    if (plan.drawnByTasks) {
        int32_t y0, y1, x0, x1;
        MP_lightRectInImage(lv, y0, y1, x0, x1);
        TaskFuncParams tpl = MP_taskTemplate(params, &lv);
        tpl.xfrom = x0;
        tpl.xto = x1;
        tpl.extra1 = y0; // the tasks' rows are counted from the rectangle's first
        // Returning here needs no restore, because the geometry row has not been prepared yet.
        if (MP_runRowPass(MP_TaskPre2_calcPixelFaultExposure, tpl, y1 - y0))
            return MP_SUCCESS; // cancelled: the destination keeps what it held
    } else {
        MP_drawLightLayer(lv);
    }
    MP_reportProgress(0.25f);

    StageFrame frame(params, plan.geometryRow, plan.fullTask, plan.reducedTask);
    v.source = source;
    // Stages write to scratch, so the destination stays untouched while a cancel is still
    // possible.
    v.dest = scratch;
    v.scratch = scratch;
    v.texture = layer.as<uint16_t>();
    v.strength = plan.strength;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    Stage s = frame.run(v, true);
    // A cancelled or failed stage ends the loop, so no later blur or stage runs.
    for (int32_t k = 1; k < plan.stages && s == Stage::Done; ++k) {
        MP_reportProgress(k == 1 ? 0.5f : 0.75f);
        // The blur works in place, so the third stage spreads a layer that the second stage's blur
        // has already softened.
        if (MP_MT_BlurUnsignedShort3BufferKernelSize(plan.blur[k - 1], 4, W, H, layer.as<uint16_t>(),
                                                      layer.as<uint16_t>(), 0, 6) != 0) {
            s = Stage::Failed; // an unblurred halo is no halo
            break;
        }
        // A three-stage run reports this value at the start of its next round instead.
        if (plan.stages == 2)
            MP_reportProgress(0.75f);
        // From here on the picture lit so far is both input and output, so the halo adds to the
        // earlier light instead of replacing it.
        v.source = scratch;
        v.strength = plan.laterStrength;
        // The chosen layer type takes effect in the first stage; the halo stages pass type 0.
        v.layertype = 0;
        // Fireworks and glow apply the operator's opacity to their halo again, while the other two
        // overlays add it at full opacity.
        v.layeropa = plan.laterOperatorOpacity ? combo.layeropa : 1.f;
        s = frame.run(v, false);
    }
    // Placed before the result is examined, so success, cancel and failure all hand the row back
    // unconverted.
    frame.restore();
    if (s == Stage::Failed)
        return MP_OUTOFMEMORY;
    // A cancelled run skips the copy but still reports full progress and returns success.
    if (s == Stage::Done)
        std::memmove(dest, scratch, bytes);
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}

// A position row's value, kept inside the picture's range so its placement stays finite.
float place(const MP_Params* params, int32_t row, int32_t k) { return MP_clampUnit(MP_row(params, row)[k]); }

} // namespace

int32_t MP_calcPixelFaultExposure(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = FaultExposureRows;
    // The aura value drives both the radius and the strength of the second stage. At 0 that stage
    // adds no light, because lightChannel then returns the photo's value.
    const float k = MP_value(params, R::Intensity), aura = 3.f * MP_value(params, R::Aura);
    const OverlayRows rows{R::Type, R::Hue, R::Saturation, R::Layer, R::Geometry};
    // The extra half turn makes angle 0 arrive as 0.5, whereas glow and fireworks start from 1.
    OverlayPlan plan = commonPlan(params, rows, 680, 9, 1.f - (0.5f + MP_value(params, R::Angle)), k,
                                  MP_TaskPre1_calcPixelFaultExposure, MP_Task_calcPixelFaultExposure,
                                  MP_Task_calcPixelFaultExposureReduced);
    plan.stretched = true;
    // The clamp holds o between 1 and 1.5: at the top a 2000 pixel wide image gets a rectangle
    // about 3000 wide.
    plan.o = 1.f + 0.5f * MP_clampUnit(MP_value(params, R::Size));
    plan.columns = MP_LightColumns::Untested;
    // Of the four plans this one alone draws its layer in tasks, so it can already be cancelled
    // before the first stage.
    plan.drawnByTasks = true;
    // At a full aura of 3 the radius is 0.45 of the shorter side, about 900 pixels for a side of
    // 2000.
    plan.blur[0] = int32_t(float(std::min(width, height)) * 0.3f * 0.5f * aura);
    plan.laterStrength = aura;
    return runOverlay(width, height, source, dest, srcPixelSize, dstPixelSize, params, plan);
}

// Builds the same plan as the fault exposure from another range of texture slots, but keeps the
// default column test and draws its layer on the calling thread.
int32_t MP_calcPixelLightBorder(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = LightBorderRows;
    const float k = MP_value(params, R::Intensity), aura = 3.f * MP_value(params, R::Aura);
    const OverlayRows rows{R::Type, R::Hue, R::Saturation, R::Layer, R::Geometry};
    OverlayPlan plan = commonPlan(params, rows, 630, 9, 1.f - (0.5f + MP_value(params, R::Angle)), k,
                                  MP_TaskPre1_calcPixelLightBorder, MP_Task_calcPixelLightBorder,
                                  MP_Task_calcPixelLightBorderReduced);
    plan.stretched = true;
    plan.o = 1.f + 0.5f * MP_clampUnit(MP_value(params, R::Size));
    plan.blur[0] = int32_t(float(std::min(width, height)) * 0.3f * 0.5f * aura);
    plan.laterStrength = aura;
    return runOverlay(width, height, source, dest, srcPixelSize, dstPixelSize, params, plan);
}

int32_t MP_calcPixelStructureFirework(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureFireworkRows;
    // The factor lets the strength pass 1, and the same k is used again for both halo stages.
    const float k = 1.9f * MP_value(params, R::Intensity);
    const int32_t side = std::min(width, height);
    const OverlayRows rows{R::Type, R::Hue, R::Saturation, R::Layer, R::Geometry};
    OverlayPlan plan = commonPlan(params, rows, 720, 17, 1.f - MP_value(params, R::Angle), k,
                                  MP_TaskPre1_calcPixelStructureFirework, MP_Task_calcPixelStructureFirework,
                                  MP_Task_calcPixelStructureFireworkReduced);
    plan.stretched = false;
    plan.px = place(params, R::Position, 0);
    plan.py = place(params, R::Position, 1);
    // The texture's width runs from 1 to 30 percent of the longer image side and never reaches
    // zero.
    plan.scale = 0.01f + 0.29f * MP_clampUnit(MP_value(params, R::Size));
    plan.columns = MP_LightColumns::Jittered;
    // The clamp limits z to 1000, the bound that keeps the jitter values inside their 16-bit
    // range. A value of 0 still builds a field, one with practically no shift.
    plan.jitter = int32_t(1000.f * MP_clampUnit(MP_value(params, R::Random)));
    // A tight halo comes first and a wide one second: a shorter side of 2000 gives radii of about
    // 40 and 120.
    plan.blur[0] = int32_t(float(side) * 0.02f);
    plan.blur[1] = int32_t(float(side) * 0.06f);
    plan.stages = 3;
    plan.laterStrength = k;
    plan.laterOperatorOpacity = true;
    return runOverlay(width, height, source, dest, srcPixelSize, dstPixelSize, params, plan);
}

int32_t MP_calcPixelStructureGlow(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureGlowRows;
    const float k = MP_value(params, R::Intensity);
    const OverlayRows rows{R::Type, R::Hue, R::Saturation, R::Layer, R::Geometry};
    OverlayPlan plan = commonPlan(params, rows, 600, 11, 1.f - MP_value(params, R::Angle), k,
                                  MP_TaskPre1_calcPixelStructureGlow, MP_Task_calcPixelStructureGlow,
                                  MP_Task_calcPixelStructureGlowReduced);
    plan.stretched = false;
    plan.px = place(params, R::Position, 0);
    plan.py = place(params, R::Position, 1);
    // Glow can grow much larger than fireworks: up to twice the longer image side, so a large part
    // of it may fall outside the picture.
    plan.scale = 0.01f + 1.99f * MP_clampUnit(MP_value(params, R::Size));
    // The radius depends on the picture alone, about 960 pixels for a shorter side of 2000; no
    // slider changes it.
    plan.blur[0] = int32_t(float(std::min(width, height)) * 0.48f);
    plan.laterStrength = k;
    plan.laterOperatorOpacity = true;
    return runOverlay(width, height, source, dest, srcPixelSize, dstPixelSize, params, plan);
}

// Needs a single stage and no blur, so it fills StructureValues itself instead of going through an
// OverlayPlan.
int32_t MP_calcPixelStructureSpot(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureSpotRows;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    MP_TextureView tex;
    if (!MP_textureLookup(MP_textureSlot(760, 7, MP_value(params, R::Type)), 3, 2, 2, tex))
        return MP_OUTOFMEMORY;
    // The texture's last row and column sit at a fixed place on the canvas: a
    // larger texture would start before the canvas.
    if (tex.width > MP_SPOT_ANCHOR || tex.height > MP_SPOT_ANCHOR)
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    const size_t canvasBytes = size_t(MP_SPOT_CANVAS) * MP_SPOT_CANVAS * 6;
    void* scratch = MP_UpdateBuffer(bytes);
    MP_HostBuffer layer(bytes), canvas(canvasBytes);
    if (scratch == nullptr || !layer.ok() || !canvas.ok())
        return MP_OUTOFMEMORY;

    const MP_LayerCombo combo = MP_readLayerCombo(params, R::Layer);
    StructureValues v;
    v.sizex = width;
    v.sizey = height;
    // Here the saturation row sets an exponent, 1 at value 0 and 3 at value 1, instead of shifting
    // a colour.
    v.exponent = 1.f + 2.f * MP_value(params, R::Saturation);
    MP_runTablePass(MP_TaskPre1_calcPixelStructureSpot, params, &v);
    std::memset(canvas.as<void>(), 0, canvasBytes);
    // The result can be ignored, because the size test above has already refused every texture
    // this call would reject.
    MP_fillSpotCanvas(tex.rgb8(), tex.width, tex.height, canvas.as<uint16_t>());
    // An eighth of a turn is added to the user's angle, so angle 0 arrives as 0.875.
    const float turn = 1.f - (MP_value(params, R::Angle) + 0.125f);
    if (MP_UI_RotateBuffer(MP_SPOT_CANVAS, MP_SPOT_CANVAS, canvas.as<uint16_t>(), canvas.as<uint16_t>(), 0, turn,
                           0.5f, 0.f, 0.5f, 0.5f) != 0)
        return MP_OUTOFMEMORY;

    std::memset(layer.as<void>(), 0, bytes);
    // Image pixels per canvas pixel. A longer side of 2348 gives 0.02 at size 0 and 6 at size 1,
    // where the canvas spans three times that side.
    const float m = float(std::max(width, height)) * (0.01f + 2.99f * MP_clampUnit(MP_value(params, R::Size))) /
                    float(MP_SPOT_CANVAS);
    const float px = place(params, R::Position, 0), py = place(params, R::Position, 1);
    LightLayerValues lv;
    lv.sizex = width;
    lv.sizey = height;
    lv.layer = layer.as<uint16_t>();
    lv.texture = canvas.as<uint16_t>();
    lv.texw = lv.texh = MP_SPOT_CANVAS;
    // 587 is half of MP_SPOT_CANVAS, which centres the canvas on the position; the two have to
    // change together.
    lv.rect.left = int32_t(float(width) * px - 587.f * m);
    lv.rect.right = int32_t(float(width) * px + 587.f * m);
    lv.rect.top = int32_t(float(height) * py - 587.f * m);
    lv.rect.bottom = int32_t(587.f * m + float(height) * py);
    MP_drawLightLayer(lv);
    MP_reportProgress(0.4f);

    StageFrame frame(params, R::Geometry, MP_Task_calcPixelStructureSpot, MP_Task_calcPixelStructureSpotReduced);
    v.source = source;
    v.dest = scratch;
    v.scratch = scratch;
    v.texture = layer.as<uint16_t>();
    v.strength = MP_value(params, R::Intensity);
    // The tint's three channels are entries 2 to 4 of its row.
    for (int c = 0; c < 3; ++c)
        v.colour[c] = MP_row(params, R::Tint)[2 + c];
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    const Stage s = frame.run(v, true);
    // The row is restored even though no second stage follows, since the preparation has changed
    // the caller's parameters.
    frame.restore();
    if (s == Stage::Failed)
        return MP_OUTOFMEMORY;
    MP_reportProgress(0.9f);
    // As in runOverlay, a cancel leaves the destination alone and still ends in success.
    if (s == Stage::Done)
        std::memmove(dest, scratch, bytes);
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
