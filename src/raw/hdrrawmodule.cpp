#include "raw/hdrrawmodule.h"

#include "app/ShortcutHelper.h"
#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "raw/rawmodulecontrols.h"
#include "raw/rawmodulehistogramm.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmoduleimage.h"
#include "raw/rawmoduleprofilecontrols.h"
#include "raw/rawmodulevalues.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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

    m_pHistogramm = new CRawModuleHistogramm(QSize(356, 142), this);
    m_pHistogramm->setFixedSize(356, 142);
    middle->addWidget(m_pHistogramm);
    m_pImage = new CRawModuleImage(this);
    middle->addWidget(m_pImage, 1);
    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    // Built before the controls panel, which builds its controls from the available values.
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleImage::SigPipette, m_pControls, &CRawModuleControls::OnPipette);
    connect(m_pControls, &CRawModuleControls::SigPipette, m_pImage, &CRawModuleImage::OnPipette);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
}

CRawModule::~CRawModule()
{
    EnableControls();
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
    m_pImage->Update((uiFlags & 1u) != 0, unsigned(SelectedExposure()), m_CurrentData);
}

void CRawModule::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    const QString previous = helper->Category();
    helper->SetCategory(QStringLiteral("RawModule"));
    HDRToolShortcutDialog::CreateShortcuts(helper);
    m_pImage->CreateShortcuts(helper);
    helper->SetCategory(previous);
}

int CRawModule::SelectedExposure() const
{
    const CExposureSeries* series = RawModule::Host() ? RawModule::Host()->CurrentSeries() : nullptr;
    return series && series->m_pMaster ? int(series->m_vecExposures.indexOf(series->m_pMaster)) : -1;
}

void CRawModule::UpdateHistogramm(const SRawModuleImageParam& param)
{
    m_pHistogramm->Update(param);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    m_CurrentData = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    Update(bUpdateImages ? 7u : 4u);
}

bool CRawModule::DisableControls(QObject* pAbortReceiver)
{
    if (m_bControlsDisabled)
        return false;
    m_pAbortReceiver = pAbortReceiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (pAbortReceiver && pAbortReceiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), pAbortReceiver, SLOT(OnAbort()));
    m_bControlsDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    if (m_pAbortReceiver) {
        // Only the receiver's connection: others listening to the dialog stay.
        if (m_pAbortReceiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
            disconnect(this, SIGNAL(SigAbort()), m_pAbortReceiver, SLOT(OnAbort()));
        m_pAbortReceiver = nullptr;
    }
    qApp->removeEventFilter(this);
    // Only the lock's own cursor is taken back.
    if (m_bControlsDisabled)
        QApplication::restoreOverrideCursor();
    m_bControlsDisabled = false;
}

void CRawModule::reject()
{
    if (m_bControlsDisabled)
        return;
    HDRToolShortcutDialog::reject();
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bControlsDisabled)
        return HDRToolShortcutDialog::eventFilter(watched, event);
    const bool receiver = m_pAbortReceiver && watched == m_pAbortReceiver;
    // A window hands its mouse events on to the widget under the mouse, which is judged then.
    const bool window = watched && watched->isWindowType();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (receiver || window)
            break;
        if (m_pAbortReceiver)
            emit SigAbort();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (receiver || window)
            break;
        return true;
    case QEvent::KeyPress:
        // Escape cannot close the locked dialog; it asks the running calculation to stop.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            MP_UI_SetKeyPressedMode(1);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        break;
    }
    return HDRToolShortcutDialog::eventFilter(watched, event);
}
