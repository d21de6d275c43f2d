// STAND-IN for the chain editor's slots and the dock's project keys, which are
// built separately. The dock's construction connects its pages and lists to
// these slots in their final form. Until a preset is bound
// (m_pCurrentPostProcessing) there is nothing for any of them to edit, which is
// the state right after construction; they therefore do nothing yet.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include <QSettings>

void HDRPostProcessingDockWidget::parameterValueChanged() {}
void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged() {}
void HDRPostProcessingDockWidget::geometryButtonPressed() {}
void HDRPostProcessingDockWidget::textureButtonPressed() {}
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked() {}
void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::removeAllOperators() {}
void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::selectOperator(int) {}
void HDRPostProcessingDockWidget::operatorOrderChanged() {}
void HDRPostProcessingDockWidget::choosenFilterButtonClicked() {}
void HDRPostProcessingDockWidget::panoramaModeClicked() {}
void HDRPostProcessingDockWidget::radiusDisplayClicked() {}
void HDRPostProcessingDockWidget::SaveProject(QSettings&, const QString&) {}
void HDRPostProcessingDockWidget::LoadProject(QSettings&, const QString&) {}
