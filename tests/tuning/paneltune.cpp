// Measures the panel's result reading against the noise a viewer sees in a
// result, so that the reading can be tuned offline.
//   noctaro_paneltune dump <settings folder> <cache folder> tune|check [photo [case]]
// takes every photo of the half from the old set (with validationset::NoiseCases)
// and the camera set (every exposure of support/cameranoise.h, Gaussian noise of
// 12 of 255, also over a blown patch), runs every other step of the percent
// ladder (and the strongest) on it and writes the noisy photo, the clean one and
// each result to the cache folder (raw RGB48 after a line "width height").
//   noctaro_paneltune read <cache folder> [case prefix]
// prints one tab-separated line per cached result:
//   case step truth left seen fine source_seen source_fine
// truth and left being MP_NoiseValueOfSigma of validationset::RemainingNoise and
// of validationset::SeenRemainingNoise, seen the panel's reading
// (MP_MT_GetSeenDeNoiseValue), fine the weak-texture estimate the walk reads, and
// the same two on the source.
//   noctaro_paneltune seen <cache folder> [case prefix]
// only the panel's reading on the source's windows, the source's own and the PSNR.
//   noctaro_paneltune windows <cache folder>/<case> <step>
// one line per window of 16 pixels of one result (see Windows).
//   noctaro_paneltune at <settings folder> <cache folder> <case> <iso>
// runs the ladder's step of that ISO again and prints the panel's reading before and now with both
// remaining noises.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_seennoise.h"
#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "support/cameranoise.h"
#include "support/validationset.h"
#include "tuningsetup.h"

namespace {

using validationset::Image;

bool Write(const std::string& path, const Image& image)
{
    std::ofstream out(path, std::ios::binary);
    out << image.width << ' ' << image.height << '\n';
    out.write(reinterpret_cast<const char*>(image.rgb.data()), std::streamsize(image.rgb.size() * 2));
    return bool(out);
}

Image Read(const std::string& path)
{
    Image image;
    std::ifstream in(path, std::ios::binary);
    if (!(in >> image.width >> image.height) || in.get() != '\n')
        return {};
    image.rgb.resize(size_t(image.width) * size_t(image.height) * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size() * 2));
    return in ? image : Image{};
}

struct Case {
    std::string label;
    Image clean, noisy;
};

std::vector<Case> CasesOf(const validationset::PhotoInfo& info, bool camera)
{
    std::vector<Case> out;
    const Image photo = validationset::Load(validationset::PathOf(info));
    if (photo.empty())
        return out;
    if (camera) {
        for (const cameranoise::Exposure& exposure : cameranoise::Exposures()) {
            cameranoise::Shot shot = cameranoise::Take(photo, exposure);
            out.push_back({exposure.label, std::move(shot.clean), std::move(shot.noisy)});
        }
        out.push_back({"g12", photo, validationset::AddNoise(photo, {"12", 12.0, false})});
        validationset::Rect patch;
        const Image patched = validationset::WithBlownPatch(photo, 0.06, &patch);
        out.push_back({"g12_patch", patched, validationset::AddNoise(patched, {"12", 12.0, false})});
    } else {
        for (const validationset::NoiseCase& noise : validationset::NoiseCases())
            out.push_back({noise.label, photo, validationset::AddNoise(photo, noise)});
    }
    return out;
}

int Dump(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const std::string cache = argv[3];
    const bool tune = std::strcmp(argv[4], "tune") == 0;
    const tuning::Setup setup;
    if (!setup.ok())
        return 1;
    const LadderRun::Ladder percent = LadderRun::Load(QString::fromLocal8Bit(argv[2]), "percent");
    if (percent.empty())
        return 1;
    QDir().mkpath(QString::fromStdString(cache));
    for (const bool camera : {false, true})
        for (const auto& info : camera ? validationset::CameraPhotos() : validationset::Photos()) {
            if ((info.half == validationset::Half::Tune) != tune || (argc > 5 && std::strcmp(argv[5], info.name) != 0))
                continue;
            for (const Case& c : CasesOf(info, camera)) {
                if (argc > 6 && c.label != argv[6])
                    continue;
                const std::string base = cache + "/" + info.name + "_" + c.label + (tune ? "_tune" : "_check");
                Write(base + ".clean", c.clean);
                Write(base + ".noisy", c.noisy);
                for (int k = 0; k < IsoLadder::STEPS; k += (k + 2 < IsoLadder::STEPS ? 2 : 1)) {
                    const auto out = LadderRun::Run(*percent[size_t(k)], {c.noisy.width, c.noisy.height, c.noisy.rgb});
                    Write(base + "_s" + std::to_string(k) + ".result", {out.width, out.height, out.rgb});
                }
                std::fprintf(stderr, "%s done\n", base.c_str());
            }
        }
    return 0;
}

// Calls read(name, base, noisy, clean) on each cached case of the folder argv[2]
// whose name starts with argv[3] (on every case without it).
template <typename Reader>
int ForEachCachedCase(int argc, char** argv, Reader read)
{
    if (argc < 3)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    for (const QFileInfo& f : dir.entryInfoList({"*.noisy"}, QDir::Files, QDir::Name)) {
        const std::string base = f.absoluteFilePath().chopped(6).toStdString();
        const std::string name = f.completeBaseName().toStdString();
        if (argc <= 3 || name.rfind(argv[3], 0) == 0)
            read(name, base, Read(base + ".noisy"), Read(base + ".clean"));
    }
    return 0;
}

// Calls read(step, result) on each step's result cached beside the case at base.
template <typename Reader>
void ForEachCachedResult(const std::string& base, Reader read)
{
    for (int k = 0; k < IsoLadder::STEPS; ++k) {
        const Image result = Read(base + "_s" + std::to_string(k) + ".result");
        if (!result.empty())
            read(k, result);
    }
}

// The seen noise alone, on the source's windows: case step seen source_seen psnr.
int ReadSeen(int argc, char** argv)
{
    return ForEachCachedCase(argc, argv, [](const std::string& name, const std::string& base, const Image& noisy,
                                            const Image& clean) {
        const MP_SeenNoiseWindows windows = MP_FindSeenNoiseWindows(noisy.width, noisy.height, noisy.rgb.data());
        const float source = MP_NoiseValueOfSigma(windows.sourceSigma);
        ForEachCachedResult(base, [&](int k, const Image& result) {
            const float seen =
                MP_NoiseValueOfSigma(MP_SeenNoiseSigma(windows, result.width, result.height, result.rgb.data()));
            std::printf("%s\t%d\t%.5f\t%.5f\t%.3f\n", name.c_str(), k, seen, source,
                        validationset::Psnr(result.rgb, clean.rgb));
        });
    });
}

// One line per window of side 16 of one result: x y brightness source result clean fine_source fine_result
// (plane variances; the fine ones the mean square of the 3x3 mask 1 -2 1 / -2 4 -2 / 1 -2 1 over 36).
int Windows(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string base = argv[2];
    const Image noisy = Read(base + ".noisy"), clean = Read(base + ".clean"), result = Read(base + "_s" + argv[3] + ".result");
    const int side = 16, w = noisy.width;
    const auto plane = [&](const Image& im, int x0, int y0) {
        double all = 0.0;
        for (int c = 0; c < 3; ++c) {
            double n = 0, s = 0, q = 0, sx = 0, sy = 0, xx = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const double v = im.rgb[(size_t(y0 + y) * size_t(w) + size_t(x0 + x)) * 3 + size_t(c)];
                    const double dx = x - 7.5, dy = y - 7.5;
                    n += 1; s += v; q += v * v; sx += dx * v; sy += dy * v; xx += dx * dx;
                }
            const double m = s / n;
            all += std::max(0.0, (q - n * m * m - sx * sx / xx - sy * sy / xx) / (n - 3));
        }
        return all / 3.0;
    };
    const auto fine = [&](const Image& im, int x0, int y0) {
        double q = 0; int n = 0;
        for (int c = 0; c < 3; ++c)
            for (int y = 1; y < side - 1; ++y)
                for (int x = 1; x < side - 1; ++x) {
                    const auto at = [&](int dx, int dy) {
                        return double(im.rgb[(size_t(y0 + y + dy) * size_t(w) + size_t(x0 + x + dx)) * 3 + size_t(c)]);
                    };
                    const double m = at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1) - 2 * (at(0, -1) + at(-1, 0) + at(1, 0) + at(0, 1)) + 4 * at(0, 0);
                    q += m * m; ++n;
                }
        return q / n / 36.0;
    };
    for (int y0 = 0; y0 + side <= noisy.height; y0 += side)
        for (int x0 = 0; x0 + side <= w; x0 += side) {
            double b = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    for (int c = 0; c < 3; ++c)
                        b += noisy.rgb[(size_t(y0 + y) * size_t(w) + size_t(x0 + x)) * 3 + size_t(c)];
            std::printf("%d\t%d\t%.0f\t%.0f\t%.0f\t%.0f\t%.0f\t%.0f\n", x0, y0, b / (3 * side * side), plane(noisy, x0, y0),
                        plane(result, x0, y0), plane(clean, x0, y0), fine(noisy, x0, y0), fine(result, x0, y0));
        }
    return 0;
}

// The panel's reading before the seen noise read its own windows, for comparison:
// the root mean square over at most 200 of the grid's shown cells of each cell's
// variance about its plane (median over the channels), the larger of it and the
// fine measure, bounded by the source's fine estimate.
float ReadingBefore(const Image& result, float sourceFine)
{
    const auto shown = [](int i) {
        return NoiseGridk[i] >= NoiseGridkmin && NoiseGridk[i] <= NoiseGridkmin + NoiseGridkspread;
    };
    int count = 0;
    for (int i = 0; i < NoiseGridam; ++i)
        count += shown(i) ? 1 : 0;
    const int every = std::max(1, (count + 199) / 200);
    double sum = 0.0;
    int cells = 0;
    const int width = result.width, height = result.height;
    for (int i = 0, k = 0; i < NoiseGridam; ++i) {
        if (!shown(i) || k++ % every != 0)
            continue;
        const int x0 = std::clamp(int(float(width) * NoiseGridx1[i]), 0, width);
        const int x1 = std::clamp(int(float(width) * NoiseGridx2[i]), 0, width);
        const int y0 = std::clamp(int(float(height) * NoiseGridy1[i]), 0, height);
        const int y1 = std::clamp(int(float(height) * NoiseGridy2[i]), 0, height);
        double v[3];
        for (int c = 0; c < 3; ++c) {
            const double n = double(x1 - x0) * double(y1 - y0);
            const double mx = 0.5 * double(x0 + x1 - 1), my = 0.5 * double(y0 + y1 - 1);
            double sm = 0.0, sq = 0.0, sx = 0.0, sy = 0.0, xx = 0.0, yy = 0.0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const double p = double(result.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)]);
                    const double dx = double(x) - mx, dy = double(y) - my;
                    sm += p; sq += p * p; sx += dx * p; sy += dy * p; xx += dx * dx; yy += dy * dy;
                }
            const double mean = sm / n;
            v[c] = n < 16.0 ? 0.0 : std::max(0.0, (sq - n * mean * mean - (xx > 0 ? sx * sx / xx : 0) - (yy > 0 ? sy * sy / yy : 0)) / (n - 3.0));
        }
        std::sort(v, v + 3);
        sum += v[1];
        ++cells;
    }
    const float fine = MP_MT_GetOptimizeDeNoiseValue(width, height, result.rgb.data(), 1);
    const float seen = cells > 0 ? MP_NoiseValueOfSigma(float(std::sqrt(sum / double(cells)))) : std::nanf("");
    return std::isfinite(seen) ? std::min(std::max(fine, seen), sourceFine) : std::min(fine, sourceFine);
}

// One step of one cached case run again: case step before after truth_before truth_after
// (the panel's reading before and now, the plain remaining noise and the seen one).
int At(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 6)
        return 2;
    const tuning::Setup setup;
    const LadderRun::Ladder percent = LadderRun::Load(QString::fromLocal8Bit(argv[2]), "percent");
    if (!setup.ok() || percent.empty())
        return 1;
    const std::string base = std::string(argv[3]) + "/" + argv[4];
    const int step = IsoLadder::StepOfIso(float(std::atof(argv[5])));
    const Image noisy = Read(base + ".noisy"), clean = Read(base + ".clean");
    if (noisy.empty() || step < 0 || step >= IsoLadder::STEPS)
        return 1;
    const auto out = LadderRun::Run(*percent[size_t(step)], {noisy.width, noisy.height, noisy.rgb});
    const Image result{out.width, out.height, out.rgb};
    MP_UI_FindBestDeNoiseRectangles(noisy.width, noisy.height, noisy.rgb.data());
    const float sourceFine =
        MP_NoiseValueOfSigma(MP_EstimateSourceNoiseSigmas(noisy.width, noisy.height, noisy.rgb.data()).sigma);
    const float before = ReadingBefore(result, sourceFine);
    const float after = MP_MT_GetSeenDeNoiseValue(result.width, result.height, result.rgb.data());
    std::printf("AT\t%s\t%d\t%.5f\t%.5f\t%.5f\t%.5f\n", argv[4], step, before, after,
                MP_NoiseValueOfSigma(float(validationset::RemainingNoise(result, clean))),
                MP_NoiseValueOfSigma(float(validationset::SeenRemainingNoise(result, clean))));
    return 0;
}

int ReadBack(int argc, char** argv)
{
    return ForEachCachedCase(argc, argv, [](const std::string& name, const std::string& base, const Image& noisy,
                                            const Image& clean) {
        MP_UI_FindBestDeNoiseRectangles(noisy.width, noisy.height, noisy.rgb.data());
        const float sourceSeen = MP_MT_GetSeenDeNoiseValue(noisy.width, noisy.height, noisy.rgb.data());
        const MP_SourceNoiseSigmas sigmas = MP_EstimateSourceNoiseSigmas(noisy.width, noisy.height, noisy.rgb.data());
        const float sourceFine = MP_NoiseValueOfSigma(sigmas.sigma);
        ForEachCachedResult(base, [&](int k, const Image& result) {
            const float truth = MP_NoiseValueOfSigma(float(validationset::RemainingNoise(result, clean)));
            const float left = MP_NoiseValueOfSigma(float(validationset::SeenRemainingNoise(result, clean)));
            const float seen = MP_MT_GetSeenDeNoiseValue(result.width, result.height, result.rgb.data());
            const float fine = MP_MT_GetOptimizeDeNoiseValue(result.width, result.height, result.rgb.data(), 1);
            std::printf("%s\t%d\t%.5f\t%.5f\t%.5f\t%.5f\t%.5f\t%.5f\n", name.c_str(), k, truth, left, seen, fine, sourceSeen,
                        sourceFine);
            std::fflush(stdout);
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "dump") == 0)
        return Dump(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "read") == 0)
        return ReadBack(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "at") == 0)
        return At(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "windows") == 0)
        return Windows(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "seen") == 0)
        return ReadSeen(argc, argv);
    std::fprintf(stderr, "usage: %s dump <settings folder> <cache folder> tune|check [photo]\n"
                         "   or: %s read <cache folder> [photo]\n",
                 argv[0], argv[0]);
    return 2;
}
