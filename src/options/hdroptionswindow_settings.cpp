// options.ini and the buttons that store, reload and reset the options, all
// through the key table (optionskeys.cpp).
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
#include "pipeline/userfile.h"
#include "widgets/GUI_Controls.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <iostream>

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
    SProgramSettings unused;
    OptionsKeys::Read(ini, OptionsKeys::Keys(*this, unused));
    // What the file alone does not settle: the editor boxes show the chosen editor,
    // OpenCL is off where it cannot be used and on where it is forced.
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
    FromLocale();
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);
    if (ini.contains("compression/undosave"))
        UndoSaveChanged();
    anythingChanged();
}

SProgramSettings HDROptionsWindow::Settings()
{
    SProgramSettings s;
    OptionsKeys::Fill(OptionsKeys::Keys(*this, s));
    return s;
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
    SProgramSettings s;
    const std::vector<OptionsKeys::SKey> keys = OptionsKeys::Keys(*this, s);
    OptionsKeys::Fill(keys);
    OptionsKeys::Write(ini, keys);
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
    using OptionsKeys::EPage;
    const std::pair<bool, EPage> pages[] = {{bProgram, EPage::Program},
                                            {bExport, EPage::Export},
                                            {bCalc, EPage::Calc},
                                            {bFileformat, EPage::Fileformat},
                                            {bAutomatics, EPage::Automatics}};
    for (const auto& [on, page] : pages) {
        if (on)
            ResetPage(page);
    }
}

void HDROptionsWindow::ResetPage(OptionsKeys::EPage page)
{
    SProgramSettings unused;
    OptionsKeys::Reset(OptionsKeys::Keys(*this, unused), page);
    // What follows from the start values: the enabled size field, the editor chosen
    // by the filled fields, the example name and the calculation previews.
    switch (page) {
    case OptionsKeys::EPage::Program:
        m_pPreviewSizeSpinBox->setEnabled(true);
        break;
    case OptionsKeys::EPage::Export:
        m_iExternalIndex = 0;
        for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
            if (!m_pExternalLineEdit[i]->text().isEmpty()) {
                m_iExternalIndex = i;
                break;
            }
        }
        for (int i = 0; i < eEXTERNAL_COUNT; ++i)
            m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
        UpdateExportExample();
        break;
    case OptionsKeys::EPage::Calc:
        qualityChanged();
        optimizeChanged();
        break;
    case OptionsKeys::EPage::Fileformat:
    case OptionsKeys::EPage::Automatics:
        break;
    }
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
