// The menus, the actions' states before and after a document, the main tool
// bar's two layouts and the shortcuts of the window.
#include "mainwindow_fixture.h"
#include "tools/crop/croplabel.h"
#include "tools/crop/hdrcropwindow.h"
#include "raw/rawmoduleimage.h"

#include "app/platform.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"
#include "model/exposureseries.h"

#include <QDir>

#include <algorithm>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// "|" for a separator, ">title" for a submenu (the window owns those; the external-editor
// drop-down has no parent), else the action's text.
std::vector<std::string> MenuEntries(QMenu* menu)
{
    std::vector<std::string> out;
    // The entries come out in the order they were added, and actions() includes hidden ones, so
    // the result describes how the menu is built and not what is drawn.
    for (QAction* a : menu->actions()) {
        // Separators are tested first because they normally carry no text and would otherwise
        // appear as empty strings.
        if (a->isSeparator())
            out.push_back("|");
        else if (a->menu() != nullptr && a->menu()->parent() != nullptr)
            out.push_back(std::string(">").append(a->menu()->title().toStdString()));
        else
            out.push_back(a->text().toStdString());
    }
    return out;
}

// One expected row of the state table. The member name travels with the pointer because the
// visible text cannot identify an action in a failure message: the example actions, for one, share
// the same text.
struct SActionState {
    const char* name;
    QAction* action;
    bool checkable;
    bool checked;
    bool enabled;
};

} // namespace

TEST_F(MainWindowTest, MenuBarHoldsTheFiveMenusInOrder)
{
    auto w = Make();
    std::vector<std::string> titles;
    // The titles are read from the bar's own actions, so a menu that exists but was never added to
    // the bar does not appear here.
    for (QAction* a : w->menuBar()->actions())
        titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"Datei", "Bearbeiten", "Ansicht", "Extras", "Information"}));

    using V = std::vector<std::string>;
    // Whole lists are compared, so a missing, extra or moved entry fails, and so does a misplaced
    // separator.
    EXPECT_EQ(MenuEntries(w->fileMenu),
              (V{"Startseite", "|", "noctaro Einzelbild laden...", "Bilddaten-Browser...", "|",
                 "Ergebnisbild speichern...", "Ergebnisbild extern öffnen", "|", ">Projekte...", "|", "Beenden"}));
    EXPECT_EQ(MenuEntries(w->projectMenu),
              (V{"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}));
    EXPECT_EQ(MenuEntries(w->editMenu), (V{"Tonemapping/Post-Processing"}));
    // Two separators stand side by side before the styles entry. They are listed as added,
    // although Qt may draw neighbouring separators as one. The submenu's title carries the style
    // in use, which matches styleSheet3Act being the checked one at the start.
    EXPECT_EQ(MenuEntries(w->viewMenu),
              (V{"Exif", "Histogramm", "Interface ein/ausblenden", "|", "|", ">Styles... (StyleSheet 3)", "|",
                 "Rahmenfarbe: Graukarte", "|", "Fenster zurücksetzen"}));
    EXPECT_EQ(MenuEntries(w->styleMenu),
              (V{"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3", "StyleSheet 4", "StyleSheet 5",
                 "StyleSheet 6", "StyleSheet 7"}));
    EXPECT_EQ(MenuEntries(w->extrasMenu),
              (V{"RAW-Entwicklung noctaro...", "|", "Benchmark", "|", "Einstellungen...", "|", "Undopunkt setzen",
                 "Timeline"}));
    EXPECT_EQ(MenuEntries(w->infoMenu),
              (V{"Noctaro Homepage", "Shortcut Window...", "Rawformat Window...", "Hilfe", "|", "Über Noctaro..."}));
    // This menu is filled like the others although it hangs in no menu of the bar, as the loop
    // below confirms.
    EXPECT_EQ(MenuEntries(w->addonMenu), (V{"Addon importieren", "Addon entfernen", "Addon Informationen"}));

    // The add-on menu and the third example reach the user nowhere.
    for (QAction* a : w->menuBar()->actions())
        EXPECT_NE(a->menu(), w->addonMenu);
    // findChildren() searches the whole tree below the window, so submenus are covered as well. A
    // menu without a parent is not found this way.
    for (QMenu* m : w->findChildren<QMenu*>())
        EXPECT_FALSE(m->actions().contains(w->exampleProject3Act));
    EXPECT_FALSE(w->toolBar->actions().contains(w->exampleProject3Act));

    // The external-editor menu lists the options dialog's four editor names.
    EXPECT_EQ(MenuEntries(w->sendResultImageToMenu),
              (V{"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4", "Bildbearbeiter ELE11"}));
    EXPECT_EQ(w->sendResultImageToAct->menu(), w->sendResultImageToMenu);
    // Without a parent the menu inherits no style sheet from the window. It needs its own, and no
    // STYLE_ name may be left over in that text.
    EXPECT_FALSE(w->sendResultImageToMenu->styleSheet().contains("STYLE_"));
}

TEST_F(MainWindowTest, ActionStatesBeforeAndAfterADocument)
{
    // The window is never shown in this test, so the table describes the state that construction
    // alone leaves behind.
    auto w = Make();
    // After construction (frameColorAct has been toggled off by the default layout).
    const std::vector<SActionState> start = {
        {"newProjectAct", w->newProjectAct, false, false, true},
        {"loadImageAct", w->loadImageAct, false, false, true},
        {"batchBrowserAct", w->batchBrowserAct, false, false, true},
        {"saveResultImageAct", w->saveResultImageAct, false, false, false},
        {"sendResultImageToAct", w->sendResultImageToAct, false, false, false},
        {"openProjectAct", w->openProjectAct, false, false, true},
        {"saveProjectAct", w->saveProjectAct, false, false, false},
        {"saveProjectAsAct", w->saveProjectAsAct, false, false, false},
        {"exitAct", w->exitAct, false, false, true},
        {"postProcessingAct", w->postProcessingAct, true, false, false},
        {"showExifAct", w->showExifAct, true, false, false},
        {"showHistogramMenuAct", w->showHistogramMenuAct, true, false, false},
        {"showFullscreenAct", w->showFullscreenAct, true, false, false},
        {"styleSheetFreeAct", w->styleSheetFreeAct, true, false, true},
        {"styleSheet3Act", w->styleSheet3Act, true, true, true},
        {"frameColorAct", w->frameColorAct, true, false, false},
        {"restoreDefaultWindowStateAct", w->restoreDefaultWindowStateAct, false, false, true},
        {"rawDevelopmentAct", w->rawDevelopmentAct, false, false, true},
        {"benchmarkAct", w->benchmarkAct, false, false, true},
        {"propertiesAct", w->propertiesAct, false, false, true},
        {"setUndoAct", w->setUndoAct, false, false, false},
        {"timelineWindowAct", w->timelineWindowAct, true, false, false},
        {"homepageAct", w->homepageAct, false, false, true},
        {"aboutAct", w->aboutAct, false, false, true},
        {"exampleProject1Act", w->exampleProject1Act, false, false, true},
        {"sendResultImageToLumetraAct", w->sendResultImageToLumetraAct, false, false, false},
        {"showHistogramAct", w->showHistogramAct, true, false, false},
        {"printResultImageAct", w->printResultImageAct, false, false, false},
        {"getUndoAct", w->getUndoAct, false, false, false},
        {"sequencePlayerAct", w->sequencePlayerAct, false, false, false},
        {"panoramaViewAct", w->panoramaViewAct, false, false, true},
        {"compareWindowAct", w->compareWindowAct, true, false, true},
        {"statisticAct", w->statisticAct, false, false, true},
        {"showInfoAct", w->showInfoAct, true, false, false},
        {"fontSize2Act", w->fontSize2Act, true, false, true},
        {"addonInfoAct", w->addonInfoAct, false, false, true},
    };
    // The three properties are checked separately, so a failure names both the action and the
    // property that differs.
    for (const SActionState& s : start) {
        EXPECT_EQ(s.action->isCheckable(), s.checkable) << s.name;
        EXPECT_EQ(s.action->isChecked(), s.checked) << s.name;
        EXPECT_EQ(s.action->isEnabled(), s.enabled) << s.name;
    }
    // The text is rich text instead of a short caption. It is compared in full, including the
    // empty paragraph at the end.
    EXPECT_EQ(w->sendResultImageToLumetraAct->text(),
              "<H3><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie."
              "</p></H3><p></p>");
    EXPECT_EQ(w->logoButton->size(), QSize(68, 38));

    // A finished load enables the document actions and shows the image layout.
    QAction* documentActions[] = {w->saveProjectAsAct, w->setUndoAct, w->timelineWindowAct, w->showInfoAct,
                                  w->frameColorAct};
    // The series has to be in place before PostLoad() runs. An empty one will do, since the test
    // looks at actions and layout and not at images.
    w->Document().SetSeries(new CExposureSeries());
    w->DocumentController().PostLoad(true, false, true); // a project saved in the HDR view
    for (QAction* a : documentActions)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // Right after loading, saving under a new name is possible but plain saving is not. The button
    // is on the tool bar all the same, merely disabled.
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
    EXPECT_TRUE(w->toolBar->actions().contains(w->saveProjectAct));
    // isHidden() reports the dock's own state. isVisible() would be false for every child here
    // because the window itself is not on screen.
    EXPECT_FALSE(w->m_pExposureSeriesDock->isHidden());

    // A new project takes them back and returns to the start screen.
    w->saveProjectAct->setEnabled(true);
    // The mode is a setting of the engine and not of this window, so the old value is kept and
    // restored right after the trigger. With the question active, a dialog could hold up the test.
    const int ask = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(0); // discard without the save question
    w->newProjectAct->trigger();
    MP_UI_SetAskForSaveProjectMode(ask);
    EXPECT_EQ(w->Document().Series(), nullptr);
    for (QAction* a : documentActions)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
    EXPECT_FALSE(w->getUndoAct->isEnabled());
    // The load action belongs to the start layout and is absent from the image layout, so finding
    // it shows that the tool bar was rebuilt.
    EXPECT_TRUE(w->toolBar->actions().contains(w->loadImageAct));
    EXPECT_TRUE(w->m_pExposureSeriesDock->isHidden());
}

TEST_F(MainWindowTest, ToolBarLayoutsWithoutSiblings)
{
    auto w = Make();
    using V = std::vector<std::string>;
    // The two equal entries at the end are separate example actions that share one text. The third
    // example action is not on the bar.
    const V startScreen = {"logo", "|", "Bilddaten-Browser...", "|", "noctaro Einzelbild laden...", "Projekt öffnen...",
                           "|", "Beispiel laden", "Beispiel laden"};
    EXPECT_EQ(Entries(*w, w->toolBar), startScreen);
    EXPECT_EQ(w->toolBar->iconSize(), QSize(38, 38));
    EXPECT_EQ(w->toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(w->toolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // Qt offers these toggle actions in the main window's context menu. While they are disabled,
    // the tool bars cannot be switched off from there.
    EXPECT_FALSE(w->toolBar->toggleViewAction()->isEnabled());
    EXPECT_FALSE(w->toolBarImage->toggleViewAction()->isEnabled());
    // With no sibling program found the box stays empty, and the image layout below has neither
    // the box nor the button that goes with it.
    EXPECT_EQ(w->sendToComboBox->count(), 0);

    const V image = {"Startseite", "|", "Projekt speichern", "|", "Tonemapping/Post-Processing", "|",
                     "Ergebnisbild speichern...", "|", "Ergebnisbild extern öffnen", "|", "Undopunkt setzen",
                     "Timeline", "|", "Histogramm"};
    w->setupToolBar(true);
    EXPECT_EQ(Entries(*w, w->toolBar), image);
    // Asking for the same layout twice must give the same list. If the bar were not emptied first,
    // the entries would appear twice.
    w->setupToolBar(true);
    EXPECT_EQ(Entries(*w, w->toolBar), image);

    // Back to the start screen: the logo cleared away is shown again.
    w->show();
    w->setupToolBar(false);
    // Pending events are handled first so that changes Qt has queued take effect before the logo
    // is checked.
    QApplication::processEvents();
    EXPECT_EQ(Entries(*w, w->toolBar), startScreen);
    EXPECT_TRUE(w->logoButton->isVisible());
}

TEST_F(MainWindowTest, SiblingProgramsFillTheComboBoxSilently)
{
    // The folders and files must exist before Make(), because the box is already filled when
    // construction ends.
    QDir().mkpath(Home() + "/Lumetra Series");
    // Only an installed sibling is listed: its program is an executable file.
    QDir().mkpath(Home() + "/opt/lumetra");
    {
        QFile program(Home() + "/opt/lumetra/Lumetra Pro");
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // The execute bit is added to the permissions the file already has. A plain written file
        // normally lacks it and would not count as an installed program.
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }
    {
        // The inner scope destroys the QSettings object, which writes its values to disk before
        // the window looks for them. Path names the folder that holds the program created above.
        QSettings ini(Home() + "/Lumetra Series/Lumetra Pro.ini", QSettings::IniFormat);
        ini.setValue("Display_Name", "Lumetra Pro");
        ini.setValue("Path", Home() + "/opt/lumetra");
        ini.setValue("Application", "com.velmora.lumetrapro");
    }
    auto w = Make();
    ASSERT_EQ(w->sendToComboBox->count(), 1);
    EXPECT_EQ(w->sendToComboBox->itemText(0), "Lumetra Pro");
    EXPECT_EQ(w->sendToComboBox->maxVisibleItems(), 30);
    // Equal minimum and maximum widths fix the width of the box.
    EXPECT_EQ(w->sendToComboBox->minimumWidth(), w->sendToComboBox->maximumWidth());
    w->setupToolBar(true);
    const auto entries = Entries(*w, w->toolBar);
    // The first six entries, from index 0 to 5, are the same as without siblings. Indices 6 to 9
    // are where the layouts part: the external-editor entry gives way to the button and the box,
    // with no separator between them and the save action.
    const std::vector<std::string> middle(entries.begin() + 6, entries.begin() + 10);
    EXPECT_EQ(middle, (std::vector<std::string>{"Ergebnisbild speichern...",
                                                w->sendResultImageToLumetraAct->text().toStdString(), "combo", "|"}));
}

TEST_F(MainWindowTest, ShortcutsComeFromTheSettingsFile)
{
    auto w = Make();
    // The shipped shortcuts.ini beside the program folder.
    EXPECT_EQ(w->exitAct->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(w->showFullscreenAct->shortcut(), QKeySequence(Qt::Key_F11));
    // An action without a key must end up with an empty sequence, not with a leftover or default
    // one.
    EXPECT_TRUE(w->printResultImageAct->shortcut().isEmpty());
    EXPECT_TRUE(w->benchmarkAct->shortcut().isEmpty());
    // The following lines use the pointer, so the test stops here if the shortcut was not created.
    ASSERT_NE(w->m_pZoomInShortcut, nullptr);
    EXPECT_EQ(w->m_pZoomInShortcut->key(), QKeySequence(Qt::Key_Plus));
    // As a child of the window the shortcut is deleted together with it.
    EXPECT_EQ(w->m_pZoomInShortcut->parent(), w.get());
    // Emitting the signals avoids the need for keyboard focus. Two steps in and one step out leave
    // 2 - 1 = 1.
    emit w->m_pZoomInShortcut->activated();
    emit w->m_pZoomInShortcut->activated();
    emit w->m_pZoomOutShortcut->activated();
    EXPECT_EQ(w->m_pImagePreview->m_iZoomSteps, 1);
    // The registry is gone; the tool windows and the list window used it.
    EXPECT_EQ(w->m_pShortcutHelper, nullptr);
    // The window lists the key with a space where the sequence has its plus sign.
    EXPECT_TRUE(w->m_pShortcutWindow->Text().contains("KEY_Ctrl Q"));
    // The RAW adjust dialog's view holds its two zoom keys from its own category.
    EXPECT_EQ(w->m_pRawModule->m_pImage->findChildren<QShortcut*>().size(), 2);
    EXPECT_TRUE(w->m_pGeometryPainter->ShortcutsCreated());
    // Each crop view moves its selection by 1, 5 and 10 pixels in four directions, without repeat.
    for (CCropWindow* crop : {w->m_pCropWindow, w->m_pCropWindowES}) {
        const auto keys = crop->m_pCropLabel->findChildren<QShortcut*>();
        // Three step widths in four directions make 3 * 4 = 12 shortcuts, and both crop windows
        // must have the full set.
        EXPECT_EQ(keys.size(), 12);
        // With repeat switched off, holding a key down moves the selection once.
        EXPECT_TRUE(std::none_of(keys.begin(), keys.end(), [](QShortcut* s) { return s->autoRepeat(); }));
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](QShortcut* s) {
            return s->key() == QKeySequence(Qt::SHIFT | Qt::Key_Left);
        }));
    }
    // The variants browser holds its nine shortcuts from its own category.
    const auto browserKeys = w->m_pAlgorithmBrowser->findChildren<QShortcut*>();
    EXPECT_EQ(browserKeys.size(), 9);
    const bool hasHome = std::any_of(browserKeys.begin(), browserKeys.end(),
                                     [](QShortcut* s) { return s->key() == QKeySequence(Qt::Key_Home); });
    EXPECT_TRUE(hasHome);
}

TEST_F(MainWindowTest, ExampleActionsShareOneSlot)
{
    auto w = Make();
    for (QAction* a : {w->exampleProject1Act, w->exampleProject2Act, w->exampleProject3Act}) {
        EXPECT_EQ(a->text(), "Beispiel laden");
        // disconnect() returns true if it found a connection to remove, which makes it a probe for
        // this exact signal and slot pair. The probe also breaks the connection, so the actions no
        // longer reach the slot afterwards.
        EXPECT_TRUE(QObject::disconnect(a, SIGNAL(triggered()), w.get(), SLOT(exampleProject())));
    }
}
