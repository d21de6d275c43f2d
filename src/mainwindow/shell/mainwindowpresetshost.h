// The main window as the host of the preset library: the current document for
// the thumbnails, the per-user folder, the home page, the dialogs' start folder,
// the result and master buffers, the image writer, the camera data and the add-on
// slots. Whatever it does not know (folders, the name, file and message dialogs,
// the clock, the variants browser, the missing-preset stop) it leaves to the
// host registered before it, so a test's host stays in force.
#pragma once

class HDRMainWindow;

namespace MainWindowPresets {
// Registers the window's host for the window's lifetime.
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowPresets
