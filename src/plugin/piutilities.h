// The host utility layer the export code needs: suite wrappers, the globals
// handle over the host's handle services (with a fallback of the module's own),
// the test for the row-fetching callback with its version alert, and the
// length-prefixed string helpers the alert uses.
#pragma once

#include "plugin/pihost.h"

#include <cstdint>
#include <string>

// The host's suite-lookup service of the current call.
extern SPBasicSuite* sSPBasic;

// One host suite, acquired on first use. A failed acquisition is reported, not
// thrown: operator-> then gives null and the caller falls back.
template <typename T> class AutoSuite {
public:
    AutoSuite(const char* name, int32_t version) : m_pSuite(nullptr), m_iVersion(version), m_pName(name), m_iError(0)
    {
    }
    ~AutoSuite() { Unload(); }
    AutoSuite(const AutoSuite&) = delete;
    AutoSuite& operator=(const AutoSuite&) = delete;

    // 0, the host's error, or paramErr without a lookup service.
    SPErr AcquireSuite()
    {
        if (m_pSuite)
            return 0;
        if (!sSPBasic || !sSPBasic->AcquireSuite) {
            m_iError = paramErr;
            return m_iError;
        }
        const void* suite = nullptr;
        m_iError = sSPBasic->AcquireSuite(m_pName, m_iVersion, &suite);
        if (m_iError == 0 && !suite)
            m_iError = paramErr;
        if (m_iError == 0)
            m_pSuite = static_cast<const T*>(suite);
        return m_iError;
    }

    void Unload()
    {
        if (m_pSuite && sSPBasic && sSPBasic->ReleaseSuite)
            sSPBasic->ReleaseSuite(m_pName, m_iVersion);
        m_pSuite = nullptr;
    }

    const T* operator->() { return AcquireSuite() == 0 ? m_pSuite : nullptr; }
    SPErr Error() const { return m_iError; }

private:
    const T* m_pSuite;
    int32_t m_iVersion;
    const char* m_pName;
    SPErr m_iError;
};

extern AutoSuite<PSUIHooksSuite1> sPSUIHooks;

// Releases every acquired suite.
void PIUSuitesRelease();

// The globals record in the host's `data` slot: made, locked and initialised on
// the first call, locked and refreshed later. The record starts with the result
// pointer and the record pointer. Null when no handle can be made or locked.
void* AllocateGlobals(int16_t* result, void* record, HandleProcs* procs, int32_t size, intptr_t* data,
                      void (*init)(void* globals));

// Usable: version exactly 1, at least 8 procedures, new/dispose/getSize/setSize present.
bool HostHandleProcsAvailable(const HandleProcs* procs, bool* newer = nullptr);
Handle HostNewHandle(const HandleProcs* procs, int32_t size);
Ptr HostLockHandle(const HandleProcs* procs, Handle h, Boolean moveHigh);
void HostUnlockHandle(const HandleProcs* procs, Handle h);
void HostDisposeHandle(const HandleProcs* procs, Handle h);

bool HostAdvanceStateAvailable(AdvanceStateProc proc);
// Shows the host-version alert (version 3.0) when `proc` is missing.
bool WarnHostAdvanceStateAvailable(AdvanceStateProc proc);
int16_t ShowVersionAlert(void* instance, int16_t alertId, int16_t stringId, const Str255 version1,
                         const Str255 version2);
// Moves `rect` to the standard place on a screen: centred across, a third of the
// free height above it below a 20-pixel menu bar.
void CenterDialog(VRect& rect, const VRect& screen);

// Length-prefixed strings, kept within 254 characters and zero-terminated.
void PIParamText(Str255 text, const Str255 s0, const Str255 s1, const Str255 s2);
void AppendString(Str255 target, const Str255 source, int16_t first, int16_t count);
void PIResetString(Str255 text);
void PIFromCString(Str255 target, const char* source);
std::string PIToStdString(const Str255 text);
// `value` with `places` decimals, rounded half up.
void DoubleToString(Str255 out, double value, int16_t places);
int32_t power(int32_t base, int16_t exponent);
