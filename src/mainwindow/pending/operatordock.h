// The HDR operator dock: the kernel name and the 11 x 256 parameter values the
// merge reads, counters of resets and contrast-label updates, and the
// de-ghosting sharpness it copies from the RAW development window.
#pragma once

#include "app/project.h"
#include "widgets/hdrdockwidget.h"

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDROperatorDockWidget() override;
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    QString GetKernelName() const { return m_strKernelName; }
    // The operator's 11 x 256 slider values.
    void GetParameterValues(float* values) const;
    void ResetAllValues() { ++m_iResetCount; }
    void UpdateHDRContrastLabel() { ++m_iContrastLabelUpdates; }
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    // Takes the de-ghosting sharpness of the RAW development window.
    void SetDeGhostValuesFromRAWDevelopment();
    // Records the import application and plug-in type its export area follows.
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
    {
        m_strExportApplication = application;
        m_strExportPluginType = pluginType;
    }
    QString m_strExportApplication, m_strExportPluginType;
    int m_iResetCount = 0;
    int m_iContrastLabelUpdates = 0;
    QString m_strKernelName = QStringLiteral("MP_calcPixelHDRAverage");
    float m_fParameters[11 * 256] = {};
    float m_fDeGhostSharpness = 0.5f;
    int m_iDeGhostCopies = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();
};
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
