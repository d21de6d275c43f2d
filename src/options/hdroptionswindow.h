// The options dialog. Its controls are the program's live option store; the key
// table (optionskeys.h) names each value once, with its options.ini key, start
// value, control and field of SProgramSettings. Other parts read the values as
// that record through COptions::ProgramSettings, which this dialog fills when
// asked; "options.ini" in the per-user folder keeps 27 of them between runs.
// Three pages are shown ("Programm", "Export", "Speicherformate"); the
// calculation and automatics pages are built but never shown, and their
// controls only hold values.
//
// Files: hdroptionswindow.cpp (frame, showing, readers), one file per page
// (_programpage, _exportpage, _fileformatpage, _calcpage, _automaticspage),
// _settings.cpp (options.ini, apply, cancel, defaults), _slots.cpp (the live
// reactions of the controls), optionskeys.cpp (the key table and its walks).
#pragma once

#include "app/programsettings.h"
#include "options/optionskeys.h"
#include "app/services_ui.h"
#include "pipeline/services.h"
#include "widgets/hdrdialogs.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QSettings;
namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public Services::IOptionsWindow {
    Q_OBJECT
public:
    enum EPaths { ePATH_PROJECTFILES = 0, ePATH_SERIES, ePATH_SINGLE, ePATH_RESULTS, ePATH_PRESETS, ePATH_COUNT };
    enum EExternals {
        eEXTERNAL_EDITOR = 0,
        eEXTERNAL_EDITOR_CS6,
        eEXTERNAL_EDITOR_LR4,
        eEXTERNAL_EDITOR_ELE11,
        eEXTERNAL_COUNT
    };

    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    // The controls' values as one record (what COptions::ProgramSettings hands out).
    SProgramSettings Settings();
    // The folder field's text; "" when it is empty or names no existing folder,
    // so callers fall back to a folder of their own.
    QString GetPath(EPaths path);
    // The editor field's text: a program (absolute path or a command on PATH).
    QString GetExternal(EExternals external) const;
    // Selects editor n (0..3) without the click reaction; above 3 changes nothing.
    void SetExternalCheckboxByIndex(unsigned int n);
    // Sets the three weight sliders and hands their positions to the engine.
    void SetLuminanceRGBSliderValues(float r, float g, float b) override;
    // Hands the weights to the engine. Safe on any thread: it reads the snapshot
    // taken on the GUI thread whenever the sliders change.
    void SetLuminanceRGBBySliderValues();
    // Closes the dialog, whether or not it is open.
    void CloseControlled();

    void FromSettings();
    void FromLocale();
    void defaultClickedSelective(bool bProgram, bool bExport, bool bCalc, bool bFileformat, bool bAutomatics);
    void ResetToDefaults(bool bProgram, bool bExport, bool bCalc, bool bFileformat, bool bAutomatics);

    // The file: <per-user folder>/options.ini.
    static QString SettingsFile();
    // The start values of editor fields 1..3 (command names of image editors).
    static QString DefaultExternal(int index);
    // JPEG quality 1..100 for a slider fraction (f × 90 + 10).
    static int JpegQualityOfFraction(float f);
    // The undo-point limit of an index of m_pUndoMaxAmount (5: 134217727).
    static int UndoLimitOfIndex(int index);
    // Total size in GB of the volume holding the per-user folder (or its nearest
    // existing parent, before the folder is made); -1 when it cannot be queried.
    static double VolumeTotalGB();
    // The undo-point limit the box selects now.
    int UndoLimit() const;
    // The allowed characters of the export prefix and suffix; others become "_".
    static QString CleanExportName(const QString& text);

    bool m_bSettingsApplied = false;
    int m_iExternalIndex = 0;
    // The size of the volume of the per-user folder, taken once when the dialog is built.
    double m_dVolumeTotalGB = -1.0;
    QString m_sExternalName[eEXTERNAL_COUNT];
    unsigned char* m_pucColorCircleBuffer = nullptr;

    QWidget* m_pPropertiesProgram = nullptr;
    QWidget* m_pPropertiesExport = nullptr;
    QWidget* m_pPropertiesCalc = nullptr;
    QWidget* m_pPropertiesFileformat = nullptr;
    QWidget* m_pPropertiesAutomatics = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pOKButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;

    // Program page.
    QLabel* m_pPathLabel[ePATH_COUNT] = {};
    GUI::QLineEditExt* m_pPathLineEdit[ePATH_COUNT] = {};
    QPushButton* m_pPathButton[ePATH_COUNT] = {};
    QGroupBox* m_pGammaGroupBox = nullptr;
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    QLabel* m_pLanguageLabel = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pRestartLabel = nullptr;
    QGroupBox* m_pOpenCLGroupBox = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QGroupBox* m_pCompressionGroupBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetySpinBox = nullptr;
    QGroupBox* m_pPreviewSizeGroupBox = nullptr;
    QPushButton* m_pPreview1to1Button = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;

    // Export page.
    QLabel* m_pSaveFormatLabel = nullptr;
    GUI::CComboBox* m_pSaveFormatComboBox = nullptr;
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QLabel* m_pExportPrefixLabel = nullptr;
    GUI::QLineEditExt* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::QLineEditExt* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;
    QCheckBox* m_pExternalCheckBox[eEXTERNAL_COUNT] = {};
    GUI::QLineEditExt* m_pExternalLineEdit[eEXTERNAL_COUNT] = {};
    QPushButton* m_pExternalButton[eEXTERNAL_COUNT] = {};

    // File-format page.
    HDRSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    QLabel* m_pFFtifCompressionLabel = nullptr;
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    QLabel* m_pFFpngCompressionLabel = nullptr;
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;

    // Calculation page.
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateButton[6] = {};
    QLabel* m_pBlurModeLabel = nullptr;
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;

    // Automatics page.
    QLabel* m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pSafetyPromptsCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pBildvorbereitungImportCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox* m_pBatchRecursiveCheckBox = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BuildProgramPage();
    void BuildProjectGroups(QWidget* page);
    void BuildExportPage();
    void BuildCalcPage();
    void BuildFileformatPage();
    void BuildAutomaticsPage();
    void BuildButtonRow(QVBoxLayout* main);
    void ResetPage(OptionsKeys::EPage page);
    void WriteSettings(QSettings& ini);
    void Warn(const QString& title, const QString& text);
    void UpdateExportExample();
    void StoreLuminanceSnapshot();
    // Publishes the luminance and gamma-view snapshots as the calculation's settings values.
    void PublishCalculationValues();
    void PaintPreview(QLabel* label, int w, int h, const std::function<void(uint32_t*, int, int)>& paint);
    QString ToolTip(const char* key) const;

    std::atomic<float> m_afLuminance[3] = {{Services::EYE_LUMINANCE_WEIGHTS[0]},
                                           {Services::EYE_LUMINANCE_WEIGHTS[1]},
                                           {Services::EYE_LUMINANCE_WEIGHTS[2]}};
    std::atomic<bool> m_bGammaViewSnapshot{false};
    QString m_strSavedInfoText;
};

extern HDROptionsWindow* g_pOptionsWindow;
