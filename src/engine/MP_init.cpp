// Engine start-up and shut-down. MP_UI_Init is the program's first engine call:
// it fixes the thread count, starts the stopwatch, gives the settings their
// defaults, builds the constant tables and draws the two small pictures that the
// position box shows. MP_UI_Release is the last call and frees every block the
// engine still holds; settings, tables and pictures stay.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_transform.h"
#include "engine/artistic/MP_mandelbrot.h"

uint8_t* MP_Brush_buffer = nullptr;
uint8_t* MP_SP_CreateMaskBuffer = nullptr;
size_t MP_SP_CreateMaskBufferSize = 0;

namespace {
// The defaults the settings take at every start, written through the setters
// so their rules apply.
void applyDefaults()
{
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetShowExecuteKernelOutput(1);

    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetPreviewScaleMode(0);
    MP_UI_SetDisplayQualityMode(0);
    MP_UI_SetImageSizeMode(1);
    MP_UI_SetDisplayGammaHDRMode(0);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_SetHeatmapMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetShowNoiseAreaMode(0);
    MP_UI_SetShowSmartNoiseTextMode(0);

    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetLoopstep(1);
    MP_UI_SetCalculationQuality(0.5f);
    MP_UI_SetKernelSampleRate(0.65f);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);

    MP_UI_SetAlignMeshSmooth(1);
    MP_UI_SetLatitudeOptimizeExponent(1.7f);
    MP_UI_SetDeGhostLocalMode(1);
    MP_UI_SetHDRNormalizeMode(0);
    MP_UI_SetHDRGammaValue(2.2f);
    MP_UI_SetTM3dIterations(0);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetBrushTypeMode(0);
    MP_UI_SetPainterPanoramaMode(0);

    MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetAnimMode(0);
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetCompressionLevel(1);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetRawDevOnLoadMode(1);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    MP_UI_SetFilmTypeAfterPPMode(1);
    MP_UI_SetSaveTimeLineMode(1);
    MP_UI_SetPPStencilCopyMode(1);

    MP_UI_SetBackgroundColor(0x2E2E2E);
    MP_UI_SetLuminanzConv(1);

    MP_UI_SetRadiusDisplayMode(0);
    MP_UI_SetLoadedIsHDRMode(0);
    MP_UI_SetHighlightColor(0xFFFFFF);
    MP_UI_SetHighlightOpacity(0.0f);
    MP_UI_SetCreateHistoryMode(1);
}

void drawColorCircle()
{
    const int n = MP_COLORCIRCLE_SIZE;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, static_cast<float>(x) / static_cast<float>(n),
                           static_cast<float>(y) / static_cast<float>(n));
            uint16_t* px = MP_pic_colorcicle + (static_cast<size_t>(y) * n + x) * 3;
            px[0] = static_cast<uint16_t>(65535.0f * r);
            px[1] = static_cast<uint16_t>(65535.0f * g);
            px[2] = static_cast<uint16_t>(65535.0f * b);
        }
}

// The Mandelbrot operator's catalogue defaults, rendered in place.
int drawMandelbrot()
{
    MP_Params record;
    MP_mandelbrotDefaultParams(&record); // the geometry row stays 0: no selective areas
    auto* picture = reinterpret_cast<float*>(MP_pic_mandelbrot);
    return MP_calcPixelMandelbrot(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, picture, picture, 6, 6, &record);
}
}

int MP_UI_Init(const char* texturePath, int threadCount)
{
    std::snprintf(MP_texturePath, sizeof MP_texturePath, "%s", texturePath != nullptr ? texturePath : "");
    MP_UI_SetIdealThreadCount(threadCount);
    MP_UI_SetTime();
    applyDefaults();
    MP_UI_SetAlignQualityValues(1);
    MP_geometryFreeBuffers();
    // A second start must not drop the loaded textures' blocks on the floor.
    MP_UI_FreeTexturesData();
    MP_UI_InitTexturesData();
    MP_buildConstantTables();
    MP_StencilSetupTables();
    MP_UI_CalcZoomTable(1);
    drawColorCircle();
    return drawMandelbrot();
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(MP_SP_CreateMaskBuffer);
    MP_SP_CreateMaskBuffer = nullptr;
    MP_SP_CreateMaskBufferSize = 0;
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r");
}

void MP_UI_Release()
{
    MP_ClearBuffer();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
    std::free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    MP_UI_ReleaseCreateMaskBuffer();
}
