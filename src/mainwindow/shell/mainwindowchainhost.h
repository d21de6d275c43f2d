// The main window as the chain editor's host for what it holds itself: the
// options dialog's safety-question and retouch-undo switches, the preview's
// preview-mode button, the undo point and the retouch window. Everything else it
// leaves to the host registered before it, so a test's host stays in force.
#pragma once

class HDRMainWindow;

namespace MainWindowChain {
// Registers the window's host for the window's lifetime.
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowChain
