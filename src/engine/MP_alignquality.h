// Tuning of the alignment searches, set as a whole for a quality 0 (fast) ..
// 3 (ultra) by MP_UI_SetAlignQualityValues.
//
// Searches run on worker jobs while the GUI thread may set a new quality, so
// the settings are published as one immutable record behind an atomic pointer:
// a search takes one snapshot (MP_GetAlignSettings) at its start and never sees
// a mixture of two qualities. The named values below mirror the record for the
// callers that read a single one (the pass chain); they are read-only atomics.
#pragma once
#include <atomic>

// type, name: every setting once, in the order of the record.
#define MP_ALIGN_SETTINGS(X)                                                                                          \
    X(int, MP_align_mulitpass_maxpasses)                                                                              \
    X(float, MP_align_multipass_minimumimprove)                                                                       \
    X(int, MP_align_skip_on_no_change)                                                                                \
    X(float, MP_align_scroll_radius)                                                                                  \
    X(int, MP_align_scroll_equallinesx_stop)                                                                          \
    X(int, MP_align_scroll_equallinesy_stop)                                                                          \
    X(int, MP_align_scroll_abtastrate)                                                                                \
    X(int, MP_align_detail_equallines_stop)                                                                           \
    X(float, MP_align_zoom_percent)                                                                                   \
    X(int, MP_align_zoom_steps)                                                                                       \
    X(int, MP_align_zoom_centersteps)                                                                                 \
    X(int, MP_align_zoom_abtastrate)                                                                                  \
    X(int, MP_align_zoom_abtastrateC)                                                                                 \
    X(float, MP_align_rotate_maxangle)                                                                                \
    X(int, MP_align_rotate_anglesteps)                                                                                \
    X(int, MP_align_rotate_centersteps)                                                                               \
    X(int, MP_align_rotate_abtastrate)                                                                                \
    X(int, MP_align_rotate_abtastrateC)                                                                               \
    X(float, MP_def_pic_min_equality)                                                                                 \
    X(float, MP_align_minimum_improvement)                                                                            \
    X(float, MP_def_pic_percentil_for_equal)                                                                          \
    X(int, MP_align_use_self_congruence)                                                                              \
    X(int, MP_align_pass_reduce)                                                                                      \
    X(int, MP_align_zoom_predict_direction)

// One consistent set of the settings; `quality` is the quality applied (0..3).
struct MP_AlignSettings {
    int quality;
#define MP_ALIGN_FIELD(type, name) type name;
    MP_ALIGN_SETTINGS(MP_ALIGN_FIELD)
#undef MP_ALIGN_FIELD
};

#define MP_ALIGN_MIRROR(type, name) extern const std::atomic<type>& name;
MP_ALIGN_SETTINGS(MP_ALIGN_MIRROR)
#undef MP_ALIGN_MIRROR

// The settings in force, as one snapshot.
MP_AlignSettings MP_GetAlignSettings();
// Applies the tuning of quality 0..3 (larger values count as 1); returns the
// quality applied.
int MP_UI_SetAlignQualityValues(unsigned quality);
