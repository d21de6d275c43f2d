// The host image editor's plug-in interface as this export module sees it: the
// records, callbacks and suites a host hands to an export plug-in, written for
// Linux from what the module relies on (no vendor header exists here). The test
// host in tests/plugin builds the same records, so both sides share this layout.
#pragma once

#include <cstdint>

using OSErr = int16_t;
using SPErr = int32_t;
using Boolean = uint8_t;
using Ptr = char*;
// A length byte followed by at most 255 characters.
using Str255 = unsigned char[256];

// A relocatable block of the host's memory (or of the module's fallback).
struct HandleRecord;
using Handle = HandleRecord*;

struct VPoint {
    int32_t v;
    int32_t h;
};

// Right and bottom are exclusive.
struct VRect {
    int32_t top;
    int32_t left;
    int32_t bottom;
    int32_t right;
};

// Result codes the module reports to the host.
enum : OSErr {
    noErr = 0,
    writErr = -20,
    openErr = -23,
    paramErr = -50,
    memFullErr = -108,
    userCanceledErr = -128,
    errAEParamMissed = -1715,
    exportBadMode = -30201,
    errStartApplication = -30901,
};

// Selectors of the export entry point.
enum : int16_t {
    exportSelectorAbout = 0,
    exportSelectorStart = 1,
    exportSelectorContinue = 2,
    exportSelectorFinish = 3,
    exportSelectorPrepare = 4,
};

// Image modes of the record's imageMode.
enum : int16_t {
    plugInModeBitmap = 0,
    plugInModeGrayScale = 1,
    plugInModeIndexedColor = 2,
    plugInModeRGBColor = 3,
    plugInModeCMYKColor = 4,
    plugInModeHSLColor = 5,
    plugInModeHSBColor = 6,
    plugInModeMultichannel = 7,
    plugInModeDuotone = 8,
    plugInModeLabColor = 9,
    plugInModeGray16 = 10,
    plugInModeRGB48 = 11,
    plugInModeLab48 = 12,
    plugInModeCMYK64 = 13,
    plugInModeDeepMultichannel = 14,
    plugInModeDuotone16 = 15,
    plugInModeRGB96 = 16,
    plugInModeGray32 = 17,
};

// The host's memory services for relocatable blocks.
struct HandleProcs {
    int16_t handleProcsVersion;
    int16_t numHandleProcs;
    Handle (*newProc)(int32_t size);
    void (*disposeProc)(Handle h);
    int32_t (*getSizeProc)(Handle h);
    OSErr (*setSizeProc)(Handle h, int32_t newSize);
    Ptr (*lockProc)(Handle h, Boolean moveHigh);
    void (*unlockProc)(Handle h);
    void (*recoverSpaceProc)(int32_t size);
    void (*disposeRegularHandleProc)(Handle h);
};

// The host's suite-lookup service.
struct SPBasicSuite {
    SPErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, int32_t version);
};

// An event of the window system, as handed between the host and a modal box.
enum : uint16_t { nullEvent = 0, mouseDown = 1, mouseUp = 2, keyDown = 3, updateEvt = 6, activateEvt = 8 };
enum : uint16_t { cmdKey = 0x0100 };
struct EventRecord {
    uint16_t what;
    uintptr_t message; // the character for keyDown, the window for update and activate
    VPoint where;      // global coordinates
    uint16_t modifiers;
};

using ProcessEventProc = void (*)(EventRecord* event);

// The host's user-interface hooks; the module uses only the first entry.
struct PSUIHooksSuite1 {
    ProcessEventProc processEvent;
    void* reserved[7];
};
inline constexpr const char* kPSUIHooksSuite = "Photoshop UIHooks Suite for Plug-ins";
inline constexpr int32_t kPSUIHooksSuiteVersion1 = 1;

using TestAbortProc = Boolean (*)();
using ProgressProc = void (*)(int32_t done, int32_t total);
using AdvanceStateProc = OSErr (*)();

// The export parameter record; the host owns it.
struct ExportRecord {
    SPBasicSuite* sSPBasic;
    HandleProcs* handleProcs;
    TestAbortProc abortProc;
    ProgressProc progressProc;
    AdvanceStateProc advanceState;
    int32_t maxData;
    int16_t imageMode;
    int16_t depth;
    int16_t planes;
    int16_t loPlane;
    int16_t hiPlane;
    Boolean hostSupports32BitCoordinates;
    Boolean PluginUsing32BitCoordinates;
    VPoint imageSize32;
    VRect theRect32;
    void* data;
    int32_t rowBytes;
    Str255 filename;
};

// The record of the about selector.
struct AboutRecord {
    void* platformData;
    SPBasicSuite* sSPBasic;
};

// The one symbol the module exports. `data` is the host's pointer-sized slot for
// the module's globals handle.
extern "C" void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result);
