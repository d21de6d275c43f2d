// The host adapters the main window installs while it builds its parts, named
// here without their classes: the window's builders reach them through these
// functions, so the window's own files need none of the adapters' headers (each
// adapter includes the window, never the other way round). Each adapter is a
// child of the window and registered while it lives.
#pragma once

class HDRMainWindow;

namespace Shell {
// The HDR operator panel's, the export areas', the RAW development's and the RAW
// module's host (mainwindowoperatorhost.cpp); removing it unregisters it.
void InstallOperatorHost(HDRMainWindow& window);
void RemoveOperatorHost(HDRMainWindow& window);
// The selective painter's host (mainwindowpainterhost.cpp).
void InstallPainterHost(HDRMainWindow& window);
} // namespace Shell

namespace Merge {
// The exposure dock's group boxes' host (mainwindowmergehost.cpp).
void InstallExposureBoxHost(HDRMainWindow& window);
} // namespace Merge

namespace MainWindowDock {
// The post-processing dock's host for the add-on slots (mainwindowdockhost.cpp),
// installed once the slots are read and before the docks are built.
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowDock

namespace Documents {
// The batch dialog's host (mainwindowbatchhost.cpp), a child of the window.
void InstallBatchHost(HDRMainWindow& window);
} // namespace Documents

namespace MainWindowPresets {
// The preset library's host (mainwindowpresetshost.cpp).
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowPresets

namespace MainWindowChain {
// The chain editor's host (mainwindowchainhost.cpp).
void InstallHost(HDRMainWindow* window);
} // namespace MainWindowChain
