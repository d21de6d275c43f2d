// The HDR operator panel: the merge operators of the catalogue
// ":/operators/HDROperators.xml" with one page of sliders each, the HDR presets,
// and the fusion, smoothing, de-ghosting, dynamic-range and depth-map groups.
// Whenever a series is prepared the main window copies the selected kernel name
// and parameter block (GetKernelName, GetParameterValues) into the document.
//
// Only the preset group is shown (and the editor export buttons after a
// hand-over); the rest is built hidden and driven by presets, project files, the
// image preparation window and resets. Files: construction here, the catalogue
// and list in _catalogue, presets in _presets, fusion/smoothing/de-ghosting in
// _groups, sigmoid/depth map/contrast in _dynamic, project keys in _project.
#pragma once

#include "app/editorexport.h"
#include "app/project.h"
#include "hdroperators/hdroperatorhost.h"
#include "widgets/hdrdockwidget.h"

#include <QByteArray>
#include <QVector>
#include <array>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidgetWithContextMenu;
struct CatalogueDocument;
namespace GUI {
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    static constexpr int SLOTS = 11;
    static constexpr int SLOT_FLOATS = 256;
    static constexpr int PRESET_ROWS = 79;

    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // A panel built from another catalogue text; an empty text reads the shipped one.
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, const QByteArray& catalogue);
    ~HDROperatorDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // Read-outs.
    QString GetKernelName() const;
    void GetParameterValues(float* block) const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    float GetSigmoidValue() const;
    float GetDepthmapSmoothValue() const;
    bool IsDepthmapInverted() const;

    // Commands.
    void SetOperatorByIndex(int row);
    void ResetValues(unsigned row);
    void ResetAllValues();
    bool IsChangedToPreset() const;
    void ResetPreset();
    // The new-project reset: preset, depth-map smoothing to the centre, invert off.
    void ResetForNewProject();
    void SetHdrFusionButtonState();
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostValuesFromRAWDevelopment();
    void SetDeGhostPanoramaByState(bool state);
    void GetDeGhostValues(HDROperators::SDeGhostValues& values) const;
    HDROperators::SDeGhostWidgets DeGhostWidgets() const;
    void updateSmoothingComboBox();
    void UpdateHDRSigmoidLabel();
    void UpdateHDRContrastLabel();
    void optimizeSigmoidByValue(float p);
    void SetDepthmapGroupboxVisible(bool) {}
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);

    void SaveProfile(const QString& path);
    int LoadProfile(const QString& path);
    static int IsProfileCompatible(const QString& path);

    // The slider of operator row `row`, slot `slot`, or null.
    HDRSlider* Slider(int row, int slot) const;
    static const float HDRpresets[PRESET_ROWS][6];

    // Widgets, in the order the panel declares them.
    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pOperatorGroupBox = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;
    EditorExport::SButtons m_ExportButtons;
    QGroupBox* m_pFusionGroupBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pMetricComboBox = nullptr;
    QGroupBox* m_pDynamicGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pContrastLabel = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked() {}
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void Build(const QByteArray& catalogue);
    void BuildFusionGroup();
    void BuildPresetGroup();
    void BuildSmoothingAndOperatorGroups();
    void BuildDeGhostGroup();
    void BuildDepthmapGroup();
    void BuildDynamicGroup();
    static CatalogueDocument ReadCatalogue(const QByteArray& text);
    void FillOperatorList(const CatalogueDocument& doc);
    void BuildParameterPages(const CatalogueDocument& doc);
    void FillPresetEntries();
    void CheckPreset();
    void LoadState(QSettings& settings);
    void LoadDeGhostState(QSettings& settings);
    void SaveState(QSettings& settings) const;
    void CopyDeGhostToRawDevelopment();
    // Copies to the image preparation window, then asks for a full de-ghosting or only a merge.
    void DeGhostChanged(bool full);

    // One row per listed operator, SLOTS sliders (null where the slot has none).
    QVector<std::array<HDRSlider*, SLOTS>> m_Sliders;
    unsigned m_uOperatorCount = 0;
};

extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
