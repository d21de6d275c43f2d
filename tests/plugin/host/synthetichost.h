// A stand-in host image editor for the export module: it holds a synthetic
// image of any supported mode, answers the module's chunk requests from it
// through advanceState, records progress and requests, cancels on a scripted
// chunk and offers handle services of a chosen version. The module is reached
// through a PluginMain function pointer: linked in, or loaded with dlopen.
#pragma once

#include "plugin/pihost.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using PluginMainProc = void (*)(int16_t selector, void* record, intptr_t* data, int16_t* result);

class CSyntheticHost {
public:
    // Mode names of the test host's command line: rgb8 rgb16 rgb32 gray8 gray16 gray32.
    static bool ModeByName(const std::string& name, int16_t& mode, int16_t& depth);

    CSyntheticHost(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height,
                   const std::string& document = "Synthetic Image.tif");
    ~CSyntheticHost();
    CSyntheticHost(const CSyntheticHost&) = delete;
    CSyntheticHost& operator=(const CSyntheticHost&) = delete;

    // Calls the module with one selector and returns the result it reported.
    int16_t Call(PluginMainProc plugin, int16_t selector);

    // The sample of plane `plane` at (x, y), as the host holds it (8 or 16 bits in
    // `integer`, 32 bits in `real`).
    void Sample(int32_t x, int32_t y, int plane, uint32_t& integer, float& real) const;
    // The hand-over file this image must give: header and samples.
    std::string ExpectedFile() const;

    // Configuration.
    int abortAtChunk = -1;          // the abort test answers yes at this (1-based) chunk
    int handleProcsVersion = 1;     // 0: no handle services
    bool withAdvanceState = true;
    bool withHooksSuite = true;
    std::function<void()> onAdvance; // runs inside advanceState (for instance to throw)

    ExportRecord record{};
    AboutRecord about{};
    intptr_t data = 0;
    int16_t result = 0;

    // What the module did.
    struct SRequest {
        VRect rect;
        int16_t loPlane, hiPlane;
    };
    std::vector<SRequest> requests;
    std::vector<std::pair<int32_t, int32_t>> progress;
    int abortCalls = 0;
    int handlesMade = 0, handlesDisposed = 0, locks = 0, unlocks = 0;
    int hostEvents = 0;

private:
    static OSErr CB_Advance();
    static Boolean CB_Abort();
    static void CB_Progress(int32_t done, int32_t total);
    static SPErr CB_Acquire(const char* name, int32_t version, const void** suite);
    static SPErr CB_Release(const char* name, int32_t version);
    static Handle CB_NewHandle(int32_t size);
    static void CB_DisposeHandle(Handle h);
    static int32_t CB_GetSize(Handle h);
    static OSErr CB_SetSize(Handle h, int32_t size);
    static Ptr CB_Lock(Handle h, Boolean moveHigh);
    static void CB_Unlock(Handle h);
    static void CB_HostEvent(EventRecord* event);
    OSErr Advance();

    int BytesPerSample() const { return record.depth / 8; }

    HandleProcs m_Procs{};
    SPBasicSuite m_Basic{};
    PSUIHooksSuite1 m_Hooks{};
    std::vector<unsigned char> m_Chunk;
    CSyntheticHost* m_pPrevious = nullptr;
    std::vector<void*> m_Handles; // the handles made and not yet disposed of
};
