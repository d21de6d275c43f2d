// The main window's answers to the HDR operator panel and the export areas.
#include "mainwindow/shell/mainwindowoperatorhost.h"

#include "app/options.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/subwindows.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/shell/windowhosts.h"
#include "mainwindow/shell/interfacestyle.h"
#include "model/exposureseries.h"
#include "views/hdrimagepreview.h"

#include <QCheckBox>
#include <QPushButton>

namespace Shell {

namespace {
// One object serves four host interfaces at once: the HDR operator panel, the editor export, the
// RAW development window and the RAW adjust module. It registers itself with each of them on
// construction and passes their requests to the window, its controllers and its docks, with a
// fixed answer for several queries whose source is absent. It is a child of the window and carries
// this object name, by which the install and remove functions at the end find it again. The
// de-ghosting values travel both ways between the operator dock and the RAW development window
// through it.
const char* const kObjectName = "operator_host";
}

CMainWindowOperatorHost::CMainWindowOperatorHost(HDRMainWindow& window)
    : QObject(&window), w(window), m_Parts(PartsOf(window))
{
    setObjectName(kObjectName);
    HDROperators::SetHost(this);
    EditorExport::SetHost(this);
    RawDevelopment::SetHost(this);
    RawModule::SetHost(this);
}

// Each registration is checked on its own, because another host may have replaced this one in some
// of the four places and must stay there. Without the clearing, the four would keep a pointer to a
// deleted object.
CMainWindowOperatorHost::~CMainWindowOperatorHost()
{
    if (HDROperators::Host() == this)
        HDROperators::SetHost(nullptr);
    if (EditorExport::Host() == this)
        EditorExport::SetHost(nullptr);
    if (RawDevelopment::Host() == this)
        RawDevelopment::SetHost(nullptr);
    if (RawModule::Host() == this)
        RawModule::SetHost(nullptr);
}

void CMainWindowOperatorHost::DeGhostFull(bool update) { m_Parts.merge().DeGhostFull(update); }
void CMainWindowOperatorHost::DeGhostErase(bool update) { m_Parts.merge().DeGhostErase(update); }
void CMainWindowOperatorHost::DeGhostHDROnly() { m_Parts.merge().DeGhostHDROnly(); }

void CMainWindowOperatorHost::SaveDepthMap() { w.OutputController().SaveDepthMap(); }
void CMainWindowOperatorHost::SendToImportApplication() { w.OutputController().SendToImportApplication(); }

const unsigned short* CMainWindowOperatorHost::ActualHDRBuffer(int* width, int* height)
{
    return m_Parts.document().GetActualHDRBuffer(width, height);
}

// Without an options object the answer is false, so the full mode is assumed.
bool CMainWindowOperatorHost::PreviewMode() const
{
    const COptions* options = COptions::getInstancePtr();
    return options && options->m_bPreviewBuffer;
}

bool CMainWindowOperatorHost::PreviewButtonVisible() const
{
    const HDRImagePreview* preview = m_Parts.preview;
    // isHidden() tells only whether the button itself was hidden, so a button in a window not yet
    // on screen still counts as visible. isVisible() would answer false there.
    return preview && preview->m_pPreviewModeButton && !preview->m_pPreviewModeButton->isHidden();
}

void CMainWindowOperatorHost::TogglePreviewMode()
{
    if (m_Parts.preview && m_Parts.preview->m_pPreviewModeButton)
        m_Parts.preview->m_pPreviewModeButton->toggle();
}

// ratio is written only when there is a series. On false the caller's value is unchanged and must
// not be taken for a result.
bool CMainWindowOperatorHost::DynamicRange(float& ratio) const
{
    const CExposureSeries* series = m_Parts.document().Series();
    if (!series)
        return false;
    ratio = series->m_fDynamicRange;
    return true;
}

// Fills v from the controls of the RAW development window. Without that window v is left untouched
// and the result is false; OperatorDeGhostValues keeps the same rule for the operator dock.
bool CMainWindowOperatorHost::RawDeGhostValues(HDROperators::SDeGhostValues& v) const
{
    if (!m_Parts.rawDevelopment)
        return false;
    m_Parts.rawDevelopment->DeGhostWidgets().Read(v);
    return true;
}

void CMainWindowOperatorHost::SetRawDeGhostValuesFromOperator()
{
    if (m_Parts.rawDevelopment)
        m_Parts.rawDevelopment->SetDeGhostValuesFromHDROperator();
}

bool CMainWindowOperatorHost::OperatorDeGhostValues(Kit::SDeGhostValues& v) const
{
    if (!m_Parts.operatorDock)
        return false;
    m_Parts.operatorDock->GetDeGhostValues(v);
    return true;
}

void CMainWindowOperatorHost::PushDeGhostToOperator()
{
    if (m_Parts.operatorDock)
        m_Parts.operatorDock->SetDeGhostValuesFromRAWDevelopment();
}

void CMainWindowOperatorHost::SetPaintPanoramaActionByMode() { w.SetPaintPanoramaActionByMode(); }
void CMainWindowOperatorHost::SetPaintPanoramaButtonState(bool state) { w.SetPaintPanoramaButtonState(state); }
CExposureSeries* CMainWindowOperatorHost::CurrentSeries() const { return m_Parts.document().CurrentSeries(); }
void CMainWindowOperatorHost::UpdateRAWAdjust(MP_RAWADJUST_DATA data) { m_Parts.geometry().UpdateRAWAdjust(data); }
// An empty name stands for having no current series.
QString CMainWindowOperatorHost::CurrentProfileName() const
{
    const CExposureSeries* series = m_Parts.document().CurrentSeries();
    return series ? series->GetProfileName(true) : QString();
}

// "Sicherheitsabfragen immer anzeigen" of the options dialog; asked while there is no dialog.
bool CMainWindowOperatorHost::SafetyPrompts() const
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings ? settings->safetyPrompts : true;
}

void CMainWindowOperatorHost::Statistic(const QString& name)
{
    if (w.HasStatistic())
        w.HandleStatisticValue(name, 1);
}

void CMainWindowOperatorHost::Exit() { w.exit(); }
void CMainWindowOperatorHost::SetButtonStyleGreen(QPushButton* button)
{
    m_Parts.interfaceStyle->SetButtonStyleGreen(button);
}
void CMainWindowOperatorHost::SetButtonStyleRed(QPushButton* button)
{
    m_Parts.interfaceStyle->SetButtonStyleRed(button);
}

// Calling it again does nothing while the first host exists. The search covers direct children
// only, so a host belonging to a nested window is not mistaken for this one's.
void InstallOperatorHost(HDRMainWindow& window)
{
    if (!window.findChild<CMainWindowOperatorHost*>(kObjectName, Qt::FindDirectChildrenOnly))
        new CMainWindowOperatorHost(window);
}

void RemoveOperatorHost(HDRMainWindow& window)
{
    // Deleting a null pointer does nothing, so this may be called without a host. Otherwise the
    // destructor undoes the registrations and QObject takes the host off the window's child list,
    // so the window does not delete it again and a new one can be installed.
    delete window.findChild<CMainWindowOperatorHost*>(kObjectName, Qt::FindDirectChildrenOnly);
}

} // namespace Shell
