// The engine's millisecond clock, its stopwatch, the display-size rule, the
// preview scaling factor and the free-disk-space query.
#include <sys/statvfs.h>
#include <sys/time.h>

#include "engine/MP_calc.h"

static timeval g_time = {0, 0};

double MP_UI_GetActualTime()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_usec) / 1000.0;
}

double MP_UI_CalcTimeDifference(double t0) { return MP_UI_GetActualTime() - t0; }

void MP_UI_SetTime() { gettimeofday(&g_time, nullptr); }

double MP_UI_GetTimeDifference()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec - g_time.tv_sec) * 1000.0 +
           static_cast<double>(now.tv_usec - g_time.tv_usec) / 1000.0;
}

void MP_UI_CalcImageSize(int width, int height, int* outWidth, int* outHeight)
{
    // Pixmaps keep both sides within 16383 and the area within 2^29 - 1 pixels; the
    // image size mode records the power of two by which they were reduced.
    const bool counting = width > 249 || height > 249;
    if (counting)
        MP_UI_SetImageSizeMode(1);
    while (width > 16383 || height > 16383 || static_cast<double>(width) * static_cast<double>(height) > 536870911.0) {
        if (counting)
            MP_UI_SetImageSizeMode(MP_UI_GetImageSizeMode() * 2);
        width /= 2;
        height /= 2;
    }
    *outWidth = width;
    *outHeight = height;
}

void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight)
{
    MP_UI_CalcImageSize(width, height, outWidth, outHeight);
}

float MP_UI_GetPreviewScalingFactorFromResolution(int fullWidth, int fullHeight, int width, int height)
{
    return MP_max(static_cast<float>(width), static_cast<float>(height)) /
           MP_max(static_cast<float>(fullWidth), static_cast<float>(fullHeight));
}

void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB)
{
    struct statvfs info;
    if (path == nullptr || statvfs(path, &info) != 0) {
        *totalGB = -1.0;
        *freeGB = -1.0;
        return;
    }
    const double scale = (1.0 / 1024.0) * (1.0 / 1048576.0);
    *totalGB = static_cast<double>(info.f_blocks) * static_cast<double>(info.f_frsize) * scale;
    // Free is what an ordinary user may still write: the root reserve is left out.
    *freeGB = static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize) * scale;
}
