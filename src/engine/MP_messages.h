// Progress messages of the engine. Kernel hosts report their progress with
// C_AddMessage after each band; the engine keeps the global calculation
// progress, and the progress window installs a hook to show it.
#pragma once

// Receives the progress category and the value 0..1 of every message.
using C_MessageHook = void (*)(int category, float value);

// Raises the global calculation progress to value (clamped to 0..1) and passes
// category and value to the installed hook, if any.
void C_AddMessage(int category, float value);
// Installs the hook (null removes it); returns the previous one.
C_MessageHook C_SetMessageHook(C_MessageHook hook);
