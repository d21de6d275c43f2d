// The image-preparation dialog: the options loading applies to every image it
// loads (colour space, white balance, automatic rotation and RAW optimisation;
// built but hidden: scene type, scaling, denoising, exposure optimisation,
// alignment and de-ghosting). Its widgets are the live option store; the member
// names double as the keys of "rawdev.ini" in the per-user folder.
//
// Loading never reads a widget: after every change (user edits, reading the
// file, the defaults, the copy from the HDR operator panel, the group memory and
// closing) the dialog fills ImageLoading::RawDevelopmentOptions() in one place,
// FillLoadingOptions.
//
// Files: hdrrawdevelopmentwindow.cpp (construction), _settings.cpp (the file,
// the defaults, the group memory and the loading record), _slots.cpp (the
// button families, queries, showing and closing), hdrwhitebalance.cpp (the
// colour-temperature widgets and their slots).
#pragma once

#include "widgets/deghostcontrols.h"
#include "widgets/hdrdialogs.h"

#include <QLabel>
#include <QSpinBox>
#include <array>

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

using f32 = float;

// The colour-temperature bar: a press or drag reports the temperature under the
// pointer, 1000 K at the left edge to 16500 K at the right (beyond the edges
// further out; the dialog clamps).
class HDRWhiteBalanceLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget* parent) : QLabel(parent) {}
signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Report(QMouseEvent* e);
};

// The Kelvin box; it also tells when it takes the focus.
class HDRWhiteBalanceSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent) : QSpinBox(parent) {}
signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
};

namespace RawDevelopment {

// What the dialog needs of the windows above it: the HDR operator panel's
// de-ghosting widgets and the main window's painter-panorama controls. The main
// window registers one; without it the dialog copies nothing.
class IHost {
public:
    virtual ~IHost() = default;
    // The panel's six de-ghosting values; false without a panel.
    virtual bool OperatorDeGhostValues(Kit::SDeGhostValues& values) const = 0;
    // Copies the dialog's six values into the panel.
    virtual void PushDeGhostToOperator() = 0;
    virtual void SetPaintPanoramaActionByMode() = 0;
    virtual void SetPaintPanoramaButtonState(bool state) = 0;
};
IHost* Host();
void SetHost(IHost* host);

} // namespace RawDevelopment

class HDRRAWDevelopmentWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;

    QGroupBox* m_pScaleGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    bool m_bColorspaceGroupBoxState = false;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    bool m_bRAWOptionsGroupBoxState = false;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    bool m_bWhiteBalanceGroupBoxState = false;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTitleLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    // The temperature last drawn into the bar; -1 for automatic.
    f32 m_fWhiteBalanceKelvin = -1.0f;
    bool m_bDenoiseGroupBoxState = false;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    bool m_bOptimizeGroupBoxState = false;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    bool m_bAlignmentGroupBoxState = false;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    bool m_bDeGhostGroupBoxState = false;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QPushButton* Typ1Button = nullptr;
    QPushButton* Typ2Button = nullptr;
    QPushButton* Typ3Button = nullptr;
    QPushButton* Typ4Button = nullptr;
    QPushButton* Typ5Button = nullptr;
    QPushButton* Typ6Button = nullptr;
    QPushButton* Typ7Button = nullptr;
    QPushButton* Typ8Button = nullptr;
    QPushButton* Typ9Button = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    // Set when the dialog was left through the confirm button; cleared when shown.
    bool m_bConfirmed = false;

    // <per-user folder>/<name>.ini
    static QString SettingsFile(const QString& name);
    void FromSettings(const QString& name);
    void ToSettings(const QString& name);
    // The defaults, written to "rawdev.ini" and handed to the HDR operator panel.
    void ResetToDefaultValues();
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // 2 ultra, 1 high, 0 normal; 1 with none checked (the highest checked wins).
    int GetDenoiseQualityByCheckdState() const;
    // 3 ultra .. 0 fast; 1 with none checked.
    int GetAlignQualityByCheckdState() const;
    // 1..9 for the first checked scene-type button; 0 for none.
    int getImageTypeIndex() const;

    // Copies the HDR operator panel's de-ghosting values into the dialog.
    void SetDeGhostValuesFromHDROperator();
    Kit::SDeGhostWidgets DeGhostWidgets() const;

    // A new list row: the text and, in Qt::UserRole, the value.
    static QListWidgetItem* createListWidgetItem(const QString& text, int value);
    // Draws the bar with its marker at the temperature and sets m_fWhiteBalanceKelvin.
    void updateWhiteBalanceColorLabel(float kelvin);

    // Writes the widgets into ImageLoading::RawDevelopmentOptions().
    void FillLoadingOptions();

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString ToolTip(const char* key) const;
    QPushButton* QualityButton(QGroupBox* group, const char* text, const char* tip, bool checked);
    QCheckBox* CheckBox(QGroupBox* group, const char* text, const char* tip);
    QGroupBox* Group(const char* title, const char* tip, bool checkable, QLayout* layout);
    void BuildImageTypeRow(QVBoxLayout* main);
    void BuildLeftColumn(QVBoxLayout* column);
    void BuildWhiteBalance(QVBoxLayout* column);
    void BuildRightColumn(QVBoxLayout* column);
    void BuildDenoiseGroup(QVBoxLayout* column);
    void BuildAlignmentGroup(QVBoxLayout* column);
    void BuildDeGhostGroup(QVBoxLayout* column);
    void BuildBottomRow(QVBoxLayout* main);
    void ConnectWhiteBalance();
    void ConnectLoadingRecord();
    std::array<QPushButton*, 9> ImageTypeButtons() const;
    // The seven option groups in memory order, and their saved flags.
    std::array<QGroupBox*, 7> Groups() const;
    std::array<bool*, 7> GroupStates();
    void SetSpinBoxStyle(const QString& textColour);

    QString m_strSavedInfoText;
};
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;
