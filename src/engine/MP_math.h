// Engine maths with its own tie-breaking and rounding rules, the reproducible
// random-number streams, the millisecond clock and stopwatch, the display-size
// rule and the free-disk-space query.
#pragma once
#include <cstdint>

struct float3 {
    float x, y, z;
};

// ---- Scalar and vector maths (single precision) -----------------------------
float MP_min(float a, float b);              // a when a <= b (ties and NaN as documented)
float MP_max(float a, float b);              // a when b <= a
int MP_imin(int a, int b);
int MP_imax(int a, int b);
float MP_clamp(float v, float lo, float hi); // the lower bound is tested first
int MP_iclamp(int v, int lo, int hi);
float MP_sign(float x);                      // 0 for +-0, 1 above 0, else -1 (NaN too)
float MP_fabs(float x);
int MP_f2int(float x);                       // rounds half away from zero
void MP_swapf(float* a, float* b);
float MP_sqrt(float x);
float MP_pow(float x, float y);
float MP_exp(float x);
float MP_log(float x);
float MP_log2(float x);
float MP_logb(float x, float b);
float MP_length(float3 v);
float3 MP_normalize(float3 v);               // (0.57735, 0.57735, 0.57735) for a zero vector

// ---- Random numbers -----------------------------------------------------------
constexpr int MP_RANDOM_STREAMS = 1024;
extern int32_t MP_randomseed;                        // state of the global stream
extern int32_t MP_arrayrandomseed[MP_RANDOM_STREAMS]; // states of the numbered streams
int MP_rand();                         // 0..32767
// Hash of a pixel position and the global state, 0..32767; does not advance the state.
int32_t MP_randXY(int32_t x, int32_t y);
void MP_UI_SetRandomSeed(int seed);
int MP_UI_GetRandomSeed();
void MP_UI_SetNewRandomSeed();         // the next output becomes the new state
int MP_ArrayRand(int i);               // stream i; 0 for an index outside 0..1023
void MP_UI_SetArrayRandomSeed(int i, int seed); // ignored outside 0..1023

// ---- Clock (milliseconds) -----------------------------------------------------
double MP_UI_GetActualTime();
double MP_UI_CalcTimeDifference(double t0);
void MP_UI_SetTime();                  // starts the engine stopwatch
double MP_UI_GetTimeDifference();      // milliseconds since MP_UI_SetTime

// ---- Display size, preview factor, disk space ----------------------------------
void MP_UI_CalcImageSize(int width, int height, int* outWidth, int* outHeight);
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight);
float MP_UI_GetPreviewScalingFactorFromResolution(int fullWidth, int fullHeight, int width, int height);
void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB);
