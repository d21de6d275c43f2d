// Program entry: only the export plug-in's box when the command line asks for
// one; otherwise take the start time from the engine clock, sort the arguments
// into documents and Qt's options, create the application object with the
// instance key, and run the start-up road, the event loop and the shutdown
// (app/startup). The application object lives until main returns, after
// everything else has been taken down.
#include "app/hugepages.h"
#include "app/pluginbox.h"
#include "app/startup.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcommandline.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "widgets/hdrapplication.h"

int main(int argc, char** argv)
{
    // The export plug-in's boxes are all this process shows when it asks for one.
    if (const int box = PluginBox::RunIfAsked(argc, argv); box >= 0)
        return box;
    Startup::RestartWithHugePages(argv);
    const double t0 = MP_UI_GetActualTime();
    // Photos named like Qt's options ("-reverse") are kept from the application object.
    Documents::CCommandLine commandLine(argc, argv);
    HDRApplication app(commandLine.QtArgc(), commandLine.QtArgv(), Startup::InstanceKey());
    Startup::ConnectEngineAndServices();
    // Linux sends no file-open events: paths on the command line take their road.
    Documents::SendCommandLineAsFileOpen(&app, commandLine.Argc(), commandLine.Argv());

    Startup::Options options;
    options.pendingFilePath = [&app] { return app.GetFileOpenPath(); };
    options.createMainWindow = [](int unused, const QString& path, const QString& os) -> QWidget* {
        return new HDRMainWindow(unused, path, os);
    };
    return Startup::Run(app, commandLine.Argc(), commandLine.Argv(), t0, options);
}
