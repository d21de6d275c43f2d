// The main window's services for the selective painter.
#include "mainwindow/shell/mainwindowpainterhost.h"

#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/windowhosts.h"


namespace {
// A pointer and size from the window's buffer functions as the painter reads them.
Helper::SImageMetric Metric(unsigned short* data, int width, int height)
{
    // Without data the sizes are dropped as well, so a null pointer always gives the default
    // metric, even if the window had written a width and height.
    return data ? Helper::SImageMetric(data, Helper::CSize(width, height)) : Helper::SImageMetric();
}
} // namespace

// The window is the QObject parent and deletes this object from its own QObject destructor. By
// then the HDRMainWindow part is already gone, so the destructor here must not use w.
CMainWindowPainterHost::CMainWindowPainterHost(HDRMainWindow& window) : QObject(&window), w(window)
{
    SetSePaHost(this);
}

CMainWindowPainterHost::~CMainWindowPainterHost()
{
    // A host registered later has replaced this one. Clearing without the test would take away
    // that newer host's registration when this window closes.
    if (SePaHost() == this)
        SetSePaHost(nullptr);
}

Helper::SImageMetric CMainWindowPainterHost::GetActualPPBuffer()
{
    // The sizes start at zero so that Metric gets defined values even if the call leaves them
    // unwritten.
    int width = 0, height = 0;
    unsigned short* data = w.Document().GetActualPPBuffer(&width, &height);
    return Metric(data, width, height);
}

Helper::SImageMetric CMainWindowPainterHost::GetActualHDRBuffer()
{
    int width = 0, height = 0;
    unsigned short* data = w.Document().GetActualHDRBuffer(&width, &height);
    return Metric(data, width, height);
}

QString CMainWindowPainterHost::ImageFileDialog() { return w.Document().ImageFileDialog(); }

int CMainWindowPainterHost::LoadImageToGrey16Buffer(const QString& path, int width, int height,
                                                    unsigned short* samples)
{
    return w.Document().LoadImageToGrey16Buffer(path, width, height, samples);
}

int CMainWindowPainterHost::LoadImageToRGB48Buffer(const QString& path, int width, int height,
                                                   unsigned short* samples, int* fileWidth, int* fileHeight)
{
    return w.Document().LoadImageToRGB48Buffer(path, width, height, samples, fileWidth, fileHeight);
}

void CMainWindowPainterHost::SaveGrey16BufferToImage(int width, int height, const unsigned short* samples)
{
    // The window's own mask writer, which only reads the samples.
    w.OutputController().SaveGrey16BufferToImage(width, height, samples);
}

// The pointer is not kept: the constructor registers the object and the window owns it.
void Shell::InstallPainterHost(HDRMainWindow& window) { new CMainWindowPainterHost(window); }
