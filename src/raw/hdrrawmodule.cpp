#include "raw/hdrrawmodule.h"

#include "raw/rawmodulecontrols.h"
#include "raw/rawmoduleprofilecontrols.h"
#include "raw/rawmodulevalues.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : HDRToolShortcutDialog(QString(), parent)
{
    g_pRawModule = this;
    auto* row = new QHBoxLayout(this);
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    row->addLayout(middle);
    row->addLayout(right);

    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    middle->addStretch();
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    // Built before the controls panel, which builds its controls from the available values.
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
}

CRawModule::~CRawModule()
{
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

const SRawModuleData& CRawModule::DefaultData() const
{
    static const SRawModuleData empty;
    return m_pControls ? m_pControls->m_DefaultData : empty;
}

void CRawModule::Update(quint32 uiFlags)
{
    m_pProfileControls->UpdateControls();
    m_pControls->Update((uiFlags & 4u) != 0);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    m_CurrentData = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    Update(bUpdateImages ? 7u : 4u);
}
