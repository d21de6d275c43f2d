// Thread-safe pixmap creation (see hdrpixmapcreator.h). A worker's request is a
// record on its own stack: the image, the result and a done flag published with
// release ordering. The records wait in a list under a lock; a queued call on the
// GUI thread, or any GUI code that waits for a worker, drains the list.
#include "mainwindow/shell/hdrpixmapcreator.h"

#include "pipeline/services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <climits>
#include <deque>

namespace {

struct SRequest {
    const QImage* image = nullptr;
    QPixmap result;
    std::atomic<bool> done{false};
};

QMutex g_Lock;
QWaitCondition g_Done;
std::deque<SRequest*> g_Pending;

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPixmap Convert(const QImage& image) { return image.isNull() ? QPixmap() : QPixmap::fromImage(image); }

QPixmap Request(const QImage& image)
{
    if (OnGuiThread())
        return Convert(image);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return QPixmap();
    SRequest request;
    request.image = &image;
    QMutexLocker lock(&g_Lock);
    g_Pending.push_back(&request);
    QMetaObject::invokeMethod(app, [] { HDRPixmapCreator::ServePending(); }, Qt::QueuedConnection);
    // 5 ms slices: a wake-up that is missed costs at most one slice.
    while (!request.done.load(std::memory_order_acquire))
        g_Done.wait(&g_Lock, 5);
    return request.result;
}

} // namespace

HDRPixmapCreator::HDRPixmapCreator(QImage* image) { Create(image); }

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    m_Pixmap = image ? Request(*image) : QPixmap();
}

int HDRPixmapCreator::ServePending()
{
    if (!OnGuiThread())
        return 0;
    int served = 0;
    for (;;) {
        SRequest* request = nullptr;
        {
            QMutexLocker lock(&g_Lock);
            if (g_Pending.empty())
                break;
            request = g_Pending.front();
            g_Pending.pop_front();
        }
        // The conversion runs without the lock, so other workers can queue meanwhile.
        QPixmap pixmap = Convert(*request->image);
        QMutexLocker lock(&g_Lock);
        request->result = pixmap;
        request->done.store(true, std::memory_order_release);
        g_Done.wakeAll();
        ++served;
    }
    return served;
}

bool HDRPixmapCreator::WaitForThread(QThread* thread, unsigned long timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!thread->wait(5)) {
        ServePending();
        if (timeoutMs != ULONG_MAX && quint64(timer.elapsed()) >= timeoutMs)
            return false;
    }
    ServePending();
    return true;
}

QPixmap HDRPixmapCreator::MakePixmap(const QImage& image) { return Request(image); }

void HDRPixmapCreator::InstallService() { Services::SetPixmapMaker(&HDRPixmapCreator::MakePixmap); }
