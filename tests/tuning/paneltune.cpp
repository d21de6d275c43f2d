// Measures the panel's result reading against the noise a result really carries,
// so that the reading can be tuned offline. Two stages:
//   noctaro_paneltune dump <settings folder> <cache folder> tune|check [photo]
// takes every photo of the half from the old set (with validationset::NoiseCases)
// and the camera set (with every exposure of support/cameranoise.h and Gaussian
// noise of 12 of 255), runs every other step of the percent ladder (and the
// strongest) on it and writes the noisy photo, the clean one and each result to
// the cache folder (raw RGB48 after a line "width height").
//   noctaro_paneltune read <cache folder> [photo]
// reads them back and prints one tab-separated line per result:
//   case step truth left seen fine source_seen source_fine
// truth being MP_NoiseValueOfSigma of validationset::RemainingNoise, left that of
// validationset::SeenRemainingNoise, seen the
// result reading of the panel (MP_MT_GetSeenDeNoiseValue on the source's grid),
// fine the weak-texture estimate the walk reads, and the same two on the source.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/MP_noise.h"
#include "engine/MP_noiselevel.h"
#include "engine/MP_seennoise.h"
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

// The seen noise alone, on the source's windows: case step seen source_seen psnr.
int ReadSeen(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    for (const QFileInfo& f : dir.entryInfoList({"*.noisy"}, QDir::Files, QDir::Name)) {
        const std::string base = f.absoluteFilePath().chopped(6).toStdString();
        const std::string name = f.completeBaseName().toStdString();
        if (argc > 3 && name.rfind(argv[3], 0) != 0)
            continue;
        const Image noisy = Read(base + ".noisy"), clean = Read(base + ".clean");
        const MP_SeenNoiseWindows windows = MP_FindSeenNoiseWindows(noisy.width, noisy.height, noisy.rgb.data());
        const float source = MP_NoiseValueOfSigma(windows.sourceSigma);
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const Image result = Read(base + "_s" + std::to_string(k) + ".result");
            if (result.empty())
                continue;
            const float seen =
                MP_NoiseValueOfSigma(MP_SeenNoiseSigma(windows, result.width, result.height, result.rgb.data()));
            std::printf("%s\t%d\t%.5f\t%.5f\t%.3f\n", name.c_str(), k, seen, source,
                        validationset::Psnr(result.rgb, clean.rgb));
        }
    }
    return 0;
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

int ReadBack(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    for (const QFileInfo& f : dir.entryInfoList({"*.noisy"}, QDir::Files, QDir::Name)) {
        const std::string base = f.absoluteFilePath().chopped(6).toStdString();
        const std::string name = f.completeBaseName().toStdString();
        if (argc > 3 && name.rfind(argv[3], 0) != 0)
            continue;
        const Image noisy = Read(base + ".noisy"), clean = Read(base + ".clean");
        MP_UI_FindBestDeNoiseRectangles(noisy.width, noisy.height, noisy.rgb.data());
        const float sourceSeen = MP_MT_GetSeenDeNoiseValue(noisy.width, noisy.height, noisy.rgb.data());
        const MP_SourceNoiseSigmas sigmas = MP_EstimateSourceNoiseSigmas(noisy.width, noisy.height, noisy.rgb.data());
        const float sourceFine = MP_NoiseValueOfSigma(sigmas.sigma);
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const Image result = Read(base + "_s" + std::to_string(k) + ".result");
            if (result.empty())
                continue;
            const float truth = MP_NoiseValueOfSigma(float(validationset::RemainingNoise(result, clean)));
            const float left = MP_NoiseValueOfSigma(float(validationset::SeenRemainingNoise(result, clean)));
            const float seen = MP_MT_GetSeenDeNoiseValue(result.width, result.height, result.rgb.data());
            const float fine = MP_MT_GetOptimizeDeNoiseValue(result.width, result.height, result.rgb.data(), 1);
            std::printf("%s\t%d\t%.5f\t%.5f\t%.5f\t%.5f\t%.5f\t%.5f\n", name.c_str(), k, truth, left, seen, fine, sourceSeen,
                        sourceFine);
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "dump") == 0)
        return Dump(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "read") == 0)
        return ReadBack(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "windows") == 0)
        return Windows(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "seen") == 0)
        return ReadSeen(argc, argv);
    std::fprintf(stderr, "usage: %s dump <settings folder> <cache folder> tune|check [photo]\n"
                         "   or: %s read <cache folder> [photo]\n",
                 argv[0], argv[0]);
    return 2;
}
