// The main window as the post-processing dock's host for the add-on slots: the
// dock reads the catalogue of every valid slot below the window's per-user
// folder. Whatever else the dock asks (curve dialogs, preview label, current
// document) goes to the host registered before it, or gets the defaults.
#pragma once

class HDRMainWindow;

namespace MainWindowDock {
// Registers the window's host for the window's lifetime.
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowDock
