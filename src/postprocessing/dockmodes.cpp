// The editing modes' table of groups and the collapsible states.
#include "postprocessing/dockmodes.h"

#include "pipeline/userfile.h"
#include "postprocessing/toolarea.h"
#include "widgets/hdrcollapsible.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {
// The tool-area groups the modes govern, by title, with their state in expert and in finish mode.
struct SModeRow {
    const char* toolArea;
    bool expert;
    bool finish;
};
// Groups missing from this table are left alone by a mode change. The title is the lookup key, so
// a renamed group must be renamed here as well, or it is silently skipped. All rows are false for
// expert mode; only the denoise group is true for finish mode.
const SModeRow kToolAreaRows[] = {
    {"Grauwandlung", false, false},     {"Filmtyp", false, false},
    {"Lichtwirkung", false, false},     {"Struktur-Assistent", false, false},
    {"Optimierungs-Assistent", false, false}, {"Rauschverhalten", false, true},
    {"Kratzer/Sensorverunreinigungen", false, false}, {"Web-Animationen", false, false},
};

QPushButton* ModeButton(QBoxLayout* row, const char* text, const char* toolTip, bool checked)
{
    auto* button = new QPushButton(HDRToolArea::Tr(text));
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFixedHeight(24);
    button->setToolTip(HDRToolArea::Tip(toolTip));
    row->addWidget(button);
    return button;
}
} // namespace

HDRDockModes::HDRDockModes(QBoxLayout* titleLayout, QObject* parent) : QObject(parent)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    titleLayout->addLayout(row);
    m_pFinishModeButton = ModeButton(row, "Finalisieren", "tooltip Finalisieren Button", true);
    m_pExpertModeButton = ModeButton(row, "Experte", "tooltip Expertenmodus Button", false);
    // Connected to clicked, which setChecked does not emit, so the handler can set both buttons
    // without calling itself again.
    connect(m_pFinishModeButton, &QPushButton::clicked, this, &HDRDockModes::modeButtonClicked);
    connect(m_pExpertModeButton, &QPushButton::clicked, this, &HDRDockModes::modeButtonClicked);
}

bool HDRDockModes::IsExpert() const { return m_pExpertModeButton->isChecked(); }

void HDRDockModes::SetupDockWidgetByMode()
{
    // Needs SetParts to have run: the parts are used without a null check, and calling an empty
    // toolArea function throws. Only the lookup's result may be null.
    const auto apply = [this](bool expert) {
        m_parts.tonemappingSection->setVisible(false);
        m_parts.postProcessSection->setVisible(expert);
        for (const SModeRow& row : kToolAreaRows) {
            if (QGroupBox* group = m_parts.toolArea(QString::fromUtf8(row.toolArea)))
                group->setVisible(expert ? row.expert : row.finish);
        }
        m_parts.chosenFilterGroup->setVisible(expert);
        // The operator count is read at this moment only, so a change of the chain needs another
        // call: in expert mode an empty list hides the stack, and one operator shows it from the
        // next call on.
        m_parts.parameterStack->setVisible(expert && m_parts.chosenFilterList->count() > 0);
    };
    // Both buttons are tested on their own. With neither checked nothing changes; with both
    // checked finish mode is applied last and wins, which is why the slots below set the two
    // buttons as a pair.
    if (m_pExpertModeButton->isChecked())
        apply(true);
    if (m_pFinishModeButton->isChecked())
        apply(false);
}

void HDRDockModes::modeButtonClicked()
{
    // A click on the button that is already checked has just unchecked it, as both are checkable;
    // setting it again keeps one mode chosen. Called without one of the buttons as sender, the
    // slot only applies the current mode again.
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

// Does not look at sender(), so it can be called directly to force finish mode.
void HDRDockModes::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRDockModes::CollapsiblesFromSettings()
{
    if (!UserFile::IniUsable(m_sUserPath + "collapsibles.ini"))
        return;
    QSettings settings(m_sUserPath + "collapsibles.ini", QSettings::IniFormat);
    // The test for the key lets a group keep its present state when the file has no entry, instead
    // of taking false from an empty value.
    if (settings.contains("PostProcessingDock/PostProcess"))
        m_parts.postProcessSection->Collapse(settings.value("PostProcessingDock/PostProcess").toBool());
    if (settings.contains("PostProcessingDock/Radar"))
        m_parts.radarSection->Collapse(settings.value("PostProcessingDock/Radar").toBool());
}

void HDRDockModes::CollapsiblesToSettings()
{
    if (!UserFile::IniUsable(m_sUserPath + "collapsibles.ini"))
        return;
    QSettings settings(m_sUserPath + "collapsibles.ini", QSettings::IniFormat);
    // The keys must match those in CollapsiblesFromSettings letter for letter; a differing key
    // would count as absent there and the state would be lost without a message.
    settings.setValue("PostProcessingDock/PostProcess", m_parts.postProcessSection->IsOpened());
    settings.setValue("PostProcessingDock/Radar", m_parts.radarSection->IsOpened());
}
