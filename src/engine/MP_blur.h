// Separable box blurs: a horizontal and a vertical running-sum pass, repeated
// for a number of passes so that the result approaches a Gaussian, for six
// buffer layouts (RGB float, single float, RGB48, the red and blue channels of
// RGB48, grey 16, signed 16) and two edge policies (clamp to edge; "NoClip":
// wrap around in both directions, used in panorama mode).
//
// 16-bit results are the window mean rounded to the nearest integer, so a flat
// area stays exactly flat however many passes run. Radii of 16-bit members are
// clamped to 16383 (beyond it the 32-bit window sums could overflow) and, as
// for every member, to width - 1. Source and destination may be the same
// buffer; later passes continue from the previous pass's result.
//
// Results: 0; MP_OUTOFMEMORY (-1) when the call's working memory is not
// available (nothing written); MP_ZEROPOINTER (-2) for a null buffer;
// MP_BLUR_INVALID (-99) for a pass count below 1 and, for the RGB48 member, a
// width or height that is not positive.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/MP_tasks.h"

struct MP_Params;

constexpr int MP_BLUR_INVALID = -99;

// Rows of the parameter record the record-driven members read (element 0 each).
namespace BlurRecordRows {
enum : int32_t { Radius, Passes, Count };
}

// ---- Multi-threaded members (task pool), radius and passes from the arguments ----------
// Arguments: total radius, passes, width, height, source, destination, input bytes
// per pixel and bytes per pixel (neither is needed: the scratch image is sized by
// the layout itself). Each pass uses the radius r / passes.
int MP_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, const float* source,
                                     float* dest, int inputBytesPerPixel, int bytesPerPixel);
int MP_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height, const uint16_t* source,
                                             uint16_t* dest, int inputBytesPerPixel, int bytesPerPixel);
// Channels 0 and 2 of an RGB48 buffer; channel 1 of the destination is never written.
int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               const uint16_t* source, uint16_t* dest, int inputBytesPerPixel,
                                               int bytesPerPixel);
// Grey 16: passes of ceil(r / passes) until r is spent (r = 5, 3 passes: 2, 2, 1).
int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, const uint16_t* source,
                                            uint16_t* dest, int inputBytesPerPixel, int bytesPerPixel);
int MP_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height, const int16_t* source,
                                          int16_t* dest, int inputBytesPerPixel, int bytesPerPixel);

// ---- Single-threaded members (caller's thread) ---------------------------------------------
// Single float; results below 0 are stored as 0.
int MP_BlurFloatBufferKernelSize(int radius, int passes, int width, int height, const float* source, float* dest,
                                 int inputBytesPerPixel, int bytesPerPixel);
// Radius and passes from rows BlurRecordRows::Radius and ::Passes of the parameter record.
// Grey 16, wrapped: passes of (r + 1) / passes until r is spent.
int MP_BlurUnsignedShortBufferNoClip(int width, int height, const uint16_t* source, uint16_t* dest,
                                     int inputBytesPerPixel, int bytesPerPixel, const MP_Params* params);
// Signed 16, wrapped / clamped: every pass uses trunc(radius / passes).
int MP_BlurSignedShortBufferNoClip(int width, int height, const int16_t* source, int16_t* dest,
                                   int inputBytesPerPixel, int bytesPerPixel, const MP_Params* params);
int MP_BlurSignedShortBuffer(int width, int height, const int16_t* source, int16_t* dest, int inputBytesPerPixel,
                             int bytesPerPixel, const MP_Params* params);

// ---- Pass schedules ----------------------------------------------------------------------------
enum class MP_BlurSchedule {
    Even,        // r / n every pass (nothing when that is 0)
    SpreadCeil,  // ceil(r / n) per pass until r is spent
    SpreadNoClip // (r + 1) / n per pass until r is spent
};
// Radii of the passes before the clamp to the image (empty: nothing to do; passes >= 1).
std::vector<int32_t> MP_blurPassRadii(MP_BlurSchedule schedule, int32_t radius, int32_t passes);

// ---- Working images -----------------------------------------------------------------------------
// Allocates an image-sized working buffer (released with free). Large blocks are
// aligned for transparent huge pages: touching a fresh block of 4 KiB pages
// costs more than a whole blur pass on some systems.
void* MP_allocWorkImage(size_t bytes);
// MP_allocWorkImage as a counted request (MP_memoryRequestAllowed): null when refused or out of memory.
void* MP_requestWorkImage(size_t bytes);

// ---- Side-by-side jobs -------------------------------------------------------------------------
// How many image-sized jobs (width x height x bytesPerPixel each) fit side by
// side: the largest k in 2..32 with k images plus 64 KiB within the memory
// available now, 1 when not even two fit. Linux overcommits, so the estimate
// reads the available memory instead of probing malloc.
int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);
// The same rule for a given number of available bytes.
int MP_threadsForAvailableMemory(uint64_t availableBytes, unsigned width, unsigned height, unsigned bytesPerPixel);

// ---- Task bodies of the multi-threaded members -------------------------------------------------
// Horizontal tasks take rows in yfrom/yto, vertical tasks their index in extra0
// and the task count in extra1 (column slice [k x width / n, (k + 1) x width / n)).
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t);
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t);
