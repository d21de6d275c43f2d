// Registration of the application services the core reaches (see services.h).
#include "pipeline/services.h"

#include "engine/MP_calc.h"
#include "pipeline/isoladder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace Services {
namespace {

// Keeps one atomic pointer per service, which the setters swap and the accessors read from
// whatever thread calls them. Options and messages fall back to the two static objects here, while
// progress and image analysis hand out the bare pointer, null included. The weight and pixmap
// helpers look their service up anew on each call, so a later registration takes effect at once.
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
std::atomic<IUserMessages*> g_userMessages{nullptr};
std::atomic<IImageAnalysis*> g_analysis{nullptr};
std::atomic<PixmapMaker> g_pixmapMaker{nullptr};

} // namespace

void ApplyLuminanceWeights()
{
    float w[3] = {};
    // On false, w is dropped, so its zeros never reach the engine.
    if (Options()->LuminanceWeights(w))
        MP_UI_SetLuminanzConvRGB(w[0], w[1], w[2]);
}

int IsoLevelOfNoise(float value)
{
    const int step = IsoLadder::StepOfNoise(value);
    // A negative step marks a value without a level and must not index the ladder.
    return step < 0 ? 0 : IsoLadder::Step(step).iso;
}

IProgress* Progress() { return g_progress.load(); }
IOptions* Options()
{
    // Loaded once, so the pointer tested is the one returned even if another thread swaps it;
    // storing null brings the defaults back.
    IOptions* o = g_options.load();
    return o ? o : &g_defaultOptions;
}
IUserMessages* UserMessages()
{
    IUserMessages* m = g_userMessages.load();
    return m ? m : &g_stderrMessages;
}

void SetProgress(IProgress* s) { g_progress.store(s); }
void SetOptions(IOptions* s) { g_options.store(s); }
void SetUserMessages(IUserMessages* s) { g_userMessages.store(s); }
IImageAnalysis* ImageAnalysis() { return g_analysis.load(); }
void SetImageAnalysis(IImageAnalysis* s) { g_analysis.store(s); }

PixmapMaker SetPixmapMaker(PixmapMaker maker) { return g_pixmapMaker.exchange(maker); }

QPixmap MakePixmap(const QImage& image)
{
    // A registered maker runs on the calling thread, before any thread check.
    if (PixmapMaker maker = g_pixmapMaker.load())
        return maker(image);
    // The cast gives null for a missing or non-GUI application.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread())
        return QPixmap::fromImage(image);
    return QPixmap();
}

} // namespace Services
