// Writes the camera RAW the real-display RAW road opens: a DNG of smooth colour
// gradients at ISO 3200 (support/syntheticraw.h), and a 16-bit TIFF of the
// program's own development of it without denoising, against which the road
// measures how much noise the saved result keeps.
// Usage: noctaro_raw_photo <out.dng> <developed.tif>
#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "pipeline/decoderprocess.h"
#include "pipeline/rawdevelop.h"
#include "support/syntheticraw.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <out.dng> <developed.tif>\n", argv[0]);
        return 2;
    }
    FreeImage_Initialise();
    constexpr int width = 1200, height = 800;
    validationset::Image scene{width, height, {}};
    scene.rgb.reserve(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                scene.rgb.push_back(uint16_t(14000.0 + 9000.0 * std::sin(x / 180.0 + c) * std::cos(y / 140.0) +
                                             12000.0 * x / width + 5000.0 * c));
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(scene, &syntheticraw::SensorNoiseCases()[2]);
    FILE* out = std::fopen(argv[1], "wb");
    const bool written = out && std::fwrite(dng.data(), 1, dng.size(), out) == dng.size();
    if (out)
        std::fclose(out);
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // As the program develops it, without the sensor's reading: only the pixels are wanted.
    DecoderProcess::SetInProcess(true);
    FIBITMAP* developed = ImageLoading::LoadDevelopedRaw(argv[1], false);
    const bool saved = developed && FreeImage_Save(FIF_TIFF, developed, argv[2], TIFF_NONE);
    if (developed)
        FreeImage_Unload(developed);
    if (!saved) {
        std::fprintf(stderr, "cannot develop %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
