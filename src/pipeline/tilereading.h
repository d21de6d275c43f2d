// What the automatic denoise's climb reads of a ladder step on the photo's noise
// tiles (see IsoLadder::ClimbOn): how much of the source the step takes away, and
// the PSNR its error is estimated at without the clean photo.
//
// The estimate rests on a recorrupted pair (Pang, Zhang, Zhou and Li,
// "Recorrupted-to-Recorrupted: Unsupervised Deep Learning for Image Denoising",
// CVPR 2021): for a photo y = x + n with Gaussian noise of sigma and a fixed draw
// z ~ N(0, 1), the input y + a sigma z and the reference y - sigma z / a carry
// noises that are uncorrelated, and being jointly Gaussian, independent. So the
// mean squared distance of a step's result on the input from the reference is its
// distance from the clean photo plus sigma^2 (1 + 1 / a^2): the step's error at the
// noise sigma sqrt(1 + a^2), a little above the photo's own, read without x.
// The pair's noises are independent only where a sigma z follows the photo's own
// noise at each value: the noise sigma is read per value from the tiles' brightness
// bands (engine/noise/MP_noiselevel.h), never their mean alone. Where the noise grows
// with brightness, a mean sigma leaves the pair correlated in the light parts (and
// anti-correlated in the dark ones), and the distance then favours weak steps on a
// photo whose tiles are mostly light. With photon noise whose noisiest band read
// only 7 % above the mean, the kite photo's distances ranked a step two below its
// best first (1.3 dB).
// The distance stays in units of the mean variance over the tiles (Sigma).
// Blocks blown or crushed in the source are left out of every sum: a step leaves
// them as they are, and the pair's noise is clipped there.
//
// A camera JPEG's noise is not white: the JPEG quantised it block by block, most
// fine coefficients to exactly 0. On such noise a white pair ranks weak steps
// first (on the validation set through a JPEG of quality 90 the walk kept steps
// 2.9 dB below the best on average, one case in four within 0.5 dB). Where the
// photo's coefficients show a JPEG's lattice (MP_FindJpegQuality), the pair's
// noise is drawn as that JPEG leaves noise: d = J(y + k sigma(y) z) - J(y) on each
// tile, J the JPEG's lossy steps on the photo's own grid, which quantise the drawn
// noise about the photo's lattice points as the camera quantised its own; k is
// chosen so that d reads, on the fine scale, the sigma the photo reads. The input
// is y + a d and the reference y - d / a.
// A camera's own JPEG holds noise that its demosaicing shared between neighbours
// before the JPEG: the flat blocks read it about their planes several times as
// strong as on the fine scale (MP_SHARED_NOISE_WHOLE_RATIO), and on the JPEG's
// grid more than a JPEG leaves of white noise (SHARED_JPEG_RATIO). The JPEG's
// white draw does not follow that noise, and its distances rise from the weakest
// step on (on the camera photos of the validation set the smallest lay four to
// twenty steps below the best): such readings say so (SStepReading::shared), and
// the climb does not follow them.
//
// Noise that neighbours share (a camera's demosaicing and processing) reads on the
// fine scale a fraction of its sigma, a sixth under a [1 2 1] blur: a white pair at
// that sigma ranked weak steps first (on the validation set with such noise the
// walk kept steps 3.9 dB below the best on average on the tune half, 4.3 on the
// check half). Where the tiles read far more binned than fine (MP_sharednoise.h),
// the pair's noise is white noise blurred as the ratio says, at the bands' sigma
// raised to the whole, and Sigma is the whole sigma: the removed share that bounds
// the climb is read in it too (unbounded, as on a JPEG's pair, the forest path at
// 20 of 255 climbed 1.5 dB past its best; mean gap on the tune half 0.20 against
// 0.12 dB bounded). The source's measure, which places the walk's start, reads the
// whole sigma too (MP_noiselevel.h), but from each flat block's variance about its
// plane, not from this model: a camera's noise, shared over more than a [1 2 1]
// blur spreads it, read on the fine scale an eighth of its sigma.
//
// The removed share bounds the climb because texture read as noise lifts the
// sigma, and a pair drawn too strong favours strong steps. Texture adds more to
// the binned reading than to the fine one, while white noise reads alike on both
// (MP_sharednoise.h): where the binned reading stays within UNTEXTURED_RATIO of
// the fine one, the sigma is the noise's and the climb goes as far as the
// distance falls. On the tune half of the validation set the smooth photos read
// at most 1.07 times, and the moss and the forest path, where the bound kept
// steps from eating texture, 1.30 to 1.87 at 5 and 10 of 255 and with photon
// noise; 1.15 lies between. Replayed on the tune half the mean gap went from
// 0.041 to 0.047 dB (the dune and the portrait at 5 of 255 climb one step past
// the best, 0.11 and 0.06 dB), 28 of 30 cases kept a step within one of the best
// as before, and a walk took 5.5 computations instead of 8.5, as an unbounded
// reading needs no run for the removed share. On the check half the cat and the
// planks with photon noise, which the bound stopped a step below the best (0.59
// and 0.35 dB), now keep it: mean gap 0.047 to 0.020 dB, all 35 cases within 0.5
// dB and one step, 4.7 computations instead of 8.2.
#pragma once

#include <vector>

#include "engine/noise/MP_jpegsim.h"
#include "engine/noise/MP_noiselevel.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"

class CTileReading {
public:
    // The share a of the pair. The distance reads each step at the noise
    // sigma sqrt(1 + a^2), where a stronger step does better than at the photo's own:
    // with 0.5 (1.12 sigma) the step of the smallest distance lay one to three steps
    // above the best on most photos of the validation set, with 0.2 (1.02 sigma) on
    // few. A smaller share draws a noisier reference (sigma / a), but that noise is
    // the same for every step and leaves their differences (replayed on the tune half
    // with the climb's bounds retuned: 0.5 kept 25 of 30 cases within one step of
    // the best, 0.3 25, 0.2 26).
    static constexpr double SHARE = 0.2;
    // Where the tiles read binned 2 x 2 less than this times their fine reading,
    // they show no texture, and the removed share does not bound the climb (see
    // above).
    static constexpr double UNTEXTURED_RATIO = 1.15;
    // A JPEG whose flat blocks' whole variance over their fine reading
    // (MP_JpegNoise::ratio) reaches this holds noise shared before the JPEG: on the
    // tune half white and signal-dependent noise through a JPEG of quality 90 read
    // at most 5.3, the camera JPEGs of validationset::CameraPhotos 9.6 to 30 (check
    // half 5.0 and 9.2). Over the JPEGs of the tune and check halves (walktune
    // --jpeg) no case reads shared, and their walks keep the steps they kept.
    static constexpr double SHARED_JPEG_RATIO = 7.0;
    // The most tiles read: about what a photo of one to two megapixels has, half a
    // megapixel of blocks, so that a 24 MP photo's climb costs what a small one's does.
    static constexpr int MOST_TILES = 12;

    // Lays out the tiles of source (width x height RGB48, which must outlive this
    // reading) and draws their recorrupted pair, a JPEG's where the source shows
    // one; not Valid when no tile fits or the tiles show no noise.
    CTileReading(const unsigned short* source, int width, int height);
    bool Valid() const { return !m_Source.regions.empty() && m_dSigma > 0.0; }
    // Runs the preset on the tiles' recorrupted copy for the distance and, for the
    // share it takes away, on the tiles themselves; false when not Valid. Where
    // the climb does not bound that share (a JPEG's pair, tiles without texture),
    // the second run is left out (removed NaN) unless removedAlways: each step
    // read costs one run less.
    bool Read(CPostProcessing& preset, IsoLadder::SStepReading& reading, bool removedAlways = false) const;
    // The source's noise sigma on the tiles (16-bit scale); for noise shared by
    // neighbours its whole sigma, not the fine scale's reading.
    double Sigma() const { return m_dSigma; }

    // The factor k of a JPEG's pair on the bands' sigma; 0 for a white pair.
    double JpegFactor() const { return m_dJpegFactor; }
    // The blur t of a pair of shared noise (see SharedDraw); 0 for any other pair.
    double SharedBlur() const { return m_dSharedBlur; }
    // Whether these tiles' readings leave the climb unbounded by the removed share.
    bool Unbounded() const { return m_bUnbounded; }
    // Whether the pair is a JPEG's over noise that neighbours share (see above).
    bool Shared() const { return m_bShared; }

private:
    // The noise sigma at a channel value v (16-bit).
    double SigmaAt(double v) const;
    // Marks the pixels of the blocks that are not blown or crushed (MP_NOISE_CLIP_SHARE),
    // the only ones the readings sum, and counts their values.
    void MarkUnclipped();
    // The pair of a JPEG's noise (see above).
    void JpegPair(const MP_JpegTables& tables);
    // Noise shared by neighbours as the [t 1 t] blur along rows and columns shares it,
    // at the bands' sigma raised from the fine scale's reading to the whole.
    void SharedDraw(double t, std::vector<float>& d) const;
    // The input y + a d and the reference y - d / a of the drawn noise d.
    void PairOf(const std::vector<float>& d);

    const unsigned short* m_pSource;
    int m_iWidth, m_iHeight;
    CPostProcessing::STileMosaic m_Source; // the source's tiles, never run
    CPostProcessing::STileMosaic m_Input;  // their recorrupted copy
    std::vector<size_t> m_Offsets;         // of each region's first value in m_Reference, then their count
    std::vector<float> m_Reference;        // over the regions' pixels, region after region, row by row
    std::vector<uint8_t> m_Kept;           // per mosaic pixel: 1 inside a block the readings sum
    double m_dValues = 0.0;                // how many values they sum
    MP_NoiseBands m_Bands{};
    double m_dSigma = 0.0;
    double m_dOffset = 0.0; // the mean of the pair's noise variances, sigma^2 (1 + 1 / a^2), over the regions' values
    double m_dJpegFactor = 0.0;
    double m_dSharedBlur = 0.0;
    bool m_bUnbounded = false;
    bool m_bShared = false;
};
