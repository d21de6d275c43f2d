// Local defaults and the settable road from the widget kit to the engine settings.
#include "widgets/kitengine.h"

#include <atomic>
#include <chrono>

namespace KitEngine {

namespace {
// Routes every engine setting through one table of function pointers, which starts out filled with
// functions that read and write the atomics below. SetHooks swaps entries and ResetHooks restores
// both table and values. The Local setters write only these atomics, so they stop affecting a
// getter once its entry has been replaced. The atomics make single values readable across threads,
// but the table is a plain struct, so install hooks before other threads use it.
std::atomic<int> s_blockUser{0};
std::atomic<int> s_anim{0};
std::atomic<int> s_previewGeneration{0};
std::atomic<int> s_keyPressed{0};
std::atomic<float> s_quality{0.5f};
std::atomic<float> s_radius{0.0f};

int localBlockUser() { return s_blockUser.load(); }
int localAnim() { return s_anim.load(); }
int localPreviewGeneration() { return s_previewGeneration.load(); }
void localSetKeyPressed(int v) { s_keyPressed.store(v); }
float localQuality() { return s_quality.load(); }
void localSetRadius(float r) { s_radius.store(r); }
double localTime()
{
    using namespace std::chrono;
    // Counting microseconds first keeps fractions of a millisecond: 1500 microseconds give 1.5.
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

// Every member must be filled here, since the accessors call through the table without a null
// test.
Hooks defaults()
{
    Hooks h;
    h.getBlockUserMode = localBlockUser;
    h.getAnimMode = localAnim;
    h.getShowPreviewGenerationMode = localPreviewGeneration;
    h.setKeyPressedMode = localSetKeyPressed;
    h.getCalculationQuality = localQuality;
    h.setActualRadiusSize = localSetRadius;
    h.getActualTime = localTime;
    return h;
}

Hooks& current()
{
    // Built on first use, so a call made while other static objects are being constructed already
    // finds a filled table.
    static Hooks h = defaults();
    return h;
}
} // namespace

void SetHooks(const Hooks& hooks)
{
    // A null member falls back to the local default, not to the function installed before. A
    // second call that sets only one member therefore returns the others to local state.
    const Hooks d = defaults();
    Hooks& c = current();
    c.getBlockUserMode = hooks.getBlockUserMode ? hooks.getBlockUserMode : d.getBlockUserMode;
    c.getAnimMode = hooks.getAnimMode ? hooks.getAnimMode : d.getAnimMode;
    c.getShowPreviewGenerationMode =
        hooks.getShowPreviewGenerationMode ? hooks.getShowPreviewGenerationMode : d.getShowPreviewGenerationMode;
    c.setKeyPressedMode = hooks.setKeyPressedMode ? hooks.setKeyPressedMode : d.setKeyPressedMode;
    c.getCalculationQuality = hooks.getCalculationQuality ? hooks.getCalculationQuality : d.getCalculationQuality;
    c.setActualRadiusSize = hooks.setActualRadiusSize ? hooks.setActualRadiusSize : d.setActualRadiusSize;
    c.getActualTime = hooks.getActualTime ? hooks.getActualTime : d.getActualTime;
}

void ResetHooks()
{
    current() = defaults();
    s_blockUser = 0;
    s_anim = 0;
    s_previewGeneration = 0;
    s_keyPressed = 0;
    s_quality = 0.5f;
    s_radius = 0.0f;
}

int GetBlockUserMode() { return current().getBlockUserMode(); }
int GetAnimMode() { return current().getAnimMode(); }
int GetShowPreviewGenerationMode() { return current().getShowPreviewGenerationMode(); }
void SetKeyPressedMode(int mode) { current().setKeyPressedMode(mode); }
float GetCalculationQuality() { return current().getCalculationQuality(); }
void SetActualRadiusSize(float radius) { current().setActualRadiusSize(radius); }
double GetActualTime() { return current().getActualTime(); }
// The start time must come from the same clock; replacing getActualTime in between makes the
// difference meaningless.
double CalcTimeDifference(double start) { return GetActualTime() - start; }

namespace Local {
void SetBlockUserMode(int mode) { s_blockUser = mode; }
void SetAnimMode(int mode) { s_anim = mode; }
void SetShowPreviewGenerationMode(int mode) { s_previewGeneration = mode; }
int GetKeyPressedMode() { return s_keyPressed.load(); }
void SetCalculationQuality(float quality) { s_quality = quality; }
float GetActualRadiusSize() { return s_radius.load(); }
}

} // namespace KitEngine
