// The web animation "Web-Animationen": a title, an author and a JPEG quality for
// the main window's web animation of the result, which renders the frames and
// writes the page. The area is built hidden and keeps nothing between runs.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/chainhost.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// Appends one row to `layout`: a caption 70 pixels wide and a line edit that takes the remaining
// width. Label and field are children of `parent`, which deletes them, so the returned pointer is
// for access and not for ownership.
GUI::QLineEditExt* TextRow(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& toolTip)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto* label = new QLabel(caption, parent);
    label->setFixedWidth(70);
    row->addWidget(label);
    auto* field = new GUI::QLineEditExt(parent);
    field->setFixedHeight(22);
    field->setToolTip(toolTip);
    row->addWidget(field);
    return field;
}

} // namespace

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    QGroupBox* group = NewToolAreaGroup(tr("Web-Animationen"), tr("tooltip Web-Animationen"));
    // The cast is unchecked: the group from NewToolAreaGroup has to carry a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(group->layout());
    WebAnimTitleLineEdit = TextRow(group, layout, tr("Titel:"), AreaToolTip("Tooltip WebAnim Title"));
    WebAnimAutorLineEdit = TextRow(group, layout, tr("Autor:"), AreaToolTip("Tooltip WebAnim Autor"));
    WebAnimQualitySlider = new HDRSlider(group, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10,
                                         100, 10, 1, false,
                                         QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, "
                                                        "stop:0.65 #afaf3f, stop:0.75 #3faf3f, stop:1 #3faf3f"),
                                         false);
    WebAnimQualitySlider->setToolTip(AreaToolTip("tooltip Jpg-Qualität"));
    // SetValueF takes a fraction of the 10..100 range, not a percentage: 0.778 * 90 + 10 = 80.02,
    // which WebAnimQuality cuts to 80. A value of 0.777 would give 79.
    WebAnimQualitySlider->SetValueF(0.778f);
    WebAnimQualitySlider->SetCenterValueF(0.778f);
    layout->addWidget(WebAnimQualitySlider);
    WebAnimSaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb"), QIcon()),
                                        tr("Web-Animation speichern"), group);
    WebAnimSaveButton->setToolTip(AreaToolTip("tooltip Web-Animation speichern"));
    WebAnimSaveButton->setFixedHeight(40);
    layout->addWidget(WebAnimSaveButton);
    connect(WebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    group->hide();
}

// The slider's fraction back on 10..100.
int HDRPostProcessingDockWidget::WebAnimQuality() const
{
    // The conversion to int cuts the decimals after clamping: 0 gives 10, 0.5 gives 55 and 1 gives
    // 100. The clamp matters for fractions outside 0..1.
    return int(std::clamp(WebAnimQualitySlider->GetValueF() * 90.0f + 10.0f, 1.0f, 100.0f));
}

// Fields and slider are read at the moment of the click. The author is passed before the title,
// the reverse of the rows on screen; both are strings, so a swap would still compile.
void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    PPChain::Host().CalcWebAnim(false, WebAnimQuality(), WebAnimAutorLineEdit->text(), WebAnimTitleLineEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    // Same values as webAnimSaveButtonClicked; the first argument is what sets the video run
    // apart.
    PPChain::Host().CalcWebAnim(true, WebAnimQuality(), WebAnimAutorLineEdit->text(), WebAnimTitleLineEdit->text());
}
