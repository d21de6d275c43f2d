// The main window as the selective painter's host: the two shared images it
// paints over, and the file dialog, image loaders and mask writer of the mask
// and composite-picture commands, all passed on to the window's own functions.
// A child of the window, registered while it lives.
#pragma once

#include "tools/selectivepainter/sepa_host.h"

#include <QObject>

class HDRMainWindow;

class CMainWindowPainterHost : public QObject, public ISePa_Host {
public:
    // Becomes the painter's host.
    explicit CMainWindowPainterHost(HDRMainWindow& window);
    // Leaves the registration only when it is still its own.
    ~CMainWindowPainterHost() override;
    CMainWindowPainterHost(const CMainWindowPainterHost&) = delete;
    CMainWindowPainterHost& operator=(const CMainWindowPainterHost&) = delete;

    Helper::SImageMetric GetActualPPBuffer() override;
    Helper::SImageMetric GetActualHDRBuffer() override;
    QString ImageFileDialog() override;
    int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* samples) override;
    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* samples, int* fileWidth,
                               int* fileHeight) override;
    void SaveGrey16BufferToImage(int width, int height, const unsigned short* samples) override;

private:
    HDRMainWindow& w;
};
