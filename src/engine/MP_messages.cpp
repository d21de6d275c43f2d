// Progress messages. Every message raises the engine's global calculation
// progress (which never falls back until it is reset) and is handed to the hook
// that the progress window installs; before that window exists the hook is empty.
#include <atomic>

#include "engine/MP_calc.h"

static std::atomic<C_MessageHook> s_messageHook{nullptr};

C_MessageHook C_SetMessageHook(C_MessageHook hook) { return s_messageHook.exchange(hook); }

void C_AddMessage(int category, float value)
{
    // The window shows the message first, then the global progress follows.
    if (C_MessageHook hook = s_messageHook.load())
        hook(category, value);
    MP_UI_SetGlobalCalculationProgress(value);
}
