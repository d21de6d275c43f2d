// The question "Projekt nicht gespeichert. Speichern?" on the real main window,
// asked exactly when the document holds unsaved work: a photo just opened is
// unchanged; a denoise level clicked or an image added changes it; a project
// save makes it saved again. Opening another photo (its menu action and file
// dialog) and Ctrl+Q ask it then, and only then: "Ja" saves first, "Nein" goes
// on without saving, "Abbrechen" keeps the document and the program.
#include "mainwindow/autodenoise_fixture.h"
#include "mainwindow/xdisplay_input.h"

#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

namespace {

const char* const kQuestion = "Projekt nicht gespeichert. Speichern?";

class SaveQuestion : public autodenoisetest::AutoDenoiseWindow {
protected:
    void SetUp() override
    {
        AutoDenoiseWindow::SetUp();
        // Noisy, so that each denoise level shows a step of its own.
        first_ = autodenoisetest::WriteNoisyGrey(Home() + "/first.tif", 3000);
        added_ = autodenoisetest::WriteNoisyGrey(Home() + "/added.tif", 2000);
        second_ = WritePhoto(Home() + "/second.png", 640, 480);
    }

    // Answers every save question with the button of that text, and counts them.
    void AnswerSaveQuestions(const QString& answer)
    {
        WhenModal([this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->informativeText() != QLatin1String(kQuestion) || !box->isVisible())
                return false;
            ++questions_;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    b->click();
            return false; // every later question is answered too
        });
    }

    // The user is back in the main window (a progress window may have taken the activation).
    static void Activate(HDRMainWindow& w)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    static QString Shown(const HDRMainWindow& w)
    {
        const CExposureSeries* series = w.Document().Series();
        return series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
    }

    QString first_, second_, added_;
    int questions_ = 0;
};

enum class EChange { eNone, eLevel, eAddedImage, eLevelThenSaved };
enum class EThen { eOpenAnother, eQuit };

TEST_F(SaveQuestion, AskedExactlyWhenSomethingIsUnsaved)
{
    const struct {
        const char* name;
        EChange change;
        EThen then;
        const char* answer;
        int questions;
        bool goesOn; // the other photo is open, or the program has closed
        bool projectWritten;
    } cases[] = {
        {"opened, another photo", EChange::eNone, EThen::eOpenAnother, "Nein", 0, true, false},
        {"opened, Ctrl+Q", EChange::eNone, EThen::eQuit, "Nein", 0, true, false},
        {"level clicked, another photo, Nein", EChange::eLevel, EThen::eOpenAnother, "Nein", 1, true, false},
        {"level clicked, another photo, Abbrechen", EChange::eLevel, EThen::eOpenAnother, "Abbrechen", 1, false, false},
        {"image added, another photo, Nein", EChange::eAddedImage, EThen::eOpenAnother, "Nein", 1, true, false},
        {"level clicked, Ctrl+Q, Abbrechen", EChange::eLevel, EThen::eQuit, "Abbrechen", 1, false, false},
        {"level clicked, Ctrl+Q, Nein", EChange::eLevel, EThen::eQuit, "Nein", 1, true, false},
        {"level clicked, Ctrl+Q, Ja", EChange::eLevel, EThen::eQuit, "Ja", 1, true, true},
        {"saved, another photo", EChange::eLevelThenSaved, EThen::eOpenAnother, "Nein", 0, true, true},
        {"saved, Ctrl+Q", EChange::eLevelThenSaved, EThen::eQuit, "Nein", 0, true, true},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = Home() + QString("/project%1.noctaro").arg(++run);
        auto w = Make(first_);
        ASSERT_EQ(Shown(*w), first_);
        w->resize(1280, 900);
        w->show();
        Activate(*w);
        EXPECT_FALSE(w->saveProjectAct->isEnabled()) << "a photo just opened holds no unsaved work";

        HDRDenoiseArea* area = w->m_pPostProcessingDockWidget->Denoise();
        if (c.change != EChange::eNone && c.change != EChange::eAddedImage) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return area->DeNoiseAutoLevel1Button->isEnabled(); }, 60000));
            QTest::mouseClick(area->DeNoiseAutoLevel1Button, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !area->IsDeNoiseAutoPending(); }, 180000));
        }
        if (c.change == EChange::eAddedImage) {
            w->DocumentController().LoadImage(added_, false);
            ASSERT_EQ(w->Document().Series()->m_vecExposures.size(), 2);
        }
        if (c.change == EChange::eLevelThenSaved) {
            ASSERT_TRUE(w->saveProjectAsAct->isEnabled());
            AnswerFileDialog(project);
            w->saveProjectAsAct->trigger();
            ASSERT_TRUE(QFileInfo::exists(project));
            polls_.Clear();
        }
        EXPECT_EQ(w->saveProjectAct->isEnabled(), c.change != EChange::eNone && c.change != EChange::eLevelThenSaved);

        questions_ = 0;
        AnswerSaveQuestions(QString::fromUtf8(c.answer));
        if (c.answer == std::string("Ja"))
            AnswerFileDialog(project); // the save as of a document without a project file
        Activate(*w);
        if (c.then == EThen::eOpenAnother) {
            AnswerFileDialog(second_);
            w->loadImageAct->trigger();
            EXPECT_EQ(Shown(*w), c.goesOn ? second_ : first_);
            EXPECT_EQ(w->isVisible(), true);
        } else {
            QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
            EXPECT_EQ(w->isVisible(), !c.goesOn) << "Ctrl+Q closes the window unless the question keeps it";
        }
        EXPECT_EQ(questions_, c.questions);
        EXPECT_EQ(QFileInfo::exists(project), c.projectWritten);
        polls_.Clear();
        w.reset();
        CPostProcessing::DeleteBuffer();
    }
}

// Ctrl+Q on a real X display: the X server's own key presses and clicks (xdotool).
// Unchanged, the program closes at once; after a denoise level was clicked the
// question comes: "Abbrechen" keeps the window, "Ja" saves through the file
// dialog (the path typed) and then closes. Run by the xvfb_quit_road test on its
// own Xvfb; skipped in the offscreen suites.
class QuitXvfbRoad : public SaveQuestion {
protected:
    void SetUp() override
    {
        if (!xinput::OnDisplayRoad())
            GTEST_SKIP() << "runs on its own X display (xvfb_quit_road)";
        SaveQuestion::SetUp();
    }
    // Clicks the button of that text on each new save question once it is on the screen.
    void ClickOnQuestion(const QString& answer)
    {
        WhenModal([this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == asked_ || box->informativeText() != QLatin1String(kQuestion) || !xinput::OnScreen(box))
                return false;
            asked_ = box;
            ++questions_;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    xinput::ClickAt(b);
            return false;
        });
    }
    // Types the path into the next file dialog once it is on the screen, and presses Return.
    void TypeIntoDialog(const QString& path)
    {
        WhenModal([path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !xinput::HoldsKeyboard(dialog))
                return false;
            xinput::TypeOver(path);
            xinput::Xdotool({"key", "Return"});
            return true;
        });
    }
    // Ctrl+Q once the main window holds the keyboard (a progress window may have taken it).
    static void QuitKey(HDRMainWindow& w)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return xinput::HoldsKeyboard(&w); }, xinput::kStateLimitMs));
        xinput::Xdotool({"key", "ctrl+q"});
    }
    QPointer<QMessageBox> asked_;
};

TEST_F(QuitXvfbRoad, CtrlQAsksOnlyAboutUnsavedWork)
{
    const QString project = Home() + "/quit.noctaro";
    {
        // Nothing changed: Ctrl+Q closes without a question.
        auto w = Make(first_);
        w->resize(1280, 900);
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return xinput::OnScreen(w.get()); }, xinput::kStateLimitMs));
        ClickOnQuestion(QStringLiteral("Nein"));
        QuitKey(*w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, xinput::kStateLimitMs)) << "Ctrl+Q closed the window";
        EXPECT_EQ(questions_, 0);
        polls_.Clear();
    }
    CPostProcessing::DeleteBuffer();

    auto w = Make(first_);
    w->resize(1280, 900);
    w->show();
    HDRDenoiseArea* area = w->m_pPostProcessingDockWidget->Denoise();
    QPushButton* level = area->DeNoiseAutoLevel1Button;
    ASSERT_TRUE(QTest::qWaitFor([&] { return xinput::OnScreen(level) && level->isEnabled(); }, xinput::kStateLimitMs));
    xinput::ClickAt(level);
    ASSERT_TRUE(QTest::qWaitFor([&] { return level->isChecked() && !area->IsDeNoiseAutoPending(); }, xinput::kStateLimitMs));
    ASSERT_TRUE(w->saveProjectAct->isEnabled()) << "the level click changed the document";

    // "Abbrechen": the program stays, with its document.
    ClickOnQuestion(QStringLiteral("Abbrechen"));
    QuitKey(*w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return questions_ == 1 && !QApplication::activeModalWidget(); }, xinput::kStateLimitMs));
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->Document().Series(), nullptr);
    polls_.Clear();

    // "Ja": saved as a project through the file dialog, then closed.
    questions_ = 0;
    ClickOnQuestion(QStringLiteral("Ja"));
    TypeIntoDialog(project);
    QuitKey(*w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, xinput::kStateLimitMs)) << "the window closed after the save";
    EXPECT_EQ(questions_, 1);
    EXPECT_TRUE(QFileInfo::exists(project));
    EXPECT_TRUE(QFileInfo(Home() + "/quit.noctarodata").isDir());
    polls_.Clear();
}

} // namespace
