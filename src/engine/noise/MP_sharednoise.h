// Noise that neighbouring pixels share, which the fine-scale estimate reads only
// part of.
//
// A camera's demosaicing and its processing spread each pixel's noise over its
// neighbours. The weak-texture estimate (MP_noiselevel.h) sees only the finest
// scale and reads such noise at a fraction of its sigma: a sixth under a [1 2 1]
// blur along rows and columns. The same estimate on
// the photo binned 2 x 2 reads about the whole of it, while white noise reads alike
// on both scales (the binned reading is doubled to make it so). The shared noise is
// modelled as white noise blurred by [t 1 t] along rows and columns, scaled to keep
// its variance: the ratio of the two readings gives t, and t what the fine scale
// reads of the sigma. Fine texture also adds more to the binned reading than to the
// fine one, so a ratio counts only above MP_SHARED_NOISE_RATIO: on the validation
// set white noise read up to 1.9 times (fine texture at 5 of 255), shared noise 2.8
// to 6. Shared noise is white beyond its few pixels, so binned 4 x 4 its reading
// grows over the 2 x 2 one by a fixed share (1.85 under [1 2 1]), while texture's
// keeps growing: where it grows by MP_SHARED_NOISE_TEXTURE_GROWTH or more, texture
// rules the binned readings and the noise is taken as white. On the tune half of
// the validation set taken as developed camera RAWs, the moss at ISO 100 and 800
// grew by 4.3 and 3.7 and read as shared noise of six and three times its sigma
// (its walk then kept steps 4.4 and 2.3 dB below the best, against 0.3 and 1.3
// dB on a white pair); shared noise grew by 1.6 to 3.0.
#pragma once

#include "engine/noise/MP_noiselevel.h"

constexpr double MP_SHARED_NOISE_RATIO = 2.4;
// The source's measure (MP_noiselevel.h) reads shared noise at its whole sigma where
// the flat blocks' variance about their planes reads at least this times their fine
// sigma (MP_WholeOverFineNoise). On the tune half of the validation set white and
// signal-dependent noise read at most 2.26 times (fine texture at 5 of 255),
// shared noise 4.4 to 7.8 and camera-made noise (validationset::CameraPhotos) 4.0
// to 7.6; on the check half white at most 1.83, shared and camera noise 3.8 to 15.
// The binned ratio missed camera JPEGs of smooth skies: the sun beams at ISO 800
// to 12800 read binned only 1.3 to 2.3 times their fine sigma (whole 4.8 to 7.6),
// so their source read an eighth of their noise.
constexpr double MP_SHARED_NOISE_WHOLE_RATIO = 3.0;
// A camera's demosaicing and its JPEG's blocks share noise over a few pixels: the
// tune half's camera and shared noise read at most 7.8 times its fine sigma whole.
// More is texture on the flat blocks (the beach at ISO 800 and 3200 of the check
// half read 15 and 10 times, its source then twice its noise, and its walk kept a
// step 1.3 dB below the best; the cat's fur with shared noise of 5 of 255, 8.5
// times, 0.47 dB, now 0.24), so the source's whole sigma is raised at most this
// many times.
constexpr double MP_SHARED_NOISE_MOST_GAIN = 8.0;
constexpr double MP_SHARED_NOISE_TEXTURE_GROWTH = 3.2;

// The noise sigma the regions read binned factor x factor, times factor (16-bit
// scale; 0 when no region holds factor blocks each way).
float MP_EstimateBinnedNoiseSigma(const MP_NoiseBlockRegion* regions, int count, int factor = 2);
// What the fine scale and the binned scale read of noise blurred by [t 1 t], as
// shares of its sigma (1 and 1 for t = 0).
double MP_SharedNoiseFineShare(double t);
double MP_SharedNoiseBinnedShare(double t);
// The blur t in [0, 0.5] whose binned over fine reading is ratio; 0 at or below
// MP_SHARED_NOISE_RATIO.
double MP_SharedNoiseBlur(double ratio);
// The blur of the noise the regions show, from their fine sigma (as
// MP_EstimateNoiseSigmaOfRegions reads it) and their binned readings (binned as
// MP_EstimateBinnedNoiseSigma reads it 2 x 2; 4 x 4 is read here where needed): 0
// for white noise and where texture rules the binned readings.
double MP_EstimateSharedNoiseBlur(const MP_NoiseBlockRegion* regions, int count, double fineSigma, double binned);
