// The photo validation set of scripts/fetch-testdata.sh: real photographs scaled
// to about one megapixel in 16 bits, the noise cases laid on them and the quality
// figures measured on them. Plain C++ so engine tests and window tests share it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace validationset {

// Measures and the walk are tuned on the tune half only; the check half shows
// whether the tuning holds on photos it never saw.
enum class Half { Tune, Check };

struct PhotoInfo {
    const char* name;     // validation/<name>.ppm in the test-data folder
    const char* content;  // what the photo is chosen for
    Half half;
    bool textured;        // little flat area: fine texture covers most of the frame
};

const std::vector<PhotoInfo>& Photos();
// The photos the camera cases (support/cameranoise.h) are shot on: blown skies
// and sun, crushed shadows, dark and bright scenes, split as the set is. None of
// them is in Photos(): they hold what failed on camera noise and clipping.
const std::vector<PhotoInfo>& CameraPhotos();
// The one photo of 20 megapixels (the lake of CameraPhotos() enlarged 130 %),
// check half: shot at one exposure only, to keep the test's time in bounds.
const PhotoInfo& LargePhoto();
// The soft photos of 24 megapixels (6000 x 4000), check half: "Lakeside24", the
// 12-megapixel lake enlarged (soft to the pixel), and "Raw24Blur", the camera RAW
// enlarged and blurred as a lens out of focus blurs.
const std::vector<PhotoInfo>& SoftLargePhotos();

struct Image {
    int width = 0, height = 0;
    std::vector<uint16_t> rgb; // RGB48, top-down
    bool empty() const { return rgb.empty(); }
};

// The folder of scripts/fetch-testdata.sh: $NOCTARO_TESTDATA or ~/.cache/noctaro-testdata
// of the account (tests may point HOME elsewhere).
std::string Folder();
std::string PathOf(const PhotoInfo& photo);
// Reads a binary 16-bit PPM (P6, maxval 65535, comments allowed); empty when the
// file is missing or not of that form.
Image Load(const std::string& path);
// Calls each with every photo of the set that can be read; how many could be (a
// test skips when none).
int ForEachPhoto(const std::function<void(const PhotoInfo&, const Image&)>& each);
// A w x h picture whose channel c at (x, y) is value(x, y, c), rounded and clamped to 16 bits.
Image Filled(int w, int h, const std::function<double(int x, int y, int c)>& value);
// A w x h crop at (x, y); the caller keeps it inside.
Image Crop(const Image& image, int x, int y, int w, int h);

// The shares of pixels (0 ... 1) with a channel in the top 8-bit level of the
// range (blown) and with one in the bottom level (crushed).
struct Clipping {
    double blown = 0.0, crushed = 0.0;
};
Clipping ClippedShares(const Image& image);
// The photo with a blown white patch over `share` of its frame (a rectangle in its
// upper left, as a window or a lamp blows out); the patch's rectangle is given back.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
Image WithBlownPatch(const Image& photo, double share, Rect* patch = nullptr);
// PSNR as Psnr, on the pixels outside `outside` only.
double PsnrOutside(const Image& a, const Image& b, const Rect& outside);

struct NoiseCase {
    const char* label;     // "5", "10", "20", "30", "signal"
    double sigma8;         // Gaussian sigma of 255 (x 257 on 16 bits); for signal: at mid grey
    bool signalDependent;  // sigma grows with sqrt(value)
    // Each channel's noise blurred by [1 2 1] x [1 2 1] and scaled back to its sigma:
    // neighbours share noise as they do after a camera's demosaicing and its own
    // processing (lag-one correlation 2/3 along rows and columns).
    bool correlated = false;
};
const std::vector<NoiseCase>& NoiseCases();
// Uniform noise of 5, 10 and 20 of 255, correlated ("c5", "c10", "c20").
const std::vector<NoiseCase>& CorrelatedNoiseCases();

// The noisy photo with a fixed seed per case: per sample and channel independent,
// but for a correlated case, whose neighbours in each channel share the noise.
Image AddNoise(const Image& clean, const NoiseCase& noise);
// The photo as a camera would have stored it: rounded to 8 bits, written as a
// JPEG of the quality (4:2:0, as FreeImage writes by default) and read back to 16
// bits. The compression keeps the noise's low frequencies and drops most of its
// fine ones, so the noise left is correlated over about a block; empty when the
// JPEG cannot be written or read.
Image JpegRoundTrip(const Image& image, int quality);
// The root mean square of the noise's sigma over the photo, 16-bit units (before clipping).
double TrueSigma16(const Image& clean, const NoiseCase& noise);
// Peak signal to noise ratio of a against b on the 16-bit scale, dB.
double Psnr(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b);

// How many steps of the ladder the kept step lies from the best (negative: weaker).
// Steps whose PSNR lies within TIED_DB of the best's count as the best: a
// difference that small is not seen, and where the curve is that flat the
// best step is a matter of the draw of the noise (the lake at night at 5 of 255
// reads 47.49 to 47.53 dB over five steps). psnrAt must give every step from
// kept to best.
constexpr double TIED_DB = 0.05;
int StepsOffBest(int kept, int best, const std::function<double(int)>& psnrAt);
// The best of steps 0 ... steps - 1, climbing both ways from `from` while a step is
// better; a step past a worse one is looked at too, so one uneven step does not stop
// the climb, and a step as good as the best (the ladder's weakest presets give the
// same result) is passed without counting as worse.
int BestStep(int from, int steps, const std::function<double(int)>& psnrAt);

// Chroma blotches: the colour error of `result` that survives a 9 x 9 box filter
// (blotches of 5 to 15 pixels do, single noisy pixels mostly do not), RMS over the
// opponent planes (R - G) / sqrt 2 and (R + G - 2B) / sqrt 6, on the flat pixels of
// the clean photo (luminance standard deviation of the 9 x 9 window below 3 of 255),
// on the 8-bit scale. -1 when the sizes differ or the photo has no flat pixel.
double ChromaBlotch(const Image& result, const Image& clean);
// The same blotches as they are seen: the difference in CIELAB a* b* (sRGB, D65)
// between the 9 x 9 window means of `result` and of the clean photo, on the same
// flat pixels; its root mean square and the value that 99 % of them stay below.
// A difference of 2.3 is about the least one sees side by side (Sharma, Digital
// Color Imaging Handbook, 2003). Negative when ChromaBlotch has none.
struct SeenBlotch {
    double rms = -1.0, p99 = -1.0;
};
SeenBlotch SeenChromaBlotch(const Image& result, const Image& clean);
constexpr double JUST_SEEN_DELTA_E = 2.3;

// The noise a result still carries: the root mean square of result - clean over
// every channel of the flat pixels of the clean photo (as ChromaBlotch picks them,
// where detail lost cannot count as noise), 16-bit scale; -1 when the sizes differ
// or the photo has no flat pixel.
double RemainingNoise(const Image& result, const Image& clean);
// The noise a viewer sees in a result: as RemainingNoise, on the same flat pixels,
// but of the difference result - clean less what is no noise there: the tone the
// result shifts the flat areas around a pixel by (the difference's mean over the
// flat pixels within a 64th of the larger side: clipped noise lifts deep shadows)
// and the share of a window's own texture it lost or gained (the difference's
// least-squares part along the clean window's deviation from its mean: a
// denoise that smooths a faint texture leaves a smoother picture, not a noisy
// one). Coarse blotches smaller than the tone's reach count. 16-bit scale; -1
// when the sizes differ or the photo has no flat pixel.
double SeenRemainingNoise(const Image& result, const Image& clean);

// The true noise of a noisy picture: noisy - clean on the flat pixels of the clean
// photo (as ChromaBlotch picks them) but those blown or crushed in every channel
// (within two 8-bit levels of an end), 16-bit scale, root mean squares: over every
// channel, of the luminance (BT.601 weights) and of the chroma (the opponent planes
// (R - G) / sqrt 2 and (R + G - 2B) / sqrt 6, mean of their squares). Negative
// when the sizes differ or the photo has no flat pixel.
struct FlatNoise {
    double rms = -1.0, luma = -1.0, chroma = -1.0;
    size_t pixels = 0;
};
FlatNoise NoiseOnFlat(const Image& noisy, const Image& clean);

} // namespace validationset
