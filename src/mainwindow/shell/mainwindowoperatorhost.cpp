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
const char* const kObjectName = "operator_host";
}

CMainWindowOperatorHost::CMainWindowOperatorHost(HDRMainWindow& window) : QObject(&window), w(window)
{
    setObjectName(kObjectName);
    HDROperators::SetHost(this);
    EditorExport::SetHost(this);
    RawDevelopment::SetHost(this);
    RawModule::SetHost(this);
}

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

void CMainWindowOperatorHost::DeGhostFull(bool update) { w.MergeController().DeGhostFull(update); }
void CMainWindowOperatorHost::DeGhostErase(bool update) { w.MergeController().DeGhostErase(update); }
void CMainWindowOperatorHost::DeGhostHDROnly() { w.MergeController().DeGhostHDROnly(); }

void CMainWindowOperatorHost::SaveDepthMap() { w.OutputController().SaveDepthMap(); }
void CMainWindowOperatorHost::SendToImportApplication() { w.OutputController().SendToImportApplication(); }

const unsigned short* CMainWindowOperatorHost::ActualHDRBuffer(int* width, int* height)
{
    return w.Document().GetActualHDRBuffer(width, height);
}

bool CMainWindowOperatorHost::PreviewMode() const
{
    const COptions* options = COptions::getInstancePtr();
    return options && options->m_bPreviewBuffer;
}

bool CMainWindowOperatorHost::PreviewButtonVisible() const
{
    return w.m_pImagePreview && w.m_pImagePreview->m_pPreviewModeButton
           && !w.m_pImagePreview->m_pPreviewModeButton->isHidden();
}

void CMainWindowOperatorHost::TogglePreviewMode()
{
    if (w.m_pImagePreview && w.m_pImagePreview->m_pPreviewModeButton)
        w.m_pImagePreview->m_pPreviewModeButton->toggle();
}

bool CMainWindowOperatorHost::DynamicRange(float& ratio) const
{
    if (!w.Document().Series())
        return false;
    ratio = w.Document().Series()->m_fDynamicRange;
    return true;
}

bool CMainWindowOperatorHost::RawDeGhostValues(HDROperators::SDeGhostValues& v) const
{
    if (!w.m_pRAWDevelopmentWindow)
        return false;
    w.m_pRAWDevelopmentWindow->DeGhostWidgets().Read(v);
    return true;
}

void CMainWindowOperatorHost::SetRawDeGhostValuesFromOperator()
{
    if (w.m_pRAWDevelopmentWindow)
        w.m_pRAWDevelopmentWindow->SetDeGhostValuesFromHDROperator();
}

bool CMainWindowOperatorHost::OperatorDeGhostValues(Kit::SDeGhostValues& v) const
{
    if (!w.m_pHDROperatorDock)
        return false;
    w.m_pHDROperatorDock->GetDeGhostValues(v);
    return true;
}

void CMainWindowOperatorHost::PushDeGhostToOperator()
{
    if (w.m_pHDROperatorDock)
        w.m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
}

void CMainWindowOperatorHost::SetPaintPanoramaActionByMode() { w.SetPaintPanoramaActionByMode(); }
void CMainWindowOperatorHost::SetPaintPanoramaButtonState(bool state) { w.SetPaintPanoramaButtonState(state); }
CExposureSeries* CMainWindowOperatorHost::CurrentSeries() const { return w.Document().CurrentSeries(); }
void CMainWindowOperatorHost::UpdateRAWAdjust(MP_RAWADJUST_DATA data) { w.GeometryController().UpdateRAWAdjust(data); }
QString CMainWindowOperatorHost::CurrentProfileName() const
{
    const CExposureSeries* series = w.Document().CurrentSeries();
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
void CMainWindowOperatorHost::SetButtonStyleGreen(QPushButton* button) { w.InterfaceStyle().SetButtonStyleGreen(button); }
void CMainWindowOperatorHost::SetButtonStyleRed(QPushButton* button) { w.InterfaceStyle().SetButtonStyleRed(button); }

void InstallOperatorHost(HDRMainWindow& window)
{
    if (!window.findChild<CMainWindowOperatorHost*>(kObjectName, Qt::FindDirectChildrenOnly))
        new CMainWindowOperatorHost(window);
}

void RemoveOperatorHost(HDRMainWindow& window)
{
    delete window.findChild<CMainWindowOperatorHost*>(kObjectName, Qt::FindDirectChildrenOnly);
}

} // namespace Shell
