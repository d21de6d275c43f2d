// The HDR operator panel: the merge operators of the catalogue
// ":/operators/HDROperators.xml" with one page of sliders each, the HDR presets,
// and the fusion, smoothing, de-ghosting, dynamic-range and depth-map groups.
// Whenever a series is prepared the main window copies the selected kernel name
// and parameter block (GetKernelName, GetParameterValues) into the document.
//
// Only the preset group is shown (and the editor export buttons after a
// hand-over); the rest is built hidden and driven by presets, project files, the
// image preparation window and resets. Each group is a class of its own
// (operatorarea, presetarea, smoothingarea, fusionarea, deghostarea,
// depthmaparea, dynamicarea); the panel builds and places them, turns their
// signals into operatorUpdated()/operatorUpdatedForced() and writes their
// project keys in one group "OperatorDock".
#pragma once

#include "app/editorexport.h"
#include "app/project.h"
#include "hdroperators/hdroperatorhost.h"
#include "widgets/hdrdockwidget.h"

#include <QByteArray>

class HDRDeGhostArea;
class HDRDepthMapArea;
class HDRDynamicArea;
class HDRFusionArea;
class HDROperatorArea;
class HDROperatorPresetArea;
class HDRSmoothingArea;

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // A panel built from another catalogue text; an empty text reads the shipped one.
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, const QByteArray& catalogue);
    ~HDROperatorDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // The groups.
    HDROperatorArea* Operators() const { return m_pOperators; }
    HDROperatorPresetArea* Presets() const { return m_pPresets; }
    HDRSmoothingArea* Smoothing() const { return m_pSmoothing; }
    HDRFusionArea* Fusion() const { return m_pFusion; }
    HDRDeGhostArea* DeGhost() const { return m_pDeGhost; }
    HDRDepthMapArea* DepthMap() const { return m_pDepthMap; }
    HDRDynamicArea* Dynamic() const { return m_pDynamic; }

    // What the main window and the document read and ask of the panel.
    QString GetKernelName() const;
    void GetParameterValues(float* block) const;
    void GetDeGhostValues(HDROperators::SDeGhostValues& values) const;
    void SetDeGhostValuesFromRAWDevelopment();
    void UpdateHDRContrastLabel();
    // Selects an operator row and its page without reporting it.
    void SetOperatorByIndex(int row);
    // Every operator at its defaults, the default row, the compression at its centre.
    void ResetAllValues();
    // The new-project reset: preset, depth-map smoothing to the centre, invert off.
    void ResetForNewProject();
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);

    EditorExport::SButtons m_ExportButtons;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void bwCheckBoxChanged();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void Build(const QByteArray& catalogue);
    void ConnectGroups();
    // Another row, a slider or a reset of the list: the preset check, the smoothing steps, the update.
    void OperatorChanged();
    void PresetApplied();
    void SmoothingChosen();

    HDROperatorArea* m_pOperators = nullptr;
    HDROperatorPresetArea* m_pPresets = nullptr;
    HDRSmoothingArea* m_pSmoothing = nullptr;
    HDRFusionArea* m_pFusion = nullptr;
    HDRDeGhostArea* m_pDeGhost = nullptr;
    HDRDepthMapArea* m_pDepthMap = nullptr;
    HDRDynamicArea* m_pDynamic = nullptr;
};

extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
