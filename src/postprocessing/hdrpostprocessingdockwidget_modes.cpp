// The dock's two working modes and the two collapsible groups whose open state
// survives program runs. Finish mode shows only the denoise group; expert mode
// shows the catalogue, the chosen-operator group and, while the chain has
// operators, the parameter page stack. collapsibles.ini in the per-user folder
// keeps whether the "Post-Processing Filter" section and the magnifier are open.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/operatorlistwidgets.h"
#include "pipeline/userfile.h"
#include "widgets/hdrcollapsible.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>

namespace {
// The groups the modes govern, in table order, with their state in expert and in finish mode.
struct SModeRow {
    const char* toolArea; // the title of a tool-area group, or null for the dock's own groups
    bool expert;
    bool finish;
};
const SModeRow kToolAreaRows[] = {
    {"Grauwandlung", false, false},     {"Filmtyp", false, false},
    {"Lichtwirkung", false, false},     {"Struktur-Assistent", false, false},
    {"Optimierungs-Assistent", false, false}, {"Rauschverhalten", false, true},
    {"Kratzer/Sensorverunreinigungen", false, false}, {"Web-Animationen", false, false},
};
} // namespace

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    const auto apply = [this](bool expert) {
        TonemappingSection()->setVisible(false);
        PostProcessSection()->setVisible(expert);
        for (const SModeRow& row : kToolAreaRows) {
            if (QGroupBox* group = ToolAreaGroup(QString::fromUtf8(row.toolArea)))
                group->setVisible(expert ? row.expert : row.finish);
        }
        ChosenFilterGroup()->setVisible(expert);
        m_pParameterStack->setVisible(expert && ChosenFilterList()->count() > 0);
    };
    if (m_pExpertModeButton->isChecked())
        apply(true);
    if (m_pFinishModeButton->isChecked())
        apply(false);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    QObject* from = sender();
    if (from == m_pExpertModeButton) {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
    }
    if (from == m_pFinishModeButton) {
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    if (!UserFile::IniUsable(m_sUserPath + "collapsibles.ini"))
        return;
    QSettings settings(m_sUserPath + "collapsibles.ini", QSettings::IniFormat);
    if (settings.contains("PostProcessingDock/PostProcess"))
        PostProcessSection()->Collapse(settings.value("PostProcessingDock/PostProcess").toBool());
    if (settings.contains("PostProcessingDock/Radar"))
        RadarSection()->Collapse(settings.value("PostProcessingDock/Radar").toBool());
}

void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    if (!UserFile::IniUsable(m_sUserPath + "collapsibles.ini"))
        return;
    QSettings settings(m_sUserPath + "collapsibles.ini", QSettings::IniFormat);
    settings.setValue("PostProcessingDock/PostProcess", PostProcessSection()->IsOpened());
    settings.setValue("PostProcessingDock/Radar", RadarSection()->IsOpened());
}

void HDRPostProcessingDockWidget::Resize()
{
    m_pContentWidget->adjustSize();
}
