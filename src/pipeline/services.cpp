// Registration of the application services the core reaches (see services.h).
#include "pipeline/services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <cstdio>

namespace Services {
namespace {

class DefaultOptions final : public IOptions {
public:
    bool IsPreviewBuffer() const override { return true; }
    QString LocaleName() const override { return QStringLiteral("de_DE"); }
};

class StderrMessages final : public IUserMessages {
public:
    void Critical(const QString& title, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    }
};

DefaultOptions g_defaultOptions;
StderrMessages g_stderrMessages;

std::atomic<IProgress*> g_progress{nullptr};
std::atomic<IOptions*> g_options{nullptr};
std::atomic<IMainWindow*> g_mainWindow{nullptr};
std::atomic<IImagePreview*> g_imagePreview{nullptr};
std::atomic<IPostProcessingDock*> g_dock{nullptr};
std::atomic<ITimeline*> g_timeline{nullptr};
std::atomic<IOptionsWindow*> g_optionsWindow{nullptr};
std::atomic<IUserMessages*> g_userMessages{nullptr};
std::atomic<IImageAnalysis*> g_analysis{nullptr};
std::atomic<PixmapMaker> g_pixmapMaker{nullptr};

} // namespace

int IsoLevelOfNoise(float value)
{
    static const float thresholds[29] = {0.37f, 0.76f, 1.01f, 1.32f, 2.15f, 2.65f, 3.92f, 4.64f, 6.44f, 7.43f,
                                         8.52f, 9.84f, 11.15f, 12.56f, 14.25f, 15.91f, 17.68f, 19.79f, 21.83f,
                                         24.01f, 26.57f, 34.72f, 44.36f, 55.59f, 68.54f, 83.32f, 100.03f,
                                         105.23f, 124.62f};
    static const int levels[30] = {50, 80, 100, 125, 200, 250, 400, 500, 800, 1000, 1250, 1600, 2000, 2500, 3200,
                                   4000, 5000, 6400, 8000, 10000, 12800, 25600, 51200, 102400, 204800, 409600,
                                   819200, 1000000, 2000000, 4000000};
    const float v = value * 100.0f;
    for (int i = 0; i < 29; ++i)
        if (v < thresholds[i])
            return levels[i];
    return levels[29];
}

IProgress* Progress() { return g_progress.load(); }
IOptions* Options()
{
    IOptions* o = g_options.load();
    return o ? o : &g_defaultOptions;
}
IMainWindow* MainWindow() { return g_mainWindow.load(); }
IImagePreview* ImagePreview() { return g_imagePreview.load(); }
IPostProcessingDock* PostProcessingDock() { return g_dock.load(); }
ITimeline* Timeline() { return g_timeline.load(); }
IOptionsWindow* OptionsWindow() { return g_optionsWindow.load(); }
IUserMessages* UserMessages()
{
    IUserMessages* m = g_userMessages.load();
    return m ? m : &g_stderrMessages;
}

void SetProgress(IProgress* s) { g_progress.store(s); }
void SetOptions(IOptions* s) { g_options.store(s); }
void SetMainWindow(IMainWindow* s) { g_mainWindow.store(s); }
void SetImagePreview(IImagePreview* s) { g_imagePreview.store(s); }
void SetPostProcessingDock(IPostProcessingDock* s) { g_dock.store(s); }
void SetTimeline(ITimeline* s) { g_timeline.store(s); }
void SetOptionsWindow(IOptionsWindow* s) { g_optionsWindow.store(s); }
void SetUserMessages(IUserMessages* s) { g_userMessages.store(s); }
IImageAnalysis* ImageAnalysis() { return g_analysis.load(); }
void SetImageAnalysis(IImageAnalysis* s) { g_analysis.store(s); }

PixmapMaker SetPixmapMaker(PixmapMaker maker) { return g_pixmapMaker.exchange(maker); }

QPixmap MakePixmap(const QImage& image)
{
    if (PixmapMaker maker = g_pixmapMaker.load())
        return maker(image);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread())
        return QPixmap::fromImage(image);
    return QPixmap();
}

} // namespace Services
