// The cost of the decoder process: one 24 MP photo (6000 x 4000, a smooth gradient
// with fine texture) read as the loader reads it, in this process
// (TiffSafety::LoadSafelyInProcess) and through noctaro-decoder (TiffSafety::LoadSafely),
// as JPEG (8-bit RGB), 16-bit TIFF and 16-bit PNG, pixels and header only.
//
//   build/bin/noctaro_bench --benchmark_filter=DecoderProcess
//
// Counters: MP/s and the load average at the start.
#include <benchmark/benchmark.h>
#include <FreeImage.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "pipeline/tiffsafety.h"

namespace {

constexpr unsigned kWidth = 6000, kHeight = 4000;

double LoadAverage()
{
    double load = 0.0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0.0;
        std::fclose(f);
    }
    return load;
}

// The photo in `format`, written once per run into a temporary folder.
const std::string& Photo(FREE_IMAGE_FORMAT format)
{
    static QTemporaryDir dir;
    static std::map<int, std::string> paths;
    auto it = paths.find(format);
    if (it != paths.end())
        return it->second;
    const bool deep = format != FIF_JPEG;
    FIBITMAP* bitmap = deep ? FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight) : FreeImage_Allocate(kWidth, kHeight, 24);
    for (unsigned y = 0; y < kHeight; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < kWidth; ++x) {
            const double texture = 0.04 * std::sin(x * 0.9) * std::cos(y * 1.3);
            const double v[3] = {double(x) / kWidth + texture, double(y) / kHeight - texture, 0.5 + texture};
            for (int c = 0; c < 3; ++c) {
                const double clamped = std::fmin(1.0, std::fmax(0.0, v[c]));
                if (deep)
                    reinterpret_cast<uint16_t*>(row)[x * 3 + c] = uint16_t(clamped * 65535.0);
                else
                    row[x * 3 + (2 - c)] = BYTE(clamped * 255.0);
            }
        }
    }
    const char* extension = format == FIF_JPEG ? "jpg" : format == FIF_TIFF ? "tif" : "png";
    const std::string path = dir.filePath(QStringLiteral("photo.%1").arg(extension)).toStdString();
    const int flags = format == FIF_JPEG ? JPEG_QUALITYGOOD : format == FIF_PNG ? PNG_Z_BEST_SPEED : 0;
    if (!FreeImage_Save(format, bitmap, path.c_str(), flags))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    FreeImage_Unload(bitmap);
    return paths[format] = path;
}

// range(0): format; range(1): 1 through the decoder process; range(2): 1 header only.
void BM_DecoderProcess(benchmark::State& state)
{
    const FREE_IMAGE_FORMAT format = FREE_IMAGE_FORMAT(state.range(0));
    const bool process = state.range(1) != 0, header = state.range(2) != 0;
    const std::string& path = Photo(format);
    const int flags = header ? FIF_LOAD_NOPIXELS : format == FIF_JPEG ? JPEG_ACCURATE : 0;
    const double load = LoadAverage();
    for (auto _ : state) {
        FIBITMAP* bitmap = process ? TiffSafety::LoadSafely(format, path.c_str(), flags)
                                   : TiffSafety::LoadSafelyInProcess(format, path.c_str(), flags);
        if (!bitmap) {
            state.SkipWithError("the photo did not load");
            break;
        }
        FreeImage_Unload(bitmap);
    }
    const char* name = format == FIF_JPEG ? "JPEG" : format == FIF_TIFF ? "16-bit TIFF" : "16-bit PNG";
    state.SetLabel(std::string(name) + (process ? " decoder process" : " in process") + (header ? " header" : ""));
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * kHeight / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["load_average"] = load;
}
BENCHMARK(BM_DecoderProcess)
    ->ArgNames({"fif", "process", "header"})
    ->Args({FIF_JPEG, 0, 0})
    ->Args({FIF_JPEG, 1, 0})
    ->Args({FIF_TIFF, 0, 0})
    ->Args({FIF_TIFF, 1, 0})
    ->Args({FIF_PNG, 0, 0})
    ->Args({FIF_PNG, 1, 0})
    ->Args({FIF_TIFF, 0, 1})
    ->Args({FIF_TIFF, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
