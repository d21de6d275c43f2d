// The program's start-up and shutdown road.
//
// main() takes the start time, creates the application object and hands over to
// Startup::Run, which brings the process up in its fixed order (family version
// file, plugin.ini, the installer call, start-up log, start page, options and
// translator, splash screen, engine, main window), runs the event loop and takes
// the process down again in its fixed order. Around it stand the start-up log
// redirection of std::cout, the family version file and the image library's
// message printer.
#pragma once

#include <QString>
#include <functional>

#include <FreeImage.h>

class QApplication;
class QWidget;

namespace Startup {

// Program identity.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 21;
inline constexpr int kVersionBuild = 2653;
inline constexpr int kVersionFamily = 5;
inline constexpr int kVersionVersion = 2;
// The operating-system text handed to the main window.
inline constexpr const char* kOperatingSystemText = "Linux (x64 Client)";

// "NOCTARO_1_2_DAF816D8": handed to the application object and logged.
QString InstanceKey();

// Redirects std::cout into <per-user folder>/startup.log (truncated).
void StartLogging();
// Gives std::cout its console buffer back and closes the log.
void StopLogging();
// Writes the family version file of this edition.
void WriteVersionIni();
// Writes plugin.ini (application folder, at most three images).
void WritePluginIni();
// Prints an image-library message on the C standard output (never into startup.log).
void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* message);
// Opens the start page named by "openbrowserpage" of the link file at the first two
// starts that find one (counter "loaded" in oem.ini); true when it was opened.
bool OpenStartPage(const QString& linkFile);
// Does nothing; nothing calls it.
void RegisterProjectExtension();

// Installs the engine's accessors into the widget kit and registers the shell's
// services (options, progress, the engine's progress messages).
void ConnectEngineAndServices();
// Makes the number workbench ask for its state file with a file-open dialog.
void RegisterStateFileChooser();

struct Options {
    // Delay of the two timers that close the splash screen and show the main window.
    int showDelayMs = 2500;
    // Builds the main window (-1, the document path, the operating-system text).
    // Without one a plain main window stands in.
    std::function<QWidget*(int, const QString&, const QString&)> createMainWindow;
    // The document of a file-open event that came before any window.
    std::function<QString()> pendingFilePath;
    // Receives the name of each start-up and shutdown step as it runs.
    std::function<void(const char*)> trace;
};

// Steps 3 onwards of the start-up, the event loop and the shutdown; returns the
// event loop's result, or 0 after the installer call.
int Run(QApplication& app, int argc, char** argv, double startTime, const Options& options = Options());

} // namespace Startup
