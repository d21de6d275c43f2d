// HDRPixmapCreator: immediate conversion on the GUI thread, and concurrent
// requests from several worker threads that each get their own picture back,
// served both by the event loop and by a GUI thread that waits for the workers.
#include "mainwindow/shell/hdrpixmapcreator.h"

#include "pipeline/services.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <vector>

namespace {

QImage Coloured(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

struct SWorkerResult {
    std::vector<QSize> sizes;
    std::vector<QRgb> colours;
};

// Each worker asks for `count` pictures whose size and colour identify it.
std::vector<std::unique_ptr<QThread>> StartWorkers(int workers, int count, std::vector<SWorkerResult>& results)
{
    results.assign(size_t(workers), {});
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < workers; ++t) {
        threads.emplace_back(QThread::create([t, count, &results] {
            for (int i = 0; i < count; ++i) {
                QImage img = Coloured(10 + t, 5 + i, qRgb(t * 20, i * 10, 99));
                HDRPixmapCreator creator(&img);
                results[size_t(t)].sizes.push_back(creator.m_Pixmap.size());
                results[size_t(t)].colours.push_back(creator.m_Pixmap.toImage().pixel(0, 0));
            }
        }));
        threads.back()->start();
    }
    return threads;
}

void ExpectOwnPictures(const std::vector<SWorkerResult>& results, int count)
{
    for (size_t t = 0; t < results.size(); ++t) {
        ASSERT_EQ(results[t].sizes.size(), size_t(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(results[t].sizes[size_t(i)], QSize(10 + int(t), 5 + i)) << t << " " << i;
            EXPECT_EQ(results[t].colours[size_t(i)] & 0xFFFFFF, qRgb(int(t) * 20, i * 10, 99) & 0xFFFFFF);
        }
    }
}

} // namespace

TEST(PixmapCreator, GuiThreadConvertsAtOnceAndCanBeReused)
{
    QImage a = Coloured(7, 3, qRgb(1, 2, 3));
    HDRPixmapCreator creator(&a);
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(7, 3));
    EXPECT_EQ(creator.m_pImage, &a);
    QImage b = Coloured(4, 9, qRgb(200, 100, 50));
    creator.Create(&b);
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(4, 9));
    EXPECT_EQ(creator.m_Pixmap.toImage().pixel(0, 0) & 0xFFFFFF, qRgb(200, 100, 50) & 0xFFFFFF);
    HDRPixmapCreator empty;
    EXPECT_TRUE(empty.m_Pixmap.isNull());
    EXPECT_EQ(HDRPixmapCreator::ServePending(), 0);
}

TEST(PixmapCreator, ConcurrentWorkersServedByTheEventLoop)
{
    std::vector<SWorkerResult> results;
    auto threads = StartWorkers(6, 15, results);
    QEventLoop loop;
    std::atomic<int> finished{0};
    for (auto& t : threads)
        QObject::connect(t.get(), &QThread::finished, &loop, [&] {
            if (++finished == int(threads.size()))
                loop.quit();
        });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (finished < int(threads.size()))
        loop.exec();
    for (auto& t : threads)
        ASSERT_TRUE(t->wait(1000));
    ExpectOwnPictures(results, 15);
}

TEST(PixmapCreator, GuiThreadWaitingForWorkersServesThem)
{
    // The GUI thread blocks on the workers without an event loop: waiting through
    // WaitForThread serves their requests, so neither side waits on the other.
    std::vector<SWorkerResult> results;
    auto threads = StartWorkers(4, 10, results);
    for (auto& t : threads)
        ASSERT_TRUE(HDRPixmapCreator::WaitForThread(t.get(), 20000));
    ExpectOwnPictures(results, 10);
}

TEST(PixmapCreator, ServiceMakesPixmapsFromWorkers)
{
    HDRPixmapCreator::InstallService();
    QPixmap made;
    std::unique_ptr<QThread> worker(QThread::create([&] { made = Services::MakePixmap(Coloured(12, 8, qRgb(9, 9, 9))); }));
    worker->start();
    ASSERT_TRUE(HDRPixmapCreator::WaitForThread(worker.get(), 20000));
    EXPECT_EQ(made.size(), QSize(12, 8));
}
