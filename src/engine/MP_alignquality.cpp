// Tuning of the alignment searches. The searches read these globals; one call of
// MP_UI_SetAlignQualityValues sets all of them for a quality 0 (fast) .. 3 (ultra)
// before a series is aligned.
#include <cstdio>

#include "engine/MP_calc.h"

int MP_align_mulitpass_maxpasses = 5;
float MP_align_multipass_minimumimprove = 0.002f;
int MP_align_skip_on_no_change = 1;
float MP_align_scroll_radius = 0.1f;
int MP_align_scroll_equallinesx_stop = 2147483647;
int MP_align_scroll_equallinesy_stop = 30;
int MP_align_scroll_abtastrate = 37;
int MP_align_detail_equallines_stop = 30;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_abtastrateC = 100;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
int MP_align_rotate_abtastrateC = 100;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
int MP_align_zoom_predict_direction = 0;

namespace {
// One column per quality 0..3.
struct AlignQuality {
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
constexpr AlignQuality kQualities[4] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80},
    {5, 0.10f, 30, 30, 0.10f, 20, 3, 100, 5.0f, 10, 2, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100},
    {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100},
};
}

int MP_UI_SetAlignQualityValues(unsigned quality)
{
    if (quality > 3)
        quality = 1;
    const AlignQuality& q = kQualities[quality];

    MP_align_skip_on_no_change = 1;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_align_zoom_predict_direction = 0;
    MP_align_multipass_minimumimprove = 0.002f;
    MP_align_scroll_equallinesx_stop = 2147483647;
    MP_align_scroll_abtastrate = 37;

    MP_align_mulitpass_maxpasses = q.maxpasses;
    MP_align_scroll_radius = q.scrollRadius;
    MP_align_scroll_equallinesy_stop = q.scrollEqualLinesY;
    MP_align_detail_equallines_stop = q.detailEqualLines;
    MP_align_zoom_percent = q.zoomPercent;
    MP_align_zoom_steps = q.zoomSteps;
    MP_align_zoom_centersteps = q.zoomCenterSteps;
    MP_align_zoom_abtastrate = q.zoomRate;
    MP_align_zoom_abtastrateC = q.zoomRate;
    MP_align_rotate_maxangle = q.rotateMaxAngle;
    MP_align_rotate_anglesteps = q.rotateAngleSteps;
    MP_align_rotate_centersteps = q.rotateCenterSteps;
    MP_align_rotate_abtastrate = q.rotateRate;
    MP_align_rotate_abtastrateC = q.rotateRate;

    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::printf("------------------------------------ \r\n");
        std::printf("Align Quality: %d\r\n", static_cast<int>(quality));
        std::printf("---------------- \r\n");
        std::printf("MP_align_scroll_radius: %f\r\n", MP_align_scroll_radius);
        std::printf("MP_align_scroll_abtastrate: %d\r\n", MP_align_scroll_abtastrate);
        std::printf("\r\n");
        std::printf("MP_align_zoom_percent: %f\r\n", MP_align_zoom_percent);
        std::printf("MP_align_zoom_steps: %d\r\n", MP_align_zoom_steps);
        std::printf("MP_align_zoom_centersteps: %d\r\n", MP_align_zoom_centersteps);
        std::printf("MP_align_zoom_abtastrate: %d\r\n", MP_align_zoom_abtastrate);
        std::printf("\r\n");
        std::printf("MP_align_rotate_maxangle: %f\r\n", MP_align_rotate_maxangle);
        std::printf("MP_align_rotate_anglesteps: %d\r\n", MP_align_rotate_anglesteps);
        std::printf("MP_align_rotate_centersteps: %d\r\n", MP_align_rotate_centersteps);
        std::printf("MP_align_rotate_abtastrate: %d\r\n", MP_align_rotate_abtastrate);
        std::printf("------------------------------------ \r\n");
    }
    return static_cast<int>(quality);
}
