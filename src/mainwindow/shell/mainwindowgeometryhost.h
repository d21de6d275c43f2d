// The main window as the host of geometry control: its series, the filter
// plug-in mode, the statistics, the preset tiles, the series crop window, the
// preview's resolution button, the undo point, the RAW adjust dialog and the merge.
// The docks, windows and actions are the window's parts (windowparts.h).
#pragma once

#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/shell/windowparts.h"

class HDRMainWindow;

namespace Geometry {

class CMainWindowGeometryHost : public IGeometryHost {
public:
    explicit CMainWindowGeometryHost(HDRMainWindow& window);

    CExposureSeries* Series() const override;
    bool FilterPluginMode() const override;
    void RefuseSizeChange() override;
    void Statistic(const QString& name) override;
    bool PausePresetTiles() override;
    void ResumePresetTiles() override;
    bool RunCropWindow(SCropData& crop) override;
    qint32 CropRect(SCropData& crop, qint32* x1, qint32* x2, qint32* y1, qint32* y2) override;
    void WarnCropEnlarged(int minimum) override;
    void SetPreviewButtonVisible(bool visible) override;
    bool AutoUndoBeforeRaw() const override;
    void SetUndo() override;
    void RunRawModule() override;
    void GeometryChanged() override;

private:
    HDRMainWindow& w;
    const Shell::SWindowParts m_Parts;
};

} // namespace Geometry
