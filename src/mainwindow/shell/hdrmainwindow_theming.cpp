// The main window's part in theming: it builds the interface style from the
// per-user choice before anything is styled, serves the widget kit's placeholder
// resolution from it, and restyles its own sheet and its docks when the style
// submenu changes the choice. The start page takes the view background again.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/icontheme.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/interfacestyle.h"
#include "mainwindow/shell/stylemenu.h"
#include "mainwindow/shell/subwindows.h"
#include "mainwindow/shell/weblinks.h"
#include "model/exposureseries.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"

QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int mask)
{
    return m_pInterfaceStyle->ReplaceStyleSheetCodes(text, mask);
}

void HDRMainWindow::ApplyInterfaceStyle()
{
    m_pInterfaceStyle = new Shell::CInterfaceStyle(m_strUserFolder, this);
    m_pInterfaceStyle->LoadFromFolderSettings();
    m_pInterfaceStyle->SetStyleSheetFromCSS(*this);
    IconTheme::Install();
    LogStep("setStyleSheetFromCSS");

    m_pStyleMenu = new Shell::CStyleMenu(
        *m_pInterfaceStyle,
        [this](int& colour, bool& border) {
            m_pStyleSelectWindow->SetData(colour, border);
            m_pStyleSelectWindow->exec();
            colour = m_pStyleSelectWindow->m_iStyleColor;
            border = m_pStyleSelectWindow->m_bStyleBorder;
        },
        this);
    // The parts restyle in this order once the submenu changed the choice.
    connect(m_pInterfaceStyle, &Shell::CInterfaceStyle::Changed, this, [this] {
        m_pInterfaceStyle->SetStyleSheetFromCSS(*this);
        m_pImagePreview->updateFrameColor(m_pImagePreview->m_bFrameColor);
        m_pInterfaceStyle->SetStylesheetSendResultImageToMenu(sendResultImageToMenu);
        if (m_pHDROperatorDock != nullptr) {
            m_pHDROperatorDock->SetOperatorStackedWidgetStylesheet();
            m_pHDROperatorDock->SetDynamicStylesheets();
        }
        if (m_pPresetsDockWidget != nullptr)
            m_pPresetsDockWidget->Filter()->SetDynamicStyleSheets();
        if (m_pPostProcessingDockWidget != nullptr) {
            m_pPostProcessingDockWidget->SetDynamicStyleSheets();
            if (m_pPostProcessingDockWidget->isVisible())
                m_pPostProcessingDockWidget->update();
        }
        DockController().UpdateCompareWindow();
        m_pWebLinks->setDefaultWelcomeTextWithBackground();
        m_pInfoDockWidgetStart->UpdateText(m_pWebLinks->DefaultInfoText());
        if (m_pImagePreview != nullptr && g_pExposureSeries != nullptr)
            m_pImagePreview->OnSwapImage(false);
    });
}
