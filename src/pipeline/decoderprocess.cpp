// Both ends of the decoder process (see decoderprocess.h).
//
// The answer is a row of records on one pipe: the decoders' messages as they come,
// then the bitmap's description, then an end record with the result. The pixel
// block stays where the decoder has it: this side copies it straight into the
// caller's bitmap (process_vm_readv, allowed for one's own child) while the
// decoder waits on a second pipe; where the system refuses that, the decoder hands
// the block to the answer pipe by reference (vmsplice). Either way the pixels are
// copied once.
#include "pipeline/decoderprocess.h"

#include "pipeline/bitmapwire.h"
#include "pipeline/decodermessages.h"
#include "pipeline/imagegate.h"
#include "pipeline/tiffsafety.h"
#include "pipeline/userfile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// The sanitizers reserve terabytes of shadow memory; they bound allocations themselves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NOCTARO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NOCTARO_SANITIZED 1
#endif
#endif

namespace DecoderProcess {
namespace {

constexpr char PROGRAM_NAME[] = "noctaro-decoder";
// The decoder's answer arrives on this descriptor, and this side's word on the
// pixels (copied, or to be sent) goes back on the next.
constexpr int ANSWER_FD = 3;
constexpr int REPLY_FD = 4;
constexpr char REPLY_COPIED = 'C';
constexpr char REPLY_SEND = 'S';

// RECORD_BITMAP: a description, its pixel bytes follow in the stream.
// RECORD_BITMAP_AT: where the pixels lie in the decoder (address, bytes), then a description.
enum ERecord : uint32_t { RECORD_MESSAGE = 1, RECORD_BITMAP = 2, RECORD_END = 3, RECORD_BITMAP_AT = 4 };
enum EEnd : int32_t { END_NO_PICTURE = 0, END_BITMAP = 1, END_MEMORY = 2 };
// The decoder's exit code when an allocation of C++ code fails.
constexpr int EXIT_MEMORY = 3;

struct SRecord {
    uint32_t kind = 0;
    uint32_t spare = 0;
    uint64_t length = 0;
};

// Libraries, heap arenas and thread stacks of the decoder before any picture.
constexpr uint64_t BASE_ADDRESS_SPACE = 1ull << 30;
// The decoders' working memory beside the bitmap (a row buffer, OpenEXR's half
// copy, LibRaw's four-channel image) stays within a few bitmaps.
constexpr uint64_t WORKING_COPIES = 4;
constexpr unsigned HEADER_CPU_SECONDS = 5;
constexpr unsigned BASE_CPU_SECONDS = 10;
constexpr unsigned UNKNOWN_SIZE_CPU_SECONDS = 120;
constexpr unsigned MAX_CPU_SECONDS = 300;
constexpr uint64_t MAX_MESSAGE_BYTES = 64 << 10;
// Metadata and profile: a JPEG's are capped at 16 MB by the gate.
constexpr uint64_t MAX_DESCRIPTION_BYTES = 64ull << 20;

std::mutex g_settingsMutex;
QString g_program;
std::optional<SLimits> g_limits;
bool g_inProcess = false;
bool g_gated = true;

// ---- The decoder's side ------------------------------------------------------

int g_answerFd = -1;
int g_replyFd = -1;
bool g_memoryFailed = false;
bool g_forwarded = false;

bool WriteAll(int fd, const void* data, size_t size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= size_t(n);
    }
    return true;
}

// The pixel block handed to the pipe by reference; written where that is refused
// (an answer into a memory file when decoding in process).
bool WritePixels(int fd, const uint8_t* data, uint64_t size)
{
    while (size > 0) {
        iovec span{const_cast<uint8_t*>(data), size_t(std::min<uint64_t>(size, 1u << 30))};
        const ssize_t n = ::vmsplice(fd, &span, 1, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return WriteAll(fd, data, size_t(size));
        data += n;
        size -= uint64_t(n);
    }
    return true;
}

bool WriteRecord(int fd, ERecord kind, const void* payload, uint64_t length)
{
    SRecord r;
    r.kind = kind;
    r.length = length;
    return WriteAll(fd, &r, sizeof r) && WriteAll(fd, payload, size_t(length));
}

bool SaysMemoryFailed(const char* message)
{
    // FreeImage's own texts for failed allocations, and C++ code's exception.
    return std::strstr(message, "allocation failed") || std::strstr(message, "Memory allocation") ||
           std::strstr(message, "bad_alloc") || std::strstr(message, "lack of memory");
}

void ForwardMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    if (!message)
        return;
    g_memoryFailed = g_memoryFailed || SaysMemoryFailed(message);
    g_forwarded = true;
    std::string payload(sizeof(int32_t), '\0');
    const int32_t f = format;
    std::memcpy(payload.data(), &f, sizeof f);
    payload.append(message, std::min<size_t>(std::strlen(message), MAX_MESSAGE_BYTES - sizeof f));
    WriteRecord(g_answerFd, RECORD_MESSAGE, payload.data(), payload.size());
}

void WriteEnd(int fd, EEnd end)
{
    const int32_t value = end;
    WriteRecord(fd, RECORD_END, &value, sizeof value);
}

// The whole answer for `bitmap` (may be null). With a `reply` descriptor the
// pixels are offered where they lie and sent only when this side asks for them.
void Answer(int fd, int reply, FIBITMAP* bitmap)
{
    if (!bitmap) {
        WriteEnd(fd, g_memoryFailed ? END_MEMORY : END_NO_PICTURE);
        return;
    }
    uint64_t pixelBytes = 0;
    const QByteArray description = BitmapWire::Describe(bitmap, &pixelBytes);
    uint64_t bytes = 0;
    const uint8_t* pixels = BitmapWire::PixelData(bitmap, &bytes);
    if (reply >= 0 && bytes > 0) {
        QByteArray payload(16, '\0');
        const uint64_t at = uint64_t(reinterpret_cast<uintptr_t>(pixels));
        std::memcpy(payload.data(), &at, 8);
        std::memcpy(payload.data() + 8, &bytes, 8);
        payload += description;
        if (!WriteRecord(fd, RECORD_BITMAP_AT, payload.constData(), uint64_t(payload.size())))
            return;
        char word = 0;
        ssize_t n = 0;
        while ((n = ::read(reply, &word, 1)) < 0 && errno == EINTR) {
        }
        if (n != 1 || (word == REPLY_SEND && !WritePixels(fd, pixels, bytes)))
            return;
    } else if (!WriteRecord(fd, RECORD_BITMAP, description.constData(), uint64_t(description.size())) ||
               (bytes && !WritePixels(fd, pixels, bytes))) {
        return;
    }
    WriteEnd(fd, END_BITMAP);
}

void OutOfMemory()
{
    WriteEnd(g_answerFd, END_MEMORY);
    ::_exit(EXIT_MEMORY);
}

void SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    ::setrlimit(resource, &limit);
}

bool ParseNumber(const char* text, unsigned long long* value)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    *value = std::strtoull(text, &end, 10);
    return errno == 0 && end && *end == '\0';
}

// ---- The program's side ------------------------------------------------------

// Reads the decoder's answer until a deadline.
class CAnswer {
public:
    CAnswer(int fd, std::optional<std::chrono::steady_clock::time_point> deadline) : m_fd(fd), m_deadline(deadline)
    {
    }
    bool Read(void* data, uint64_t size)
    {
        char* at = static_cast<char*>(data);
        while (size > 0) {
            if (m_deadline && !WaitReadable())
                return false;
            const ssize_t n = ::read(m_fd, at, size_t(std::min<uint64_t>(size, 1u << 30)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            at += n;
            size -= uint64_t(n);
        }
        return true;
    }
    // `size` bytes into `out`, which grows only as they arrive: a length that lies
    // costs no more memory than the bytes that came.
    bool ReadGrowing(QByteArray* out, uint64_t size)
    {
        out->clear();
        while (uint64_t(out->size()) < size) {
            const qsizetype step = qsizetype(std::min<uint64_t>(size - uint64_t(out->size()), 1u << 20));
            const qsizetype at = out->size();
            out->resize(at + step);
            if (!Read(out->data() + at, uint64_t(step)))
                return false;
        }
        return true;
    }
    bool TimedOut() const { return m_timedOut; }

private:
    bool WaitReadable()
    {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*m_deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                m_timedOut = true;
                return false;
            }
            pollfd p{m_fd, POLLIN, 0};
            const int r = ::poll(&p, 1, int(std::min<long long>(left.count(), INT_MAX)));
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return false;
            if (r > 0)
                return true;
        }
    }
    int m_fd;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    bool m_timedOut = false;
};

// The bitmap of an answer (null when there is none) and how the answer ended.
struct SReading {
    FIBITMAP* bitmap = nullptr;
    bool ended = false;
    int32_t end = END_NO_PICTURE;
    bool garbled = false;
};

// Copies `bytes` from the decoder `pid` at `at` into `into`; false where the
// system refuses it or the decoder's block is not all there.
bool CopyFromDecoder(pid_t pid, uint64_t at, uint8_t* into, uint64_t bytes)
{
    while (bytes > 0) {
        const size_t step = size_t(std::min<uint64_t>(bytes, 1u << 30));
        iovec local{into, step};
        iovec remote{reinterpret_cast<void*>(uintptr_t(at)), step};
        const ssize_t n = ::process_vm_readv(pid, &local, 1, &remote, 1, 0);
        if (n <= 0)
            return false;
        into += n;
        at += uint64_t(n);
        bytes -= uint64_t(n);
    }
    return true;
}

// The decoder whose answer is read: its process and the descriptor of replies to it
// (none when the answer comes from bytes).
struct SDecoder {
    pid_t pid = -1;
    int reply = -1;
};

SReading ReadAnswer(CAnswer& in, uint64_t maxPixelBytes, const SDecoder& decoder = SDecoder())
{
    SReading out;
    const auto garbled = [&out] {
        out.garbled = true;
        return out;
    };
    for (;;) {
        SRecord r;
        if (!in.Read(&r, sizeof r))
            return out;
        switch (r.kind) {
        case RECORD_MESSAGE: {
            if (r.length < sizeof(int32_t) || r.length > MAX_MESSAGE_BYTES)
                return garbled();
            std::string payload(size_t(r.length), '\0');
            if (!in.Read(payload.data(), r.length))
                return out;
            int32_t format = FIF_UNKNOWN;
            std::memcpy(&format, payload.data(), sizeof format);
            if (format < FIF_UNKNOWN || format >= FreeImage_GetFIFCount())
                format = FIF_UNKNOWN;
            // FreeImage's message function of this process hears it as from its own decoder.
            FreeImage_OutputMessageProc(format, "%s", payload.c_str() + sizeof format);
            break;
        }
        case RECORD_BITMAP:
        case RECORD_BITMAP_AT: {
            const bool at = r.kind == RECORD_BITMAP_AT;
            if (out.bitmap || r.length > MAX_DESCRIPTION_BYTES || (at && (r.length < 16 || decoder.pid <= 0)))
                return garbled();
            uint64_t where[2] = {0, 0};
            if (at && !in.Read(where, sizeof where))
                return out;
            QByteArray description;
            if (!in.ReadGrowing(&description, r.length - (at ? 16 : 0)))
                return out;
            uint8_t* pixels = nullptr;
            uint64_t pixelBytes = 0;
            out.bitmap = BitmapWire::Rebuild(description, maxPixelBytes, &pixels, &pixelBytes);
            if (!out.bitmap || (at && where[1] != pixelBytes))
                return garbled();
            if (at) {
                const bool copied = CopyFromDecoder(decoder.pid, where[0], pixels, pixelBytes);
                const char word = copied ? REPLY_COPIED : REPLY_SEND;
                if (::write(decoder.reply, &word, 1) != 1 || (!copied && !in.Read(pixels, pixelBytes)))
                    return out;
            } else if (pixelBytes && !in.Read(pixels, pixelBytes)) {
                return out;
            }
            break;
        }
        case RECORD_END:
            if (r.length != sizeof(int32_t) || !in.Read(&out.end, sizeof out.end))
                return garbled();
            out.ended = true;
            if (out.end != (out.bitmap ? END_BITMAP : out.end == END_MEMORY ? END_MEMORY : END_NO_PICTURE))
                out.garbled = true;
            return out;
        default:
            return garbled();
        }
    }
}

// The decoder program beside this process's executable.
QString ProgramBesideExecutable()
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return QString();
    std::string self(buffer.data(), size_t(n));
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return QString();
    return QString::fromStdString(self.substr(0, slash + 1) + PROGRAM_NAME);
}

// Every signal back to its default in the decoder: the program may ignore some
// (SIGPIPE), and an ignored SIGXCPU would let the CPU limit pass.
void DefaultSignals(posix_spawnattr_t* attr)
{
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(attr, &all);
    posix_spawnattr_setsigmask(attr, &none);
    posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

// Waits for the decoder to end, killed first when `kill`, or when it lives on
// past the deadline with its pipe closed (*killedLate); its CPU seconds in *cpu.
int Reap(pid_t pid, std::chrono::steady_clock::time_point deadline, bool kill, bool* killedLate, double* cpu)
{
    int status = 0;
    rusage usage{};
    if (kill)
        ::kill(pid, SIGKILL);
    bool killed = kill;
    for (;;) {
        const pid_t r = ::wait4(pid, &status, killed ? 0 : WNOHANG, &usage);
        if (r == pid)
            break;
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            killed = *killedLate = true;
        } else {
            ::usleep(2000);
        }
    }
    *cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return status;
}

// How a decoder that was neither timed out nor garbled ended.
EOutcome Classify(const SReading& reading, int status, double cpu, const SLimits& limits)
{
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        if (sig == SIGXCPU || (sig == SIGKILL && cpu >= double(limits.cpuSeconds)))
            return EOutcome::CpuTimeExceeded;
        return EOutcome::Crashed;
    }
    if (!WIFEXITED(status))
        return EOutcome::Crashed;
    if (WEXITSTATUS(status) == EXIT_MEMORY || (reading.ended && reading.end == END_MEMORY))
        return EOutcome::MemoryExhausted;
    if (WEXITSTATUS(status) != 0 || !reading.ended)
        return EOutcome::Garbled;
    return reading.bitmap ? EOutcome::Decoded : EOutcome::NoPicture;
}

FIBITMAP* DecodeInProcess(FREE_IMAGE_FORMAT format, const char* path, int flags, EOutcome* outcome)
{
    const int memory = ::memfd_create("noctaro-decode", MFD_CLOEXEC);
    if (memory < 0) {
        *outcome = EOutcome::NotStarted;
        return nullptr;
    }
    g_memoryFailed = false;
    FIBITMAP* decoded = TiffSafety::LoadSafelyInProcess(format, path, flags);
    Answer(memory, -1, decoded);
    if (decoded)
        FreeImage_Unload(decoded);
    ::lseek(memory, 0, SEEK_SET);
    CAnswer in(memory, std::nullopt);
    const SReading reading = ReadAnswer(in, UINT64_MAX);
    ::close(memory);
    *outcome = reading.garbled || !reading.ended ? EOutcome::Garbled
               : reading.bitmap                  ? EOutcome::Decoded
                                                 : EOutcome::NoPicture;
    if (*outcome != EOutcome::Decoded && reading.bitmap) {
        FreeImage_Unload(reading.bitmap);
        return nullptr;
    }
    return reading.bitmap;
}

FIBITMAP* DecodeInChild(const QString& program, FREE_IMAGE_FORMAT format, const char* path, int flags,
                        const SLimits& limits, bool gated, EOutcome* outcome)
{
    int pipe[2], reply[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        *outcome = EOutcome::NotStarted;
        return nullptr;
    }
    if (::pipe2(reply, O_CLOEXEC) != 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        *outcome = EOutcome::NotStarted;
        return nullptr;
    }
    // A larger pipe moves the pixels in fewer steps.
    ::fcntl(pipe[0], F_SETPIPE_SZ, 1 << 20);
    const std::string programPath = program.toStdString();
    const std::string args[] = {programPath,
                                "--answer-fd",
                                std::to_string(ANSWER_FD),
                                "--reply-fd",
                                std::to_string(REPLY_FD),
                                "--format",
                                std::to_string(int(format)),
                                "--flags",
                                std::to_string(flags),
                                "--address-space",
                                std::to_string(limits.addressSpaceBytes),
                                "--cpu",
                                std::to_string(limits.cpuSeconds),
                                "--gate-limit",
                                std::to_string(ImageGate::MemoryLimit()),
                                gated ? "--gated" : "--ungated",
                                "--",
                                path};
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], ANSWER_FD);
    posix_spawn_file_actions_adddup2(&actions, reply[0], REPLY_FD);
    posix_spawn_file_actions_addclosefrom_np(&actions, REPLY_FD + 1);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    DefaultSignals(&attr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, programPath.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    ::close(reply[0]);
    if (spawned != 0) {
        ::close(pipe[0]);
        ::close(reply[1]);
        *outcome = EOutcome::NotStarted;
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.wallSeconds);
    CAnswer in(pipe[0], deadline);
    // No decoder holds more pixels than its address space; a header stands for a
    // picture no larger than the gate lets through.
    const uint64_t maxPixelBytes = (flags & FIF_LOAD_NOPIXELS)
                                       ? std::max(limits.addressSpaceBytes, BASE_ADDRESS_SPACE + ImageGate::MemoryLimit())
                                       : limits.addressSpaceBytes;
    SReading reading = ReadAnswer(in, maxPixelBytes, SDecoder{pid, reply[1]});
    // A decoder still waiting for a word hears the end of its reply pipe.
    ::close(reply[1]);
    bool killedLate = false;
    double cpu = 0.0;
    const int status = Reap(pid, deadline, in.TimedOut() || reading.garbled, &killedLate, &cpu);
    ::close(pipe[0]);
    if (in.TimedOut() || killedLate)
        *outcome = EOutcome::TimedOut;
    else if (reading.garbled || status < 0)
        *outcome = EOutcome::Garbled;
    else
        *outcome = Classify(reading, status, cpu, limits);
    if (*outcome != EOutcome::Decoded && reading.bitmap) {
        FreeImage_Unload(reading.bitmap);
        return nullptr;
    }
    return reading.bitmap;
}

} // namespace

const char* OutcomeName(EOutcome outcome)
{
    switch (outcome) {
    case EOutcome::Decoded: return "decoded";
    case EOutcome::NoPicture: return "no picture";
    case EOutcome::Crashed: return "crashed";
    case EOutcome::MemoryExhausted: return "memory limit reached";
    case EOutcome::CpuTimeExceeded: return "CPU time limit reached";
    case EOutcome::TimedOut: return "timed out";
    case EOutcome::Garbled: return "garbled answer";
    case EOutcome::NotStarted: return "not started";
    }
    return "?";
}

SLimits LimitsFor(uint64_t pixels, unsigned bytesPerPixel, bool withPixels)
{
    SLimits limits;
    const uint64_t cap = BASE_ADDRESS_SPACE + ImageGate::MemoryLimit();
    uint64_t decoded = 0;
    if (!withPixels)
        decoded = 0;
    else if (pixels == 0 || __builtin_mul_overflow(pixels, uint64_t(std::max(bytesPerPixel, 4u)) * WORKING_COPIES,
                                                   &decoded))
        decoded = cap;
    limits.addressSpaceBytes = std::min(cap, BASE_ADDRESS_SPACE + std::min(decoded, cap));
    const uint64_t megapixels = pixels / 1000000u;
    limits.cpuSeconds = !withPixels   ? HEADER_CPU_SECONDS
                        : pixels == 0 ? UNKNOWN_SIZE_CPU_SECONDS
                                      : unsigned(std::min<uint64_t>(MAX_CPU_SECONDS, BASE_CPU_SECONDS + megapixels));
    // Waiting for a busy machine's cores is not decoding: the clock gets more.
    limits.wallSeconds = 3 * limits.cpuSeconds + 30;
    return limits;
}

QString Program()
{
    {
        const std::lock_guard<std::mutex> lock(g_settingsMutex);
        if (!g_program.isEmpty())
            return g_program;
    }
    static const QString beside = ProgramBesideExecutable();
    return beside;
}

void SetProgram(const QString& program)
{
    const std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_program = program;
}

void SetLimits(const SLimits* limits)
{
    const std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_limits = limits ? std::optional<SLimits>(*limits) : std::nullopt;
}

void SetGated(bool gated)
{
    const std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_gated = gated;
}

void SetInProcess(bool inProcess)
{
    const std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_inProcess = inProcess;
}

FIBITMAP* Decode(FREE_IMAGE_FORMAT format, const char* path, int flags, EOutcome* outcome)
{
    EOutcome ignored = EOutcome::NoPicture;
    EOutcome& result = outcome ? *outcome : ignored;
    result = EOutcome::NoPicture;
    // FreeImage opens the file blocking and reads on: no FIFO, device or folder.
    const QString name = QString::fromUtf8(path);
    if (UserFile::Check(name, UserFile::NO_SIZE_CAP) != UserFile::ECheck::Ok)
        return nullptr;
    const bool withPixels = !(flags & FIF_LOAD_NOPIXELS);
    const ImageGate::SVerdict gate = ImageGate::Inspect(name, format, withPixels, false);
    SLimits limits;
    bool inProcess = false, gated = true;
    {
        const std::lock_guard<std::mutex> lock(g_settingsMutex);
        inProcess = g_inProcess;
        gated = g_gated;
        if (g_limits)
            limits = *g_limits;
        else
        {
            uint64_t pixels = 0;
            if (__builtin_mul_overflow(gate.width, gate.height, &pixels))
                pixels = 0;
            limits = LimitsFor(pixels, gate.decodedBytesPerPixel, withPixels);
        }
    }
    if (gated && gate.verdict != ImageGate::EVerdict::Pass && gate.verdict != ImageGate::EVerdict::NotThisKind)
        return nullptr;
    if (inProcess)
        return DecodeInProcess(format, path, flags, &result);
    const QString program = Program();
    FIBITMAP* bitmap =
        program.isEmpty() ? nullptr : DecodeInChild(program, format, path, flags, limits, gated, &result);
    if (program.isEmpty())
        result = EOutcome::NotStarted;
    if (result != EOutcome::Decoded && result != EOutcome::NoPicture)
        std::fprintf(stderr, "%s: %s: %s\n", PROGRAM_NAME, path, OutcomeName(result));
    return bitmap;
}

void WriteAnswer(int fd, FIBITMAP* bitmap) { Answer(fd, -1, bitmap); }

FIBITMAP* ReadAnswer(int fd, uint64_t maxPixelBytes, bool* consistent)
{
    CAnswer in(fd, std::nullopt);
    const SReading reading = ReadAnswer(in, maxPixelBytes);
    *consistent = !reading.garbled && reading.ended;
    if (!*consistent && reading.bitmap) {
        FreeImage_Unload(reading.bitmap);
        return nullptr;
    }
    return reading.bitmap;
}

int ServeChild(int argc, char** argv)
{
    unsigned long long fd = 0, replyFd = 0, format = 0, addressSpace = 0, cpu = 0, gateLimit = 0;
    long long flags = 0;
    bool gated = true;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = true;
        if (a == "--") {
            path = value;
            break;
        } else if (a == "--gated" || a == "--ungated") {
            gated = a == "--gated";
            continue;
        } else if (a == "--answer-fd") {
            ok = ParseNumber(value, &fd);
        } else if (a == "--reply-fd") {
            ok = ParseNumber(value, &replyFd);
        } else if (a == "--format") {
            ok = ParseNumber(value, &format);
        } else if (a == "--flags") {
            char* end = nullptr;
            flags = value ? std::strtoll(value, &end, 10) : 0;
            ok = value && end && *end == '\0';
        } else if (a == "--address-space") {
            ok = ParseNumber(value, &addressSpace);
        } else if (a == "--cpu") {
            ok = ParseNumber(value, &cpu);
        } else if (a == "--gate-limit") {
            ok = ParseNumber(value, &gateLimit);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: bad argument %s\n", PROGRAM_NAME, a.c_str());
            return 2;
        }
        ++i;
    }
    if (!path || fd < 3 || fd > INT_MAX || ::fcntl(int(fd), F_GETFD) < 0 ||
        format >= unsigned(FreeImage_GetFIFCount())) {
        std::fprintf(stderr, "usage: %s --answer-fd N [--reply-fd N] --format N --flags N [--address-space B] [--cpu S] "
                             "[--gate-limit B] -- FILE\n", PROGRAM_NAME);
        return 2;
    }
    g_answerFd = int(fd);
    // Without a reply descriptor the pixels follow in the answer.
    g_replyFd = replyFd >= 3 && replyFd <= INT_MAX && replyFd != fd && ::fcntl(int(replyFd), F_GETFD) >= 0
                    ? int(replyFd)
                    : -1;
    // The decoder dies with the program, and leaves no core file of a hostile picture.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    SetLimit(RLIMIT_CORE, 0, 0);
#if !defined(NOCTARO_SANITIZED)
    if (addressSpace > 0)
        SetLimit(RLIMIT_AS, rlim_t(addressSpace), rlim_t(addressSpace));
#endif
    if (cpu > 0)
        SetLimit(RLIMIT_CPU, rlim_t(cpu), rlim_t(cpu + 5));
    // One heap arena per thread would reserve 64 MB of address space each.
    ::mallopt(M_ARENA_MAX, 2);
    std::set_new_handler(OutOfMemory);
    if (gateLimit > 0)
        ImageGate::SetMemoryLimit(gateLimit);
    DecoderMessages::Install(ForwardMessage);
    FIBITMAP* bitmap = nullptr;
    {
        // The safe road names some damage itself, to this thread's listeners only.
        const DecoderMessages::CListener listener;
        try {
            bitmap = TiffSafety::LoadSafelyInProcess(FREE_IMAGE_FORMAT(int(format)), path, int(flags), gated);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        }
        if (listener.Heard() && !g_forwarded)
            ForwardMessage(FREE_IMAGE_FORMAT(int(format)), "the safe road heard damage in the file");
    }
    Answer(g_answerFd, g_replyFd, bitmap);
    // Nothing more to tidy: the bitmap may still be on its way through the pipe.
    ::_exit(0);
}

} // namespace DecoderProcess
