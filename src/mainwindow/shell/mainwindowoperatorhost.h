// The main window as the host of the HDR operator panel and of the editor
// export areas of both side docks: the merge requests, the merged buffer, the
// preview mode, the image preparation window's de-ghosting controls (both ways), the usage
// counters, the button styles and closing the window; the RAW adjust module's series.
// The document, the controllers, the docks and the preview are the window's parts
// (windowparts.h).
#pragma once

#include "app/editorexport.h"
#include "hdroperators/hdroperatorhost.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "raw/rawmodulehost.h"
#include "mainwindow/shell/windowparts.h"

#include <QObject>

class HDRMainWindow;

namespace Shell {

class CMainWindowOperatorHost : public QObject,
                                public HDROperators::IHost,
                                public EditorExport::IHost,
                                public RawDevelopment::IHost,
                                public RawModule::IHost {
    Q_OBJECT
public:
    // A child of the window, registered for the panel and the export areas.
    explicit CMainWindowOperatorHost(HDRMainWindow& window);
    ~CMainWindowOperatorHost() override;

    void DeGhostFull(bool update) override;
    void DeGhostErase(bool update) override;
    void DeGhostHDROnly() override;
    void SaveDepthMap() override;
    const unsigned short* ActualHDRBuffer(int* width, int* height) override;
    bool PreviewMode() const override;
    bool PreviewButtonVisible() const override;
    void TogglePreviewMode() override;
    bool DynamicRange(float& ratio) const override;
    bool RawDeGhostValues(HDROperators::SDeGhostValues& values) const override;
    void SetRawDeGhostValuesFromOperator() override;
    bool SafetyPrompts() const override;
    void Statistic(const QString& name) override;

    void SendToImportApplication() override;
    void Exit() override;
    void SetButtonStyleGreen(QPushButton* button) override;
    void SetButtonStyleRed(QPushButton* button) override;

    bool OperatorDeGhostValues(Kit::SDeGhostValues& values) const override;
    void PushDeGhostToOperator() override;
    void SetPaintPanoramaActionByMode() override;
    void SetPaintPanoramaButtonState(bool state) override;

    CExposureSeries* CurrentSeries() const override;
    QString CurrentProfileName() const override;
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override;

private:
    HDRMainWindow& w;
    const SWindowParts m_Parts;
};

} // namespace Shell
