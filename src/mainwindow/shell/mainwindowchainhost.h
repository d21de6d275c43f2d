// The main window as the chain editor's host for what the options dialog holds:
// whether the safety questions are asked. Everything else it leaves to the host
// registered before it, so a test's host stays in force.
#pragma once

class HDRMainWindow;

namespace MainWindowChain {
// Registers the window's host for the window's lifetime.
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowChain
