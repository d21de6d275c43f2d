/*
 * Lists the stored camera profiles in a combo box and moves settings between the selected one and
 * the dialog. Init reads the folder into m_vProfiles and fills the box. A selection copies the
 * profile to m_CurrentProfile and emits SigProfileDataSet, which carries only two flags, so
 * receivers have to fetch the record themselves. Saving goes the other way, from the host's
 * current settings to the file and to m_vProfiles. Files added later appear only after another
 * Init.
 */
#include "raw/rawmoduleprofilecontrols.h"

#include "raw/rawmodulehost.h"
#include "widgets/GUI_Painting.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString RichToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

QPushButton* IconButton(QWidget* parent, const char* icon, const QString& toolTip)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(26, 26);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(RichToolTip(toolTip));
    return b;
}

} // namespace

CRawModuleProfileControls::CRawModuleProfileControls(QWidget* parent, RawModule::IPanelHost& host)
    : GUI::CSectionFrame(parent), m_Host(host)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    GUI::AdjustLayout(m_pLayout);
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pLayout->addLayout(row);

    m_pProfileLabel = new QLabel(this);
    m_pResetButton = IconButton(this, "Reset", tr("tooltip Raw Adjust Window Reset To Profile"));
    m_pProfileComboBox = new GUI::CComboBox(this);
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    m_pProfileComboBox->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pSaveButton = IconButton(this, "Save", tr("tooltip Raw Adjust Window Save Profile"));
    m_pAutoProfileButton = IconButton(this, "AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));

    row->addStretch();
    row->addWidget(m_pProfileLabel);
    row->addSpacing(GUI::AdjustWidth(13));
    row->addWidget(m_pResetButton);
    row->addWidget(m_pProfileComboBox);
    row->addWidget(m_pSaveButton);
    row->addSpacing(GUI::AdjustWidth(52));
    row->addWidget(m_pAutoProfileButton);
    row->addStretch();

    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    // The box is still empty, so this turns all three buttons off without asking the host for its
    // settings.
    UpdateControls();
}

void CRawModuleProfileControls::Init()
{
    m_CurrentProfile.Clr();
    m_iAutoProfileIdx = -1;
    const QString autoName = m_Host.CurrentProfileName();
    const SRawModuleData defaults = m_Host.DefaultData();

    m_vProfiles.clear();
    const QString dir = CRawModuleProfile::GetDirName();
    const QStringList files = QDir(dir).entryList({QStringLiteral("*") + pcPROFILE_EXTENSION}, QDir::Files,
                                                  QDir::Unsorted);
    for (const QString& file : files) {
        CRawModuleProfile profile;
        QString reason;
        // The check takes the bare file name, not the path, since the hash is made from it. A
        // refused file is logged and skipped, and the others still load.
        if (CRawModuleProfile::Read(dir + file, defaults, m_Host.Values(), &profile.m_Data, &reason)
            && profile.m_Data.IsValid(HashFilename(file))) {
            profile.m_strFileName = file;
            m_vProfiles.append(profile);
            continue;
        }
        if (!reason.isEmpty())
            RawModule::Log("CRawModuleProfileControls::Init() -> " + reason + ": " + file);
        RawModule::Log("Profile isn't valid: " + file);
    }

    // The automatic profile is written only where no file of its name exists, so a
    // sibling's or a hand-edited profile that fails validation is never overwritten.
    const QString autoFile = autoName + pcPROFILE_EXTENSION;
    // FindProfile compares the names inside the loaded records, exists() the file on disk; both
    // are needed, because a record's name need not match its file name.
    if (!autoName.isEmpty() && FindProfile(autoName) < 0 && !QFileInfo::exists(dir + autoFile)) {
        CRawModuleProfile profile;
        profile.m_Data = defaults;
        profile.m_Data.strName = autoName;
        profile.m_strFileName = autoFile;
        // The hash must be in the record before Store, otherwise the next Init would find a file
        // that fails its check.
        profile.m_Data.strHash = HashFilename(autoFile);
        profile.Store(m_Host.Values());
        m_vProfiles.append(profile);
    }
    m_pProfileLabel->setText(tr("Profile (%1):").arg(m_vProfiles.size()));

    // Indexes are sorted, not the profiles, so that an item can carry its place in m_vProfiles.
    // Profiles read as C, A, B give the order 1, 2, 0: the first item shows A and carries 1. The
    // stable sort leaves equal names in the order they were read.
    QVector<int> order(m_vProfiles.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_vProfiles[a].m_Data.strName < m_vProfiles[b].m_Data.strName; });
    // clear() and the first addItem() can change the current index, which would run
    // OnProfileSelected and send out SigProfileDataSet while the list is half built.
    const bool wasBlocked = m_pProfileComboBox->blockSignals(true);
    m_pProfileComboBox->clear();
    for (int idx : order) {
        const QString& name = m_vProfiles[idx].m_Data.strName;
        m_pProfileComboBox->addItem(name, idx);
        // This is a position in the box, not an index into m_vProfiles; among equal names the last
        // one counts.
        if (name == autoName)
            m_iAutoProfileIdx = m_pProfileComboBox->count() - 1;
    }
    // Undoes Qt's own selection of the first item added, so a refill leaves no profile selected.
    m_pProfileComboBox->setCurrentIndex(-1);
    m_pProfileComboBox->blockSignals(wasBlocked);
    UpdateControls();
}

int CRawModuleProfileControls::FindProfile(const QString& name) const
{
    for (int i = 0; i < m_vProfiles.size(); ++i)
        if (m_vProfiles[i].m_Data.strName == name)
            return i;
    return -1;
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    // The index change triggers OnProfileSelected, which does the rest; without an automatic
    // profile the index is -1 and nothing happens.
    if (Helper::MathIsIndexValid(m_iAutoProfileIdx, m_pProfileComboBox->count()))
        m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIdx);
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    m_CurrentProfile.Clr();
    // The defaults go in first, so an index of -1 still leaves a usable record, with its name
    // unset.
    m_CurrentProfile.m_Data = m_Host.DefaultData();
    if (Helper::MathIsIndexValid(iCBIdx, m_pProfileComboBox->count())) {
        const int idx = m_pProfileComboBox->itemData(iCBIdx).toInt();
        if (Helper::MathIsIndexValid(idx, int(m_vProfiles.size())))
            m_CurrentProfile = m_vProfiles[idx];
    }
    // m_CurrentProfile has to be complete before the signal. The buttons come after it, because
    // they compare the profile with settings the receivers may just have changed.
    emit SigProfileDataSet(true, true);
    UpdateControls();
}

void CRawModuleProfileControls::OnResetToProfile()
{
    if (!RawModule::Confirm(this,
                            {tr("Einstellungen zurücksetzen"),
                             tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                             tr("Nein")},
                            "CRawModuleProfileControls::OnResetToProfile() -> Security query suppressed."))
        return;
    // m_CurrentProfile still holds the values last loaded or saved, so repeating the signal of a
    // selection is enough to bring them back.
    emit SigProfileDataSet(true, true);
    UpdateControls();
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!RawModule::Confirm(this, {tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                                   tr("Ja"), tr("Nein")},
                            "CRawModuleProfileControls::OnSaveProfile() -> Security query suppressed."))
        return;
    SaveProfile();
    emit SigProfileDataSet(false, false);
    UpdateControls();
}

void CRawModuleProfileControls::SaveProfileQuestion()
{
    if (!m_CurrentProfile.IsSet() || m_Host.CurrentData().AreSettingsEqual(m_CurrentProfile.m_Data))
        return;
    if (RawModule::Confirm(this, {tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"), tr("Nein")},
                           "CRawModuleProfileControls::SaveProfileQuestion() -> Security query suppressed."))
        SaveProfile();
}

void CRawModuleProfileControls::SaveProfile()
{
    // The whole record is taken from the host, but the file name stays that of the selected
    // profile.
    m_CurrentProfile.m_Data = m_Host.CurrentData();
    m_CurrentProfile.Store(m_Host.Values());
    const int idx = FindProfile(m_CurrentProfile.m_Data.strName);
    // Without this copy, selecting the profile again would bring back the values from before the
    // save.
    if (idx >= 0)
        m_vProfiles[idx] = m_CurrentProfile;
}

void CRawModuleProfileControls::UpdateControls()
{
    const int current = m_pProfileComboBox->currentIndex();
    const bool valid = Helper::MathIsIndexValid(current, m_pProfileComboBox->count());
    // With nothing selected, valid is false and all three buttons go off. Otherwise reset and save
    // need a difference from the profile, and the automatic button needs a known target that is
    // not already selected.
    const bool differs = valid && !m_Host.CurrentData().AreSettingsEqual(m_CurrentProfile.m_Data);
    m_pResetButton->setEnabled(differs);
    m_pSaveButton->setEnabled(differs);
    m_pAutoProfileButton->setEnabled(valid && Helper::MathIsIndexValid(m_iAutoProfileIdx, m_pProfileComboBox->count())
                                     && current != m_iAutoProfileIdx);
}
