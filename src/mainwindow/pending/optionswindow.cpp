/*
 * Builds the options controls with their starting values and publishes the window through both a
 * global pointer and Services. Undo settings are read from the controls on request, while
 * luminance weights are stored here and pushed to the engine.
 */
#include "mainwindow/pending/optionswindow.h"

#include "engine/MP_calc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "app/platform.h"

HDROptionsWindow* g_pOptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRToolDialog(tr("Einstellungen..."), parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), this);
    m_pToolTipsCheckBox->setChecked(true);
    layout->addWidget(m_pToolTipsCheckBox);
    m_pUndoMaxAmount = new QComboBox(this);
    m_pUndoMaxAmount->setToolTip(tr("maximale Undo-Stufen"));
    m_pUndoMaxAmount->addItems({"1", "5", "10", "20", "50", tr("beliebig")});
    // Selects the last entry, which UndoEntryLimit() maps to its largest value.
    m_pUndoMaxAmount->setCurrentIndex(5);
    layout->addWidget(m_pUndoMaxAmount);
    // From 1 GB up to the size of the volume that holds the undo folders; a tenth of it to start.
    const double totalGB = double(QStorageInfo(Platform::PerUserFolder()).bytesTotal()) / double(1 << 30);
    m_pUndoSafetySpinBox = new QDoubleSpinBox(this);
    m_pUndoSafetySpinBox->setToolTip(tr("minimal freier Speicherplatz"));
    m_pUndoSafetySpinBox->setSuffix(" GB");
    m_pUndoSafetySpinBox->setDecimals(0);
    m_pUndoSafetySpinBox->setSingleStep(1);
    // QStorageInfo reports -1 bytes for an invalid volume; qMax then keeps the upper bound at 1,
    // so the range stays valid.
    m_pUndoSafetySpinBox->setRange(1, qMax(1.0, totalGB));
    // Has to follow setRange, because the spin box clamps to its current range. A 500 GB volume
    // starts at 50; for 5 GB the tenth is cut to 0 and clamped to 1.
    m_pUndoSafetySpinBox->setValue(double(qint64(totalGB / 10.0)));
    layout->addWidget(m_pUndoSafetySpinBox);
    m_pSafetyPromptsCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pSafetyPromptsCheckBox->setChecked(true);
    layout->addWidget(m_pSafetyPromptsCheckBox);
    m_strEditorNames[0] = tr("Bildbearbeiter");
    m_strEditorNames[1] = tr("Bildbearbeiter CS6");
    m_strEditorNames[2] = tr("Bildbearbeiter LR4");
    m_strEditorNames[3] = tr("Bildbearbeiter ELE11");
    // Published last, when the controls already exist for whoever uses the pointer.
    g_pOptionsWindow = this;
    Services::SetOptionsWindow(this);
}

HDROptionsWindow::~HDROptionsWindow()
{
    // The two registrations are checked separately, so each is cleared only while it still names
    // this window.
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
    if (Services::OptionsWindow() == this)
        Services::SetOptionsWindow(nullptr);
}

int HDROptionsWindow::UndoEntryLimit() const
{
    // Must stay in step with the combo box entries: index 2 is "10" and gives 10, and the last
    // entry gives 0x7FFFFFF, or 134217727.
    static constexpr int kLimits[] = {1, 5, 10, 20, 50, 0x7FFFFFF};
    const int index = m_pUndoMaxAmount->currentIndex();
    // A combo box without a selection has index -1, which yields the smallest limit, 1.
    return index >= 0 && index < 6 ? kLimits[index] : 1;
}

// Sends the stored weights to the engine again without changing them.
void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_fLuminanceRGB[0], m_fLuminanceRGB[1], m_fLuminanceRGB[2]);
}

// Stores the weights as well as sending them, so a later SetLuminanceRGBBySliderValues() repeats
// the same values.
void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    m_fLuminanceRGB[0] = r;
    m_fLuminanceRGB[1] = g;
    m_fLuminanceRGB[2] = b;
    MP_UI_SetLuminanzConvRGB(r, g, b);
}

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    // Every show event starts with the flag cleared, so an earlier session's value does not carry
    // over.
    m_bApplied = false;
    QDialog::showEvent(e);
}
