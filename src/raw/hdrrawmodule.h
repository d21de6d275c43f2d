// The RAW adjust dialog as far as it is built: the one dialog the main window
// creates, published through g_pRawModule, with the settings record the panels
// write, the value container (its construction makes the module's values and
// groups available), the camera-profile row and the controls panel, and the
// routing of their refresh requests. The preview, the views, the dialog's
// buttons and its showing over a series are still to come; until then it takes
// its shortcut category from the registry like any tool window.
#pragma once

#include "app/hdrtooldialog.h"
#include "raw/rawmoduledata.h"

class CRawModuleValueContainer;
class CRawModuleControls;
class CRawModuleProfileControls;

class CRawModule : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // The record of table defaults (the controls panel's).
    const SRawModuleData& DefaultData() const;
    // Refreshes the panels: 4 in the flags refreshes the controls.
    void Update(quint32 uiFlags);

    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    // The dialog's current settings.
    SRawModuleData m_CurrentData;

public slots:
    void OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }
    // Takes the profile row's current profile as the settings.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
};

// The one dialog; set by its constructor, cleared when that dialog goes.
extern CRawModule* g_pRawModule;
