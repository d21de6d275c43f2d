// The export plug-in's files in the program: the built plug-in, loaded as a host
// loads it, writes a 16-bit PPM and a 32-bit PFM; the real main window opens each
// given as start-up hands a command line, as a new document counted as an image
// from the plug-in.
#include "mainwindow_fixture.h"

#include "plugin/host/synthetichost.h"
#include "mainwindow/documents/documentcommandline.h"
#include "model/exposureseries.h"
#include "widgets/hdrapplicationevents.h"

#include <QDir>

#include <dlfcn.h>

namespace {

class PluginHandOver : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        const QString run = Home() + "/run";
        ASSERT_TRUE(QDir().mkpath(run));
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run.toUtf8());
        library_ = ::dlopen(NOCTARO_IMPORT_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << ::dlerror();
        plugin_ = reinterpret_cast<PluginMainProc>(::dlsym(library_, "PluginMain"));
        ASSERT_NE(plugin_, nullptr);
    }
    void TearDown() override
    {
        if (library_)
            ::dlclose(library_);
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
        MainWindowTest::TearDown();
    }

    QByteArray savedRuntime_;
    void* library_ = nullptr;
    PluginMainProc plugin_ = nullptr;

    // Exports the stand-in host's image in `modeName` and opens the file as the program's command line.
    void ExportAndOpen(const char* modeName, const char* file)
    {
        int16_t mode = 0, depth = 0;
        ASSERT_TRUE(CSyntheticHost::ModeByName(modeName, mode, depth));
        CSyntheticHost host(mode, depth, 3, 300, 200, "Hand over.tif");
        ASSERT_EQ(host.Call(plugin_, exportSelectorPrepare), noErr);
        // No program is named in this home: the start fails after the file is whole.
        EXPECT_EQ(host.Call(plugin_, exportSelectorStart), errStartApplication);
        const QString path = Home() + "/run/NoctaroImport/" + file;
        ASSERT_TRUE(QFileInfo(path).isFile());

        QByteArray program("noctaro"), argument = QFile::encodeName(path);
        char* argv[] = {program.data(), argument.data()};
        HDRApplicationEvents events;
        Documents::SendCommandLineAsFileOpen(&events, 2, argv);
        auto w = Make(events.PendingFilePath());
        ASSERT_NE(w->Document().Series(), nullptr) << log_;
        EXPECT_EQ(w->Document().Series()->m_vecExposures.size(), 1);
        EXPECT_EQ(Counter(*w, "m_iImagesFromPlugin"), 1);
    }
};

TEST_F(PluginHandOver, SixteenBitPPM) { ExportAndOpen("rgb16", "Hand_over.ppm"); }

TEST_F(PluginHandOver, FloatPFM) { ExportAndOpen("rgb32", "Hand_over.pfm"); }

} // namespace
