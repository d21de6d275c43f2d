#include "mainwindow/pending/rawdevelopmentwindow.h"

#include "hdroperators/hdroperatordockwidget.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : HDRToolDialog(tr("RAW-Entwicklung noctaro..."), parent)
{
    const ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    auto* layout = new QVBoxLayout(this);
    auto group = [this, layout](const QString& title, bool on) {
        auto* box = new QGroupBox(title, this);
        box->setCheckable(true);
        box->setChecked(on);
        new QVBoxLayout(box);
        layout->addWidget(box);
        connect(box, &QGroupBox::toggled, this, &HDRRAWDevelopmentWindow::StoreOptions);
        return box;
    };
    auto option = [this](QGroupBox* box, const QString& text, bool on) {
        auto* check = new QCheckBox(text, box);
        check->setChecked(on);
        box->layout()->addWidget(check);
        connect(check, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::StoreOptions);
        return check;
    };
    m_pAlignmentGroupBox = group(tr("Ausrichtung"), o.alignmentGroup);
    m_pAlignmentDisplacementCheckBox = option(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"),
                                              o.alignmentDisplacement);
    m_pAlignmentDetailCheckBox = option(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                        o.alignmentDetail);
    m_pAlignmentMicroDetailsCheckBox = option(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"),
                                              o.alignmentMicroDetails);
    m_pOptimizeGroupBox = group(tr("Optimierung der Belichtung"), o.optimizeGroup);
    m_pDeGhostGroupBox = group(tr("Geisterbildkorrektur"), false);
    m_pDeGhostLocalCheckBox = option(m_pDeGhostGroupBox, tr("use local MTB"), true);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostGroupBox->layout()->addWidget(m_pDeGhostLocalComboBox);
    m_pDeGhostBlendSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0,
                                          200, 5, 1, false, " ", false);
    m_pDeGhostSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100, 5, 1,
                                     false, " ", false);
    for (HDRSlider* s : {m_pDeGhostBlendSlider, m_pDeGhostSlider}) {
        s->SetCenterValueF(0.5f);
        s->SetToCenterValue();
        m_pDeGhostGroupBox->layout()->addWidget(s);
    }
    m_pDeGhostPanoramaCheckBox = option(m_pDeGhostGroupBox, tr("panorama checkbox"), false);
    // Unticked, so a load shows the window only when the user asked for it.
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    layout->addWidget(m_pShowAgainCheckBox);
    m_pConfirmButton = new QPushButton(QIcon::fromTheme("Continue"), QString(), this);
    m_pConfirmButton->setFixedSize(34, 34);
    layout->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    g_pRAWDevelopment = this;
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    m_bConfirmed = true;
    accept();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* e)
{
    m_bConfirmed = false;
    QDialog::showEvent(e);
}

void HDRRAWDevelopmentWindow::StoreOptions()
{
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    o.alignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.alignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.alignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.optimizeGroup = m_pOptimizeGroupBox->isChecked();
}

HDROperators::SDeGhostWidgets HDRRAWDevelopmentWindow::DeGhostWidgets() const
{
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    if (g_pHDROperatorDockWidget == nullptr)
        return;
    HDROperators::SDeGhostValues v;
    g_pHDROperatorDockWidget->GetDeGhostValues(v);
    DeGhostWidgets().Write(v);
}
