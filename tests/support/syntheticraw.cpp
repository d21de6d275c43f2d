/*
 * Writes a clean photo as a DNG in memory, lets FreeImage decode it and brings the clean reference
 * to the same brightness. MosaicDng computes one raw value per site and hands the tags to
 * TiffWriter, which lays out the bytes; DecodeRaw calls LoadRaw and turns the bitmap into a
 * top-down RGB image. ThroughLens is a step of its own that MosaicDng does not call, so a blurred
 * scene has to be passed in. MatchDecodeScale comes last, once both the clean and the noisy file
 * are decoded.
 */
#include "support/syntheticraw.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>

#include "support/gaussianblur.h"

namespace syntheticraw {

namespace {

// A little-endian classic TIFF with one directory: the tags sorted, values that do
// not fit in an entry placed after it, the pixels last.
class TiffWriter {
public:
    void Add(uint16_t tag, uint16_t type, std::vector<uint32_t> values) { entries_.push_back({tag, type, std::move(values)}); }
    // The whole layout is worked out before a byte is written, because Put stores in place and
    // does not grow the buffer.
    std::vector<uint8_t> Build(const std::vector<uint16_t>& pixels)
    {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        // MosaicDng's 23 entries take 2 + 276 + 4 = 282 bytes, so the first out-of-line value
        // starts at 290; the last four bytes stay zero, which says that no directory follows.
        const size_t dirAt = 8, dirBytes = 2 + entries_.size() * 12 + 4;
        size_t at = dirAt + dirBytes;
        std::vector<size_t> outOfLine(entries_.size(), 0);
        for (size_t i = 0; i < entries_.size(); ++i)
            if (Bytes(entries_[i]) > 4) {
                outOfLine[i] = at;
                // Rounded up to an even offset, as TIFF requires: 5 bytes take up 6.
                at += (Bytes(entries_[i]) + 1) & ~size_t(1);
            }
        const size_t pixelsAt = at;
        // The strip offset is known only now; swapping one 4-byte value for another leaves the
        // layout as computed.
        for (Entry& e : entries_)
            if (e.tag == 273)
                e.values = {uint32_t(pixelsAt)};
        out_.assign(pixelsAt + pixels.size() * 2, 0);
        out_[0] = out_[1] = 'I';
        Put(2, 2, 42);
        Put(4, 4, dirAt);
        Put(dirAt, 2, entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            const size_t p = dirAt + 2 + i * 12;
            Put(p, 2, e.tag);
            Put(p + 2, 2, e.type);
            // A rational counts as one element though it is held as two values: the 18 numbers of
            // the colour matrix are written as count 9.
            Put(p + 4, 4, (e.type == 5 || e.type == 10) ? e.values.size() / 2 : e.values.size());
            // Zero can stand for an inline value because real offsets start past the directory.
            size_t v = outOfLine[i] ? outOfLine[i] : p + 8;
            if (outOfLine[i])
                Put(p + 8, 4, outOfLine[i]);
            const size_t size = Size(e.type);
            for (uint32_t value : e.values) {
                Put(v, int(std::min<size_t>(size, 4)), value);
                v += std::min<size_t>(size, 4);
            }
        }
        for (size_t i = 0; i < pixels.size(); ++i)
            Put(pixelsAt + 2 * i, 2, pixels[i]);
        return out_;
    }

private:
    struct Entry {
        uint16_t tag, type;
        std::vector<uint32_t> values; // RATIONALs as numerator, denominator
    };
    // Bytes of one held value, so 4 for rationals too, whose two halves are separate values.
    static size_t Size(uint16_t type) { return type == 1 || type == 2 || type == 6 ? 1 : type == 3 ? 2 : 4; }
    static size_t Bytes(const Entry& e) { return e.values.size() * Size(e.type); }
    void Put(size_t at, int bytes, uint64_t value)
    {
        for (int i = 0; i < bytes; ++i)
            out_[at + size_t(i)] = uint8_t(value >> (8 * i));
    }
    std::vector<Entry> entries_;
    std::vector<uint8_t> out_;
};

std::vector<uint32_t> Ascii(const std::string& text)
{
    std::vector<uint32_t> v(text.begin(), text.end());
    v.push_back(0);
    return v;
}

} // namespace

double LinearOf(double value16)
{
    const double v = value16 / 65535.0;
    // Values up to 2650 of 65535 lie on the straight piece near black.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double EncodedOf(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

validationset::Image ThroughLens(const validationset::Image& scene, double blur)
{
    // A scene whose sample count does not fit its size is returned unblurred.
    validationset::Image out = scene;
    const int w = scene.width, h = scene.height;
    const size_t n = size_t(w) * size_t(h);
    if (scene.empty() || scene.rgb.size() != n * 3)
        return out;
    std::vector<float> linear(n);
    for (size_t c = 0; c < 3; ++c) {
        for (size_t i = 0; i < n; ++i)
            linear[i] = float(LinearOf(double(scene.rgb[3 * i + c])));
        const std::vector<float> blurred = gaussianblur::Blur(linear, w, h, blur);
        for (size_t i = 0; i < n; ++i)
            out.rgb[3 * i + c] = uint16_t(std::lround(EncodedOf(double(blurred[i])) * 65535.0));
    }
    return out;
}

const std::vector<SensorNoise>& SensorNoiseCases()
{
    // Raw units per electron and read noise of a 14-bit sensor of about 40 000
    // electrons full well at base ISO (100, where a photo is all but clean), and at
    // ISO 800, 3200 and 12800.
    static const std::vector<SensorNoise> cases = {
        {"iso100", 0.4, 3.0}, {"iso800", 3.2, 6.0}, {"iso3200", 12.8, 12.0}, {"iso12800", 51.2, 30.0}};
    return cases;
}

const Camera& OwnCamera()
{
    static const Camera camera = {"own", {0, 1, 1, 2}, kBlack, kWhite, {1, 0, 0, 0, 1, 0, 0, 0, 1}, kLensBlur};
    return camera;
}

const Camera& SecondCamera()
{
    // Rows: the channel's share of each sRGB primary, times its sensitivity (red 0.5,
    // green 1, blue 0.7), as a camera's filters overlap.
    static const Camera camera = {"second",
                                  {1, 0, 2, 1},
                                  1024.0,
                                  15600.0,
                                  {0.5 * 0.82, 0.5 * 0.15, 0.5 * 0.03, 0.09, 0.83, 0.08, 0.7 * 0.03, 0.7 * 0.14,
                                   0.7 * 0.83},
                                  1.3};
    return camera;
}

std::vector<uint8_t> MosaicDng(const validationset::Image& clean, const SensorNoise* noise, const Camera& camera)
{
    // Odd sizes lose their last column or row so that the 2 x 2 filter pattern stays whole (101
    // becomes 100); the source is still indexed with its full width.
    const int w = clean.width & ~1, h = clean.height & ~1;
    std::vector<uint16_t> raw(size_t(w) * size_t(h));
    // One conversion per possible 16-bit value replaces three power calls per pixel.
    std::vector<double> linear(65536);
    for (size_t v = 0; v < linear.size(); ++v)
        linear[v] = LinearOf(double(v));
    // With noise the seed depends on the gain alone, 81 for gain 0.4 and 109 for 3.2, so repeated
    // runs and both cameras draw the same sequence.
    std::mt19937 rng(noise ? 77u + unsigned(noise->gain * 10.0) : 77u);
    std::normal_distribution<double> unit(0.0, 1.0);
    const double* r = camera.response;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = camera.cfa[(x & 1) + 2 * (y & 1)];
            const uint16_t* p = &clean.rgb[(size_t(y) * size_t(clean.width) + size_t(x)) * 3];
            const double seen = r[3 * c] * linear[p[0]] + r[3 * c + 1] * linear[p[1]] + r[3 * c + 2] * linear[p[2]];
            const double signal = std::max(0.0, seen) * (camera.white - camera.black);
            // Noise is laid around the black level and clamped at 0, not at black, so dips below
            // black survive into the file. With signal 10000, gain 0.4 and read 3 the deviation is
            // sqrt(4009), about 63 units.
            double value = camera.black + signal;
            if (noise)
                value += unit(rng) * std::sqrt(noise->gain * signal + noise->read * noise->read);
            raw[size_t(y) * size_t(w) + size_t(x)] = uint16_t(std::clamp(std::lround(value), 0L, long(camera.white)));
        }
    TiffWriter tiff;
    tiff.Add(254, 4, {0});
    tiff.Add(256, 4, {uint32_t(w)});
    tiff.Add(257, 4, {uint32_t(h)});
    tiff.Add(258, 3, {16});
    tiff.Add(259, 3, {1});
    tiff.Add(262, 3, {32803}); // colour filter array
    tiff.Add(271, 2, Ascii("Noctaro"));
    tiff.Add(272, 2, Ascii("Synthetic"));
    tiff.Add(273, 4, {0});
    tiff.Add(274, 3, {1});
    tiff.Add(277, 3, {1});
    tiff.Add(278, 4, {uint32_t(h)});
    tiff.Add(279, 4, {uint32_t(raw.size() * 2)});
    tiff.Add(284, 3, {1});
    tiff.Add(33421, 3, {2, 2});
    tiff.Add(33422, 1,
             {uint32_t(camera.cfa[0]), uint32_t(camera.cfa[1]), uint32_t(camera.cfa[2]), uint32_t(camera.cfa[3])});
    tiff.Add(50706, 1, {1, 4, 0, 0});
    tiff.Add(50708, 2, Ascii("Noctaro Synthetic"));
    tiff.Add(50714, 4, {uint32_t(camera.black)});
    tiff.Add(50717, 4, {uint32_t(camera.white)});
    // LibRaw's colour matrix is the camera's from XYZ (D65): its channels' response to
    // linear sRGB after the matrix from XYZ to it, so that the decode gives the
    // scene's colours back; the neutral is what the channels read of white.
    const double xyzToSrgb[9] = {3.2404542, -1.5371385, -0.4985314, -0.9692660, 1.8760108,
                                 0.0415560, 0.0556434,  -0.2040259, 1.0572252};
    std::vector<uint32_t> matrix, neutral;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double m = 0.0;
            for (int k = 0; k < 3; ++k)
                m += r[3 * i + k] * xyzToSrgb[3 * k + j];
            // Negative coefficients keep their two's complement bits through the cast, as the
            // signed rational type reads them; 3.2404542 becomes 3240454 / 1000000.
            matrix.push_back(uint32_t(int32_t(std::lround(m * 1000000.0))));
            matrix.push_back(1000000u);
        }
        // SecondCamera's rows sum to 0.5, 1 and 0.7, giving 500000, 1000000 and 700000 over a
        // million.
        neutral.push_back(uint32_t(std::lround((r[3 * i] + r[3 * i + 1] + r[3 * i + 2]) * 1000000.0)));
        neutral.push_back(1000000u);
    }
    tiff.Add(50721, 10, matrix);
    tiff.Add(50728, 5, neutral);
    tiff.Add(50778, 3, {21}); // D65
    return tiff.Build(raw);
}

FIBITMAP* LoadRaw(const std::vector<uint8_t>& file, int flags)
{
    // A stream over given bytes is only read from.
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(file.data()), DWORD(file.size()));
    FIBITMAP* bitmap = memory ? FreeImage_LoadFromMemory(FIF_RAW, memory, flags) : nullptr;
    // The bitmap owns its pixels, so the stream can be closed before it is returned.
    if (memory)
        FreeImage_CloseMemory(memory);
    return bitmap;
}

validationset::Image DecodeRaw(const std::vector<uint8_t>& file, bool halfSize)
{
    FIBITMAP* bitmap = LoadRaw(file, halfSize ? RAW_HALFSIZE : RAW_DEFAULT);
    validationset::Image out;
    // Any other pixel type leaves the image empty, but the bitmap is still unloaded below.
    if (bitmap && FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        out.width = int(FreeImage_GetWidth(bitmap));
        out.height = int(FreeImage_GetHeight(bitmap));
        out.rgb.resize(size_t(out.width) * size_t(out.height) * 3);
        for (int y = 0; y < out.height; ++y) {
            // FreeImage stores rows bottom-up, and copying by row skips any padding at a scan
            // line's end.
            const auto* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, out.height - 1 - y));
            std::copy(row, row + size_t(out.width) * 3, out.rgb.begin() + std::ptrdiff_t(size_t(y) * size_t(out.width) * 3));
        }
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    return out;
}

void MatchDecodeScale(validationset::Image& clean, const validationset::Image& noisy)
{
    if (clean.rgb.size() != noisy.rgb.size())
        return;
    double both = 0.0, squares = 0.0;
    for (size_t i = 0; i < clean.rgb.size(); ++i)
        if (clean.rgb[i] > 0 && clean.rgb[i] < 65535 && noisy.rgb[i] > 0 && noisy.rgb[i] < 65535) {
            both += double(clean.rgb[i]) * double(noisy.rgb[i]);
            squares += double(clean.rgb[i]) * double(clean.rgb[i]);
        }
    if (squares <= 0.0)
        return;
    // Least-squares gain through zero: clean 1000 and 2000 against noisy 900 and 1800 give 4500000
    // / 5000000 = 0.9.
    const double gain = both / squares;
    for (uint16_t& v : clean.rgb)
        v = uint16_t(std::clamp(std::lround(double(v) * gain), 0L, 65535L));
}

} // namespace syntheticraw
