// The post-processing dock's retouch area and its two variant browsers in the real
// main window with a loaded photo: the retouch window answered by the user (from
// inside its modal loop), the film-type and blend-mode browsers
// reached through their buttons, answered by a scripted browser, and the window's
// own variants browser closed by Escape and by a new project.
#include "mainwindow/test_processing_fixture.h"

#include "engine/MP_calc.h"
#include "mainwindow/documents/historycontroller.h"
#include "tools/retouch/hdrstencilpainter.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Opacity.h"
#include "options/hdroptionswindow.h"
#include "postprocessing/filmtypearea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/radararea.h"
#include "postprocessing/retoucharea.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/variantrun.h"
#include "support/testpaths.h"
#include "views/hdralgorithmbrowser.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"
#include "mainwindow/shell/processingcontroller.h"

#include <QCheckBox>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <functional>

namespace {

// Runs `act` on a widget each time it is shown.
class OnShow : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so the action ends with the
    // scope of this object. Whatever the action captures by reference has to live at least as
    // long.
    OnShow(QWidget* target, std::function<void()> act) : m_act(std::move(act)) { target->installEventFilter(this); }
    // A filter sees the event before the widget does. The base class returns false, so the widget
    // still gets its show event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_act();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_act;
};

// A variants browser that records what a run hands it and answers as scripted.
class ScriptedBrowser : public IVariantBrowser {
public:
    // Null calls take a picture back and are not recorded, so the number of tiles is the number of
    // pictures handed over. The size is kept and the pointer is not, since the run frees its
    // pictures later.
    void SetImageBufferPointer(unsigned char* buffer, int index, int width, int height) override
    {
        if (buffer)
            tiles.push_back({index, width, height});
    }
    void SetReferenceVariant(int index) override { reference = index; }
    // The preview flag is sampled here because the run has restored the old mode by the time the
    // button's click returns.
    int Exec(int n, const QStringList& c) override
    {
        count = n;
        captions = c;
        previewDuringRun = COptions::getInstance()->m_bPreviewBuffer;
        return answer;
    }
    struct STile {
        int index, width, height;
    };
    std::vector<STile> tiles;
    int reference = -1, count = -1, answer = -1;
    bool previewDuringRun = false;
    QStringList captions;
};

// The main window's library host with the scripted browser in place of the window's.
class BrowserHost : public PPPresets::IHost {
public:
    // Remembers the current host before replacing it, and the destructor puts it back. Objects of
    // this class have to end in the reverse order of their creation, which local variables
    // guarantee.
    BrowserHost() : m_pPrevious(&PPPresets::Host()) { PPPresets::SetHost(this); }
    ~BrowserHost() override { PPPresets::SetHost(m_pPrevious); }
    // Forwarded to the window's host, so the pictures come from the real processing and only the
    // browser is scripted.
    unsigned short* ResultBuffer(int* w, int* h) override { return m_pPrevious->ResultBuffer(w, h); }
    IVariantBrowser* VariantBrowser() override { return &browser; }
    ScriptedBrowser browser;

private:
    PPPresets::IHost* m_pPrevious;
};

// Puts the fixture's preset into the dock and has it computed before each test. The helpers below
// arrange answers for modal windows and find controls that belong to the selected operator's page.
class DockRetouchBrowsersTest : public processingtest::ProcessingFixture {
protected:
    void SetUp() override
    {
        ProcessingFixture::SetUp();
        // A fatal failure in the base class returns only from its own SetUp, so without this check
        // the window would be used even if it had not been built.
        if (HasFatalFailure())
            return;
        dock()->SetCurrentPostProcessing(&preset_);
        // Marked before the call below, so that the update finds the preset in need of computing.
        preset_.m_bUpdateNeeded = true;
        window_->ProcessingController().UpdateCurrentPostProcessing();
    }
    void TearDown() override
    {
        // The retouch tests switch this mode off; it is global and has to be on again for the next
        // test.
        MP_UI_SetPPStencilCopyMode(1);
        ProcessingFixture::TearDown();
    }
    HDRPostProcessingDockWidget* dock() const { return window_->m_pPostProcessingDockWidget; }
    // Runs `answer` from inside the shown window's running loop. An answer queued from its
    // show event could be taken before that loop starts, which would then wait for ever.
    void AnswerWhenShown(QWidget* window, std::function<void()> answer)
    {
        // Returning false says the window is not up yet, true that the answer was given. The
        // window and the answer are captured by value because this lambda runs after the function
        // has returned.
        WhenModal([window, answer] {
            if (!window->isVisible())
                return false;
            answer();
            return true;
        });
    }
    void AnswerRetouchWindow(bool accept)
    {
        // To be called before the click that opens the window, since that click returns only after
        // the window was answered.
        CStencilPainter* painter = window_->m_pStencilPainter;
        AnswerWhenShown(painter, [painter, accept] { accept ? painter->accept() : painter->reject(); });
    }
    bool Preview() const { return COptions::getInstance()->m_bPreviewBuffer; }
    // Starts in or outside preview mode through the preview's own button.
    void StartPreview(bool on)
    {
        QPushButton* button = window_->m_pImagePreview->m_pPreviewModeButton;
        // Clicked only when the state differs, because a click always toggles.
        if (button->isChecked() != on)
            button->click();
        ASSERT_EQ(Preview(), on);
    }
    void ReadShippedFilmTypes()
    {
        // Keeps the output of the catalogue reading out of the test log. Googletest permits one
        // capture of stdout at a time, so each capture is closed before the next one starts.
        testing::internal::CaptureStdout();
        dock()->FilmTypes()->ReadCatalogue(QString::fromStdString(testsupport::sourceDir()) +
                                           "/resources/settings/filmtypes_noctaro.xml");
        testing::internal::GetCapturedStdout();
    }
    // Entries without text are left out, so a position in this list can differ from the index in
    // the box. The tests use the position as the browser's tile number and findText() to get back
    // to an index.
    QStringList TextsOf(const QComboBox* combo) const
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            if (!combo->itemText(i).isEmpty())
                texts << combo->itemText(i);
        }
        return texts;
    }
    // The blend-mode box and the browser button of the selected operator's page.
    GUI::CComboBox* BlendCombo() const
    {
        // The page depends on the current row of the chosen filters, so a row has to be selected
        // first. Null is returned when the row has no page or the page has no box.
        const int page = dock()->Chain()->FindOperatorListItemIdxByRow(unsigned(dock()->ChosenFilterList()->currentRow()));
        return page >= 0 && !dock()->Pages()->Set(page).apComboBoxes.isEmpty()
                   ? dock()->Pages()->Set(page).apComboBoxes[0]
                   : nullptr;
    }
    QPushButton* BlendBrowserButton() const
    {
        // The button is recognised by its tooltip, built from the same translated text as the
        // dock's. BlendCombo() must not be null here; the tests assert that before they call this.
        const QString tip =
            OperatorCatalogue::ToolTip(HDRPostProcessingDockWidget::tr("Tooltip LayerMode Browser Button"));
        for (QPushButton* b : BlendCombo()->parentWidget()->findChildren<QPushButton*>()) {
            if (b->toolTip() == tip)
                return b;
        }
        return nullptr;
    }
    // The library tiles' film types.
    QList<int> LibraryFilmTypes() const
    {
        // Stays empty when there is no library dock; tiles without a chain are passed over.
        QList<int> types;
        if (g_pHDRPresetsDockWidget) {
            for (HDRPresetGroupBox* tile : g_pHDRPresetsDockWidget->findChildren<HDRPresetGroupBox*>())
                if (tile->PostProcessing())
                    types << tile->PostProcessing()->m_iFilmType;
        }
        return types;
    }
};

TEST_F(DockRetouchBrowsersTest, TheRetouchWindowOpensOnThePreviewWithOneUndoPointAndRestoresTheMode)
{
    ASSERT_NE(g_pOptionsWindow, nullptr);
    g_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(true);
    CStencilPainter* painter = window_->m_pStencilPainter;
    ASSERT_NE(painter, nullptr);
    QGroupBox* area = dock()->Retouch();
    ASSERT_NE(area, nullptr);
    // The area is hidden in the dock. click() works on a hidden button as long as it is enabled,
    // so the test can still use the controls.
    EXPECT_FALSE(area->isVisibleTo(dock()));
    EXPECT_EQ(area->title(), QStringLiteral("Kratzer/Sensorverunreinigungen"));

    // All four combinations of starting mode and answer, because neither the restored mode nor the
    // undo point may depend on how the window is closed.
    const struct {
        bool previewAtStart, accept;
    } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "preview " << c.previewAtStart << ", accept " << c.accept);
        StartPreview(c.previewAtStart);
        // The switch and the mode are both turned off, so that finding them on after the run shows
        // that opening the window did it.
        dock()->Retouch()->StencilActiveButton->setChecked(false);
        MP_UI_SetPPStencilCopyMode(0);
        // Read after the preview switch above, so history changes made by that switch are not
        // counted.
        const int undo = window_->HistoryController().UndoLevel();
        // A value no undo level plus one can match here: if the window is never shown, the
        // comparison below fails.
        int undoAtShow = -100;
        bool previewAtShow = false;
        QSize shownSize;
        OnShow seen(painter, [&] {
            undoAtShow = window_->HistoryController().UndoLevel();
            previewAtShow = Preview();
            int w = 0, h = 0;
            // The size is noted only if the painter works on the very buffer the document returns.
            // Otherwise it stays empty and the check after the click fails.
            if (window_->Document().GetActualPPBuffer(&w, &h) == painter->Buffer())
                shownSize = QSize(w, h);
        });
        AnswerRetouchWindow(c.accept);
        testing::internal::CaptureStdout();
        dock()->Retouch()->StencilOpenButton->click();
        testing::internal::GetCapturedStdout();
        // With a level of 3 before the click, the window has to see 4 when it appears, and the
        // level has to be 4 still after closing, whether accepted or rejected.
        EXPECT_EQ(undoAtShow, undo + 1) << "one undo point, before the window opens";
        EXPECT_EQ(window_->HistoryController().UndoLevel(), undo + 1);
        EXPECT_TRUE(previewAtShow) << "the window works at preview size";
        EXPECT_FALSE(shownSize.isEmpty()) << "the window shows the processed buffer";
        EXPECT_EQ(painter->ImageSize(), shownSize);
        EXPECT_EQ(Preview(), c.previewAtStart) << "the preview mode is restored";
        EXPECT_TRUE(dock()->Retouch()->StencilActiveButton->isChecked());
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
    }

    // The same opening with the option off: the level before and after has to be equal.
    g_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(false);
    const int undo = window_->HistoryController().UndoLevel();
    AnswerRetouchWindow(false);
    testing::internal::CaptureStdout();
    dock()->Retouch()->StencilOpenButton->click();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(window_->HistoryController().UndoLevel(), undo) << "no undo point with the option off";
}

TEST_F(DockRetouchBrowsersTest, TheRetouchToggleSwitchesTheCorrectionsAndRecomputes)
{
    QSignalSpy recomputes(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
    // The expected order 0, 1 rests on the switch being on at the start: the first click turns it
    // off, the second on again. Each click asks for one recompute, which makes 2.
    ASSERT_TRUE(dock()->Retouch()->StencilActiveButton->isChecked());
    for (const int expected : {0, 1}) {
        dock()->Retouch()->StencilActiveButton->click();
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), expected);
    }
    EXPECT_EQ(recomputes.count(), 2);
}

// The retouch road: the open button shows the window on the preview, a stencil is
// placed with the mouse and its source found by the real search, "Beenden" answers
// true and keeps the stencils, and a new project closes the open window (false)
// and forgets them.
TEST_F(DockRetouchBrowsersTest, TheRetouchWindowEditsStencilsAndANewProjectClearsThem)
{
    CStencilPainter* painter = window_->m_pStencilPainter;
    ASSERT_NE(painter, nullptr);
    // Stencils left in the painter would upset the count of exactly one below.
    painter->Clear();
    StartPreview(false);
    // The lambdas handed to AnswerWhenShown refer to this variable and not to a copy, so they run
    // the script assigned last. It has to outlive both windows.
    std::function<void()> script;
    auto click = [painter](QPointF rel) {
        CStencilLabel* view = painter->m_pStencilLabel;
        // Turns a position relative to the picture into widget coordinates; (0.5, 0.5) is the
        // middle of the picture whatever its size on screen.
        const QPoint pos = view->GetImagePos(rel).toPoint();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the pressed buttons are empty, as Qt reports them for a real mouse. The
            // event may live on the stack because sendEvent() delivers it before returning.
            QMouseEvent e(type, QPointF(pos), view->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
    };

    // Started before the first opening, since the painter's return value is read from the logged
    // lines.
    ToolLog::CCapture log;
    bool shownOnPreview = false;
    script = [&] {
        int w = 0, h = 0;
        // The order matters: GetActualPPBuffer() fills w and h, and the size comparison that uses
        // them is evaluated only afterwards.
        shownOnPreview = Preview() && window_->Document().GetActualPPBuffer(&w, &h) == painter->Buffer() &&
                         painter->ImageSize() == QSize(w, h);
        // The button starts a new stencil, the click in the picture places it, and the finish
        // button closes the window, which lets the outer click on the open button return.
        painter->Controls()->m_pNewStencilButton->click();
        click(QPointF(0.5, 0.5));
        painter->Controls()->m_pFinishButton->click();
    };
    AnswerWhenShown(painter, [&] { script(); });
    testing::internal::CaptureStdout();
    dock()->Retouch()->StencilOpenButton->click();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(shownOnPreview);
    EXPECT_FALSE(Preview()) << "the preview mode is restored";
    // A fatal check, because the next line reads stencil 0.
    ASSERT_EQ(painter->GetNumStencils(), 1u);
    const SStencilData d = painter->GetStencilData(0);
    EXPECT_TRUE(d.bBestMatch) << "the real search found a source";
    EXPECT_NE(d.SrcPosRel, d.DstPosRel);
    EXPECT_TRUE(log.Lines().contains("CStencilPainter::Show() -> Return value: 1"));

    // The painter still holds the stencil from the first run, so the zero at the end shows that
    // the new project removed it. This time the window is closed from outside and logs 0 where
    // finishing logged 1.
    script = [&] {
        window_->saveProjectAct->setEnabled(false);
        window_->newProject();
    };
    AnswerWhenShown(painter, [&] { script(); });
    testing::internal::CaptureStdout();
    dock()->Retouch()->StencilOpenButton->click();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.Lines().last(), "CStencilPainter::Show() -> Return value: 0");
    EXPECT_EQ(painter->GetNumStencils(), 0u);
}

// When chosen is set, the answer field is ignored and the tile number is looked up by name in the
// list of looks.
struct SFilmBrowserCase {
    const char* what;
    bool previewAtStart;
    int answer;                // the browser's result; >= 0: the tile of `chosen`
    const char* chosen;        // the film type picked, when answering with a tile
};

// Covers both ways a run can end, with a look applied or with the starting one restored. After
// each the box, the bound preset, the library presets and the reset button have to agree on the
// same film type.
TEST_F(DockRetouchBrowsersTest, TheFilmTypeBrowserRendersEveryLookAndAppliesOrRestoresTheChoice)
{
    ReadShippedFilmTypes();
    const QStringList looks = TextsOf(dock()->FilmTypes()->FilmTypComboBox);
    ASSERT_GE(looks.size(), 7);
    const SFilmBrowserCase cases[] = {
        {"a look chosen", false, 0, "Sepia"},
        {"closed without a choice", false, -1, nullptr},
        {"closed by a new project", false, -2, nullptr},
        {"closed without a choice, in preview mode", true, -1, nullptr},
    };
    const int start = dock()->FilmTypes()->FilmTypComboBox->findText(QStringLiteral("Infrarot"));
    ASSERT_GE(start, 0);
    for (const SFilmBrowserCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartPreview(c.previewAtStart);
        dock()->FilmTypes()->FilmTypComboBox->setCurrentIndex(start);
        const int startType = dock()->RunSource()->CurrentFilmType();
        // A type of 1 or more is a real look. If the start were 0, a restored choice could not be
        // told from a film type that was simply cleared.
        ASSERT_GE(startType, 1);
        // Created anew for each case, so the records start empty, and destroyed at the end of the
        // case, which gives the window its own host back.
        BrowserHost host;
        // The browser answers with a tile number, that is, a position among the looks with text
        // and not an index of the box.
        host.browser.answer = c.chosen ? int(looks.indexOf(QString::fromLatin1(c.chosen))) : c.answer;
        testing::internal::CaptureStdout();
        dock()->FilmTypes()->FilmTypBrowserButton->click();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(host.browser.count, looks.size());
        EXPECT_EQ(host.browser.captions, looks);
        EXPECT_EQ(host.browser.reference, looks.indexOf(QStringLiteral("Infrarot")));
        EXPECT_EQ(int(host.browser.tiles.size()), looks.size()) << "every look gives a picture";
        EXPECT_TRUE(host.browser.previewDuringRun);
        EXPECT_EQ(Preview(), c.previewAtStart);
        const int expected = c.chosen ? dock()->FilmTypes()->FilmTypComboBox->findText(QString::fromLatin1(c.chosen)) : start;
        EXPECT_EQ(dock()->FilmTypes()->FilmTypComboBox->currentIndex(), expected);
        // The box index and the film type number are different things; the presets hold the number
        // stored with the entry.
        const int type = dock()->FilmTypes()->FilmTypComboBox->itemData(expected).toInt();
        ASSERT_NE(dock()->CurrentPostProcessing(), nullptr);
        EXPECT_EQ(dock()->CurrentPostProcessing()->m_iFilmType, type);
        for (const int t : LibraryFilmTypes())
            EXPECT_EQ(t, type) << "every library preset holds the applied film type";
        EXPECT_EQ(dock()->FilmTypes()->FilmTypResetButton->isEnabled(), type != 0);
    }
}

TEST_F(DockRetouchBrowsersTest, TheBlendModeBrowserRendersEveryModeAndAppliesOrRestoresTheChoice)
{
    // Selected first because both the box and its browser button are found through the current
    // row.
    dock()->ChosenFilterList()->setCurrentRow(0);
    GUI::CComboBox* combo = BlendCombo();
    ASSERT_NE(combo, nullptr);
    QPushButton* button = BlendBrowserButton();
    ASSERT_NE(button, nullptr);
    const QStringList modes = TextsOf(combo);
    ASSERT_EQ(modes.size(), 32);
    const int start = 0;
    // Tiles count from 0, so answer 5 stands for the sixth mode. Its index is searched by text
    // because the box may contain entries without any.
    const int sixth = combo->findText(modes[5]);
    const struct {
        const char* what;
        bool previewAtStart;
        int answer;
        int expectedIndex;
    } cases[] = {
        {"tile 5", false, 5, sixth},
        {"closed without a choice", false, -1, start},
        {"closed by a new project", false, -2, start},
        {"closed without a choice, in preview mode", true, -1, start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartPreview(c.previewAtStart);
        combo->setCurrentIndex(start);
        BrowserHost host;
        host.browser.answer = c.answer;
        // Created after the box was set to its start, so a recompute caused by that is not
        // counted.
        QSignalSpy recomputes(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
        testing::internal::CaptureStdout();
        button->click();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(host.browser.count, 32);
        EXPECT_EQ(host.browser.captions, modes);
        EXPECT_EQ(host.browser.reference, 0);
        EXPECT_EQ(int(host.browser.tiles.size()), 32);
        EXPECT_EQ(Preview(), c.previewAtStart);
        EXPECT_EQ(combo->currentIndex(), c.expectedIndex);
        // The chain stores the number attached to the entry, not the entry's index, so the
        // comparison goes through itemData().
        EXPECT_EQ(int(preset_.m_vecOperators[0].aParameters[3].pfValues[0]),
                  combo->itemData(c.expectedIndex).toInt())
            << "the chain holds the applied mode";
        // Counted for the run that already starts in preview mode: 32 modes and the restored one
        // give 33.
        if (c.previewAtStart && c.answer == -1) {
            EXPECT_EQ(recomputes.count(), 32 + 1) << "one recompute per mode, then one for the restored mode";
        }
    }
}

// More entries than the browser has tiles: the run stops at its last tile. The
// operator is switched off, so each variant is a plain copy.
TEST_F(DockRetouchBrowsersTest, TheBlendModeBrowserStopsAtTheBrowsersTileCount)
{
    dock()->ChosenFilterList()->setCurrentRow(0);
    dock()->ChosenFilterList()->item(0)->setCheckState(Qt::Unchecked);
    GUI::CComboBox* combo = BlendCombo();
    ASSERT_NE(combo, nullptr);
    {
        // The box's signals are blocked only while the entries are added. They are on again for
        // the run, whose selections have to reach the chain.
        const QSignalBlocker block(combo);
        for (int i = 0; i < 600; ++i)
            combo->addItem(QStringLiteral("extra %1").arg(i), 0);
    }
    const QStringList modes = TextsOf(combo);
    // The 600 extra entries are useful only if the total exceeds the limit, so the test stops here
    // should the limit ever be raised beyond that.
    ASSERT_GT(modes.size(), VariantRun::kMaxVariants);
    BrowserHost host;
    // The last tile there is, counted from 0. Choosing it has to select the entry at the same
    // position, which shows that cutting the list did not shift the tiles.
    host.browser.answer = VariantRun::kMaxVariants - 1;
    testing::internal::CaptureStdout();
    BlendBrowserButton()->click();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(host.browser.count, VariantRun::kMaxVariants);
    // The captions are cut along with the pictures: the first kMaxVariants names in their original
    // order.
    EXPECT_EQ(host.browser.captions, modes.mid(0, VariantRun::kMaxVariants));
    EXPECT_EQ(int(host.browser.tiles.size()), VariantRun::kMaxVariants);
    EXPECT_EQ(combo->currentText(), modes[VariantRun::kMaxVariants - 1]);
}

// The window's own variants browser behind the library host: closed by Escape it
// answers -1, closed by a new project -2, and both bring the starting mode back.
TEST_F(DockRetouchBrowsersTest, TheWindowsVariantsBrowserAnswersEscapeAndANewProject)
{
    dock()->ChosenFilterList()->setCurrentRow(0);
    GUI::CComboBox* combo = BlendCombo();
    ASSERT_NE(combo, nullptr);
    // Starts on the third mode and not the first, so that a return to the start cannot be confused
    // with a reset to index 0.
    combo->setCurrentIndex(combo->findText(TextsOf(combo).value(2)));
    const int start = combo->currentIndex();
    HDRAlgorithmBrowser* browser = window_->m_pAlgorithmBrowser;
    ASSERT_NE(browser, nullptr);
    QPushButton* button = BlendBrowserButton();
    ASSERT_NE(button, nullptr);
    // The new project comes last because it changes the window for whatever would follow.
    const struct {
        const char* what;
        int result;
        std::function<void()> close;
    } cases[] = {
        {"Escape", -1, [browser] { QTest::keyClick(browser, Qt::Key_Escape); }},
        {"a new project", -2,
         [this] {
             window_->saveProjectAct->setEnabled(false);
             window_->newProject();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int registered = -1;
        // Read while the browser appears, since the run has taken its pictures back by the time
        // the click returns. The -1 remains if the browser is never shown.
        OnShow seen(browser, [&] { registered = browser->RegisteredTiles(); });
        // Arranged before the click on the button, which does not return until the browser has
        // been closed.
        AnswerWhenShown(browser, c.close);
        testing::internal::CaptureStdout();
        button->click();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(registered, 32) << "every mode's picture reached the window's browser";
        EXPECT_EQ(browser->Result(), c.result);
        EXPECT_EQ(browser->RegisteredTiles(), 0) << "no picture is kept once the run freed them";
        EXPECT_EQ(combo->currentIndex(), start);
        EXPECT_FALSE(Preview());
    }
}

} // namespace

namespace {

// The shown window with the magnifier painted after the denoise and the hidden
// film-type area forced visible; with NOCTARO_SCREENSHOT set the window's picture
// is stored there (scripts/screenshot-tooldock.sh runs it under Xvfb).
TEST_F(DockRetouchBrowsersTest, ScreenshotOfTheMagnifierAndTheFilmTypeArea)
{
    ReadShippedFilmTypes();
    window_->resize(1280, 1000);
    window_->show();
    dock()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    dock()->Radar()->ClearRadarLabel();
    // The cleared label serves as the comparison picture, so it has to be taken before the
    // magnifier is painted at the middle of the photo.
    const QImage empty = dock()->Radar()->m_pRadarLabel->pixmap().toImage();
    dock()->Radar()->UpdateRadarLabel(0.5f, 0.5f);
    const QImage painted = dock()->Radar()->m_pRadarLabel->pixmap().toImage();
    EXPECT_NE(painted, empty) << "the magnifier shows the photo before and after the denoise";
    QGroupBox* area = dock()->ToolAreaGroup(QStringLiteral("Filmtyp"));
    ASSERT_NE(area, nullptr);
    area->show();
    // Showing the area does not reveal children that were hidden themselves, so each of these is
    // shown on its own.
    for (QWidget* w : {static_cast<QWidget*>(dock()->FilmTypes()->FilmTypIntensitySlider),
                       static_cast<QWidget*>(dock()->FilmTypes()->FilmTypGrainingSlider),
                       static_cast<QWidget*>(dock()->FilmTypes()->FilmTypBrowserButton)})
        w->show();
    {
        // The look's name only: the magnifier keeps showing the plain denoise.
        const QSignalBlocker block(dock()->FilmTypes()->FilmTypComboBox);
        dock()->FilmTypes()->FilmTypComboBox->setCurrentIndex(dock()->FilmTypes()->FilmTypComboBox->findText(QStringLiteral("Sepia")));
    }
    // Waits up to 20 seconds while events are processed, so the layout can settle before the
    // pictures are taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(area->isVisible() && dock()->Radar()->m_pRadarLabel->isVisible()); }, 20000));
    const QImage grabbed = window_->grab().toImage();
    const QImage areaPicture = area->grab().toImage();
    ASSERT_FALSE(grabbed.isNull());
    ASSERT_FALSE(areaPicture.isNull());
    // The window, and beside it the area, which lies below the dock's visible part.
    if (const QByteArray target = qgetenv("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
        const QString path = QString::fromLocal8Bit(target);
        EXPECT_TRUE(grabbed.save(path));
        // The second picture goes next to the first: shot.png is joined by shot-filmtype.png.
        EXPECT_TRUE(areaPicture.save(path.left(path.lastIndexOf('.')) + "-filmtype.png"));
    }
}

} // namespace
