// Noise level of a photo that tells noise from texture.
//
// Immerkaer's zero-sum 3x3 mask (1 -2 1 / -2 4 -2 / 1 -2 1) removes flat and linear
// image content; what it still sees is noise plus texture and edges. Following the
// weak-texture-patch idea of Liu, Tanaka and Okutomi ("Single-image noise level
// estimation for blind denoising", IEEE TIP 22(12), 2013), the image is cut into
// 16 x 16 blocks and the noise variance is estimated only from the blocks whose
// mask energy is not more than a noise-only block would show: starting from a low
// quantile of the blocks, the estimate is the mean of the blocks below
// estimate x (1 + tolerance), repeated until it settles. Blocks are grouped by
// brightness so that noise growing with brightness (photon noise) is read per
// group; the result is the root mean square over the photo. Texture only ever adds
// energy, so textured blocks fall out, and a photo with a few flat blocks reads
// its noise there. Because blocks have a fixed size, a crop reads what the whole
// photo reads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A value touches an end of the range where it is 0 or 65535, or 65280: 8-bit photos
// are read as value x 256, so their white is 65280. Noise there is cut short by the
// clipping, and a block or cell more than MP_NOISE_CLIP_SHARE of whose values touch
// an end is no flat area but a blown or crushed one.
constexpr uint16_t MP_NOISE_WHITE8 = 65280;
constexpr double MP_NOISE_CLIP_SHARE = 0.25;
inline bool MP_NoiseTouchesEnd(uint16_t v) { return v == 0 || v == 65535 || v == MP_NOISE_WHITE8; }

// Immerkaer's mask at the value q of an RGB48 buffer whose rows are stride values
// apart: a whole number, whose square has 36 sigma^2 as its mean on noise of sigma.
// It lies within 16 x 65535 either way, so a 32-bit Int holds it (loops over a
// row then vectorise twice as wide).
constexpr double MP_IMMERKAER_ENERGY = 36.0;
template <typename Int = std::int64_t> inline Int MP_ImmerkaerResponse(const uint16_t* q, std::ptrdiff_t stride)
{
    const Int corners = Int(q[-stride - 3]) + Int(q[-stride + 3]) + Int(q[stride - 3]) + Int(q[stride + 3]);
    const Int edges = Int(q[-stride]) + Int(q[-3]) + Int(q[3]) + Int(q[stride]);
    return corners - 2 * edges + 4 * Int(q[0]);
}

// The estimated standard deviation of independent per-channel noise, on the
// 16-bit scale (0 for an image without any measurable block).
float MP_EstimateNoiseSigma(int width, int height, const uint16_t* rgb);
// The same estimate on the two opponent chroma planes (R - G) / sqrt 2 and
// (R + G - 2B) / sqrt 6: noise independent in each channel reads its sigma, noise
// common to all channels (grain without colour) reads 0, and colour texture falls
// out with the textured blocks, as luminance texture does above. 16-bit scale.
float MP_EstimateChromaNoiseSigma(int width, int height, const uint16_t* rgb);
// The weak-texture iteration over sorted block energies: from a low quantile, the
// mean of the blocks below estimate x (1 + MP_WEAK_TEXTURE_TOLERANCE), until it
// settles; -1 with fewer than eight blocks.
constexpr double MP_WEAK_TEXTURE_TOLERANCE = 0.3;
double MP_WeakTextureVariance(const std::vector<double>& sorted);
// The noise value of the automatic denoise (ladder x = value x 100) for a sigma on
// the 16-bit scale: 3.84 x sigma / 65535, what the earlier grid estimate read on white
// noise in a photo of about one megapixel, so the ladder's bounds and the level
// targets keep their meaning.
float MP_NoiseValueOfSigma(float sigma16);

// The side of the blocks the estimates read, in pixels.
constexpr int MP_NOISE_BLOCK = 16;
// A block's top left pixel.
struct MP_BlockOrigin {
    int x, y;
};
// Whole 16 x 16 blocks of an RGB48 buffer: columns x rows blocks from pixel (x0, y0).
// The mask reads one pixel around them, so x0 and y0 are at least 1 and the blocks
// end a pixel before the buffer's edge; a region that does not fit is left out.
struct MP_NoiseBlockRegion {
    const uint16_t* rgb;
    int width, height;
    int x0, y0, columns, rows;
};
// The whole photo's blocks as one region.
MP_NoiseBlockRegion MP_WholeNoiseRegion(int width, int height, const uint16_t* rgb);
// MP_EstimateNoiseSigma over the blocks of several regions taken together; over
// the whole photo's region it is MP_EstimateNoiseSigma itself.
float MP_EstimateNoiseSigmaOfRegions(const MP_NoiseBlockRegion* regions, int count);

// The noise level of each brightness group of blocks (eight equal ranges of the
// block's mean) and how many blocks it rests on; a group without blocks of its own
// carries its neighbour's level. The root mean square over the blocks is
// MP_EstimateNoiseSigmaOfRegions.
constexpr int MP_NOISE_BANDS = 8;
struct MP_NoiseBands {
    double variance[MP_NOISE_BANDS];
    int blocks[MP_NOISE_BANDS];
    int clipped; // blocks left out as blown or crushed
};
// Whether the bands rest on no block because every block was blown or crushed:
// such a photo has no noise reading at all, which is not a clean photo.
bool MP_NoiseBandsAllClipped(const MP_NoiseBands& bands);
// The root mean square of the bands' levels over their blocks (16-bit sigma).
float MP_NoiseSigmaOfBands(const MP_NoiseBands& bands);
MP_NoiseBands MP_EstimateNoiseBands(const MP_NoiseBlockRegion* regions, int count);
// The level of the noisiest group holding at least MP_NOISE_PEAK_SHARE of the blocks:
// noise that grows with brightness is judged where it is largest (16-bit sigma).
constexpr double MP_NOISE_PEAK_SHARE = 0.05;
float MP_PeakNoiseSigma(const MP_NoiseBands& bands);
// MP_EstimateNoiseSigma of the whole photo, and in peak its MP_PeakNoiseSigma, in one
// pass: a source's measure. Where the photo shows noise a JPEG has left
// (MP_jpegnoise.h), or noise that neighbours share, as a camera's demosaicing
// leaves it (MP_sharednoise.h, read on the noise tiles), both are raised alike so
// that sigma reads that noise whole: its root mean square, not the fraction the
// fine scale sees. White noise reads as the fine scale reads it.
float MP_EstimateNoiseSigmaAndPeak(int width, int height, const uint16_t* rgb, float& peak);
// What the flat blocks of the noise tiles read about their best planes (the noise at
// every scale) over what the fine scale reads of them: 1 for white noise, more for
// noise that neighbours share; 0 without a reading.
double MP_WholeOverFineNoise(int width, int height, const uint16_t* rgb);
// What a photo's source measure wants, from one reading of its blocks: exactly
// MP_EstimateNoiseSigmaAndPeak's sigma and peak and MP_EstimateChromaNoiseSigma.
struct MP_SourceNoiseSigmas {
    float sigma = 0.0f, peak = 0.0f, chroma = 0.0f;
    bool allClipped = false; // no block to read: blown or crushed throughout (sigma 0 then)
};
MP_SourceNoiseSigmas MP_EstimateSourceNoiseSigmas(int width, int height, const uint16_t* rgb);

// A square of the photo on its block grid: the pixels [x, x + size) x [y, y + size).
struct MP_NoiseTile {
    int x, y, size;
};
// Tiles of MP_NOISETILE_BLOCKS x MP_NOISETILE_BLOCKS blocks of the whole photo's grid,
// spread evenly over the photo from edge to edge, not overlapping, covering a
// MP_NOISETILE_SHARE-th of its blocks but at least MP_NOISETILE_MIN_BLOCKS (as far
// as they fit); the same for the same size. Empty when not one tile fits.
constexpr int MP_NOISETILE_BLOCKS = 16;
constexpr double MP_NOISETILE_SHARE = 8.0;
constexpr double MP_NOISETILE_MIN_BLOCKS = 2048.0;
std::vector<MP_NoiseTile> MP_NoiseTileLayout(int width, int height);
