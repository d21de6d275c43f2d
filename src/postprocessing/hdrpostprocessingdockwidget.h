// HDRPostProcessingDockWidget: the side dock "Expertenmodus" in which the user
// builds the operator chain of the current preset. It reads the operator
// catalogues once while it is constructed, and keeps for every accepted operator,
// at one common index, its catalogue record, its list item, its parameter page
// and the widgets of that page.
//
// The class is split over files by concern:
//   hdrpostprocessingdockwidget.cpp            construction order, destruction, the global pointer
//   ppcatalogue.cpp                            the operator catalogue (HDRPPCatalogue)
//   ppparameterpages.cpp                       the parameter pages (HDRPPParameterPages)
//   pplayerbox.cpp                             the layer blend-mode box and row icons (HDRPPLayerBox)
//   ppcataloguelists.cpp                       the catalogue lists and their filters (HDRPPCatalogueLists)
//   ppfilterstack.cpp                          the chosen-operator group (HDRPPFilterStack)
//   hdrpostprocessingdockwidget_lists.cpp      building the lists, the chosen group and the chain editor
//   dockmodes.cpp                              finish/expert mode, collapsible states
//   hdrpostprocessingdockwidget_toolareas.cpp  shared builders, the modes built
//   editorexportarea.cpp                       the export to the editor that handed the images over
//   standinareas.h                             the areas without content in this edition
//   filmtypearea.cpp                           the film types "Filmtyp" and their variant browser
//   hdrpostprocessingdockwidget_retouch.cpp    the retouch window the retouch area asks for
//   hdrpostprocessingdockwidget_areas.cpp      building and placing the tool areas of their own classes
//   toolarea.cpp                               the frame and the builders every such area shares
//   structurearea.cpp                          the structure assistant "Struktur-Assistent"
//   colortonesarea.cpp                         the colour tones "Farbtonungen"
//   lightmoodarea.cpp                          the light mood "Lichtwirkung"
//   radararea.cpp                              the magnifier "Lupe"
//   retoucharea.cpp                            the retouch area "Kratzer/Sensorverunreinigungen"
//   greyconversionarea.cpp                     the grey conversion "Grauwandlung"
//   webanimarea.cpp                            the web animation "Web-Animationen"
//   optimizerarea.cpp                          the optimizer "Optimierungs-Assistent"
//   ppchaineditor.cpp                          the chain editor: binding a preset and every chain edit (HDRPPChainEditor)
//   ppchainplayback.cpp                        the chain editor's real-time playback of a texture slider
//   ppparameteredits.cpp                       parameter edits, textures and geometry masks (HDRPPParameterPages)
//   denoisearea.cpp                            the denoise area "Rauschverhalten" and what the pipeline reads of it
//   autodenoise.cpp                            the automatic choice of the denoise preset
//   pprunsource.cpp                            what a preset run reads of the areas (the dock service)
//   hdrpostprocessingdockwidget_project.cpp    the dock's group of keys in project files
#pragma once

#include "app/editorexport.h"
#include "app/noisedisplay.h"
#include "app/project.h"
#include "model/noisemeasure.h"
#include "pipeline/operators.h"
#include "app/services_ui.h"
#include "pipeline/operatorcatalogue.h"
#include "postprocessing/ppparameterpages.h"
#include "widgets/hdrdockwidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QStringList>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CPostProcessing;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPPCatalogue;
class HDRPPCatalogueLists;
class HDRPPFilterStack;
class HDRPPChainEditor;
class HDRSlider;
class HDRStructureArea;
class HDRColorTonesArea;
class HDRLightMoodArea;
struct SStructureValues;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidget;
class HDRRadarArea;
class HDRRetouchArea;
class HDRGreyConversionArea;
class HDRWebAnimArea;
class HDRFilmTypeArea;
class HDRDockModes;
class HDRDenoiseArea;
class HDRAutoDenoise;
class HDROptimizerArea;
class HDREditorExportArea;
struct SGreyConversionValues;
namespace GUI {
class CComboBox;
class QLineEditExt;
}

// The dock registers what a preset run reads of its areas as the program's
// Services::IPostProcessingDock (HDRPPRunSource) and its denoise area as
// Model::INoiseDisplay; their writes may come from the batch thread and are
// carried out on the dock's own thread.
class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    using SParameterSet = HDRPPParameterPages::SParameterSet;

    HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // The list-item colour of each operator type, index 7 for an unknown type.
    static const QColor s_PPOperatorColors[8];

    // ---- Catalogue, lists and chosen-operator group (hdrpostprocessingdockwidget_lists.cpp) ----
    const HDRPPCatalogue& Catalogue() const { return *m_pCatalogue; }
    HDRPPCatalogueLists* Lists() const { return m_pLists; }
    HDRPPFilterStack* FilterStack() const { return m_pFilterStack; }
    // The parameter pages, their widgets and edits (ppparameterpages.cpp, ppparameteredits.cpp).
    HDRPPParameterPages* Pages() const;

    // Builds the catalogue lists, and the chosen-operator group with the page stack (construction steps).
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void InitializeFilterStack(QWidget* mainWindow);

    // ---- Chain editor (ppchaineditor.cpp) -------------------------------------------
    HDRPPChainEditor* Chain() const { return m_pChain; }
    // Binds a preset (not owned) to the dock, titles it and rebuilds the chosen-operator list.
    void SetCurrentPostProcessing(CPostProcessing* preset);
    // Marks the preset and asks the main window to recompute; nothing without a preset.
    void UpdatePostProcessing(bool updateNeeded, bool keepPresetTile);

    // ---- Modes (dockmodes.cpp) ------------------------------------------------------
    HDRDockModes* Modes() const { return m_pModes; }
    // Fits the scrolled content to its size after the chain editor showed another page.
    void Resize() { m_pContentWidget->adjustSize(); }

    // ---- Tool areas (hdrpostprocessingdockwidget_toolareas.cpp) -----------------
    void InitializeEditingMode();
    void InitializeDeNoiseArea();
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void SetDynamicStyleSheets();
    // The tool areas of their own classes (built in hdrpostprocessingdockwidget_areas.cpp).
    HDRStructureArea* Structure() const { return m_pStructureArea; }
    HDRColorTonesArea* ColorTones() const { return m_pColorTonesArea; }
    HDRLightMoodArea* LightMood() const { return m_pLightMoodArea; }
    HDRRadarArea* Radar() const { return m_pRadarArea; }
    HDRRetouchArea* Retouch() const { return m_pRetouchArea; }
    HDRGreyConversionArea* GreyConversion() const { return m_pGreyConversionArea; }
    HDRWebAnimArea* WebAnim() const { return m_pWebAnimArea; }
    HDRFilmTypeArea* FilmTypes() const { return m_pFilmTypeArea; }
    HDRDenoiseArea* Denoise() const { return m_pDenoiseArea; }
    HDRAutoDenoise* AutoDenoise() const { return m_pAutoDenoise; }
    HDROptimizerArea* Optimizer() const { return m_pOptimizerArea; }
    // What a preset run reads of the areas, registered as the dock service.
    Services::IPostProcessingDock* RunSource() const { return m_pRunSource.get(); }

    // The tool areas' controls, named after their widgets (children of their groups).
    // Writes the current result to `path` at quality 100; false when nothing was written.
    bool SaveBrowserImage(const QString& path);

    // HDRDockWidget and IProject.
    void GetInfoText(QString& text) override { text = m_sInfoText; }
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // Widgets read by other parts of the program and by tests.
    HDREditorExportArea* ExportArea() const { return m_pExportArea; }
    HDRCollapsible* TonemappingSection() const;
    HDRCollapsible* PostProcessSection() const;
    HDRCollapsible* RadarSection() const;
    QGroupBox* ChosenFilterGroup() const;
    _QListWidget* ChosenFilterList() const;
    QGroupBox* ToolAreaGroup(const QString& title) const;
    CPostProcessing* CurrentPostProcessing() const;

private:
    // A rich tool tip from a key of the dock's translation context.
    static QString AreaToolTip(const char* key);
    // A fixed-size button with a theme icon (none for a null name), appended to a row.
    QPushButton* AddIconButton(QHBoxLayout* row, const QString& toolTip, const char* icon, int width, int height);
    // Hands the structure data to every preset, then recomputes (with the thumbnails
    // stopped and restarted when `previews`).
    void HandOnStructureData(const SStructureValues& values, bool previews);
    // Places a built tool area in the content layout among the groups the modes govern.
    void PlaceToolArea(QGroupBox* area);
    // Recomputes the current preset for an area; with `previews` around the thumbnails.
    void RecomputeForArea(bool previews);
    // Hands the grey conversion to every preset and the bound one, then recomputes.
    void HandOnGreyScale(const SGreyConversionValues& values);
    // Hands a chosen film type to every preset and the bound one.
    void HandOnFilmType(int type);

public:

signals:
    // The series result is to be merged again (a colour-space change).
    void updateHDRForced(bool updateDisplay);
    // The main window's open dialog for a dark or flat frame.
    void loadImageRequested(const QString& path, bool forceNewProject);

public slots:
    void UpdateRadarTooltip(QString text);

    // ---- Retouch area: the retouch window (hdrpostprocessingdockwidget_retouch.cpp) --
    void stencilOpenButtonClicked();

    void listItemEntered(QListWidgetItem* item);

private:
    // The series result merged again, then the current preset re-run.
    void RecomputeSeriesAndPreset();
    // Removes the series' dark (true) or flat frames after the safety question.
    void RemoveCalibrationFrames(bool dark);
    // One timed construction step: " <ms> ms - <name>" on standard output.
    void StepDone(const char* name);
    QGroupBox* AddToolAreaGroup(const QString& title);
    // An empty tool-area frame (maximum width 285, vertical layout) with its rich tool tip.
    QGroupBox* NewToolAreaGroup(const QString& title, const QString& toolTip);
    // A 0..100 % slider of a tool area at its centre fraction, added to the group's layout.
    HDRSlider* AddPercentSlider(QGroupBox* group, const QString& name, const QString& left, const QString& right,
                                const QString& gradient, const QString& toolTip, float centre);
    // Recomputes the current preset with the preset thumbnails stopped, then restarts them.
    void RefreshWithPreviews();
    // The project keys (hdrpostprocessingdockwidget_project.cpp).
    void LoadFilterKeys(QSettings& settings);
    void LoadToolAreaKeys(QSettings& settings);

    QString m_sInfoText;
    std::unique_ptr<HDRPPCatalogue> m_pCatalogue;
    double m_dStepStart = 0.0;

    // The catalogue lists and the chosen-operator group (children of the dock).
    HDRPPCatalogueLists* m_pLists = nullptr;
    HDRPPFilterStack* m_pFilterStack = nullptr;
    HDRPPChainEditor* m_pChain = nullptr;

    // Tool areas: the members the constructor initialises and the groups.
    HDRDockModes* m_pModes = nullptr;
    HDREditorExportArea* m_pExportArea = nullptr;
    HDRRadarArea* m_pRadarArea = nullptr;
    HDRRetouchArea* m_pRetouchArea = nullptr;
    HDRGreyConversionArea* m_pGreyConversionArea = nullptr;
    HDRWebAnimArea* m_pWebAnimArea = nullptr;
    HDRStructureArea* m_pStructureArea = nullptr;
    HDRColorTonesArea* m_pColorTonesArea = nullptr;
    HDRLightMoodArea* m_pLightMoodArea = nullptr;
    HDRFilmTypeArea* m_pFilmTypeArea = nullptr;
    HDRDenoiseArea* m_pDenoiseArea = nullptr;
    HDRAutoDenoise* m_pAutoDenoise = nullptr;
    HDROptimizerArea* m_pOptimizerArea = nullptr;
    std::unique_ptr<Services::IPostProcessingDock> m_pRunSource;
    QVector<QGroupBox*> m_vecToolAreaGroups;
};

// The one post-processing dock; set by its constructor and never cleared.
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
