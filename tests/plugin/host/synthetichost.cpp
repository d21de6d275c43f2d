// The stand-in host. Its callbacks are plain functions, as a host's are, so
// they reach the host object of the running call through one pointer.
#include "synthetichost.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
// The host that callbacks act on. The constructor points it at the newest host, Call switches it
// for the length of one call, and the destructor hands it back to the host before.
CSyntheticHost* g_pHost = nullptr;

// What a Handle given to the module really points to. The module sees it as opaque and reaches the
// block through CB_Lock, while the callbacks cast it back.
struct SHandle {
    std::vector<char> block;
    int locks = 0;
};
} // namespace

// The name must match exactly. On false, mode and depth keep the values the caller gave them.
bool CSyntheticHost::ModeByName(const std::string& name, int16_t& mode, int16_t& depth)
{
    const struct {
        const char* name;
        int16_t mode, depth;
    } modes[] = {{"rgb8", plugInModeRGBColor, 8},  {"rgb16", plugInModeRGB48, 16}, {"rgb32", plugInModeRGB96, 32},
                 {"gray8", plugInModeGrayScale, 8}, {"gray16", plugInModeGray16, 16}, {"gray32", plugInModeGray32, 32}};
    for (const auto& m : modes)
        if (name == m.name) {
            mode = m.mode;
            depth = m.depth;
            return true;
        }
    return false;
}

CSyntheticHost::CSyntheticHost(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height,
                               const std::string& document)
{
    record.imageMode = mode;
    record.depth = depth;
    record.planes = planes;
    // The vertical size comes first in this structure, so height goes before width.
    record.imageSize32 = {height, width};
    record.maxData = 1000000;
    record.hostSupports32BitCoordinates = 1;
    // The name is stored as a length byte followed by the characters, without a terminator. One
    // byte counts to 255 at most, hence the cut. The default name gives 19 in filename[0].
    const std::size_t n = std::min<std::size_t>(document.size(), 255);
    record.filename[0] = static_cast<unsigned char>(n);
    std::memcpy(record.filename + 1, document.data(), n);
    m_Basic = {CB_Acquire, CB_Release};
    m_Hooks.processEvent = CB_HostEvent;
    about.sSPBasic = &m_Basic;
    // The newest host answers callbacks made outside a call (tests calling parts directly).
    m_pPrevious = g_pHost;
    g_pHost = this;
}

// Frees the handles the module never disposed of; such a leak still shows as handlesMade being
// larger than handlesDisposed. Hosts have to be destroyed in the reverse order of their creation,
// since each one restores the pointer it found.
CSyntheticHost::~CSyntheticHost()
{
    for (auto* h : m_Handles)
        delete static_cast<SHandle*>(h);
    if (g_pHost == this)
        g_pHost = m_pPrevious;
}

int16_t CSyntheticHost::Call(PluginMainProc plugin, int16_t selector)
{
    // The service tables are filled again for every call, so a test can change the public switches
    // between two selectors. Version 0 gives the module a null handleProcs.
    m_Procs = {int16_t(handleProcsVersion), 10, CB_NewHandle, CB_DisposeHandle, CB_GetSize, CB_SetSize,
               CB_Lock, CB_Unlock, nullptr, nullptr};
    record.handleProcs = handleProcsVersion ? &m_Procs : nullptr;
    record.sSPBasic = &m_Basic;
    record.advanceState = withAdvanceState ? CB_Advance : nullptr;
    record.abortProc = CB_Abort;
    record.progressProc = CB_Progress;
    CSyntheticHost* previous = g_pHost;
    g_pHost = this;
    // Cleared so that a code from the call before cannot pass for this one's. The data member is
    // left alone, because the module finds there what it stored in earlier calls.
    result = 0;
    plugin(selector, selector == exportSelectorAbout ? static_cast<void*>(&about) : static_cast<void*>(&record),
           &data, &result);
    g_pHost = previous;
    return result;
}

// Computes the sample from its position alone, so Advance and ExpectedFile agree without a stored
// image. The output that does not belong to the depth stays 0. At 8 bits, x = 2, y = 1, plane 1
// gives 14 + 13 + 50 = 77. At 32 bits, x = 1, y = 1, plane 0 gives -0.375, so negative values
// occur too.
void CSyntheticHost::Sample(int32_t x, int32_t y, int plane, uint32_t& integer, float& real) const
{
    integer = 0;
    real = 0;
    switch (record.depth) {
    case 8:
        integer = uint32_t(x * 7 + y * 13 + plane * 50) & 255u;
        break;
    case 16:
        // Covers the host's whole range and a little above it.
        integer = uint32_t(x * 977 + y * 331 + plane * 7001) % 33000u;
        break;
    default:
        real = float(x) * 0.125f - float(y) * 0.5f + float(plane) * 0.25f;
        break;
    }
}

std::string CSyntheticHost::ExpectedFile() const
{
    const int32_t w = record.imageSize32.h, h = record.imageSize32.v;
    const bool pfm = record.depth == 32;
    const bool gray = record.imageMode == plugInModeGrayScale || record.imageMode == plugInModeGray16 ||
                      record.imageMode == plugInModeGray32;
    // In a PFM header a negative scale marks little-endian floats, which matches the raw copy of
    // the float's bytes below.
    std::string out = std::string(pfm ? "PF" : "P6") + "\n" + std::to_string(w) + "\n" + std::to_string(h) + "\n" +
                      (pfm ? "-1.0000" : "65535") + "\n";
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                uint32_t v;
                float f;
                Sample(x, y, gray ? 0 : k, v, f);
                if (pfm) {
                    out.append(reinterpret_cast<const char*>(&f), 4);
                    continue;
                }
                // 0..32768 onto 0..65535: 2v - 1 is the exact scaled value's floor.
                const uint32_t s = record.depth == 8 ? v * 257 : v == 0 ? 0 : v >= 32768 ? 65535 : 2 * v - 1;
                // The most significant byte goes first. An 8-bit 77 becomes 19789 and is written
                // as 4D 4D; a 16-bit 100 becomes 199 and is written as 00 C7.
                out += char(s >> 8);
                out += char(s & 255);
            }
    return out;
}

OSErr CSyntheticHost::Advance()
{
    // Runs before anything is recorded, so a hook that throws leaves neither a request nor new
    // chunk data behind.
    if (onAdvance)
        onAdvance();
    const VRect r = record.theRect32;
    requests.push_back({r, record.loPlane, record.hiPlane});
    const int planes = record.hiPlane - record.loPlane + 1;
    const int bytes = BytesPerSample();
    // Only the row at the rectangle's top is delivered, with its planes interleaved. Ten pixels of
    // three 16-bit planes take 10 * 3 * 2 = 60 bytes. The max turns a reversed rectangle into an
    // empty chunk instead of a huge size.
    m_Chunk.assign(std::size_t(std::max(0, r.right - r.left)) * planes * bytes, 0);
    std::size_t at = 0;
    for (int32_t x = r.left; x < r.right; ++x)
        for (int p = record.loPlane; p <= record.hiPlane; ++p) {
            uint32_t v;
            float f;
            Sample(x, r.top, p, v, f);
            if (bytes == 1)
                m_Chunk[at] = static_cast<unsigned char>(v);
            else if (bytes == 2)
                std::memcpy(&m_Chunk[at], &v, 2); // little-endian host
            else
                std::memcpy(&m_Chunk[at], &f, 4);
            at += std::size_t(bytes);
        }
    // The module may use this pointer only until the next advance, which refills the same vector.
    record.data = m_Chunk.data();
    record.rowBytes = int32_t(m_Chunk.size());
    return noErr;
}

OSErr CSyntheticHost::CB_Advance() { return g_pHost->Advance(); }

Boolean CSyntheticHost::CB_Abort()
{
    // Counting comes before comparing, so 1 cancels at the first question and the default -1 never
    // matches. The answer is yes once only; later questions get no again.
    ++g_pHost->abortCalls;
    return g_pHost->abortCalls == g_pHost->abortAtChunk;
}

void CSyntheticHost::CB_Progress(int32_t done, int32_t total) { g_pHost->progress.emplace_back(done, total); }

SPErr CSyntheticHost::CB_Acquire(const char* name, int32_t version, const void** suite)
{
    // Both name and version have to match. On refusal the caller's suite pointer is not written.
    if (g_pHost->withHooksSuite && std::strcmp(name, kPSUIHooksSuite) == 0 && version == kPSUIHooksSuiteVersion1) {
        *suite = &g_pHost->m_Hooks;
        return 0;
    }
    return -1; // the suite is not offered
}

SPErr CSyntheticHost::CB_Release(const char*, int32_t) { return 0; }

Handle CSyntheticHost::CB_NewHandle(int32_t size)
{
    auto* h = new SHandle;
    h->block.assign(std::size_t(size), 0);
    g_pHost->m_Handles.push_back(h);
    ++g_pHost->handlesMade;
    return reinterpret_cast<Handle>(h);
}

void CSyntheticHost::CB_DisposeHandle(Handle h)
{
    ++g_pHost->handlesDisposed;
    auto& all = g_pHost->m_Handles;
    // Taken off the list before it is deleted, otherwise the destructor would free it a second
    // time.
    all.erase(std::remove(all.begin(), all.end(), static_cast<void*>(h)), all.end());
    delete reinterpret_cast<SHandle*>(h);
}

int32_t CSyntheticHost::CB_GetSize(Handle h) { return int32_t(reinterpret_cast<SHandle*>(h)->block.size()); }

OSErr CSyntheticHost::CB_SetSize(Handle h, int32_t size)
{
    // Growing adds zero bytes and may move the block, so a pointer from an earlier lock must not
    // be used afterwards.
    reinterpret_cast<SHandle*>(h)->block.resize(std::size_t(size));
    return noErr;
}

Ptr CSyntheticHost::CB_Lock(Handle h, Boolean)
{
    ++g_pHost->locks;
    ++reinterpret_cast<SHandle*>(h)->locks;
    return reinterpret_cast<SHandle*>(h)->block.data();
}

void CSyntheticHost::CB_Unlock(Handle h)
{
    ++g_pHost->unlocks;
    --reinterpret_cast<SHandle*>(h)->locks;
}

void CSyntheticHost::CB_HostEvent(EventRecord*)
{
    // The pointer is null while no host object exists, and the event is then ignored.
    if (g_pHost)
        ++g_pHost->hostEvents;
}
