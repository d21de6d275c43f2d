// The decoder process: every image file FreeImage reads is decoded in a small
// program of our own, noctaro-decoder, beside the program's executable.
//
// FreeImage 3.18 and the libraries under it (libjpeg, libtiff, libpng, OpenEXR,
// LibRaw) trust what a file says: a lying Photoshop resource, a thumbnail that
// claims gigapixels or a loop in a header crashes, exhausts or stalls whoever
// decodes it. The decoder runs the safe road (TiffSafety::LoadSafelyInProcess)
// under limits of address space (RLIMIT_AS) and CPU time (RLIMIT_CPU), while a
// wall-clock watchdog here kills it when it outlives its time; it writes the
// decoded bitmap into a pipe (bitmapwire.h) that this side reads straight into
// the caller's bitmap, and the decoders' messages along with it, which are given
// to FreeImage's message function here as they arrive. A decoder that crashes,
// hits a limit or times out gives no bitmap: the caller names the file as damaged
// and the open document stays.
#pragma once

#include <FreeImage.h>

#include <QString>

#include <cstdint>

namespace DecoderProcess {

// What became of one decode.
enum class EOutcome {
    Decoded,         // a bitmap came back
    NoPicture,       // refused before decoding, or the decoder read no picture
    Crashed,         // the decoder died by a signal
    MemoryExhausted, // an allocation failed under the address-space limit
    CpuTimeExceeded, // killed by its CPU-time limit
    TimedOut,        // killed by the wall-clock watchdog
    Garbled,         // what it wrote back was no consistent answer
    NotStarted,      // the decoder program could not be started
};

// The English name of an outcome, for logs and test messages.
const char* OutcomeName(EOutcome outcome);

struct SLimits {
    uint64_t addressSpaceBytes = 0;
    unsigned cpuSeconds = 0;
    unsigned wallSeconds = 0;
};

// The limits for a decode of a picture declaring `pixels` pixels (0: unknown) of
// `bytesPerPixel` decoded bytes; `withPixels` false for a header-only read.
SLimits LimitsFor(uint64_t pixels, unsigned bytesPerPixel, bool withPixels);

// TiffSafety::LoadSafelyInProcess(format, path, flags) in the decoder process. A
// file that is no regular file, or whose header the gate refuses, is refused here
// without a process. `path` is UTF-8. Null unless the outcome is Decoded.
FIBITMAP* Decode(FREE_IMAGE_FORMAT format, const char* path, int flags, EOutcome* outcome = nullptr);

// The decoder program: noctaro-decoder in the folder of this process's
// executable, or the one set by SetProgram.
QString Program();
// Tests: another decoder program (empty: the one beside the executable).
void SetProgram(const QString& program);
// Tests: fixed limits for every decode (null: derived per file).
void SetLimits(const SLimits* limits);
// Tests: decode without ImageGate's refusals, to see what the decoder process
// contains when a hostile file passes every gate (the limits still derive from its header).
void SetGated(bool gated);
// Fuzzing: decode in this process, with the bitmap still passing through its
// description and back, so a finding stops the fuzzer where it is.
void SetInProcess(bool inProcess);

// Writes the answer for `bitmap` (may be null) to `fd` as the decoder does.
void WriteAnswer(int fd, FIBITMAP* bitmap);

// Reads a decoder's answer from `fd` to its end, as from a decoder (the fuzz
// target's way in): the bitmap, or null when it holds none; *consistent is false for
// bytes that are no answer a decoder gives.
FIBITMAP* ReadAnswer(int fd, uint64_t maxPixelBytes, bool* consistent);

// The decoder program's main: reads its request from the arguments, limits
// itself, decodes and writes the answer.
int ServeChild(int argc, char** argv);

} // namespace DecoderProcess
