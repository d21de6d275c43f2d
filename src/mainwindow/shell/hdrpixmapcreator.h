// HDRPixmapCreator: the one road from a QImage to a QPixmap from any thread.
//
// Pixmaps are made on the GUI thread only. On the GUI thread the conversion
// happens at once. Another thread queues its request and waits in 5 ms slices
// until the GUI thread has converted it. Each request carries its own done flag
// and result, so requests from several threads at once never mix; the GUI
// thread never blocks on a request. GUI code that must wait for a worker that may
// itself be waiting for a pixmap calls ServePending() in its wait loop (or
// WaitForThread), so the two can never wait on each other.
#pragma once

#include <QImage>
#include <QPixmap>

class QThread;

class HDRPixmapCreator {
public:
    HDRPixmapCreator() = default;
    // Converts at once; m_Pixmap holds the result when the constructor returns.
    explicit HDRPixmapCreator(QImage* image);
    // Converts another image with the same creator.
    void Create(QImage* image);

    QImage* m_pImage = nullptr; // not owned; alive until the conversion returned
    QPixmap m_Pixmap;

    // Converts the pending requests of worker threads now (GUI thread only;
    // elsewhere it does nothing). Returns how many were served.
    static int ServePending();
    // Waits for a thread while serving its pixmap requests (GUI thread).
    static bool WaitForThread(QThread* thread, unsigned long timeoutMs = ULONG_MAX);
    // Converts from any thread (the service behind Services::MakePixmap).
    static QPixmap MakePixmap(const QImage& image);
    // Installs MakePixmap as the core library's pixmap maker.
    static void InstallService();
};
