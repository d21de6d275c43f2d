// The two image estimates the master election needs: a brightness estimate
// (about the mean sample value, 0..1; below 0.05 counts as a dark frame) and a
// contrast estimate (mean absolute 3 x 3 structure response on a copy of at most
// 400,000 pixels; larger means more structure).
#pragma once

namespace Model {

float EstimateGamma(int width, int height, const unsigned short* rgb48);
// 0.01 when the image is too small to measure or its copy cannot be had.
float EstimateContrast(int width, int height, const unsigned short* rgb48);

} // namespace Model
