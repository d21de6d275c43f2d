#include "mainwindow/pending/optionswindow.h"

#include "engine/MP_calc.h"

#include <QCheckBox>
#include <QVBoxLayout>

HDROptionsWindow* g_pOptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRToolDialog(tr("Einstellungen..."), parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), this);
    m_pToolTipsCheckBox->setChecked(true);
    layout->addWidget(m_pToolTipsCheckBox);
    m_strEditorNames[0] = tr("Bildbearbeiter");
    m_strEditorNames[1] = tr("Bildbearbeiter CS6");
    m_strEditorNames[2] = tr("Bildbearbeiter LR4");
    m_strEditorNames[3] = tr("Bildbearbeiter ELE11");
    g_pOptionsWindow = this;
    Services::SetOptionsWindow(this);
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
    if (Services::OptionsWindow() == this)
        Services::SetOptionsWindow(nullptr);
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_fLuminanceRGB[0], m_fLuminanceRGB[1], m_fLuminanceRGB[2]);
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    m_fLuminanceRGB[0] = r;
    m_fLuminanceRGB[1] = g;
    m_fLuminanceRGB[2] = b;
    MP_UI_SetLuminanzConvRGB(r, g, b);
}

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    m_bApplied = false;
    QDialog::showEvent(e);
}
