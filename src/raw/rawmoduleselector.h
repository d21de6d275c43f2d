// The row of group buttons in the RAW adjust dialog: one button for all groups
// and one per available value group, exactly one checked. It tells the
// controls panel which groups to show, hides the buttons of groups that are
// not active for the loaded picture, and marks groups whose values differ from
// their neutral values.
#pragma once

#include "raw/rawmodulepanelhost.h"
#include "widgets/GUI_Controls.h"

#include <QVarLengthArray>

class CRawModuleGroupButton;

class CRawModuleSelector : public GUI::CSectionFrame {
    Q_OBJECT
public:
    // The host tells which groups are active and which are modified.
    CRawModuleSelector(QWidget* parent, RawModule::IPanelHost& host);

    // Checks the all-groups button, announces -1 and shows the active groups' buttons.
    void Init();
    // Shows a button when its group is active for the loaded picture, else hides it with a log line.
    void EnableSelectors();
    // Marks the buttons of modified groups.
    void Update();

    QVarLengthArray<CRawModuleGroupButton*, 256> m_vButtons;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }

private:
    RawModule::IPanelHost& m_Host;
};
