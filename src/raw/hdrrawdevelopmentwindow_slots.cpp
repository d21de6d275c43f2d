// The image-preparation dialog's behaviour: the exclusive button families, the
// dependent enabling, the queries loading asks, the de-ghosting exchange with
// the HDR operator panel, and showing, confirming and closing.
#include "raw/hdrrawdevelopmentwindow.h"

#include "engine/MP_calc.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// Unchecks every button of the family, then checks the one clicked: a click on
// the checked button keeps it checked.
void Exclusive(std::initializer_list<QPushButton*> family, QObject* sender)
{
    // The click has already toggled the button when the slot runs, so it is cleared with the
    // others and checked last. With Button1 on, clicking denoising Button3 takes the recorded
    // quality from 0 to 2, then to 1 while none is checked, and back to 2.
    for (QPushButton* b : family)
        b->setChecked(false);
    // sender() is null when a slot is called directly; the family then stays without a checked
    // button.
    if (auto* clicked = qobject_cast<QPushButton*>(sender))
        clicked->setChecked(true);
}

} // namespace

// Testing from the top down makes the highest button win. A file can check several, since ReadKey
// does not enforce exclusivity: Button1 and Button3 together give 2.
int HDRRAWDevelopmentWindow::GetDenoiseQualityByCheckdState() const
{
    if (m_pDenoiseQualityButton3->isChecked())
        return 2;
    if (m_pDenoiseQualityButton2->isChecked())
        return 1;
    if (m_pDenoiseQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    if (m_pAlignmentQualityButton4->isChecked())
        return 3;
    if (m_pAlignmentQualityButton3->isChecked())
        return 2;
    if (m_pAlignmentQualityButton2->isChecked())
        return 1;
    if (m_pAlignmentQualityButton1->isChecked())
        return 0;
    return 1;
}

// Array positions start at 0 and scene types at 1, so Typ1Button gives 1 and 0 stays free for no
// scene.
int HDRRAWDevelopmentWindow::getImageTypeIndex() const
{
    const auto buttons = ImageTypeButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return int(i) + 1;
    return 0;
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    Exclusive({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3}, sender());
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    Exclusive({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
               m_pAlignmentQualityButton4},
              sender());
}

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // The sender keeps what its own click gave it, so a second click clears the scene.
    for (QPushButton* b : ImageTypeButtons())
        if (b != sender())
            b->setChecked(false);
}

// Disabling the genetic box does not uncheck it, so an earlier choice shows again once one of the
// five boxes is checked.
void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    bool any = false;
    for (QCheckBox* b : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        any = any || b->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

// Code that sets either box must call this afterwards, as FromSettings, defaultClicked and
// SetDeGhostValuesFromHDROperator do.
void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// The struct is filled by position, so this order must follow its members.
Kit::SDeGhostWidgets HDRRAWDevelopmentWindow::DeGhostWidgets() const
{
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    RawDevelopment::IHost* host = RawDevelopment::Host();
    Kit::SDeGhostValues v;
    // Returning here leaves the dialog and the loading record as they were.
    if (!host || !host->OperatorDeGhostValues(v))
        return;
    m_pDeGhostGroupBox->setChecked(v.group);
    m_pDeGhostLocalCheckBox->setChecked(v.local);
    m_pDeGhostLocalComboBox->setCurrentIndex(v.method);
    deGhostLocalClicked();
    m_pDeGhostBlendSlider->SetValueF(v.blend);
    m_pDeGhostSlider->SetValueF(v.sharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(v.panorama);
    host->SetPaintPanoramaButtonState(m_pDeGhostPanoramaCheckBox->isChecked());
    FillLoadingOptions();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* e)
{
    Kit::IViewHost* views = Kit::ViewHost();
    // The dock's text must be saved before the help replaces it; done puts it back.
    if (views)
        m_strSavedInfoText = views->InfoDockHtml();
    m_bConfirmed = false;
    const QString help = tr("RAW Hilfe") + tr("RAW Versionshinweis");
    if (views)
        views->UpdateInfoText(help);
    // The painter mode overrides whatever the file gave this box.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetPainterPanoramaMode() == 1);
    HDRInfoDialog::showEvent(e);
    // Without an info dock the dialog's own help area still shows its help.
    if (!views && InfoBrowser())
        InfoBrowser()->setHtml(help);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // The mode is set before the host is asked to update its action by that mode.
    MP_UI_SetPainterPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    RawDevelopment::IHost* host = RawDevelopment::Host();
    if (host)
        host->SetPaintPanoramaActionByMode();
    // Set before close(), because QDialog turns closing into reject() and so into done(), whose
    // closed signal may lead a listener to read the flag. The result code does not tell a
    // confirmation apart.
    m_bConfirmed = true;
    if (host)
        host->PushDeGhostToOperator();
    close();
}

// Runs the same steps for every result code, so edits are kept even when the dialog is left
// without confirming.
void HDRRAWDevelopmentWindow::done(int r)
{
    if (Kit::IViewHost* views = Kit::ViewHost())
        views->UpdateInfoText(m_strSavedInfoText);
    HDRInfoDialog::done(r);
    FillLoadingOptions();
    ToSettings(QStringLiteral("rawdev"));
    if (RawDevelopment::IHost* host = RawDevelopment::Host())
        host->PushDeGhostToOperator();
    // Emitted last, so listeners find the record filled and the file and panel steps already
    // carried out.
    emit closed();
}
