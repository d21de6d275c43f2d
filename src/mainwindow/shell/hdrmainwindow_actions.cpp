// The main window's commands: one QAction each (plus the maker-logo button and
// the sibling-program combo box), created once while the window is built. The
// menus, tool bars and shortcuts only place and bind them; several actions are
// also state holders other parts switch (enabled, checked).
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/documents/historycontroller.h"
#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/interfacestyle.h"
#include "mainwindow/shell/weblinks.h"
#include "mainwindow/shell/windowlayout.h"

#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/shell/subwindows.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

namespace {
// The program-wide rich-text form of tool tips.
QString RichTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }
} // namespace

// Builds the action through the std::function overload with an empty command, then connects the
// slot by name. A SLOT() string is resolved at run time, so a slot that is renamed or not declared
// as one still compiles and only produces a Qt warning, leaving the action without effect.
QAction* HDRMainWindow::MakeAction(const char* icon, const QString& text, bool checkable, bool checked, bool enabled,
                                   const char* slot)
{
    // The empty std::function is spelled out to choose the other overload. A plain nullptr here
    // would select this overload again and recurse without end.
    QAction* action = MakeAction(icon, text, checkable, checked, enabled, std::function<void()>());
    // A null slot leaves the action unconnected; the style sheet and font size actions are created
    // that way.
    if (slot != nullptr)
        connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

// Does the real work for both overloads. The command hangs on triggered, which follows a user's
// choice or trigger() but not setChecked(). Code that only moves a check mark to match a dock
// therefore does not run the command.
QAction* HDRMainWindow::MakeAction(const char* icon, const QString& text, bool checkable, bool checked, bool enabled,
                                   std::function<void()> command)
{
    // The window is the parent and so deletes the action. An icon name that the theme lacks gives
    // the empty fallback icon, not an error.
    auto* action = new QAction(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), text, this);
    // Checkable before checked, checked before enabled, the connection last.
    action->setCheckable(checkable);
    // For an action that is not checkable, the checked argument has no effect.
    if (checkable)
        action->setChecked(checked);
    action->setEnabled(enabled);
    // Calling an empty std::function would throw, so none is ever connected. The lambda drops the
    // bool that triggered carries; a command that needs the check state reads it from its action,
    // as showExifClicked() does.
    if (command)
        connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return action;
}

// Most commands look up their controller only when they fire, but some objects are used during
// this call and must already exist: the web links, the options window, and the output, interface
// style and add-on controllers.
void HDRMainWindow::createActions()
{
    CreateFileActions();
    CreateMenuBarActions();
    CreateToolBarActions();
    CreateUnplacedActions();
}

// The logo button, then the entries of "Datei" and "Projekte...".
void HDRMainWindow::CreateFileActions()
{
    logoButton = new QPushButton(QIcon::fromTheme("Velmora", QIcon()), QString(), this);
    logoButton->setFixedSize(68, 38);
    logoButton->setIconSize(QSize(32, 32));
    connect(logoButton, &QPushButton::clicked, this, [this] { m_pWebLinks->logoClicked(); });
    m_pWebLinks->SetLogoButton(logoButton);

    // "Datei" and "Projekte...".
    newProjectAct = MakeAction("newProject", tr("Startseite"), false, false, true,
                               [this] { DocumentController().NewProjectFromAction(); });
    loadImageAct = MakeAction("loadImage", tr("noctaro Einzelbild laden..."), false, false, true,
                              [this] { DocumentController().LoadImageFromAction(); });
    batchBrowserAct = MakeAction("batchbrowser", tr("Bilddaten-Browser..."), false, false, true,
                                 [this] { DocumentController().ExposureSeriesBrowse(); });
    // The three flags are checkable, checked and enabled. False, false, false therefore gives a
    // plain command that stays greyed out until other code enables it, while false, false, true
    // gives one that can be used from the start.
    saveResultImageAct = MakeAction("saveResultImage", tr("Ergebnisbild speichern..."), false, false, false,
                                    [this] { OutputController().saveResultImage(); });
    sendResultImageToAct = MakeAction("sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"), false, false, false,
                                      [this] { OutputController().sendResultImageTo(); });
    // Has to follow the creation of sendResultImageToAct, because the menu is attached to that
    // action at its end.
    CreateExternalEditorMenu();
    openProjectAct = MakeAction("openProject", tr("Projekt öffnen..."), false, false, true,
                                [this] { DocumentController().OpenProjectFromAction(); });
    saveProjectAct = MakeAction("saveProject", tr("Projekt speichern"), false, false, false, [this] { DocumentController().SaveProject(); });
    saveProjectAsAct = MakeAction("saveProjectAs", tr("Projekt speichern unter..."), false, false, false,
                                  [this] { DocumentController().SaveProjectAs(); });
    exitAct = MakeAction("ProgramQuit", tr("Beenden"), false, false, true, SLOT(exit()));
}

// The external-editor menu: entries, connections, sheet, and only then attached.
void HDRMainWindow::CreateExternalEditorMenu()
{
    sendResultImageToMenu = new QMenu();
    // Read as an array of at least four names. The texts go into the actions here, once; a name
    // changed later in the options shows up in the menu only when the action's text is set again.
    const QString* names = m_pOptionsWindow->m_sExternalName;
    sendResultImageToNo1Act = new QAction(QIcon::fromTheme("sendResultImageTo_menu", QIcon()), names[0], this);
    sendResultImageToNo2Act = new QAction(QIcon::fromTheme("sendResultImageTo_menu", QIcon()), names[1], this);
    sendResultImageToNo3Act = new QAction(QIcon::fromTheme("sendResultImageTo_menu", QIcon()), names[2], this);
    sendResultImageToNo4Act = new QAction(QIcon::fromTheme("sendResultImageTo_menu", QIcon()), names[3], this);
    sendResultImageToMenu->addAction(sendResultImageToNo1Act);
    sendResultImageToMenu->addAction(sendResultImageToNo2Act);
    sendResultImageToMenu->addAction(sendResultImageToNo3Act);
    sendResultImageToMenu->addAction(sendResultImageToNo4Act);
    // These four connections keep a reference to the controller, whereas the other commands call
    // OutputController() each time they fire. The controller object must therefore stay the same
    // for as long as the actions can be triggered.
    Output::COutputController& output = OutputController();
    connect(sendResultImageToNo1Act, &QAction::triggered, this, [&output] { output.sendResultImageToNo1(); });
    connect(sendResultImageToNo2Act, &QAction::triggered, this, [&output] { output.sendResultImageToNo2(); });
    connect(sendResultImageToNo3Act, &QAction::triggered, this, [&output] { output.sendResultImageToNo3(); });
    connect(sendResultImageToNo4Act, &QAction::triggered, this, [&output] { output.sendResultImageToNo4(); });
    InterfaceStyle().SetStylesheetSendResultImageToMenu(sendResultImageToMenu);
    sendResultImageToAct->setMenu(sendResultImageToMenu);
}

// The entries of "Bearbeiten", "Ansicht", "Styles...", "Extras" and "Information".
void HDRMainWindow::CreateMenuBarActions()
{
    // "Bearbeiten".
    postProcessingAct = MakeAction("postProcessing", tr("Tonemapping/Post-Processing"), true, false, false,
                                   [this] { ProcessingController().PostProcessing(true); });

    // "Ansicht" and "Styles...".
    showExifAct = MakeAction("showExifInfo", tr("Exif"), true, false, false,
                             [this] { DockController().showExifClicked(); });
    // One of two histogram actions: this one is for the menu, showHistogramAct for the tool bar.
    // Each passes itself on, so the receiver knows which one was clicked. The lambda captures the
    // window and reads the member when it fires, so it does not matter that the member is still
    // being assigned here.
    showHistogramMenuAct = MakeAction("histogramm", tr("Histogramm"), true, false, false,
                                      [this] { DockController().showHistogramClicked(showHistogramMenuAct); });
    showFullscreenAct = MakeAction("HideInterface", tr("Interface ein/ausblenden"), true, false, false,
                                   [this] { DockController().showFullscreenClicked(); });
    // The style submenu connects its entries itself (shell/stylemenu.h).
    styleSheetFreeAct = MakeAction("StyleSheetFree", tr("StyleSheet free"), true, false, true, nullptr);
    // For nullptr the compiler prefers the const char* overload, as a pointer conversion ranks
    // above building a std::function. The result is a checkable action with no command of its own.
    styleSheet1Act = MakeAction("StyleSheet1", tr("StyleSheet 1"), true, false, true, nullptr);
    styleSheet2Act = MakeAction("StyleSheet2", tr("StyleSheet 2"), true, false, true, nullptr);
    styleSheet3Act = MakeAction("StyleSheet3", tr("StyleSheet 3"), true, false, true, nullptr);
    styleSheet4Act = MakeAction("StyleSheet4", tr("StyleSheet 4"), true, false, true, nullptr);
    styleSheet5Act = MakeAction("StyleSheet5", tr("StyleSheet 5"), true, false, true, nullptr);
    styleSheet6Act = MakeAction("StyleSheet6", tr("StyleSheet 6"), true, false, true, nullptr);
    styleSheet7Act = MakeAction("StyleSheet7", tr("StyleSheet 7"), true, false, true, nullptr);
    // Starts checked but disabled and without a text. MakeAction sets the check before the
    // connection below exists, so the starting state is not reported and the label stays empty
    // until something sets it; frameColorClicked() in the window derives it from the check.
    frameColorAct = MakeAction("FrameColor", QString(), true, true, false, std::function<void()>());
    // Uses toggled, not triggered, so that a check changed by setChecked() is reported as well as
    // a click.
    connect(frameColorAct, &QAction::toggled, this,
            [this](bool checked) { DockController().frameColorClicked(checked); });
    restoreDefaultWindowStateAct =
        MakeAction("ResetWindowPositions", tr("Fenster zurücksetzen"), false, false, true, [this] {
            m_pWindowLayout->restoreDefaultWindowState();
            m_pWelcomeWindow->Reset();
        });

    // "Extras".
    rawDevelopmentAct = MakeAction("rawdevelopment", tr("RAW-Entwicklung noctaro..."), false, false, true,
                                   [this] { m_pRAWDevelopmentWindow->exec(); });
    benchmarkAct = MakeAction("Benchmark", tr("Benchmark"), false, false, true,
                              [this] { DockController().benchmark(); });
    propertiesAct = MakeAction("properties", tr("Einstellungen..."), false, false, true,
                               [this] { DockController().properties(); });
    setUndoAct = MakeAction("UndoSpeichern", tr("Undopunkt setzen"), false, false, false,
                            [this] { HistoryController().SetUndo(); });
    timelineWindowAct = MakeAction("Timeline", tr("Timeline"), true, false, false,
                                   [this] { DockController().OnTimelineWindowAct(); });

    // "Information".
    homepageAct = MakeAction("Web", tr("Noctaro Homepage"), false, false, true, [this] { m_pWebLinks->homepage(); });
    shortcutWindowAct = MakeAction("ShortCutWindow", tr("Shortcut Window..."), false, false, true,
                                   [this] { DockController().shortcut(); });
    rawformatWindowAct = MakeAction("RawFormatWindow", tr("Rawformat Window..."), false, false, true,
                                    [this] { DockController().rawformat(); });
    helpAct = MakeAction("Help", tr("Hilfe"), false, false, true, [this] { m_pWebLinks->help(); });
    // The opening is counted before exec(), which returns only once the dialog is closed.
    aboutAct = MakeAction("About", tr("Über Noctaro..."), false, false, true, [this] {
        HandleStatisticValue("m_iAboutOpened", 1);
        m_pAboutWindow->exec();
    });
}

// What only the main tool bar shows, with the sibling-program combo box.
void HDRMainWindow::CreateToolBarActions()
{
    // The example actions share one slot, which receives no argument. Within it, sender() is the
    // action that was triggered.
    exampleProject1Act = MakeAction("Example1", tr("Beispiel laden"), false, false, true, SLOT(exampleProject()));
    exampleProject2Act = MakeAction("Example2", tr("Beispiel laden"), false, false, true, SLOT(exampleProject()));
    // The rich text is passed as the action's text, not as a tool tip: QAction uses its text as
    // the tool tip when none is set. In a menu the mark-up itself would be visible, so this action
    // suits an icon-only place.
    sendResultImageToLumetraAct = MakeAction(
        "sendResultImageToLumetra",
        RichTip(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.")), false,
        false, false, [this] { OutputController().sendResultImageToLumetra(); });
    {
        sendToComboBox = new GUI::CComboBox(nullptr);
        // Adding the first entry to an empty combo box moves the current index from -1 to 0 and
        // emits currentIndexChanged. With the save command already connected, that would overwrite
        // the stored choice with entry 0 before it is read back.
        for (const QString& name : AddonController().SiblingNames())
            sendToComboBox->addItem(QIcon(), name);
        sendToComboBox->setToolTip(
            RichTip(tr("Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.")));
        // Measured after filling, since a combo box takes its size hint from its entries. The
        // width found is then fixed, so the tool bar layout cannot stretch or squeeze the box.
        sendToComboBox->adjustSize();
        sendToComboBox->setFixedWidth(sendToComboBox->width());
        // With more than 30 entries the list scrolls.
        sendToComboBox->setMaxVisibleItems(30);
        // Needs the filled list, as a stored choice can only be selected among entries that are
        // present.
        AddonController().LoadSelectedLumetraVersionFromIni(sendToComboBox);
        // Connected last: neither filling nor restoring the choice reports a change.
        connect(sendToComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this] { AddonController().SaveSelectedLumetraVersionToIni(sendToComboBox); });
    }
    // The theme icon is only a starting picture: updateHistogramDisplay() replaces it with a small
    // drawing of the current histogram.
    showHistogramAct = MakeAction("histogramm", tr("Histogramm"), true, false, false,
                                  [this] { DockController().showHistogramClicked(showHistogramAct); });
}

// Created and kept for their state, placed nowhere.
void HDRMainWindow::CreateUnplacedActions()
{
    exampleProject3Act = MakeAction("Example3", tr("Beispiel laden"), false, false, true, SLOT(exampleProject()));
    printResultImageAct = MakeAction("ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), false, false, false,
                                     [this] { OutputController().printResultImage(); });
    getUndoAct = MakeAction("UndoLaden", tr("Undopunkt holen"), false, false, false,
                            [this] { HistoryController().GetUndo(); });
    sequencePlayerAct = MakeAction("SequencePlayer", tr("Bildsequenz Player"), false, false, false,
                                   [this] { DockController().sequencePlayer(); });
    panoramaViewAct = MakeAction("panorama", tr("Panorama Viewer"), false, false, true,
                                 [this] { DockController().panoramaView(); });
    // Unlike the timeline action, this one is enabled from the start. OnCompareWindowAct() reads
    // its check to show or hide the dock.
    compareWindowAct = MakeAction("CompareWindow", tr("Compare Window"), true, false, true,
                                  [this] { DockController().OnCompareWindowAct(); });
    updatePageAct = MakeAction("Web", tr("Noctaro updatePage"), false, false, true,
                               [this] { m_pWebLinks->updatePage(); });
    statisticAct = MakeAction("Statistic", tr("Statistik"), false, false, true,
                              [this] { DockController().statistic(); });
    // Although it is in no menu or tool bar, this action decides whether the info dock is shown:
    // showInfoClicked() requires it to be both enabled and checked. It starts as neither, so the
    // dock stays hidden on that path until other code enables and checks it.
    showInfoAct = MakeAction("help", tr("Informationsfenster"), true, false, false,
                             [this] { DockController().showInfoClicked(); });
    // Created without a command, like the style sheet actions; they can hold a check but do
    // nothing when triggered unless something else connects them.
    fontSize1Act = MakeAction("FontSize1", tr("Fontsize 1"), true, false, true, nullptr);
    fontSize2Act = MakeAction("FontSize2", tr("Fontsize 2"), true, false, true, nullptr);
    fontSize3Act = MakeAction("FontSize3", tr("Fontsize 3"), true, false, true, nullptr);
    addonImportAct = MakeAction("AddonImport", tr("Addon importieren"), false, false, true,
                                [this] { AddonController().ImportCommand(); });
    addonRemoveAct = MakeAction("AddonRemove", tr("Addon entfernen"), false, false, true,
                                [this] { AddonController().RemoveCommand(); });
    addonInfoAct = MakeAction("AddonInfo", tr("Addon Informationen"), false, false, true,
                              [this] { AddonController().InfoCommand(); });
}
