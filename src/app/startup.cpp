// Start-up and shutdown.
#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "app/platform.h"
#include "app/qttranslations.h"
#include "engine/MP_calc.h"
#include "model/alignmentroutines.h"
#include "model/imageanalysis.h"
#include "model/lychrel.h"
#include "pipeline/decodermessages.h"
#include "pipeline/openclmanager.h"
#include "pipeline/userfile.h"
#include "widgets/globalstate.h"
#include "widgets/kitengine.h"

namespace {
// The console's stream buffer while std::cout writes into the log.
std::streambuf* consolebuffer = nullptr;
// std::cout borrows this stream's buffer while logging, so the stream has to outlive the
// redirection. StopLogging gives the console buffer back before it closes the file.
std::ofstream filestr;

const char* const kRule = "_____________________________________________________________";

// The callback is optional, and calling an empty std::function throws, so every trace goes through
// this test.
void traceStep(const Startup::Options& o, const char* step)
{
    if (o.trace)
        o.trace(step);
}
} // namespace

namespace Startup {

QString InstanceKey() { return QString("NOCTARO_%1_%2_DAF816D8").arg(1).arg(2); }

void StartLogging()
{
    // The old buffer is saved before the swap. A non-null value is also the sign StopLogging uses
    // to know that there is something to restore.
    consolebuffer = std::cout.rdbuf();
    const QByteArray path = (Platform::PerUserFolder() + "startup.log").toLocal8Bit();
    filestr.open(path.constData(), std::ios::out | std::ios::trunc);
    if (filestr.is_open())
        filestr.clear();
    else
        filestr.setstate(std::ios::failbit);
    // The swap happens even when the file did not open. Writes then fail on the closed buffer, and
    // std::cout prints nothing until StopLogging runs.
    std::cout.rdbuf(filestr.rdbuf());
}

void StopLogging()
{
    // With no saved buffer, as on a second call, std::cout keeps the buffer it has.
    if (consolebuffer != nullptr) {
        std::cout.rdbuf(consolebuffer);
        consolebuffer = nullptr;
    }
    std::cout.clear();
    filestr.close();
    if (filestr.fail())
        filestr.setstate(std::ios::failbit);
}

void WriteVersionIni()
{
    QDir().mkpath(Platform::FamilyFolder());
    // QSettings reads before it writes: a FIFO or a huge file there would block or swamp start-up.
    if (!UserFile::IniUsable(Platform::FamilyVersionFile()))
        return;
    // The values reach the file when this object is destroyed at the end of the function. Keys
    // that are not set here keep what an earlier run stored.
    QSettings ini(Platform::FamilyVersionFile(), QSettings::IniFormat);
    ini.setValue("Path", Platform::ExecutableFolder());
    // The program itself, so that siblings can start it by its identifier.
    ini.setValue("Executable", QCoreApplication::applicationFilePath());
    const Platform::BundleInfo bundle = Platform::ReadBundleInfo();
    // A name or identifier the bundle lacks is not written as an empty value, so a value already
    // in the file stays.
    if (bundle.hasDisplayName)
        ini.setValue("Display_Name", bundle.displayName);
    if (bundle.hasIdentifier)
        ini.setValue("Application", bundle.identifier);
    ini.setValue("Version_Family", kVersionFamily);
    ini.setValue("Version_Version", kVersionVersion);
    ini.setValue("Version_Major", kVersionMajor);
    ini.setValue("Version_Minor", kVersionMinor);
    ini.setValue("Version_Build", kVersionBuild);
}

void WritePluginIni()
{
    QDir().mkpath(Platform::PerUserFolder());
    if (!UserFile::IniUsable(Platform::PerUserFolder() + "plugin.ini"))
        return;
    QSettings ini(Platform::PerUserFolder() + "plugin.ini", QSettings::IniFormat);
    ini.setValue("ApplicationPath", Platform::ExecutableFolder());
    ini.setValue("MaxImages", 3);
}

void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* message)
{
    // Output goes through printf because StartLogging swaps only the buffer of std::cout and
    // leaves C standard output alone.
    std::printf("\n*** ");
    if (fif != FIF_UNKNOWN) {
        const char* name = FreeImage_GetFormatFromFIF(fif);
        // Passing a null pointer to %s is undefined, so a format without a name prints as an empty
        // string. The message below gets the same treatment.
        std::printf("%s Format\n", name != nullptr ? name : "");
    }
    std::printf("%s\n", message != nullptr ? message : "");
    std::printf(" ***\n");
}

void RegisterProjectExtension() {}

// Run does not call this itself. The hooks are collected in a local structure and handed over in
// one SetHooks call, then the services are registered one by one.
void ConnectEngineAndServices()
{
    KitEngine::Hooks h;
    h.getBlockUserMode = MP_UI_GetBlockUserMode;
    h.getAnimMode = MP_UI_GetAnimMode;
    h.getShowPreviewGenerationMode = MP_UI_GetShowPreviewGenerationMode;
    h.setKeyPressedMode = MP_UI_SetKeyPressedMode;
    h.getCalculationQuality = MP_UI_GetCalculationQuality;
    h.setActualRadiusSize = MP_UI_SetActualRadiusSize;
    h.getActualTime = MP_UI_GetActualTime;
    KitEngine::SetHooks(h);
    RegisterOptionsService();
    HDRProgressThread::RegisterProgressService();
    HDRProgressThread::InstallEngineHook();
    Services::SetImageAnalysis(Model::ImageAnalysisService());
    RegisterAlignmentRoutines();
    RegisterStateFileChooser();
}

void RegisterStateFileChooser()
{
    // The chooser runs each time it is called, not at registration. A cancelled dialog yields an
    // empty string.
    Lychrel::SetStateFileChooser(
        [] { return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Choose file"), QString(), "TXT (*.txt)"); });
}

// The link file is checked first, then the page entry, then the counter file, and each failure
// returns false before the counter changes. A start without a page to open therefore does not use
// up one of the counted starts.
bool OpenStartPage(const QString& link)
{
    if (!QFileInfo::exists(link) || !UserFile::IniUsable(link))
        return false;
    const QString page = QSettings(link, QSettings::IniFormat).value("openbrowserpage").toString();
    if (page.isEmpty())
        return false;
    const QString oem = Platform::PerUserFolder() + "oem.ini";
    // A count that cannot be kept never opens the page: it would open at every start.
    if (!UserFile::IniUsable(oem))
        return false;
    bool open = true;
    if (QFileInfo::exists(oem)) {
        QSettings ini(oem, QSettings::IniFormat);
        // A missing or unreadable number converts to 0 and so counts as 1. With the file absent,
        // the first start stores 1 and opens the page. The second reads 1, stores 2 and opens it
        // again, and the third stores 3, which fails the test against 2.
        const uint loaded = ini.value("loaded").toUInt() + 1;
        ini.setValue("loaded", loaded);
        open = loaded <= 2;
    } else {
        // The temporary object is destroyed at the end of the statement, which writes the counter
        // before the page is opened.
        QSettings(oem, QSettings::IniFormat).setValue("loaded", 1u);
    }
    if (open)
        Platform::OpenUrl(QUrl(page));
    return open;
}

namespace {

void InitEngine()
{
    // The byte array is a named variable so that the pointer from constData() stays valid during
    // the call to MP_UI_Init.
    const QByteArray textures = (Platform::ResourceFolder() + "/textures/").toLocal8Bit();
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount() << std::endl;

    std::cout << kRule << std::endl << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // The CPU limit is set before the possible picture size is asked for and logged.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU)
              << " Megapixel" << std::endl;
    // This edition never sets the OpenCL path up.
    std::cout << "OpenCLCheck.exe = " << 0 << std::endl;
    std::cout << "siErrorFlag: " << -1 << std::endl;
    std::cout << "OpenCL init failed" << std::endl;
    // Both OpenCL modes get a limit of zero, and the calculation is then forced to the CPU mode.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    std::cout << kRule << std::endl << "OpenCL initialisation finished" << std::endl;
}

// The window has no parent, so the caller owns it. Run deletes it during shutdown just like one
// from createMainWindow.
QWidget* PlainMainWindow(const QString& path)
{
    auto* w = new QMainWindow();
    w->setWindowTitle(ProgramTexts::Name() + " " + ProgramTexts::Edition());
    w->setObjectName("HDRMainWindow");
    w->resize(800, 600);
    Q_UNUSED(path);
    return w;
}

} // namespace

int Run(QApplication& app, int argc, char** argv, double startTime, const Options& options)
{
    // argv[0] is the program itself, so the first real argument is at index 1. Without one the
    // string stays empty and cannot match the installer switch.
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool installer = first == QLatin1String("-InitializeAndExit");

    WriteVersionIni();
    traceStep(options, "WriteVersionIni");
    // A start with a document path or any other argument leaves plugin.ini as it is.
    if (argc <= 1 || installer) {
        WritePluginIni();
        traceStep(options, "WritePluginIni");
    }
    if (installer) {
        QString locale;
        if (argc > 2) {
            const QString lang = QString::fromLocal8Bit(argv[2]);
            if (lang == QLatin1String("-Lang_DE"))
                locale = "de_DE";
            else if (lang == QLatin1String("-Lang_EN"))
                locale = "en_GB";
            else if (lang == QLatin1String("-Lang_FR"))
                locale = "fr_FR";
        }
        // Only the second argument is looked at. With none, or one not in the list above, locale
        // stays empty and language.ini is not touched.
        if (!locale.isEmpty()) {
            QDir().mkpath(Platform::PerUserFolder());
            UserFile::WriteIni(Platform::PerUserFolder() + "language.ini",
                               [&](QSettings& ini) { ini.setValue("locale", locale); });
        }
        traceStep(options, "InitializeAndExit");
        // The installer call ends before the log, the engine and the windows exist, so it needs
        // none of the shutdown steps below.
        return 0;
    }

    // The folder must exist before StartLogging, because opening an output file does not create
    // missing directories.
    QDir().mkpath(Platform::PerUserFolder());
    StartLogging();
    traceStep(options, "StartLogging");
    std::cout << "Programm-ID: " << InstanceKey().toStdString() << std::endl;
    std::cout << "Programm-Version: " << kVersionMajor << "." << kVersionMinor << "." << kVersionBuild << std::endl;

    // Relative paths resolve against the program's folder from here on.
    QDir::setCurrent(Platform::ExecutableFolder());
    OpenStartPage(Platform::ResourceFolder("settings") + "link_noctaro.ini");
    traceStep(options, "StartPage");

    COptions* opts = COptions::getInstance();
    opts->init();
    // The translator installed last is asked first: the program's texts before Qt's.
    QCoreApplication::installTranslator(&QtTranslations::Translator());
    QCoreApplication::installTranslator(&opts->m_Translator);
    std::cout << std::endl;
    traceStep(options, "COptions::init");

    // The splash screen comes after the translators because its message is translated at the
    // moment it is shown.
    auto splashPixmap = std::make_unique<QPixmap>(Platform::ResourceFolder("images") + "noctarostartup.png");
    auto splash = std::make_unique<QSplashScreen>(*splashPixmap);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QString(16, ' '),
                        Qt::AlignRight | Qt::AlignBottom, QColor(210, 210, 210));
    // The event loop is not running yet. Without this call the splash screen might not be painted
    // while the engine start below blocks the thread.
    QCoreApplication::processEvents();
    traceStep(options, "Splash");

    std::cout << kOperatingSystemText << std::endl;
    std::cout << "QSysInfo::productVersion: " << QSysInfo::productVersion().toStdString() << std::endl;

    InitEngine();
    traceStep(options, "MP_UI_Init");
    // The printer is in place before the main window is built, since building it may already load
    // a document.
    DecoderMessages::Install(FreeImageErrorHandler);

    // Both callbacks may be empty: a missing pendingFilePath gives an empty path, and a missing
    // createMainWindow gives the plain window.
    const QString path = options.pendingFilePath ? options.pendingFilePath() : QString();
    std::cout << "Argc: " << argc << " Argv: " << path.toStdString() << std::endl;

    QWidget* window = options.createMainWindow ? options.createMainWindow(-1, path, kOperatingSystemText)
                                               : PlainMainWindow(path);
    traceStep(options, "MainWindow");
    // Loading a document given on the command line opens and closes progress windows
    // before the main window is shown; closing the last visible window must not end
    // the program then, only once the main window is up.
    const bool quitOnLastClosed = QGuiApplication::quitOnLastWindowClosed();
    if (window != nullptr)
        QGuiApplication::setQuitOnLastWindowClosed(false);
    // Both timers are started here but fire only once events are processed, normally in exec().
    // The delay counts from this point, not from the program start.
    QTimer::singleShot(options.showDelayMs, splash.get(), &QWidget::close);
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // first. The saved quit setting returns only after show(), when a visible window exists again.
    if (window != nullptr)
        QTimer::singleShot(options.showDelayMs, window, [window, quitOnLastClosed] {
            window->show();
            QGuiApplication::setQuitOnLastWindowClosed(quitOnLastClosed);
        });

    std::cout << kRule << std::endl << "Starting..." << std::endl;
    // The log covers the start-up only. The start-up time below and later std::cout output go to
    // the console again.
    StopLogging();
    traceStep(options, "StopLogging");
    std::cout << "Startup-Time: " << int(MP_UI_CalcTimeDifference(startTime)) << " ms" << std::endl;

    traceStep(options, "exec");
    // This blocks until the program quits. The result is kept in a variable because the shutdown
    // steps still have to run before it is returned.
    const int result = app.exec();

    // The engine goes first, then the shared instances, then the widgets. The main window's
    // destructor therefore runs after these have been released, which matters for anything added
    // to it.
    MP_UI_Release();
    traceStep(options, "MP_UI_Release");
    COptions::destroy();
    traceStep(options, "COptions::destroy");
    OpenCLManager::destroy();
    traceStep(options, "OpenCLManager::destroy");
    CGlobalState::DeleteInstance();
    traceStep(options, "CGlobalState::DeleteInstance");
    // Run owns the window, so a window from createMainWindow must not delete itself on closing.
    // Deleting a null pointer does nothing.
    delete window;
    traceStep(options, "MainWindow deleted");
    splash.reset();
    splashPixmap.reset();
    traceStep(options, "Splash deleted");
    return result;
}

} // namespace Startup
