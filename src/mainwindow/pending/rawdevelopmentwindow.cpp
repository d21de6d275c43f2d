/*
 * Builds the preparation controls from the shared RawDevelopmentOptions and writes them back
 * through StoreOptions whenever a connected control reports a change. The options are thus up to
 * date before the window closes, and confirming adds just a flag for the caller. Some de-ghosting
 * controls are not part of these options; they are reached through DeGhostWidgets(), which also
 * serves to copy the values of the HDR operator panel into this window. The constructor sets each
 * control before connecting it, an order that new controls have to follow.
 */
#include "mainwindow/pending/rawdevelopmentwindow.h"

#include "hdroperators/hdroperatordockwidget.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : HDRToolDialog(tr("RAW-Entwicklung noctaro..."), parent)
{
    // This is a reference to the live options, not a copy. A StoreOptions call during construction
    // would overwrite values still to be read below and would use control pointers that are still
    // null.
    const ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    auto* layout = new QVBoxLayout(this);
    // The box gets its layout here because the option and slider helpers add to box->layout(). The
    // state is set before the connection, so building the box stores nothing. An unticked box
    // disables its children but keeps their check marks, so their values are still stored beside
    // the group's own switch.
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
    // The minimum differs by control: accuracy and sharpness start at 1, search radius and
    // intensity at 0, and all end at 100. As above, the value is set before the connection is
    // made.
    auto slider = [this](QGroupBox* box, const QString& caption, const QString& low, const QString& high,
                         const QString& unit, int min, float value) {
        auto* s = new HDRSlider(box, caption, low, high, unit, min, 100, 5, 1, false, " ", false);
        s->SetCenterValueF(0.5f);
        s->SetValueFloat(value);
        box->layout()->addWidget(s);
        connect(s, &HDRSlider::controlFinished, this, &HDRRAWDevelopmentWindow::StoreOptions);
        return s;
    };
    m_pAlignmentGroupBox = group(tr("Ausrichtung"), o.alignmentGroup);
    auto* quality = new QButtonGroup(this);
    const QString qualities[4] = {tr("Qualität schnell"), tr("Qualität normal"), tr("Qualität hoch"),
                                  tr("Qualität ultra")};
    // The button index is the stored quality, so the order of the captions must stay. A stored
    // value outside 0..3 ticks no button, and the next StoreOptions then writes 1.
    for (int i = 0; i < 4; ++i) {
        m_pAlignmentQualityButton[i] = new QPushButton(qualities[i], m_pAlignmentGroupBox);
        m_pAlignmentQualityButton[i]->setCheckable(true);
        m_pAlignmentQualityButton[i]->setChecked(i == o.alignmentQuality);
        quality->addButton(m_pAlignmentQualityButton[i]);
        m_pAlignmentGroupBox->layout()->addWidget(m_pAlignmentQualityButton[i]);
    }
    // The group is exclusive by default, so a click releases the previous button. The signal
    // answers clicks, not setChecked, which is why the loop above triggers nothing.
    connect(quality, &QButtonGroup::buttonClicked, this, &HDRRAWDevelopmentWindow::StoreOptions);
    m_pAlignmentAutoCropCheckBox = option(m_pAlignmentGroupBox, tr("automatischer Beschnitt ausgerichteter Bilder"),
                                          o.alignmentAutoCrop);
    m_pAlignmentReduceArtifactsComboBox = new QComboBox(m_pAlignmentGroupBox);
    for (const char* item : {"Interpolation keine", "Interpolation linear", "Interpolation quadratisch",
                             "Interpolation kubisch", "Interpolation S-Kurve", "Interpolation S-Kurve quadratisch",
                             "Interpolation S-Kurve kubisch"})
        m_pAlignmentReduceArtifactsComboBox->addItem(tr(item));
    // The item's position is the value stored, so new entries belong at the end. Adding the first
    // item already moves the index from -1 to 0 and emits currentIndexChanged; the connection
    // therefore follows the filling and this call.
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(o.alignmentInterpolation);
    m_pAlignmentGroupBox->layout()->addWidget(m_pAlignmentReduceArtifactsComboBox);
    connect(m_pAlignmentReduceArtifactsComboBox, &QComboBox::currentIndexChanged, this,
            &HDRRAWDevelopmentWindow::StoreOptions);
    m_pAlignmentDisplacementCheckBox = option(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"),
                                              o.alignmentDisplacement);
    m_pAlignmentRotateCheckBox = option(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"), o.alignmentRotation);
    m_pAlignmentZoomCheckBox = option(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"), o.alignmentZoom);
    m_pAlignmentDetailCheckBox = option(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                        o.alignmentDetail);
    m_pAlignmentMicroDetailsCheckBox = option(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"),
                                              o.alignmentMicroDetails);
    m_pAlignmentAccuracySlider = slider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"), "%", 1,
                                        o.alignmentAccuracy);
    m_pAlignmentSearchRadiusSlider = slider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"), "px", 0,
                                            o.alignmentRadius);
    m_pAlignmentAlignGeneticCheckBox = option(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"),
                                              o.alignmentGenetic);
    m_pOptimizeGroupBox = group(tr("Optimierung der Belichtung"), o.optimizeGroup);
    m_pOptimizeExposureCheckBox = option(m_pOptimizeGroupBox, tr("Belichtung optimieren"), o.optimizeExposure);
    m_pDeGhostGroupBox = group(tr("Geisterbildkorrektur"), o.deghostGroup);
    // The local switch, the method box, the intensity and the panorama switch start from fixed
    // values, not from the options, and StoreOptions does not read them. Toggling one of the two
    // switches still runs it, which merely writes the other values again.
    m_pDeGhostLocalCheckBox = option(m_pDeGhostGroupBox, tr("use local MTB"), true);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostGroupBox->layout()->addWidget(m_pDeGhostLocalComboBox);
    m_pDeGhostBlendSlider = slider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 0.5f);
    m_pDeGhostSlider = slider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1,
                              o.deghostSharpness);
    m_pDeGhostPanoramaCheckBox = option(m_pDeGhostGroupBox, tr("panorama checkbox"), false);
    // Unticked, so a load shows the window only when the user asked for it.
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    layout->addWidget(m_pShowAgainCheckBox);
    m_pConfirmButton = new QPushButton(QIcon::fromTheme("Continue"), QString(), this);
    m_pConfirmButton->setFixedSize(34, 34);
    layout->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    // Published last, so code that finds the window through this pointer finds every control
    // created.
    g_pRAWDevelopment = this;
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // Clears the pointer only if it still names this window; a later instance may have replaced
    // it.
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // Set before accept() ends the modal loop, so the caller can read it as soon as exec()
    // returns. The options need no saving here, and leaving the window another way does not take
    // changes back.
    m_bConfirmed = true;
    accept();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* e)
{
    // Each showing starts unconfirmed, or a confirmation from an earlier use would still count
    // after the window was dismissed.
    m_bConfirmed = false;
    QDialog::showEvent(e);
}

// Rewrites the whole set whichever control changed, so it needs all the controls it reads to
// exist. A new option needs a line here as well as its starting value in the constructor.
void HDRRAWDevelopmentWindow::StoreOptions()
{
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    o.alignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.alignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.alignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.alignmentRotation = m_pAlignmentRotateCheckBox->isChecked();
    o.alignmentZoom = m_pAlignmentZoomCheckBox->isChecked();
    o.alignmentAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    o.alignmentGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.alignmentRadius = m_pAlignmentSearchRadiusSlider->GetValueF();
    o.alignmentAccuracy = m_pAlignmentAccuracySlider->GetValueF();
    o.alignmentInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    o.alignmentQuality = GetAlignQualityByCheckdState();
    o.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    o.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.deghostGroup = m_pDeGhostGroupBox->isChecked();
    o.deghostSharpness = m_pDeGhostSlider->GetValueF();
}

// Reads from the highest button down. With "Qualität hoch" ticked, index 3 is passed over and 2 is
// returned.
int HDRRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    for (int i = 3; i >= 0; --i)
        if (m_pAlignmentQualityButton[i]->isChecked())
            return i;
    return 1;
}

HDROperators::SDeGhostWidgets HDRRAWDevelopmentWindow::DeGhostWidgets() const
{
    // The braces fill the members by position. The two sliders share one type, as do the two check
    // boxes, so swapping a pair would compile and exchange their values unnoticed.
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    // Without an operator panel the controls keep their current values.
    if (g_pHDROperatorDockWidget == nullptr)
        return;
    HDROperators::SDeGhostValues v;
    g_pHDROperatorDockWidget->GetDeGhostValues(v);
    DeGhostWidgets().Write(v);
}
