// How good the automatic denoise is on real photos: two landscape photographs of
// scripts/fetch-testdata.sh, scaled to about one megapixel in 16 bits, get
// Gaussian noise of sigma 5, 10, 20 and 30 (8-bit scale, x 257) with a fixed seed
// and are opened by the real main window. The shown result must beat the noisy
// input in PSNR and come within 1 dB of the best single luminance denoise
// ("MP_calcPixelDeNoiseLumHD" at the catalogue's quality) on the strength grid
// 0.1 ... 1.0; each case records its distance to that best as a test property
// ("gap_<photo>_<sigma>" in dB). Skipped without the photos.
#include "mainwindow/autodenoise_fixture.h"
#include "mainwindow/test_processing_fixture.h"

#include <cstdio>

namespace {

struct Photo {
    int width = 0, height = 0;
    std::vector<unsigned short> clean;  // RGB48, top-down
};

// The photo scaled to about one megapixel and widened to 16 bits.
Photo LoadPhoto(const QString& path)
{
    Photo p;
    FIBITMAP* src = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
    if (!src)
        return p;
    const double scale = std::sqrt(1.0e6 / (double(FreeImage_GetWidth(src)) * FreeImage_GetHeight(src)));
    const int w = int(std::lround(FreeImage_GetWidth(src) * scale));
    const int h = int(std::lround(FreeImage_GetHeight(src) * scale));
    FIBITMAP* small = FreeImage_Rescale(src, w, h, FILTER_BICUBIC);
    FIBITMAP* wide = FreeImage_ConvertToRGB16(small);
    FreeImage_Unload(src);
    FreeImage_Unload(small);
    p.width = w;
    p.height = h;
    p.clean.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(wide, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            unsigned short* out = &p.clean[(size_t(y) * size_t(w) + size_t(x)) * 3];
            out[0] = row[x].red;
            out[1] = row[x].green;
            out[2] = row[x].blue;
        }
    }
    FreeImage_Unload(wide);
    return p;
}

std::vector<unsigned short> AddNoise(const std::vector<unsigned short>& clean, double sigma8, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, sigma8 * 257.0);
    std::vector<unsigned short> out(clean.size());
    for (size_t i = 0; i < clean.size(); ++i)
        out[i] = (unsigned short)std::clamp(std::lround(double(clean[i]) + noise(rng)), 0L, 65535L);
    return out;
}

double Psnr(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0.0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    return 10.0 * std::log10(65535.0 * 65535.0 / std::max(sum / double(a.size()), 1e-9));
}

void WriteTiff(const QString& path, const std::vector<unsigned short>& rgb, int w, int h)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const unsigned short* in = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            row[x].red = in[0];
            row[x].green = in[1];
            row[x].blue = in[2];
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(b);
}

// One luminance denoise at strength s and the catalogue's quality on the noisy image.
std::vector<unsigned short> LumHD(const std::vector<unsigned short>& noisy, int w, int h, float s)
{
    CPostProcessing preset;
    preset.m_vecOperators = {processingtest::LumHD(s)};
    CPostProcessing::InitBuffer(noisy.data(), QSize(w, h), QSize(-1, -1), false);
    preset.Process(unsigned(w), unsigned(h), false);
    const unsigned short* out = CPostProcessing::GetBuffer();
    return out ? std::vector<unsigned short>(out, out + noisy.size()) : std::vector<unsigned short>();
}

class AutomaticDenoiseQuality : public autodenoisetest::AutoDenoiseWindow {};

TEST_F(AutomaticDenoiseQuality, AutomaticChoiceIsNearTheBestStrengthOnRealPhotos)
{
#if defined(__SANITIZE_ADDRESS__)
    // Some ninety denoise runs measure quality, not memory: the sanitizer build
    // of the same road is covered by the automatic denoise road's tests.
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    const QString folder = autodenoisetest::TestDataFolder() + QStringLiteral("/photos/");
    const char* const names[] = {"Dune", "Storm"};
    for (const char* name : names)
        if (!QFileInfo::exists(folder + name + ".jpg"))
            GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << (folder + name + ".jpg").toStdString();
    UseTranslation("hdrlumetra_de_DE.qm");
    std::printf("photo  sigma  noisy dB  automatic dB (ISO)  best grid dB (strength)\n");
    for (const char* name : names) {
        const Photo photo = LoadPhoto(folder + name + ".jpg");
        ASSERT_FALSE(photo.clean.empty()) << name;
        for (double sigma : {5.0, 10.0, 20.0, 30.0}) {
            SCOPED_TRACE(std::string(name) + " sigma " + std::to_string(int(sigma)));
            const std::vector<unsigned short> noisy = AddNoise(photo.clean, sigma, 23u + unsigned(sigma));
            double best = 0.0;
            float bestStrength = 0.0f;
            for (int k = 1; k <= 10; ++k) {
                const double q = Psnr(LumHD(noisy, photo.width, photo.height, 0.1f * float(k)), photo.clean);
                if (q > best) {
                    best = q;
                    bestStrength = 0.1f * float(k);
                }
            }
            const QString path = Home() + QStringLiteral("/%1_%2.tif").arg(name).arg(int(sigma));
            WriteTiff(path, noisy, photo.width, photo.height);
            const Outcome o = Open(path, "Prozentual");
            const double automatic = Psnr(o.result, photo.clean);
            const double input = Psnr(noisy, photo.clean);
            std::printf("%-6s %5d  %8.2f  %12.2f (%d)  %12.2f (%.1f)\n", name, int(sigma), input, automatic,
                        o.finalIso, best, double(bestStrength));
            std::fflush(stdout);
            EXPECT_GT(automatic, input);
            EXPECT_GE(automatic, best - 1.0);
            RecordProperty(std::string("gap_") + name + "_" + std::to_string(int(sigma)),
                           std::to_string(best - automatic));
        }
    }
}

} // namespace
