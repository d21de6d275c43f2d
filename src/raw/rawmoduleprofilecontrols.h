// The camera-profile row of the RAW adjust dialog: the number of profiles, a
// button back to the stored profile, the sorted list of valid profiles of the
// folder, a save button and a button to the loaded camera's automatic profile.
// Opening the dialog (Init) re-reads the folder and writes the automatic profile
// once, when no file of its name exists. The row tells the dialog with
// SigProfileDataSet when the current profile's settings are to be taken.
#pragma once

#include "raw/rawmodulepanelhost.h"
#include "raw/rawmoduleprofile.h"
#include "widgets/GUI_Controls.h"

#include <QVarLengthArray>

class QLabel;
class QPushButton;
class QVBoxLayout;

class CRawModuleProfileControls : public GUI::CSectionFrame {
    Q_OBJECT
public:
    static constexpr const char* pcPROFILE_EXTENSION = CRawModuleProfile::pcPROFILE_EXTENSION;

    // The row compares and stores the host's current settings.
    CRawModuleProfileControls(QWidget* parent, RawModule::IPanelHost& host);

    // Rebuilds the list and the combo box from the folder; no profile is selected yet.
    void Init();
    const SRawModuleData& GetCurrentProfileData() const { return m_CurrentProfile.m_Data; }
    const CRawModuleProfile& CurrentProfile() const { return m_CurrentProfile; }
    // Enables the reset, save and auto-profile buttons.
    void UpdateControls();
    // Offers to save the dialog's settings when they differ from the profile.
    void SaveProfileQuestion();
    // Index in the list of the first profile named `name`; -1 when none.
    int FindProfile(const QString& name) const;
    static QString HashFilename(const QString& fileName) { return CRawModuleProfile::HashFilename(fileName); }
    // Writes the dialog's settings into the current profile and its file.
    void SaveProfile();

    int AutoProfileIdx() const { return m_iAutoProfileIdx; }
    int NumProfiles() const { return int(m_vProfiles.size()); }
    QLabel* ProfileLabel() const { return m_pProfileLabel; }
    QPushButton* AutoProfileButton() const { return m_pAutoProfileButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CComboBox* ProfileComboBox() const { return m_pProfileComboBox; }

signals:
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();

private:
    RawModule::IPanelHost& m_Host;
    int m_iAutoProfileIdx = -1;
    QVBoxLayout* m_pLayout = nullptr;
    QLabel* m_pProfileLabel = nullptr;
    QPushButton* m_pAutoProfileButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    GUI::CComboBox* m_pProfileComboBox = nullptr;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_vProfiles;
};
