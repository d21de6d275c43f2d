// Operations of the main window that belong to subsystems not built yet:
// documents (loading, projects, undo points), output and exchange, processing
// control, add-ons and the start-up web texts. The actions, docks and the start
// screen already reach them, so each does the least its callers rely on (the
// action and tool-bar states of a new project and of a finished load, the start
// page text, the sibling list); the rest does nothing until its own change
// replaces it here.
#include "mainwindow/hdrmainwindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "mainwindow/standins.h"
#include "model/exposureseries.h"
#include "widgets/FileDownloader.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <iostream>

namespace {
// The publisher's server for the three start-up texts; the web-texts change sets the real one.
const char* const kWebServer = "http://www.velmora.invalid";
} // namespace

void HDRMainWindow::StartDownload(FileDownloader*& downloader, const QString& file, const char* slot, bool logIt)
{
    const QString url = QString(kWebServer) + "/lumetra/int/" + file;
    downloader = new FileDownloader(QUrl(url), this);
    if (logIt)
        std::cout << "Starting Download: " << url.toStdString() << std::endl;
    connect(downloader, SIGNAL(downloaded()), this, slot);
}

void HDRMainWindow::getDownloadedWelcomeText() {}
void HDRMainWindow::getDownloadedVersionText() {}
void HDRMainWindow::getDownloadedStatText() {}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    // The page takes the engine's view background and the style's text colour.
    const int bg = MP_UI_GetBackgroundColor();
    const QString colour = QString::number(bg & 0xFFFFFF, 16).rightJustified(6, '0');
    m_strDefaultInfoText = ReplaceStyleSheetCodes(
        QString("<html><body style=\"background-color:#%1; color:#STYLE_TEXTCOLOR;\">"
                "<h2>%2</h2><p>%3</p></body></html>")
            .arg(colour, ProgramTexts::Name() + " " + ProgramTexts::Edition(), m_strStartText),
        0x7FFFFFFF);
}

void HDRMainWindow::clearUndo() {}

void HDRMainWindow::LoadAllLumetraSeriesIniInformation()
{
    // Every installed edition of the family leaves a version file in the family folder.
    m_lstLumetraNames.clear();
    m_lstLumetraPaths.clear();
    m_lstLumetraIdentifiers.clear();
    const QDir family(Platform::FamilyFolder());
    const QString own = QFileInfo(Platform::FamilyVersionFile()).fileName();
    for (const QString& file : family.entryList({"*.ini"}, QDir::Files, QDir::Name)) {
        if (file == own)
            continue;
        QSettings ini(family.filePath(file), QSettings::IniFormat);
        const QString name = ini.value("Display_Name").toString();
        if (name.isEmpty())
            continue;
        m_lstLumetraNames << name;
        m_lstLumetraPaths << ini.value("Path").toString();
        m_lstLumetraIdentifiers << ini.value("Application").toString();
    }
}

void HDRMainWindow::LoadSelectedLumetraVersionFromIni() {}
void HDRMainWindow::SelectedLumetraComboBoxChanged(int) {}
void HDRMainWindow::AddonCleanupFiles() {}
void HDRMainWindow::AddonLoadAllInformation() {}


void HDRMainWindow::EnableSaveProjectAction()
{
    saveProjectAct->setEnabled(true);
}


void HDRMainWindow::rawDevelopment() { m_pRAWDevelopmentWindow->exec(); }
void HDRMainWindow::about() { m_pAboutWindow->exec(); }

void HDRMainWindow::setUndo() {}
void HDRMainWindow::getUndo() {}
void HDRMainWindow::printResultImage() {}
void HDRMainWindow::sendResultImageToLumetra() {}
void HDRMainWindow::sendResultImageTo() {}
void HDRMainWindow::sendResultImageToNo1() {}
void HDRMainWindow::sendResultImageToNo2() {}
void HDRMainWindow::sendResultImageToNo3() {}
void HDRMainWindow::sendResultImageToNo4() {}
void HDRMainWindow::homepage() {}
void HDRMainWindow::updatePage() {}
void HDRMainWindow::help() {}
void HDRMainWindow::logoClicked() {}
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
