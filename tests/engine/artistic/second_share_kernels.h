// The kernels of the second share of the effects: the texture and light
// overlays, and the painterly, particle and graphic operators. The sweep and
// the run-order test go over these lists by name.
#pragma once
#include <iterator>

namespace enginetest {

// The texture and light overlays.
constexpr const char* kTextureOverlayKernels[] = {
    "MP_calcPixelHWMotiv",           "MP_calcPixelMotiv",           "MP_calcPixelFlags",
    "MP_calcPixelStructureFilmframe", "MP_calcPixelStructurePuzzle", "MP_calcPixelStructureWave",
    "MP_calcPixelStructureMetal",    "MP_calcPixelStructurePaper",  "MP_calcPixelStructureCrack",
    "MP_calcPixelStructureLinen",    "MP_calcPixelStructureCloth",  "MP_calcPixelStructureStone",
    "MP_calcPixelStructureVignette", "MP_calcPixelStructureProjection", "MP_calcPixelStructureDouble",
    "MP_calcPixelStructureDust",     "MP_calcPixelTiltFog",         "MP_calcPixelSinCity",
    "MP_calcPixelInvSinCity",        "MP_calcPixelFaultExposure",   "MP_calcPixelLightBorder",
    "MP_calcPixelStructureFirework", "MP_calcPixelStructureGlow",   "MP_calcPixelStructureSpot",
    "MP_calcPixelStructureTone",     "MP_calcPixelStructureLight",
};

// The painterly, particle and graphic operators.
constexpr const char* kPainterlyKernels[] = {
    "MP_calcPixelWaxPaint",   "MP_calcPixelPlastics",    "MP_calcPixelSoftRelief", "MP_calcPixelOilpaint",
    "MP_calcPixelComicPaint", "MP_calcPixelChalkPaint",  "MP_calcPixelPaintbrush", "MP_calcPixelCubify",
    "MP_calcPixelLightPaint", "MP_calcPixelHatching",    "MP_calcPixelThemeMosaik", "MP_calcPixelFotoMosaik",
    "MP_calcPixelSoapBubbles", "MP_calcPixelAirBubbles", "MP_calcPixelSnow",       "MP_calcPixelStars",
    "MP_calcPixelMoon",       "MP_calcPixelPosterize",   "MP_calcPixelPopart",     "MP_calcPixelUnderWater",
    "MP_calcPixelMandelbrot",
};

constexpr int kSecondShareCount = int(std::size(kTextureOverlayKernels) + std::size(kPainterlyKernels));

// Kernel i of the whole share, overlays first.
constexpr const char* secondShareKernel(int i)
{
    const int n = int(std::size(kTextureOverlayKernels));
    return i < n ? kTextureOverlayKernels[i] : kPainterlyKernels[i - n];
}

} // namespace enginetest
