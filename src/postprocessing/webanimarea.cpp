// The web animation's fields, quality slider and save button.
#include "postprocessing/webanimarea.h"

#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Lays out two captioned text fields, a quality slider and a save button, and turns their contents
// into the values of a web animation. A click on the button emits saveRequested with a fresh
// Values(), so the fields are read at that moment. The constructor creates the controls that
// Values() and WebAnimQuality() use without a check.
GUI::QLineEditExt* TextRow(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& toolTip)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto* label = new QLabel(caption, parent);
    // The fixed caption width makes the fields of both rows start at the same x.
    label->setFixedWidth(70);
    row->addWidget(label);
    auto* field = new GUI::QLineEditExt(parent);
    field->setFixedHeight(22);
    field->setToolTip(toolTip);
    row->addWidget(field);
    return field;
}

} // namespace

HDRWebAnimArea::HDRWebAnimArea(QWidget* parent)
    : HDRToolArea(Tr("Web-Animationen"), Tr("tooltip Web-Animationen"), parent)
{
    QVBoxLayout* layout = Layout();
    WebAnimTitleLineEdit = TextRow(this, layout, Tr("Titel:"), Tip("Tooltip WebAnim Title"));
    WebAnimAutorLineEdit = TextRow(this, layout, Tr("Autor:"), Tip("Tooltip WebAnim Autor"));
    WebAnimQualitySlider = new HDRSlider(this, Tr("Jpg-Qualität"), Tr("gering"), Tr("hoch"), QStringLiteral("%"), 10,
                                         100, 10, 1, false,
                                         QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, "
                                                        "stop:0.65 #afaf3f, stop:0.75 #3faf3f, stop:1 #3faf3f"),
                                         false);
    WebAnimQualitySlider->setToolTip(Tip("tooltip Jpg-Qualität"));
    // 0.778 is a fraction of 10..100: 0.778 * 90 + 10 = 80.02, so the area starts at quality 80.
    WebAnimQualitySlider->SetValueF(0.778f);
    WebAnimQualitySlider->SetCenterValueF(0.778f);
    layout->addWidget(WebAnimQualitySlider);
    WebAnimSaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb"), QIcon()),
                                        Tr("Web-Animation speichern"), this);
    WebAnimSaveButton->setToolTip(Tip("tooltip Web-Animation speichern"));
    WebAnimSaveButton->setFixedHeight(40);
    layout->addWidget(WebAnimSaveButton);
    connect(WebAnimSaveButton, &QPushButton::clicked, this, &HDRWebAnimArea::webAnimSaveButtonClicked);
    hide();
}

SWebAnimValues HDRWebAnimArea::Values() const
{
    // The order must match the members of SWebAnimValues: title and author are both strings, so a
    // swap would compile.
    return {WebAnimTitleLineEdit->text(), WebAnimAutorLineEdit->text(), WebAnimQuality()};
}

int HDRWebAnimArea::WebAnimQuality() const
{
    // Fraction 0 gives 10 and 1 gives 100. The conversion to int cuts decimals off, so 0.33 (39.7)
    // gives 39.
    return int(std::clamp(WebAnimQualitySlider->GetValueF() * 90.0f + 10.0f, 1.0f, 100.0f));
}
