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
// noise at each value, so the sigma is read per value from the tiles' brightness
// bands (engine/noise/MP_noiselevel.h); the distance stays in units of the mean
// variance over the tiles (Sigma). Blocks blown or crushed in the source are left
// out of every sum: a step leaves them as they are, and the pair's noise is clipped.
//
// Noise that is not white needs a pair drawn as it is:
// - a JPEG's (its coefficients show the JPEG's lattice, MP_FindJpegQuality): the
//   pair's noise is d = J(y + k sigma(y) z) - J(y) on each tile, J the JPEG's lossy
//   steps on the photo's own grid, k chosen so that d reads on the fine scale the
//   sigma the photo reads; the input is y + a d and the reference y - d / a;
// - a camera's own JPEG, whose demosaicing shared the noise between neighbours
//   before the JPEG (its flat blocks read far more about their planes than on the
//   fine scale, SHARED_JPEG_RATIO): no drawn pair follows it, and the readings say
//   so (SStepReading::shared), so that the climb does not follow the distances;
// - noise shared by neighbours without a JPEG (the tiles read far more binned
//   than fine, MP_sharednoise.h): white noise blurred as the ratio says, at the
//   bands' sigma raised to the whole, and Sigma is the whole sigma;
// - a camera RAW the program developed itself carries its sensor's noise as the
//   development left it, block by block and channel by channel (MP_SensorSigma):
//   white draws shaped as the flat blocks' noise is, between neighbours and
//   channels (MP_noiseshape.h), each value at SENSOR_PAIR_SIZE times its block's
//   sigma of its channel (the white balance and the colour matrix leave each
//   channel its own). That noise is no single sigma's: the fine scale reads less
//   than half of it and texture lifts the bands, so a pair sized by either ranks
//   weak steps first. Its readings (SStepReading::sensor) leave the climb
//   unbounded by the removed share, and the distances decide, downwards too;
// - noise coarser than any of these (binned more than UNSURE_RATIO times the fine
//   reading with no blur that fits, as on a photo enlarged after its noise was in
//   it): the distances mean nothing there, and the readings say so
//   (SStepReading::unsure) and carry what the result says of itself
//   (pipeline/resultcheck.h).
// The removed share bounds the climb because texture read as noise lifts the sigma
// and a pair drawn too strong favours strong steps; where the binned reading stays
// within UNTEXTURED_RATIO of the fine one the tiles show no texture, the sigma is
// the noise's, and the climb goes as far as the distance falls. The runs that chose
// these constants are in tests/tuning/NOTES.md.
#pragma once

#include <vector>

#include "engine/noise/MP_developednoise.h"
#include "engine/noise/MP_jpegsim.h"
#include "engine/noise/MP_noiseshape.h"
#include "engine/noise/MP_noiselevel.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"
#include "pipeline/resultcheck.h"

class CTileReading {
public:
    // The share a of the pair. The distance reads each step at the noise sigma
    // sqrt(1 + a^2), where a stronger step does better than at the photo's own, so a
    // is small; the noisier reference (sigma / a) it draws is the same for every step
    // and leaves their differences.
    static constexpr double SHARE = 0.2;
    // Where the tiles read binned 2 x 2 less than this times their fine reading,
    // they show no texture, and the removed share does not bound the climb (see
    // above).
    static constexpr double UNTEXTURED_RATIO = 1.15;
    // A JPEG whose flat blocks' whole variance over their fine reading
    // (MP_JpegNoise::ratio) reaches this, its noise also reading far more whole
    // than fine, holds noise shared before the JPEG. White noise through a JPEG
    // reads less on the validation photos (up to 5.3), a camera's JPEG more, and
    // one whose own noise reduction smoothed pushed noise 6 and more
    // (tests/tuning/NOTES.md).
    static constexpr double SHARED_JPEG_RATIO = 5.6;
    // Where the tiles read binned 2 x 2 more than this times their fine reading and
    // no model of shared noise fits, the noise is coarser than any pair drawn here
    // (a photo enlarged after its noise was in it): the readings are unsure.
    static constexpr double UNSURE_RATIO = 3.0;
    // A sensor's pair over its blocks' sigma. The pair must be as large as the
    // noise: where it is smaller, part of the photo's own noise is common to the
    // input and the reference, and a step that removes it reads farther off. An
    // oracle pair (a second draw of the same sensor's noise, developed alike) found
    // the best step on 19 of the RAW set's 24 tune cases, 0.9 times it on 14; the
    // carry reads a little low on smooth photos. Chosen on the own camera's tune
    // photos among 1.0 to 1.3 (tests/tuning/NOTES.md).
    static constexpr double SENSOR_PAIR_SIZE = 1.15;

    // Lays out the tiles of source (width x height RGB48, which must outlive this
    // reading) and draws their recorrupted pair: the sensor's where it carries its
    // blocks and the flat blocks show the noise's shape, else a JPEG's where the
    // source shows one; not Valid when no tile fits or the tiles show no noise.
    CTileReading(const unsigned short* source, int width, int height, const MP_SensorSigma& sensor = {});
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
    // Whether the readings are unsure of the noise, so that the climb goes by the results (see above).
    bool Unsure() const { return m_bUnsure; }
    // Whether the pair is drawn as the sensor's noise (see above).
    bool Sensor() const { return m_bSensor; }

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
    // Unit white draws shaped as shape says, each value at SENSOR_PAIR_SIZE times
    // the sensor's sigma of its channel at its pixel of the source.
    void SensorDraw(const MP_NoiseShape& shape, const MP_SensorSigma& sensor, std::vector<float>& d) const;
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
    bool m_bUnsure = false;
    bool m_bSensor = false;
    ResultCheck::CFlatBlocks m_Blocks; // the blocks the readings sum, and the flat ones
};
