// Tuning of the alignment searches: one complete record per quality 0..3, the
// record in force behind an atomic pointer, and read-only mirrors of its values.
#include "engine/MP_alignquality.h"

#include <cstdio>

#include "engine/MP_calc.h"

namespace {

// The values of one quality's column of the tuning table.
struct Column {
    // The table below fills these fields by position, so their order must match the order of its
    // numbers.
    int maxpasses;
    float scrollRadius;
    int scrollEqualLinesY;
    int detailEqualLines;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    int zoomRate;
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateRate;
};

// A column completed by the values every quality shares.
constexpr MP_AlignSettings Record(int quality, const Column& q)
{
    // Starts with every field zero. A setting added to MP_ALIGN_SETTINGS gets its field, store and
    // mirror by itself, but stays zero until a line here gives it a value.
    MP_AlignSettings s{};
    s.quality = quality;
    s.MP_align_mulitpass_maxpasses = q.maxpasses;
    s.MP_align_multipass_minimumimprove = 0.002f;
    s.MP_align_skip_on_no_change = 1;
    s.MP_align_scroll_radius = q.scrollRadius;
    // The largest int, shared by all qualities, while the y counterpart comes from the column.
    s.MP_align_scroll_equallinesx_stop = 2147483647;
    s.MP_align_scroll_equallinesy_stop = q.scrollEqualLinesY;
    s.MP_align_scroll_abtastrate = 37;
    s.MP_align_detail_equallines_stop = q.detailEqualLines;
    s.MP_align_zoom_percent = q.zoomPercent;
    s.MP_align_zoom_steps = q.zoomSteps;
    s.MP_align_zoom_centersteps = q.zoomCenterSteps;
    s.MP_align_zoom_abtastrate = q.zoomRate;
    // One column value feeds both zoom rates, as one does for the two rotate rates below.
    s.MP_align_zoom_abtastrateC = q.zoomRate;
    s.MP_align_rotate_maxangle = q.rotateMaxAngle;
    s.MP_align_rotate_anglesteps = q.rotateAngleSteps;
    s.MP_align_rotate_centersteps = q.rotateCenterSteps;
    s.MP_align_rotate_abtastrate = q.rotateRate;
    s.MP_align_rotate_abtastrateC = q.rotateRate;
    s.MP_def_pic_min_equality = 0.5f;
    s.MP_align_minimum_improvement = 0.001f;
    s.MP_def_pic_percentil_for_equal = 0.99f;
    s.MP_align_use_self_congruence = 0;
    s.MP_align_pass_reduce = 0;
    s.MP_align_zoom_predict_direction = 0;
    return s;
}

// The index must equal the record's quality, as MP_UI_SetAlignQualityValues looks records up by
// it. The array is constant and lives as long as the program, so a pointer to an entry stays valid
// for any reader.
constexpr MP_AlignSettings kQualities[4] = {
    Record(0, {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80}),
    Record(1, {5, 0.10f, 30, 30, 0.10f, 20, 3, 100, 5.0f, 10, 2, 100}),
    Record(2, {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100}),
    Record(3, {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100}),
};

// Quality 1 is in force until the first call of the setter; the stores below start from the same
// record.
std::atomic<const MP_AlignSettings*> g_current{&kQualities[1]};

#define MP_ALIGN_STORE(type, name) std::atomic<type> name##_store{kQualities[1].name};
MP_ALIGN_SETTINGS(MP_ALIGN_STORE)
#undef MP_ALIGN_STORE

} // namespace

// Binds each public name to its private store as a const reference, so other code can load a value
// but not change it.
#define MP_ALIGN_MIRROR(type, name) const std::atomic<type>& name = name##_store;
MP_ALIGN_SETTINGS(MP_ALIGN_MIRROR)
#undef MP_ALIGN_MIRROR

MP_AlignSettings MP_GetAlignSettings() { return *g_current.load(std::memory_order_acquire); }

int MP_UI_SetAlignQualityValues(unsigned quality)
{
    // The parameter is unsigned, so a negative int passed in arrives as a huge number and also
    // becomes 1.
    if (quality > 3)
        quality = 1;
    const MP_AlignSettings& s = kQualities[quality];
    // Pairs with the acquire load in MP_GetAlignSettings. Switching one pointer replaces all
    // settings at once.
    g_current.store(&s, std::memory_order_release);
// The mirrors change one after another, so a reader of two of them during a switch from 1 to 3 may
// see zoom_percent 0.15 with zoom_steps 20. Values that must agree belong in a snapshot.
#define MP_ALIGN_PUBLISH(type, name) name##_store.store(s.name, std::memory_order_relaxed);
    MP_ALIGN_SETTINGS(MP_ALIGN_PUBLISH)
#undef MP_ALIGN_PUBLISH

    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        // Prints from the chosen record and not from the mirrors, so a concurrent call cannot mix
        // its values in.
        std::printf("------------------------------------ \r\n");
        std::printf("Align Quality: %d\r\n", s.quality);
        std::printf("---------------- \r\n");
        std::printf("MP_align_scroll_radius: %f\r\n", double(s.MP_align_scroll_radius));
        std::printf("MP_align_scroll_abtastrate: %d\r\n", s.MP_align_scroll_abtastrate);
        std::printf("\r\n");
        std::printf("MP_align_zoom_percent: %f\r\n", double(s.MP_align_zoom_percent));
        std::printf("MP_align_zoom_steps: %d\r\n", s.MP_align_zoom_steps);
        std::printf("MP_align_zoom_centersteps: %d\r\n", s.MP_align_zoom_centersteps);
        std::printf("MP_align_zoom_abtastrate: %d\r\n", s.MP_align_zoom_abtastrate);
        std::printf("\r\n");
        std::printf("MP_align_rotate_maxangle: %f\r\n", double(s.MP_align_rotate_maxangle));
        std::printf("MP_align_rotate_anglesteps: %d\r\n", s.MP_align_rotate_anglesteps);
        std::printf("MP_align_rotate_centersteps: %d\r\n", s.MP_align_rotate_centersteps);
        std::printf("MP_align_rotate_abtastrate: %d\r\n", s.MP_align_rotate_abtastrate);
        std::printf("------------------------------------ \r\n");
    }
    return s.quality;
}
