// The engine settings the widget kit reads and writes: input-blocking modes,
// the key-pressed flag, calculation quality, the displayed radius and the clock.
//
// The kit reaches them through settable functions so that it builds and tests
// without the engine; the program installs the engine's MP_UI_ accessors at
// start-up. Until then a local default state answers (all modes 0, quality 0.5,
// the wall clock in milliseconds).
#pragma once

namespace KitEngine {

struct Hooks {
    int (*getBlockUserMode)() = nullptr;
    int (*getAnimMode)() = nullptr;
    int (*getShowPreviewGenerationMode)() = nullptr;
    void (*setKeyPressedMode)(int) = nullptr;
    float (*getCalculationQuality)() = nullptr;
    void (*setActualRadiusSize)(float) = nullptr;
    double (*getActualTime)() = nullptr; // milliseconds
};

// Replaces the functions; a null member keeps the local default for that one.
void SetHooks(const Hooks& hooks);
// Back to the local defaults (and their state reset).
void ResetHooks();

int GetBlockUserMode();
int GetAnimMode();
int GetShowPreviewGenerationMode();
void SetKeyPressedMode(int mode);
float GetCalculationQuality();
void SetActualRadiusSize(float radius);
double GetActualTime();
// Milliseconds since a time from GetActualTime.
double CalcTimeDifference(double start);

// The local default state, for tests and for running without an engine.
namespace Local {
void SetBlockUserMode(int mode);
void SetAnimMode(int mode);
void SetShowPreviewGenerationMode(int mode);
int GetKeyPressedMode();
void SetCalculationQuality(float quality);
float GetActualRadiusSize();
}

} // namespace KitEngine
