// The noise a viewer sees in a denoised result, read on the areas its source
// shows flat: what the panel shows as the result's noise.
#pragma once

#include <cstdint>
#include <vector>

// The windows of a source the seen noise reads: square windows on a lattice over
// the whole photo, each with its brightness, whether it is flat (holds little
// more than the source's noise at its brightness) and the source's own reading.
struct MP_SeenNoiseWindow {
    int x = 0, y = 0;          // top left corner
    float brightness = 0.0f;   // mean of the three channels, 16-bit
    float variance = 0.0f;     // the source's variance about each channel's plane, mean over the channels
    float shape = 0.0f;        // variance over the fine-scale variance: least where the window holds noise alone
    bool flat = false;
};
struct MP_SeenNoiseWindows {
    int width = 0, height = 0, side = 0; // the source's size; the windows' side
    std::vector<MP_SeenNoiseWindow> windows; // clipped windows left out
    int flats = 0;                        // how many of them are flat
    float sourceSigma = 0.0f;             // MP_SeenNoiseSigma of the source itself (0: none)
    std::vector<uint16_t> pixels;         // the source's flat windows, side x side RGB each, in their order
};

// The windows of a source (RGB48; none below 16 x 16 pixels). A window more than
// half of whose values touch an end of the range is left out: it is flat because
// its noise is clipped away. A crushed shadow that clips less still shows its noise
// above black, and on a photo of texture it may be the only flat area there is.
MP_SeenNoiseWindows MP_FindSeenNoiseWindows(int width, int height, const uint16_t* rgb);
// The seen noise of an image of the source's size as a 16-bit sigma: the root mean
// square over the source's flat windows of each window's variance about the
// plane of each channel (mean over the channels), at every scale below the
// window (the coarse blotches a denoise leaves count, a shift of tone does not);
// a window the image clips (more than MP_NOISE_CLIP_SHARE of its values at an
// end: a black area a denoise leaves black reads as clean), whose variance there
// stands far above its brightness band's, or that kept far more of its variance
// against what the image changed there than the other windows (texture a denoise
// kept while it took the noise) is left out. NaN where the sizes differ or no
// window is flat.
float MP_SeenNoiseSigma(const MP_SeenNoiseWindows& windows, int width, int height, const uint16_t* rgb);
