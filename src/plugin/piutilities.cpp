// The host utility layer. Handles come from the host's services when they are
// of the version this module knows; otherwise from blocks of its own (malloc),
// which the host simply keeps in the data slot like its own.
#include "plugin/piutilities.h"

#include "plugin/pierror.h"
#include "plugin/piresources.h"
#include "plugin/pluginui.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <cstring>

// Keeps the module's globals alive between host calls, shows the version alert and handles
// length-prefixed strings. The handle functions each ask HostHandleProcsAvailable anew whether to
// use the host or malloc, so the answer must stay the same for a handle's whole life. For the
// alert, WarnHostAdvanceStateAvailable formats the number, ShowVersionAlert loads the text,
// PIParamText fills it in and CenterDialog places the box. sSPBasic is shared state that MainProc
// takes from the record it is given.
SPBasicSuite* sSPBasic = nullptr;
AutoSuite<PSUIHooksSuite1> sPSUIHooks(kPSUIHooksSuite, kPSUIHooksSuiteVersion1);

// ReleaseSuite is called through sSPBasic, so this must run while that service is still valid.
void PIUSuitesRelease() { sPSUIHooks.Unload(); }

namespace {
// A Str255 has 256 bytes: one for the length, 254 for text and one for the closing zero.
constexpr int kMaxText = 254;

// The module's own handle: a block and its size.
struct SOwnHandle {
    void* block;
    int32_t size;
};
} // namespace

bool HostHandleProcsAvailable(const HandleProcs* procs, bool* newer)
{
    // `newer` is set to true but never cleared here, so the caller must initialise it.
    if (procs && newer && procs->handleProcsVersion > 1)
        *newer = true;
    // lockProc and unlockProc are not part of the test; HostLockHandle and HostUnlockHandle check
    // them themselves.
    return procs && procs->handleProcsVersion == 1 && procs->numHandleProcs >= 8 && procs->newProc &&
           procs->disposeProc && procs->getSizeProc && procs->setSizeProc;
}

Handle HostNewHandle(const HandleProcs* procs, int32_t size)
{
    if (HostHandleProcsAvailable(procs))
        return procs->newProc(size);
    if (size < 0)
        return nullptr;
    auto* own = static_cast<SOwnHandle*>(std::malloc(sizeof(SOwnHandle)));
    if (!own)
        return nullptr;
    // calloc may answer null for zero bytes, which would look like a failure, so an empty handle
    // still gets one byte.
    own->block = std::calloc(1, std::size_t(size > 0 ? size : 1));
    own->size = size;
    if (!own->block) {
        std::free(own);
        return nullptr;
    }
    return reinterpret_cast<Handle>(own);
}

Ptr HostLockHandle(const HandleProcs* procs, Handle h, Boolean moveHigh)
{
    if (!h)
        return nullptr;
    if (HostHandleProcsAvailable(procs))
        return procs->lockProc ? procs->lockProc(h, moveHigh) : nullptr;
    return static_cast<Ptr>(reinterpret_cast<SOwnHandle*>(h)->block);
}

void HostUnlockHandle(const HandleProcs* procs, Handle h)
{
    if (h && HostHandleProcsAvailable(procs) && procs->unlockProc)
        procs->unlockProc(h);
}

void HostDisposeHandle(const HandleProcs* procs, Handle h)
{
    if (!h)
        return;
    if (HostHandleProcsAvailable(procs)) {
        procs->disposeProc(h);
        return;
    }
    auto* own = reinterpret_cast<SOwnHandle*>(h);
    std::free(own->block);
    std::free(own);
}

void* AllocateGlobals(int16_t* result, void* record, HandleProcs* procs, int32_t size, intptr_t* data,
                      void (*init)(void* globals))
{
    Guard(result != nullptr && data != nullptr && init != nullptr);
    const bool fresh = *data == 0;
    Handle h = fresh ? HostNewHandle(procs, size) : reinterpret_cast<Handle>(*data);
    if (!h)
        return nullptr;
    Ptr globals = HostLockHandle(procs, h, true);
    if (!globals) {
        // Only a handle made in this call is given back; an older one still belongs to the data
        // slot.
        if (fresh)
            HostDisposeHandle(procs, h);
        return nullptr;
    }
    // Both pointers are rewritten at every call, since the stored ones may belong to a call that
    // has ended. They fill the first bytes of the globals in this order, so the globals struct
    // must begin with these two fields.
    std::memcpy(globals, &result, sizeof result);
    std::memcpy(globals + sizeof result, &record, sizeof record);
    *result = noErr;
    // Later calls skip init, so the other fields keep their values from one selector to the next.
    if (fresh) {
        init(globals);
        *data = reinterpret_cast<intptr_t>(h);
    }
    return globals;
}

bool HostAdvanceStateAvailable(AdvanceStateProc proc) { return proc != nullptr; }

bool WarnHostAdvanceStateAvailable(AdvanceStateProc proc)
{
    const bool available = HostAdvanceStateAvailable(proc);
    if (!available) {
        Str255 version, none;
        DoubleToString(version, 3.0, 1);
        PIResetString(none);
        ShowVersionAlert(nullptr, kVersionAlertId, kVersionStringId, version, none);
    }
    return available;
}

int16_t ShowVersionAlert(void*, int16_t alertId, int16_t stringId, const Str255 version1, const Str255 version2)
{
    if (alertId == 0)
        return 0;
    Str255 message, none;
    PIResetString(message);
    PIResetString(none);
    if (stringId > 0)
        PIFromCString(message, LoadStringResource(stringId).c_str());
    VRect bounds = LoadTemplateRect(alertId);
    CenterDialog(bounds, PluginUI().MainScreen());
    // `none` stands for ^0, which puts `version1` at the ^1 of the text.
    PIParamText(message, none, version1, version2);
    return PluginUI().CautionAlert(bounds, PIToStdString(message));
}

void CenterDialog(VRect& rect, const VRect& screen)
{
    // Both sizes are taken before any edge moves. A box 360 wide and 120 high on a 1920 by 1080
    // screen at 0, 0 gets left (1920 - 360) / 2 = 780 and top (1080 - 120 - 20) / 3 + 20 = 333.
    const int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
    const int32_t W = screen.right - screen.left, H = screen.bottom - screen.top;
    rect.left = screen.left + (W - w) / 2;
    rect.top = screen.top + (H - h - 20) / 3 + 20;
    rect.right = rect.left + w;
    rect.bottom = rect.top + h;
}

void PIResetString(Str255 text)
{
    Guard(text != nullptr);
    text[0] = 0;
    text[1] = 0;
}

void AppendString(Str255 target, const Str255 source, int16_t first, int16_t count)
{
    Guard(target != nullptr && source != nullptr);
    int length = target[0];
    // Positions count from 1 and those outside the source are skipped: on "abc", first 0 and count
    // 3 append "ab".
    for (int i = 0; i < count && first + i <= source[0] && length < kMaxText; ++i)
        if (first + i >= 1)
            target[++length] = source[first + i];
    target[0] = static_cast<unsigned char>(length);
    target[length + 1] = 0;
}

void PIFromCString(Str255 target, const char* source)
{
    Guard(target != nullptr && source != nullptr);
    const std::size_t n = std::min<std::size_t>(std::strlen(source), kMaxText);
    std::memcpy(target + 1, source, n);
    target[0] = static_cast<unsigned char>(n);
    target[n + 1] = 0;
}

std::string PIToStdString(const Str255 text)
{
    Guard(text != nullptr);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void PIParamText(Str255 text, const Str255 s0, const Str255 s1, const Str255 s2)
{
    Guard(text != nullptr && s0 != nullptr && s1 != nullptr && s2 != nullptr);
    const unsigned char* values[] = {s0, s1, s2};
    // Built apart because a value may be longer than its two-character mark and would overwrite
    // text not yet read. Inserted text is not scanned again, so a ^ inside a value stays as it is.
    Str255 out;
    PIResetString(out);
    for (int i = 1; i <= text[0]; ++i) {
        if (text[i] == '^' && i < text[0] && text[i + 1] >= '0' && text[i + 1] <= '2') {
            const unsigned char* value = values[text[i + 1] - '0'];
            AppendString(out, value, 1, value[0]);
            ++i;
        } else {
            AppendString(out, text, int16_t(i), 1);
        }
    }
    std::memcpy(text, out, sizeof out);
}

int32_t power(int32_t base, int16_t exponent)
{
    int32_t result = 1;
    for (int16_t i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

void DoubleToString(Str255 out, double value, int16_t places)
{
    // Nine places is the limit because 10^9 still fits an int32_t and 10^10 does not.
    Guard(out != nullptr && places >= 0 && places <= 9);
    const bool negative = value < 0;
    // Rounding works on the magnitude: -2.25 with one place gives 23 and so "-2.3". -0.04 gives 0,
    // and the later test on `scaled` then leaves out the minus sign.
    const double scaled = std::floor(std::fabs(value) * power(10, places) + 0.5);
    const long long whole = static_cast<long long>(scaled) / power(10, places);
    // Needs the zero padding below: 3.05 with two places splits 305 into 3 and 5, and the 5 must
    // print as "05".
    const long long fraction = static_cast<long long>(scaled) % power(10, places);
    char text[64];
    if (places > 0)
        std::snprintf(text, sizeof text, "%s%lld.%0*lld", negative && scaled > 0 ? "-" : "", whole, int(places),
                      fraction);
    else
        std::snprintf(text, sizeof text, "%s%lld", negative && scaled > 0 ? "-" : "", whole);
    PIFromCString(out, text);
}
