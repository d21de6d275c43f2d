// HDRPostProcessingDockWidget: the side dock "Expertenmodus" in which the user
// builds the operator chain of the current preset. It reads the operator
// catalogues once while it is constructed, and keeps for every accepted operator,
// at one common index, its catalogue record, its list item, its parameter page
// and the widgets of that page.
//
// The class is split over files by concern:
//   hdrpostprocessingdockwidget.cpp            construction order, destruction, the global pointer
//   hdrpostprocessingdockwidget_catalogue.cpp  reading the catalogues
//   hdrpostprocessingdockwidget_pages.cpp      the parameter pages
//   hdrpostprocessingdockwidget_layers.cpp     the layer blend-mode box
//   hdrpostprocessingdockwidget_lists.cpp      the catalogue lists and their headers
//   hdrpostprocessingdockwidget_filterstack.cpp the chosen-operator group
//   hdrpostprocessingdockwidget_modes.cpp      finish/expert mode, collapsible states
//   hdrpostprocessingdockwidget_toolareas.cpp  shared builders, editing-mode buttons, editor export area
//   hdrpostprocessingdockwidget_filmtypes.cpp  the film types "Filmtyp"
//   hdrpostprocessingdockwidget_retouch.cpp    the retouch window the retouch area asks for
//   hdrpostprocessingdockwidget_browsers.cpp   the film-type and blend-mode variant browsers (run by combovariants.cpp)
//   hdrpostprocessingdockwidget_areas.cpp      building and placing the tool areas of their own classes
//   toolarea.cpp                               the frame and the builders every such area shares
//   structurearea.cpp                          the structure assistant "Struktur-Assistent"
//   colortonesarea.cpp                         the colour tones "Farbtonungen"
//   lightmoodarea.cpp                          the light mood "Lichtwirkung"
//   radararea.cpp                              the magnifier "Lupe"
//   retoucharea.cpp                            the retouch area "Kratzer/Sensorverunreinigungen"
//   greyconversionarea.cpp                     the grey conversion "Grauwandlung"
//   webanimarea.cpp                            the web animation "Web-Animationen"
//   hdrpostprocessingdockwidget_optimizer.cpp  the optimizer "Optimierungs-Assistent"
//   hdrpostprocessingdockwidget_chain.cpp      the chain editor: binding a preset and every chain edit
//   hdrpostprocessingdockwidget_params.cpp     parameter edits, textures and geometry masks
//   hdrpostprocessingdockwidget_denoise.cpp    the denoise area "Rauschverhalten" and what the pipeline reads of it
//   hdrpostprocessingdockwidget_autodenoise.cpp the ISO icons and the automatic choice of the denoise preset
//   hdrpostprocessingdockwidget_project.cpp    the dock's group of keys in project files
#pragma once

#include "app/editorexport.h"
#include "app/noisedisplay.h"
#include "app/project.h"
#include "model/noisemeasure.h"
#include "pipeline/operators.h"
#include "app/services_ui.h"
#include "pipeline/operatorcatalogue.h"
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
#include <vector>

class CPostProcessing;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRStructureArea;
class HDRColorTonesArea;
class HDRLightMoodArea;
struct SStructureValues;
class HDRTonemappingListWidget;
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
struct SWebAnimValues;
struct SGreyConversionValues;
namespace GUI {
class CComboBox;
class QLineEditExt;
}

// The dock is the program's Services::IPostProcessingDock and Model::INoiseDisplay
// (registered by its constructor); their writes may come from the batch thread
// and are carried out on the dock's own thread.
class HDRPostProcessingDockWidget : public HDRDockWidget,
                                    public IProject,
                                    public Services::IPostProcessingDock,
                                    public Model::INoiseDisplay {
    Q_OBJECT
public:
    // The widgets of one parameter page, by kind, in the document order of their
    // elements. The page owns the widgets; the set only points at them.
    struct SParameterSet {
        template <typename T>
        using Array = QVarLengthArray<T*, 16>;
        Array<GUI::CComboBox> apComboBoxes;
        Array<QDoubleSpinBox> apOpacitySpinBoxes;
        Array<HDRSlider> apSliders;
        Array<QPushButton> apTextureButtons;
        // The slider each texture button serves: entry j is the index in apSliders of button j's slider.
        QVarLengthArray<int, 16> aiTextureSliders;
        Array<HDRPositionPicker> apPositionPickers;
        Array<HDRPositionPicker> apLinePickers;
        Array<HDRPositionPicker> apColorPickers;
        Array<HDRPositionPicker> apSplinePickers;
        Array<HDRPositionPicker> apGeometryPickers;
        Array<QPushButton> apGeometryEditButtons;
        Array<QPushButton> apGeometryCopyButtons;
        Array<QPushButton> apGeometryPasteButtons;
        Array<QPushButton> apGeometryDeleteButtons;
    };

    HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // The list-item colour of each operator type, index 7 for an unknown type.
    static const QColor s_PPOperatorColors[8];

    // ---- Catalogue (hdrpostprocessingdockwidget_catalogue.cpp) -------------------
    // Reads the shipped catalogue and the add-on catalogues (construction steps).
    void LoadMainCatalogue();
    void LoadAddonCatalogues();
    // Adds the accepted operators of one parsed catalogue document.
    void AddToStackedWidgetFromDoc(const CatalogueDocument& doc);
    // The report of the last document read.
    const OperatorCatalogue::Report& LastReport() const { return m_lastReport; }

    // Whether a kernel is in the catalogue (case-insensitive).
    bool IsKernelInWidgetList(const QString& kernel) const;
    // The catalogue's own spelling of a kernel name matched case-insensitively; empty when absent.
    QString CatalogueKernelName(const QString& kernel) const;
    // The catalogue index of an operator id, -1 when no item carries it.
    int FindOperatorListItemIdx(unsigned int id) const;
    // The catalogue item of an operator id; null when no item carries it.
    QListWidgetItem* FindOperatorListItem(unsigned int id) const;
    // The catalogue index of the operator in a row of the chosen-operator list; -1 for none.
    int FindOperatorListItemIdxByRow(unsigned int row) const;
    // Order of display names: lower-case forms compared by UTF-16 code units.
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);

    const QStringList& Kernels() const { return m_lstKernels; }
    const QStringList& Categories() const { return m_lstCategories; }
    const QMap<QString, QList<QListWidgetItem*>>& CategoryItems() const { return m_mapCategoryItems; }
    const QVector<SOperator>& Operators() const { return m_vecOperators; }
    int CatalogueSize() const { return m_vecOperators.size(); }
    QListWidgetItem* OperatorItem(int index) const { return m_apOperatorItems.value(index, nullptr); }
    const SParameterSet& ParameterSet(int index) const { return m_aParameterSets.at(index); }
    QStackedWidget* ParameterStack() const { return m_pParameterStack; }

    // ---- Parameter pages (hdrpostprocessingdockwidget_pages.cpp) ----------------
    void BuildParameterPage(const CatalogueElement& op, const QString& title, OperatorCatalogue::Report& report);
    // Appends the 32 blend modes and their separators (hdrpostprocessingdockwidget_layers.cpp).
    static void FillLayerEffectComboBox(GUI::CComboBox* combo);

    // ---- Lists (hdrpostprocessingdockwidget_lists.cpp) --------------------------
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void AddEffectsToListWidgets();
    void updateListHeader();
    void ResetAllFilterButtons();
    // Filter buttons: 0 all on, 1..7 the categories of s_PPOperatorColors (7 panorama), 8 all off.
    QPushButton* FilterButton(int i) const { return i >= 0 && i < 9 ? m_apFilterButtons[i] : nullptr; }
    QLineEdit* SearchLineEdit() const { return m_pSearchLineEdit; }
    QHBoxLayout* FilterButtonLayout() const { return m_pFilterButtonLayout; }

    // ---- Chain editor (hdrpostprocessingdockwidget_chain.cpp) ---------------------
    // Binds a preset (not owned) to the dock and rebuilds the chosen-operator list.
    void SetCurrentPostProcessing(CPostProcessing* preset);
    // Marks the preset and asks the main window to recompute; nothing without a preset.
    void UpdatePostProcessing(bool updateNeeded, bool keepPresetTile);
    // Empties the chain without asking.
    void clearOperatorList();
    // The active flags of the rows as last rebuilt.
    const QVarLengthArray<bool, 256>& OperatorActiveFlags() const { return m_abOperatorActive; }

    // ---- Layer icons (hdrpostprocessingdockwidget_layers.cpp) ---------------------
    void setOperatorLayerIcon(QListWidgetItem* item, int index);
    void updateAllLayerIcons();

    // ---- Parameter edits (hdrpostprocessingdockwidget_params.cpp) -----------------
    // Shape s of the geometry clipboard: eight floats.
    const float* GeometryClipboard(int shape) const { return m_fGeometryClipboard[shape]; }

    // ---- Chosen-operator group (hdrpostprocessingdockwidget_filterstack.cpp) ----
    void InitializeFilterStack(QWidget* mainWindow);

    // ---- Modes (hdrpostprocessingdockwidget_modes.cpp) ---------------------------
    void SetInitialUserPath(const QString& path) { m_sUserPath = path; }
    const QString& UserPath() const { return m_sUserPath; }
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();
    void SetupDockWidgetByMode();
    void Resize();

    // ---- Tool areas (hdrpostprocessingdockwidget_toolareas.cpp) -----------------
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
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
    // Film types: the grain strength of a film type (the centre of the "Körnung" slider).
    float FilmTypeGrainStrength(int filmType) const;
    // Light mood: checks the button of the engine's mode.
    void setTonemappingMultipleButtonStateByMode();
    // Structure assistant: its type 0..10 and its five sliders set without signals,
    // and the remembered strengths per type.
    int getStructureType() const;
    void setStructureType(int type);
    void setStructureSliderValues(float smooth, float v1, float v2, float v3, float v4);
    float StructureRecoverValue(int type, int slider) const;
    // The optimum last handed to optimizer row i, and the user's deviation from it.
    float OptimizerOptimum(int i) const { return m_aOptimizerSliders[i].fOptimum; }
    float OptimizerTrend(int i) const { return m_aOptimizerSliders[i].fTrend; }

    // ---- Denoise area (hdrpostprocessingdockwidget_denoise.cpp) ------------------
    // Display mode 0 RGB .. 6 difference (the last checked button wins).
    int GetDeNoiseChannelShowMode() const override;
    // True while colour-space button 0 (Auto) is checked.
    bool IsDenoiseRGBBFromImage() const override;
    // The difference slider as a fraction: 0 at 100 %, 1 at 200 %.
    float DifferenceSliderValue() const override;
    float SourceNoiseValue() const override { return DeNoiseSourceValue.load(); }
    void SetResultNoiseValue(float value) override;
    void SetResultNoiseLabel(const QString& text) override;
    void ClearDeNoiseIcon(bool source) override;
    void SetSourceNoiseValue(float value) override;
    void SetSourceNoiseLabel(const QString& text) override;
    void SetSourceColorNoiseLabel(const QString& text) override;
    // "ISO n", "ISO > 60000" for 65535, "unbekannt" for a negative value, each with two trailing blanks.
    void SetDeNoiseExifToLabel(int iso) override;
    void SetDenoiseRGBBByButtonState();
    void ResetDenoiseRGBButtons();
    void ResetDeNoiseShowMode();
    void ResetDeNoiseChannelMode();
    void ResetDeNoiseAutoLevel();
    void SetDeNoiseAutoLevelVisibility();
    void EnableDeNoiseShowAreaByButtonStates();
    // The resets of a new project, in their order; the next automatic choice searches again.
    void ResetDeNoiseForNewProject();
    // Without effect in this edition.
    int GetDeNoiseAreaMode() const { return 0; }
    bool IsDeNoiseDarkFrameActive() const { return false; }
    bool IsDeNoiseFlatFrameActive() const { return false; }
    void ResetDeNoiseAreaMode() {}
    void ResetDeNoiseDarkFlatButtons() {}
    void SetDeNoiseDarkFlatButtonsEnabled() {}
    void SetDeNoiseDarkFlatLoadButtonEnabled() {}
    void SetDeNoiseDarkFlatSliderVisible() {}
    // The area's values; written on the dock's thread, readable from any.
    float GetDeNoiseSourceValue() const { return DeNoiseSourceValue.load(); }
    float GetDeNoiseResultValue() const { return DeNoiseResultValue.load(); }
    float GetDeNoiseBeforeIso() const { return DeNoiseBeforeIso.load(); }
    void SetDeNoiseBeforeIso(float iso);
    bool IsDeNoiseAutoPending() const { return DeNoiseAutoPending; }
    void SetDeNoiseAutoPending(bool pending) { DeNoiseAutoPending = pending; }

    // ---- Automatic denoise (hdrpostprocessingdockwidget_autodenoise.cpp) --------
    // Shows the ISO icon of a noise value's step; for the source also stores its ISO.
    void SetDeNoiseIconByValue(bool source, float value) override;
    void SetDeNoiseIconByIso(bool source, float iso);
    // Clicks the optimal-preset button as the user would.
    void DeNoiseAutoButtonClick();

    // ---- Film types (hdrpostprocessingdockwidget_filmtypes.cpp) -------------------
    // The chosen film-type number (0 for none, a separator or an empty catalogue),
    // the two sliders' fractions and record `index` of the film-type table.
    int CurrentFilmType() const override;
    float FilmTypeIntensity() const override;
    float FilmTypeGrain() const override;
    bool FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const override;
    static constexpr int FILMTYPE_RECORDS = 512;
    // "settings/filmtypes_noctaro.xml" beside the executable's folder.
    static QString FilmTypeCataloguePath();
    // Refills the combo box and the table from a catalogue file; the number of film types read.
    void ReadFilmTypeCatalogue(const QString& path);
    int FilmTypeCount() const { return m_iFilmTypeCount; }
    // Takes the combo's film type into the reset button, the sliders, every library preset
    // and the current preset.
    void handleFilmTypIndexChanged();

    // The denoise area's controls (children of the dock; the dock keeps a pointer to each).
    QGroupBox* DeNoiseGroupBox = nullptr;
    QLabel* DeNoiseIsoCaptionLabel = nullptr;
    QLabel* DeNoiseExifIsoLabel = nullptr;
    QLabel* DeNoiseAnalysisLabel = nullptr;
    QLabel* DeNoiseSourceCaptionLabel = nullptr;
    QLabel* DeNoiseSourceValueLabel = nullptr;
    QLabel* DeNoiseSourceIsoIcon = nullptr;
    QLabel* DeNoiseResultCaptionLabel = nullptr;
    QLabel* DeNoiseResultValueLabel = nullptr;
    QLabel* DeNoiseResultIsoIcon = nullptr;
    QPushButton* DeNoiseShowButton = nullptr;
    QPushButton* DeNoiseAutoButton = nullptr;
    QPushButton* DeNoiseSharpenAutoButton = nullptr;
    QPushButton* DeNoiseOriginalButton = nullptr;
    QPushButton* DeNoiseAutoLevel1Button = nullptr;
    QPushButton* DeNoiseAutoLevel2Button = nullptr;
    QPushButton* DeNoiseAutoLevel3Button = nullptr;
    QLabel* DeNoiseColorNoiseCaptionLabel = nullptr;
    QLabel* DeNoiseColorNoiseValueLabel = nullptr;
    QLabel* DeNoiseColorSpaceLabel = nullptr;
    // Colour-space buttons by index: 0 Auto, 1 weiss, 2 rot ... 8 violett, 9 Eye.
    QPushButton* DeNoiseRGBButton[10] = {};
    QLabel* DeNoiseDisplayLabel = nullptr;
    QPushButton* DeNoiseShowRGBButton = nullptr;
    QPushButton* DeNoiseShowLumButton = nullptr;
    QPushButton* DeNoiseShowColormapButton = nullptr;
    QPushButton* DeNoiseShowRedButton = nullptr;
    QPushButton* DeNoiseShowGreenButton = nullptr;
    QPushButton* DeNoiseShowBlueButton = nullptr;
    QPushButton* DeNoiseShowDifferenceButton = nullptr;
    HDRSlider* DeNoiseChannelDifferenceSlider = nullptr;

    // The tool areas' controls, named after their widgets (children of their groups).
    GUI::CComboBox* FilmTypComboBox = nullptr;      // the film-type number is each entry's user data
    QPushButton* FilmTypResetButton = nullptr;
    HDRSlider* FilmTypIntensitySlider = nullptr;    // "Intensität"
    HDRSlider* FilmTypGrainingSlider = nullptr;     // "Körnung"
    QPushButton* FilmTypPreButton = nullptr;        // film type before the operator chain
    QPushButton* FilmTypPostButton = nullptr;       // film type after it
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;  // "Deckkraft"
    // The five optimum buttons and their sliders: denoise, gamma, contrast, colour, sharpen.
    QPushButton* OptimizerButton[5] = {};
    HDRSlider* OptimizerSlider[5] = {};
    // Writes the current result to `path` at quality 100; false when nothing was written.
    bool SaveBrowserImage(const QString& path);

    // HDRDockWidget and IProject.
    void GetInfoText(QString& text) override { text = m_sInfoText; }
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // Widgets read by other parts of the program and by tests.
    QPushButton* FinishModeButton() const { return m_pFinishModeButton; }
    QPushButton* ExpertModeButton() const { return m_pExpertModeButton; }
    const EditorExport::SButtons& ExportButtons() const { return m_ExportButtons; }
    // Shows the export button of the editor that handed the images over.
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);
    HDRCollapsible* TonemappingSection() const { return m_pTonemappingSection; }
    HDRCollapsible* PostProcessSection() const { return m_pPostProcessSection; }
    HDRCollapsible* RadarSection() const;
    HDRTonemappingListWidget* TonemappingList() const { return m_pTonemappingList; }
    HDRPostProcessListWidget* PostProcessList() const { return m_pPostProcessList; }
    QGroupBox* ChosenFilterGroup() const { return m_pChosenFilterGroupBox; }
    _QListWidget* ChosenFilterList() const { return m_pChosenFilterList; }
    QPushButton* StackButton(int i) const { return m_apStackButtons[i]; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }
    QPushButton* RadiusDisplayButton() const { return m_pRadiusDisplayButton; }
    QGroupBox* ToolAreaGroup(const QString& title) const;
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    int MaxListRows() const { return m_iMaxListRows; }

private:
    std::vector<float> m_afFilmTypeTable; // FILMTYPE_RECORDS records of FILMTYPE_VALUES values
    int m_iFilmTypeCount = 0;

public:
    // ---- Retouch area -----------------------------------------------------------------
    void SetStencilActiveModefromButton();
    // ---- Variant browsers (hdrpostprocessingdockwidget_browsers.cpp) --------------
    QPushButton* FilmTypBrowserButton = nullptr; // hidden
    // Areas without content in this edition.
    void InitializeHSLBlendArea() {}
    void InitializeEmotionArea() {}
    void InitializeWeatherArea() {}
    void InitializeExpertInfoArea() {}
    void RecalcExpertInfoArea() {}
    void InitializeDocumentArea() {}
    void InitializeSCAArea() {}

private:
    // Runs the variants browser over `combo` (postprocessing/combovariants.h).
    void RunComboVariants(QComboBox* combo, const std::function<void(int)>& select);

public:
    // ---- Grey conversion, colour tones, structure, optimizer and web animation ------
    // The colour-spectrum members have no effect; the values are all 0.5.
    void SetFarbSpektrumSliderVisibility() {}
    void SetFarbSpektrumResetEnabled() {}
    void FarbSpectrumResetSlider() {}
    static void GetFarbSpektrumColorValues(float* v0, float* v1, float* v2, float* v3, float* v4, float* v5,
                                           float* v6, float* v7);

    // Colour tones: the pipeline reads the tone colour at the hue and its complement
    // half a turn away.
    bool GetColorTonesColors(float a[3], float b[3]) const override;

    // Optimizer: the type 0..7, the opacity, each row's switch and trend as the
    // pipeline's optimizer passes read them, and the setters of a row's optimum.
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    int OptimizerType() const override;
    float OptimizerOpacity() const override;
    bool IsOptimizeButtonOn(int which) const override;
    float OptimizeOffset(int which) const override;
    void SetOptimizeDenoiseSliderValueF(float optimum) override;
    void SetOptimizeGammaSliderValueF(float optimum) override;
    void SetOptimizeContrastSliderValueF(float optimum) override;
    void SetOptimizeColorSliderValueF(float optimum) override;
    void SetOptimizeSharpenSliderValueF(float optimum) override;
    // The groove's gradient stops: a light band between optimum o and value v.
    static QString CalcOptimizeSliderStylesheet(float o, float v);
    // Deletes "optimizer.ini" and every trend; recomputes while the post-processing view is on.
    void OptimizeReset();
    // Without effect in this edition.
    void OptimizerDataToSettings() {}
    float GetSingleTrendFromSettings(const QString&) { return 0.0f; }
    void EnableOptimizerResetButton() {}
    void RememberOptimizerForBatchProcessing() {}
    void RecoverOptimizerForBatchProcessing() {}
    void SetAllOptimizerButtonsActive() {}
    void SetAllOptimizerButtonsInActive() {}
    void SetAllActiveInactiveButtonState() {}
    void OptimizerAllTrendsFromSettings() {}
    void SetupOptimizeSlidersByButtons() {}

    // Web animation: the JPEG quality 10..100 of its slider.
    int WebAnimQuality() const;
    // Without effect in this edition.
    void SetWebAnimDetailsByButtonsState() {}
    void InitializeVRMLExportArea() {}

public slots:
    void farbspektrumSliderChanged() {}
    void farbspectrumButtonClicked() {}
    void farbspectrumResetButtonClicked() {}
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked() { OptimizeRowButtonClicked(0); }
    void optimizeGammaButtonClicked() { OptimizeRowButtonClicked(1); }
    void optimizeContrastButtonClicked() { OptimizeRowButtonClicked(2); }
    void optimizeColorButtonClicked() { OptimizeRowButtonClicked(3); }
    void optimizeSharpenButtonClicked() { OptimizeRowButtonClicked(4); }
    void optimizeDenoiseSliderChanged() { OptimizeRowSliderChanged(0); }
    void optimizeGammaSliderChanged() { OptimizeRowSliderChanged(1); }
    void optimizeContrastSliderChanged() { OptimizeRowSliderChanged(2); }
    void optimizeColorSliderChanged() { OptimizeRowSliderChanged(3); }
    void optimizeSharpenSliderChanged() { OptimizeRowSliderChanged(4); }
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void webAnimResetButtonClicked() {}
    void webAnimDetailsButtonClicked() {}
    void webAnimAnaglyphButtonClicked() {}
    void webAnim3DButtonClicked() {}
    void webAnimLightButtonClicked() {}
    void webAnimFocusButtonClicked() {}
    void vrmlResetButtonClicked() {}
    void vrmlExportButtonClicked() {}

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
    // Hands the web animation's values to the host, which writes the animation.
    void SaveWebAnim(const SWebAnimValues& values, bool video);
    // Hands the grey conversion to every preset and the bound one, then recomputes.
    void HandOnGreyScale(const SGreyConversionValues& values);
    void SetOptimizeRowOptimum(int row, float optimum);
    void OptimizeRowButtonClicked(int row);
    void OptimizeRowSliderChanged(int row);
    void BuildOptimizerRows(QVBoxLayout* layout);

public:

signals:
    void updateCurrentPostProcessing();
    // The series result is to be merged again (a colour-space change).
    void updateHDRForced(bool updateDisplay);
    // The main window's open dialog for a dark or flat frame.
    void loadImageRequested(const QString& path, bool forceNewProject);

public slots:
    void modeButtonClicked();
    void finishModeButtonClicked();
    void removeFilterButtonMargins();
    void updateFilterList();
    void filterButtonClicked();
    QListWidgetItem* addOperator(QListWidgetItem* item, bool bSelect = true);
    void sliderButtonPressed();
    void UpdateRadarTooltip(QString text);
    // ---- Magnifier: forwards to the radar area ---------------------------------------
    void UpdateRadarLabel(float x, float y);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void SetRadarPosition(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    // The "magnifierLock" shortcut: toggles the lock while the dock is shown.
    void OnRadarLock();
    void RadarLabelClicked();
    void radarTypIndexChanged();

    // ---- Film types ---------------------------------------------------------------
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypeTypBrowserButtonClicked();

    // ---- Retouch area: the retouch window (hdrpostprocessingdockwidget_retouch.cpp) --
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    // Not connected in this edition.
    void PPIntensityChanged() {}
    void infoAreaClearButtonClicked() {}

    // The chain editor's slots.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void geometryButtonPressed();
    void textureButtonPressed();
    void layermodeTypBrowserButtonClicked();
    void addNewOperator(QListWidgetItem* item);
    void removeAllOperators();
    void removeOperator(QListWidgetItem* item);
    void copyOperator(QListWidgetItem* item);
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    void choosenFilterButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void listItemEntered(QListWidgetItem* item);

    // The denoise area's slots.
    void deNoiseShowButtonClicked();
    void denoiseChannelModeButtonClicked();
    void deNoiseChannelDifferenceSliderChanged();
    void denoiseRGBButtonClicked();
    void deNoiseOriginalButtonClicked();
    void deNoiseAutoButtonClicked();
    void deNoiseSharpenAutoButtonClicked();
    void deNoiseAutoLevelButtonClicked();
    void denoiseAreaButtonClicked() {}
    void deNoiseAreaSliderChanged() {}
    // Dark- and flat-frame slots: reachable by name only, no control is connected to them.
    void denoiseDarkFlatLoadButtonClicked();
    void denoiseDarkDeleteButtonClicked();
    void denoiseFlatDeleteButtonClicked();
    void denoiseDarkButtonClicked();
    void denoiseFlatButtonClicked();
    void deNoiseDarkFlatIntensitySliderChanged();
    void deNoiseDarkFlatMatrixSliderChanged();
    void deNoiseDarkFlatCloudSliderChanged();
    void deNoiseDarkFlatSigmaSliderChanged();
    void deNoiseDarkFlatIterationSliderChanged();
    void denoiseDarkShowButtonClicked();
    void denoiseFlatShowButtonClicked();
    void denoiseShowAreaButtonClicked();

private:
    // Denoise area helpers (hdrpostprocessingdockwidget_denoise.cpp).
    void BuildDeNoiseAnalysisRows(QVBoxLayout* layout);
    void BuildDeNoiseButtonRows(QVBoxLayout* layout);
    void BuildDeNoiseColorSpaceRow(QVBoxLayout* layout);
    void BuildDeNoiseDisplayRows(QVBoxLayout* layout);
    // The series result merged again, then the current preset re-run.
    void RecomputeSeriesAndPreset();
    // Removes the series' dark (true) or flat frames after the safety question.
    void RemoveCalibrationFrames(bool dark);
    // Runs f on the dock's thread: at once there, else through a blocking queued call.
    template <typename F>
    void OnDockThread(F&& f);
    // Automatic denoise helpers (hdrpostprocessingdockwidget_autodenoise.cpp).
    void ShowIsoIcon(QLabel* label, const char* icon);
    // Selects the tile of an ISO in library category i; false when there is no such tile.
    bool SelectIsoPreset(int category, int iso, bool unlessSelected);
    float CheckedLevelTarget() const;
    void WalkIsoLadder();

    std::atomic<float> DeNoiseSourceValue{0.0f};
    std::atomic<float> DeNoiseResultValue{0.0f};
    std::atomic<float> DeNoiseBeforeIso{0.0f};
    bool DeNoiseAutoPending = true;

    // One timed construction step: " <ms> ms - <name>" on standard output.
    void StepDone(const char* name);
    void ConnectToMainWindow(QObject* sender, const char* signal, QWidget* mainWindow);
    // Chain editor helpers (hdrpostprocessingdockwidget_chain.cpp).
    void RebuildOperatorActive();
    void ShowParameterStackByRows();
    // A row of the chosen-operator list with what a chain edit needs of it.
    struct SChainRow {
        int row = -1;               // -1: no preset bound, no item, or the item is not in the list
        SOperator* entry = nullptr; // the row's chain entry; null when the chain has none there
        int page = -1;              // the page of the row's operator; -1 when the catalogue lacks it
    };
    SChainRow ChainRowOf(const QListWidgetItem* item) const;
    // The chain entry of a row; null without a bound preset or when the chain has no entry there.
    SOperator* EntryAt(int row) const;
    // The catalogue index (and page) of a list item's operator; -1 when the catalogue lacks it.
    int CatalogueIndexOf(const QListWidgetItem* item) const;
    void LoadEntryIntoPage(SOperator& entry, int page);
    void ResetEntryAndPage(SOperator& entry, int page);
    SOperator NewEntryHeader(int catalogueIndex) const;
    bool Confirm(const char* title, const QString& text);
    // Parameter edit helpers (hdrpostprocessingdockwidget_params.cpp).
    // The page of the current row's operator (-1 for none); the row through `row`.
    int CurrentPage(int* row) const;
    // Takes a parameter widget's value into the current row's chain entry; with
    // `recompute` the preset is then computed when the row is switched on.
    void TakeWidgetValue(QObject* from, bool recompute = true);
    // The slider a texture button of the open page serves; null for any other object.
    HDRSlider* TextureSliderOf(const QObject* button, int* sliderIndex) const;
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
    void LoadDeNoiseKeys(QSettings& settings);

    QString m_sInfoText;
    QString m_sUserPath;
    QVarLengthArray<QListWidgetItem*, 256> m_apOperatorItems;
    QVector<SOperator> m_vecOperators;
    QVarLengthArray<bool, 256> m_abOperatorActive;
    QStackedWidget* m_pParameterStack = nullptr;
    QVector<SParameterSet> m_aParameterSets;
    float m_fGeometryClipboard[32][8] = {};
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    QStringList m_lstKernels;
    QStringList m_lstCategories;
    QMap<QString, QList<QListWidgetItem*>> m_mapCategoryItems;

    OperatorCatalogue::Report m_lastReport;
    double m_dStepStart = 0.0;

    // Catalogue lists.
    HDRCollapsible* m_pTonemappingSection = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRCollapsible* m_pPostProcessSection = nullptr;
    QLineEdit* m_pSearchLineEdit = nullptr;
    QWidget* m_pFilterButtonRow = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_apFilterButtons[9] = {};
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;

    // Chosen-operator group.
    QGroupBox* m_pChosenFilterGroupBox = nullptr;
    _QListWidget* m_pChosenFilterList = nullptr;
    int m_iMaxListRows = 0;
    QPushButton* m_apStackButtons[4] = {};
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;

    // Tool areas: the members the constructor initialises and the groups.
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;
    EditorExport::SButtons m_ExportButtons;
    HDRRadarArea* m_pRadarArea = nullptr;
    HDRRetouchArea* m_pRetouchArea = nullptr;
    HDRGreyConversionArea* m_pGreyConversionArea = nullptr;
    HDRWebAnimArea* m_pWebAnimArea = nullptr;
    HDRStructureArea* m_pStructureArea = nullptr;
    HDRColorTonesArea* m_pColorTonesArea = nullptr;
    HDRLightMoodArea* m_pLightMoodArea = nullptr;
    // Per optimizer row: the last optimum, the trend and the trend switching the row on brings back.
    struct SOptimizerSlider {
        float fOptimum = 0.f;
        float fTrend = 0.f;
        float fStoredTrend = 0.f;
    } m_aOptimizerSliders[5];
    QVector<QGroupBox*> m_vecToolAreaGroups;
};

template <typename F>
void HDRPostProcessingDockWidget::OnDockThread(F&& f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

// The one post-processing dock; set by its constructor and never cleared.
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
