// Saving a 24 MP result (6000 x 4000 RGB48) in every result format, as the
// program saves it: the result writer with a camera master whose metadata the
// formats that hold it receive, into a fresh file (the old one removed first).
// The picture is a gradient with seeded noise, so compressing formats work as on
// a photo. One save per run; every run names its format:
//
//   build/bin/noctaro_bench_save [--benchmark_filter=ppm]
//
// Counters: the written file's size (MB), the rate (MB of result pixels per
// second, 144 MB per save) and the load average at the start of the run.
//
// Figures of 17 Dec 2026 (8 threads, shared machine), one save each, before = the
// same benchmark linked against the previous writer (a write per encoder call,
// libtiff's strip heights), run right after, format by format:
//
//   format  before      after    file    load
//   .tif      1.85 s    1.64 s    59 MB   15
//   .pn8      3.38 s    3.93 s    46 MB   14
//   .jpg      0.25 s    0.33 s   5.7 MB   16
//   .tiff     4.74 s    5.05 s   180 MB   16-18
//   .png      7.65 s    7.24 s   131 MB   18-19
//   .jp2     20.8 s    19.0 s    120 MB   19-21
//   .ppm    140.3 s     1.05 s   144 MB   23-24
//   .hdr     11.1 s     2.62 s    78 MB    9
//   .exr      1.24 s    2.36 s   288 MB    8
//   .tif32    8.62 s   11.7 s    317 MB    8-10
//   .pfm      0.68 s    0.50 s   288 MB   11
//
// Single saves on the busy machine vary by a third: a repeat of .tif32 at load 11
// gave 8.86 s before and 8.51 s after.
// The 16-bit TIFF and PNG are bound by their compression (LZW; zlib level 6 and
// libpng's filters, about 60 % of a PNG save) and by copies of the encoded file
// (in memory for the metadata step: about a third of a TIFF save).
#include "../program_start.h"
#include "mainwindow/output/resultwriter.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QString g_work;
std::vector<unsigned short> g_pixels;

double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

std::vector<unsigned short> Picture()
{
    std::vector<unsigned short> v(size_t(kWidth) * kHeight * 3);
    std::mt19937 random(24);
    std::normal_distribution<float> noise(0.f, 1500.f);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned short* p = &v[(size_t(y) * kWidth + x) * 3];
            const float base[3] = {float(x) * 65535.f / kWidth, float(y) * 65535.f / kHeight,
                                   float(x + y) * 32767.f / (kWidth + kHeight)};
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned short)std::clamp(base[c] + noise(random), 0.f, 65535.f);
        }
    return v;
}

// A small JPEG with a camera's EXIF, as the master the metadata comes from.
QString WriteMaster()
{
    const QString path = g_work + "/master.jpg";
    FIBITMAP* b = FreeImage_Allocate(64, 48, 24);
    FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90);
    FreeImage_Unload(b);
    auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    image->exifData()["Exif.Image.Make"] = std::string("NoctaroBenchCam");
    image->exifData()["Exif.Image.Model"] = std::string("Save 24");
    image->exifData()["Exif.Photo.ISOSpeedRatings"] = uint16_t(3200);
    image->writeMetadata();
    return path;
}

void SaveResult(benchmark::State& state, const ResultWriter::SFormat* format, const QString& master)
{
    const QString target = g_work + "/result" + QLatin1String(format->pExtension);
    const QString written = ResultWriter::WrittenFileName(target, *format);
    state.counters["load_average"] = LoadAverage();
    ResultWriter::SContext context;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(written);
        state.ResumeTiming();
        const ResultWriter::EStatus status =
            ResultWriter::SaveImageFile(target, g_pixels.data(), 92, kWidth, kHeight, master, nullptr, context);
        if (status != ResultWriter::EStatus::Ok)
            state.SkipWithError("the save failed");
    }
    state.counters["file_MB"] = double(QFileInfo(written).size()) / 1e6;
    state.counters["pixel_MB_per_s"] =
        benchmark::Counter(double(g_pixels.size() * 2) / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
    QFile::remove(written);
}

} // namespace

int main(int argc, char** argv)
{
    return benchprogram::RunStarted(argc, argv, [](QTemporaryDir& home) {
        g_work = home.path();
        g_pixels = Picture();
        const QString master = WriteMaster();
        int n = 0;
        const ResultWriter::SFormat* formats = ResultWriter::Formats(&n);
        for (int i = 0; i < n; ++i) {
            const ResultWriter::SFormat* format = &formats[i];
            benchmark::RegisterBenchmark(("SaveResult24MP/" + std::string(format->pExtension + 1)).c_str(),
                                         [format, master](benchmark::State& state) { SaveResult(state, format, master); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
        }
    });
}
