// The current result written to a file, as the variants browser's picture of it
// (no caller in this edition).
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/hdrpresethost.h"

bool HDRPostProcessingDockWidget::SaveBrowserImage(const QString& path)
{
    PPPresets::IHost& host = PPPresets::Host();
    int width = 0, height = 0;
    unsigned short* buffer = host.ResultBuffer(&width, &height);
    return buffer && host.SaveImage(path, buffer, width, height);
}
