// The menu bar, the two tool bars with the main tool bar's start-screen and image
// layouts, and the keyboard shortcuts shortcuts.ini configures for the window.
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/shell/stylemenu.h"

#include "app/ShortcutHelper.h"
#include "app/platform.h"
#include "mainwindow/shell/subwindows.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/radararea.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(batchBrowserAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addSeparator();
    projectMenu = new QMenu(tr("Projekte..."), this);
    projectMenu->setIcon(QIcon::fromTheme("menuProject", QIcon()));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addMenu(projectMenu);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    viewMenu->addSeparator();
    styleMenu = new QMenu(tr("Styles..."), this);
    styleMenu->setIcon(QIcon::fromTheme("StyleMenu", QIcon()));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* a : {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act, styleSheet5Act, styleSheet6Act,
                       styleSheet7Act})
        styleMenu->addAction(a);
    viewMenu->addMenu(styleMenu);
    m_pStyleMenu->Attach(styleMenu, styleSheetFreeAct,
                         {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act, styleSheet5Act,
                          styleSheet6Act, styleSheet7Act},
                         {fontSize1Act, fontSize2Act, fontSize3Act});
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(shortcutWindowAct);
    infoMenu->addAction(rawformatWindowAct);
    infoMenu->addAction(helpAct);
    infoMenu->addSeparator();
    infoMenu->addAction(aboutAct);

    // Built, never put on the menu bar.
    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addAction(addonImportAct);
    addonMenu->addAction(addonRemoveAct);
    addonMenu->addAction(addonInfoAct);

    menuBar()->addMenu(fileMenu);
    menuBar()->addMenu(editMenu);
    menuBar()->addMenu(viewMenu);
    menuBar()->addMenu(extrasMenu);
    menuBar()->addMenu(infoMenu);
}

void HDRMainWindow::createToolBar()
{
    auto make = [this](const char* name, const QString& title) {
        auto* bar = new QToolBar(title, this);
        bar->setObjectName(name);
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        // The user cannot hide the bar through the tool-bar context menu.
        bar->toggleViewAction()->setEnabled(false);
        return bar;
    };
    toolBar = make("toolBar", tr("Werkzeugleiste"));
    toolBarImage = make("toolBarImage", tr("Bildfunktionen"));
    setupToolBar(false);
}

void HDRMainWindow::setupToolBar(bool imageLayout)
{
    // Clearing removes the entries; a widget the bar held is hidden, not deleted.
    toolBar->clear();
    if (imageLayout) {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        if (!AddonController().SiblingNames().isEmpty()) {
            toolBar->addAction(sendResultImageToLumetraAct);
            sendToComboBox->setVisible(true);
            sendToComboBox->adjustSize();
            sendToComboBox->setFixedWidth(sendToComboBox->width());
            toolBar->addWidget(sendToComboBox);
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    } else {
        logoButton->setVisible(true);
        toolBar->addWidget(logoButton);
        toolBar->addSeparator();
        toolBar->addAction(batchBrowserAct);
        toolBar->addSeparator();
        toolBar->addAction(loadImageAct);
        toolBar->addAction(openProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(exampleProject1Act);
        toolBar->addAction(exampleProject2Act);
    }
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::setShortcut(QAction* action, const QString& name)
{
    const QKeySequence keys = m_pShortcutHelper->GetShortcut(name, CShortcutHelper::eNone);
    if (!keys.isEmpty())
        action->setShortcut(keys);
}

QString HDRMainWindow::ShortcutFile()
{
    QString folder = QCoreApplication::applicationDirPath();
    folder = folder.left(folder.lastIndexOf('/'));
    return folder + "/settings/" + "shortcuts.ini";
}

void HDRMainWindow::createShortcuts()
{
    m_pShortcutHelper = new CShortcutHelper(ShortcutFile());

    m_pShortcutHelper->SetCategory("Menu");
    const std::pair<QAction*, const char*> menu[] = {
        {newProjectAct, "newProjectAct"},
        {openProjectAct, "openProjectAct"},
        {saveProjectAct, "saveProjectAct"},
        {saveProjectAsAct, "saveProjectAsAct"},
        {loadImageAct, "loadImageAct"},
        {saveResultImageAct, "saveResultImageAct"},
        {sendResultImageToAct, "sendResultImageToAct"},
        {setUndoAct, "setUndoAct"},
        {timelineWindowAct, "timelineWindowAct"},
        {exitAct, "exitAct"},
        {postProcessingAct, "postProcessingAct"},
        {rawDevelopmentAct, "rawDevelopmentAct"},
        {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {propertiesAct, "propertiesAct"},
        {homepageAct, "homepageAct"},
        {helpAct, "helpAct"},
        {aboutAct, "aboutAct"},
        {showExifAct, "showExifAct"},
        {showHistogramMenuAct, "showHistogramMenuAct"},
        {showFullscreenAct, "showFullscreenAct"},
        {frameColorAct, "frameColorAct"},
    };
    for (const auto& [action, name] : menu)
        setShortcut(action, QString::fromLatin1(name));

    m_pShortcutHelper->SetCategory("PaintToolBar");

    m_pShortcutHelper->SetCategory("Other");
    m_pZoomInShortcut = m_pShortcutHelper->CreateShortcut(this, "zoomIn", CShortcutHelper::eNone);
    if (m_pZoomInShortcut != nullptr)
        connect(m_pZoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
    m_pZoomOutShortcut = m_pShortcutHelper->CreateShortcut(this, "zoomOut", CShortcutHelper::eNone);
    if (m_pZoomOutShortcut != nullptr)
        connect(m_pZoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    m_pZoomActualSizeShortcut = m_pShortcutHelper->CreateShortcut(this, "zoomActualSize", CShortcutHelper::eNone);
    if (m_pZoomActualSizeShortcut != nullptr)
        connect(m_pZoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview,
                &HDRImagePreview::actualSizeClicked);
    m_pMagnifierLockShortcut = m_pShortcutHelper->CreateShortcut(this, "magnifierLock", CShortcutHelper::eNone);
    // The lock toggles only while the dock is shown.
    if (m_pMagnifierLockShortcut != nullptr)
        connect(m_pMagnifierLockShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
                [dock = m_pPostProcessingDockWidget] {
                    if (dock->isVisible())
                        dock->Radar()->ToggleLock();
                });

    m_pGeometryPainter->CreateShortcuts(m_pShortcutHelper);
    m_pAlgorithmBrowser->CreateShortcuts(m_pShortcutHelper);
    m_pCropWindow->CreateShortcuts(m_pShortcutHelper);
    m_pCropWindowES->CreateShortcuts(m_pShortcutHelper);

    if (m_pShortcutWindow != nullptr)
        m_pShortcutWindow->CreateText(m_pShortcutHelper);

    delete m_pShortcutHelper;
    m_pShortcutHelper = nullptr;
}
