// options.ini and the buttons that store, reload and reset the options.
//
// Reading keeps a control at its value when a key is absent or unusable (a
// number that is no finite number, an index outside the control's list);
// writing clears the file first, so it holds exactly the 27 keys. QSettings
// writes through a temporary file that replaces the old one, so a crash never
// leaves half a file.
#include "options/hdroptionswindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "app/settingsvalues.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/userfile.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <climits>
#include <cmath>
#include <iostream>

using SettingsValues::EBoolRule;

namespace {

const char* const kPathKeys[] = {"paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets"};
const char* const kExternalKeys[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                     "external/editor_ele11"};

void ReadCheck(const QSettings& ini, const char* key, QCheckBox* box)
{
    bool on = false;
    if (SettingsValues::ReadBool(ini, key, EBoolRule::Lenient, &on))
        box->setChecked(on);
}

void ReadIndex(const QSettings& ini, const char* key, QComboBox* combo)
{
    int index = 0;
    if (SettingsValues::ReadIntIn(ini, key, 0, combo->count() - 1, &index))
        combo->setCurrentIndex(index);
}

void ReadSpin(const QSettings& ini, const char* key, QDoubleSpinBox* box)
{
    double value = 0.0;
    if (SettingsValues::ReadFinite(ini, key, &value))
        box->setValue(value);
}

} // namespace

QString HDROptionsWindow::DefaultExternal(int index)
{
    // Image editors Debian packages, started by their command names.
    static const char* const editors[] = {"", "gimp", "krita", "darktable"};
    return index >= 0 && index < eEXTERNAL_COUNT ? QString::fromLatin1(editors[index]) : QString();
}

void HDROptionsWindow::FromSettings()
{
    const QString file = SettingsFile();
    if (!UserFile::IniUsable(file)) {
        std::cerr << "Settings file not read: " << file.toStdString() << std::endl;
        return;
    }
    const QSettings ini(file, QSettings::IniFormat);
    for (int i = 0; i < ePATH_COUNT; ++i)
        m_pPathLineEdit[i]->setText(ini.value(kPathKeys[i]).toString());
    ReadCheck(ini, "external/useoriginalpath", m_pUseOriginalPathCheckBox);
    ReadIndex(ini, "external/saveformat", m_pSaveFormatComboBox);
    ReadExternals(ini);
    double gamma = 0.0;
    if (SettingsValues::ReadFinite(ini, "gamma/value", &gamma))
        m_pGammaSpinBox->setValue(double(float(gamma)));
    bool view = false;
    m_pGammaViewCheckBox->setChecked(SettingsValues::ReadBool(ini, "gamma/view", EBoolRule::Lenient, &view) && view);
    FromLocale();
    if (!m_pOpenCLCheckBox->isEnabled()) {
        m_pOpenCLCheckBox->setChecked(false);
    } else {
        bool on = false;
        m_pOpenCLCheckBox->setChecked(SettingsValues::ReadBool(ini, "OpenCL/activated", EBoolRule::Lenient, &on) &&
                                      on);
        if (MP_UI_GetCalcForceMode() == 0)
            m_pOpenCLCheckBox->setChecked(true);
    }
    bool undoSave = false;
    if (SettingsValues::ReadBool(ini, "compression/undosave", EBoolRule::Lenient, &undoSave)) {
        m_pUndoSaveCheckBox->setChecked(undoSave);
        UndoSaveChanged();
    }
    ReadIndex(ini, "compression/undoamountindex", m_pUndoMaxAmount);
    ReadSpin(ini, "compression/undosafetymem", m_pUndoSafetySpinBox);
    ReadCheck(ini, "ToolTips/enabled", m_pToolTipsCheckBox);
    ReadFileformat(ini);
    anythingChanged();
}

void HDROptionsWindow::ReadExternals(const QSettings& ini)
{
    m_iExternalIndex = 0;
    m_pExternalLineEdit[0]->setText(ini.value(kExternalKeys[0]).toString());
    for (int i = 1; i < eEXTERNAL_COUNT; ++i) {
        QString text;
        if (SettingsValues::ReadText(ini, kExternalKeys[i], &text))
            m_pExternalLineEdit[i]->setText(text);
    }
    int index = 0;
    // Above 3 selects editor 0; a negative number is no editor and is ignored.
    if (SettingsValues::ReadIntIn(ini, "external/index", 0, INT_MAX, &index))
        m_iExternalIndex = index > 3 ? 0 : index;
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
    QString text;
    if (SettingsValues::ReadText(ini, "external/exportprefix", &text))
        m_pExportPrefixLineEdit->setText(text);
    if (SettingsValues::ReadText(ini, "external/exportsuffix", &text))
        m_pExportSuffixLineEdit->setText(text);
}

void HDROptionsWindow::ReadFileformat(const QSettings& ini)
{
    double quality = 0.0;
    if (SettingsValues::ReadFinite(ini, "fileformat/m_pFFjpgQualitySlider", &quality))
        m_pFFjpgQualitySlider->SetValueF(float(quality));
    ReadCheck(ini, "fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox);
    ReadCheck(ini, "fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox);
    ReadIndex(ini, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox);
    ReadIndex(ini, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox);
    ReadCheck(ini, "fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox);
}

void HDROptionsWindow::applyClicked()
{
    m_bSettingsApplied = true;
    MP_UI_SetHDRGammaValue(float(m_pGammaSpinBox->value()));
    COptions::getInstance()->SetLocale(m_pLanguageComboBox->currentData().toString());
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->checkState() == Qt::Checked ? 0 : 1);
    UndoSaveChanged();
    m_pApplyButton->setEnabled(false);

    const QString file = SettingsFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!UserFile::IniUsable(file)) {
        std::cerr << "Settings file not written: " << file.toStdString() << std::endl;
        return;
    }
    QSettings ini(file, QSettings::IniFormat);
    WriteSettings(ini);
    SettingsValues::SyncAndReport(ini);
}

void HDROptionsWindow::WriteSettings(QSettings& ini)
{
    ini.clear();
    for (int i = 0; i < ePATH_COUNT; ++i)
        ini.setValue(kPathKeys[i], m_pPathLineEdit[i]->text());
    ini.setValue("external/useoriginalpath", m_pUseOriginalPathCheckBox->isChecked());
    ini.setValue("external/saveformat", m_pSaveFormatComboBox->currentIndex());
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        ini.setValue(kExternalKeys[i], m_pExternalLineEdit[i]->text());
    ini.setValue("external/index", m_iExternalIndex);
    ini.setValue("external/exportprefix", m_pExportPrefixLineEdit->text());
    ini.setValue("external/exportsuffix", m_pExportSuffixLineEdit->text());
    ini.setValue("gamma/value", m_pGammaSpinBox->value());
    ini.setValue("gamma/view", m_pGammaViewCheckBox->isChecked());
    ini.setValue("OpenCL/activated", int(m_pOpenCLCheckBox->checkState()));
    ini.setValue("compression/undosave", m_pUndoSaveCheckBox->isChecked());
    ini.setValue("compression/undoamountindex", m_pUndoMaxAmount->currentIndex());
    ini.setValue("compression/undosafetymem", m_pUndoSafetySpinBox->value());
    ini.setValue("ToolTips/enabled", int(m_pToolTipsCheckBox->checkState()));
    ini.setValue("fileformat/m_pFFjpgQualitySlider", m_pFFjpgQualitySlider->GetValueF());
    ini.setValue("fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox->isChecked());
    ini.setValue("fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox->isChecked());
    ini.setValue("fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox->currentIndex());
    ini.setValue("fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox->currentIndex());
    ini.setValue("fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox->isChecked());
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    FromSettings();
    close();
}

void HDROptionsWindow::defaultClicked()
{
    defaultClickedSelective(m_pPropertiesProgram->isVisible(), false, false, false, false);
    defaultClickedSelective(false, m_pPropertiesExport->isVisible(), false, false, false);
    defaultClickedSelective(false, false, m_pPropertiesCalc->isVisible(), false, false);
    defaultClickedSelective(false, false, false, m_pPropertiesFileformat->isVisible(), false);
    defaultClickedSelective(false, false, false, false, m_pPropertiesAutomatics->isVisible());
}

void HDROptionsWindow::ResetToDefaults(bool bProgram, bool bExport, bool bCalc, bool bFileformat, bool bAutomatics)
{
    defaultClickedSelective(bProgram, bExport, bCalc, bFileformat, bAutomatics);
    applyClicked();
}

void HDROptionsWindow::defaultClickedSelective(bool bProgram, bool bExport, bool bCalc, bool bFileformat,
                                               bool bAutomatics)
{
    if (bProgram)
        DefaultsProgram();
    if (bExport)
        DefaultsExport();
    if (bCalc)
        DefaultsCalc();
    if (bFileformat)
        DefaultsFileformat();
    if (bAutomatics)
        DefaultsAutomatics();
}

void HDROptionsWindow::DefaultsProgram()
{
    for (int i = 0; i < ePATH_COUNT; ++i)
        m_pPathLineEdit[i]->setText(QString());
    m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
    m_pGammaSpinBox->setValue(2.2);
    m_pGammaViewCheckBox->setChecked(false);
    m_pCompressionSlider->SetValueF(0.2f);
    m_pUndoSaveCheckBox->setChecked(true);
    const double total = VolumeTotalGB();
    if (total > 0.0)
        m_pUndoSafetySpinBox->setValue(std::trunc(total / 10.0));
    m_pUndoMaxAmount->setCurrentIndex(5);
    m_pPreviewSizeSpinBox->setValue(1.0);
    m_pPreviewSizeSpinBox->setEnabled(true);
    m_pPreview1to1Button->setChecked(false);
    m_pPreviewFastButton->setChecked(false);
}

void HDROptionsWindow::DefaultsExport()
{
    m_pSaveFormatComboBox->setCurrentIndex(2);
    m_pUseOriginalPathCheckBox->setChecked(true);
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalLineEdit[i]->setText(QString());
    for (int i = 1; i < eEXTERNAL_COUNT; ++i)
        m_pExternalLineEdit[i]->setText(DefaultExternal(i));
    m_iExternalIndex = 0;
    for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
        if (!m_pExternalLineEdit[i]->text().isEmpty()) {
            m_iExternalIndex = i;
            break;
        }
    }
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
    m_pExportPrefixLineEdit->setText(QString());
    m_pExportSuffixLineEdit->setText(QStringLiteral("Noctaro"));
    UpdateExportExample();
}

void HDROptionsWindow::DefaultsCalc()
{
    m_pQualitySlider->SetToCenterValue();
    m_pSuperquadricSlider->SetToCenterValue();
    for (int i = 0; i < 6; ++i)
        m_pSampleRateButton[i]->setChecked(i == 1);
    qualityChanged();
    m_pBlurModeComboBox->setCurrentIndex(1);
    m_pOptimizeSlider->SetToCenterValue();
    optimizeChanged();
    m_pTM3dRSlider->SetValueF(0.0f);
    m_pLuminancePresetsComboBox->setCurrentIndex(3);
}

void HDROptionsWindow::DefaultsFileformat()
{
    m_pFFjpgQualitySlider->SetToCenterValue();
    m_pFFjpgOptimizeCheckBox->setChecked(false);
    m_pFFjpgProgressiveCheckBox->setChecked(false);
    m_pFFtifCompressionComboBox->setCurrentIndex(3);
    m_pFFpngCompressionComboBox->setCurrentIndex(2);
    m_pFFpngInterlaceCheckBox->setChecked(false);
}

void HDROptionsWindow::DefaultsAutomatics()
{
    m_pAutoFirstImageComboBox->setCurrentIndex(1);
    m_pSafetyPromptsCheckBox->setChecked(true);
    for (QCheckBox* b : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                         m_pAutoUndoSelectivePaintCheckBox})
        b->setChecked(false);
    m_pBildvorbereitungImportCheckBox->setChecked(true);
    m_pBatchRecursiveCheckBox->setChecked(false);
    m_pBatchAutoLoadCheckBox->setChecked(false);
}

void HDROptionsWindow::FromLocale()
{
    const QString current = COptions::getInstance()->Locale();
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == current) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}
