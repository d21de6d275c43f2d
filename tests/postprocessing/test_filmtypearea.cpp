// The film-type area "Filmtyp" of the post-processing dock in the real main window
// with a loaded photo: the film-type catalogue read from files written at test
// time and the film-type pass in the computed result.
#include "mainwindow/dock_toolareas_fixture.h"

#include "postprocessing/filmtypearea.h"
#include "postprocessing/ppchaineditor.h"

#include <QTemporaryDir>

namespace {

// Builds one catalogue element that passes the visibility and version rules, so a case only has to
// spell out what differs. The text in extra goes in as raw attributes and nothing is escaped, so a
// name must not contain XML special characters.
QString Entry(const QString& name, const QString& extra = QString())
{
    return QStringLiteral("<operator visible=\"1\" version=\"1\" name=\"%1\" %2/>").arg(name, extra);
}

// One catalogue and what the combo box must hold after reading it. The lists texts and numbers run
// in parallel by combo row: a separator takes a row but no film-type number, so {"null", "",
// "eins"} goes with {0, -1, 1}.
struct SCatalogueCase {
    const char* what;
    QString body;       // null: no file at all
    QStringList texts;  // the combo's entries, separators as ""
    QList<int> numbers; // each entry's number, -1 for a separator
    float grainOfLast;  // the grain strength of the last film type
};

TEST_F(DockToolAreasTest, TheFilmTypeCatalogueIsReadByItsRules)
{
    const QString grain = QStringLiteral("grainstrength=\"0.4\"");
    QString many = "<a>";
    // Writes one entry more than the 512 expected below, so the type named "512" has to be
    // dropped.
    for (int i = 0; i < 513; ++i)
        many += Entry(QString::number(i), grain);
    many += "</a>";
    QStringList manyTexts;
    QList<int> manyNumbers;
    for (int i = 0; i < 512; ++i) {
        manyTexts << QString::number(i);
        manyNumbers << i;
    }
    // Skipped entries use up neither a row nor a number: after a hidden entry and one of version
    // 201, "eins" is still number 1. A name that merely contains "Separator" becomes a separator,
    // and its grain strength does not pass to the type after it. A file that breaks off keeps the
    // elements completed before the break.
    const std::vector<SCatalogueCase> cases = {
        {"separator first", "<a>" + Entry("Separator") + Entry("eins", grain) + "</a>", {"", "eins"}, {-1, 0}, 0.4f},
        {"hidden and too new skipped",
         "<a>" + Entry("null") + "<operator visible=\"0\" version=\"1\" name=\"verborgen\"/>" +
             "<operator visible=\"1\" version=\"201\" name=\"neu\"/>" + Entry("eins", grain) + "</a>",
         {"null", "eins"}, {0, 1}, 0.4f},
        {"separator inside a name", "<a>" + Entry("null") + Entry("xxSeparatoryy", grain) + Entry("eins") + "</a>",
         {"null", "", "eins"}, {0, -1, 1}, 0.0f},
        {"no grain strength", "<a><b>" + Entry("null") + "</b></a>", {"null"}, {0}, 0.0f},
        {"513 types", many, manyTexts, manyNumbers, 0.4f},
        {"missing file", QString(), {}, {}, 0.0f},
        {"a grain strength that is no number", "<a>" + Entry("null") + Entry("eins", "grainstrength=\"nan\"") + "</a>",
         {"null", "eins"}, {0, 1}, 0.0f},
        {"truncated file", "<a>" + Entry("null", grain) + Entry("eins", grain) + "<operator visible=\"1\" name=",
         {"null", "eins"}, {0, 1}, 0.4f},
    };
    int n = 0;
    for (const SCatalogueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Tests for null rather than empty, because only a null body means that no file is
        // written; the path then names a file this test never creates.
        const QString path = c.body.isNull() ? dir_.path() + "/none.xml"
                                             : WriteCatalogue(QStringLiteral("c%1.xml").arg(n++), c.body);
        // Created before the read, and anew for each case, so it would catch a recompute set off
        // while the combo box is being filled.
        QSignalSpy recomputes(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
        // Swallows what the reader prints. Each capture has to be ended before the next begins,
        // since googletest allows only one stdout capture at a time.
        testing::internal::CaptureStdout();
        // The same dock reads every case in turn, so a read must also replace the entries before
        // it: the missing file follows the 512 types and still has to leave the combo box empty.
        dock()->FilmTypes()->ReadCatalogue(path);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(recomputes.count(), 0) << "filling runs no handler";
        EXPECT_EQ(ComboTexts(), c.texts);
        QList<int> numbers;
        for (int i = 0; i < dock()->FilmTypes()->FilmTypComboBox->count(); ++i) {
            const QVariant d = dock()->FilmTypes()->FilmTypComboBox->itemData(i);
            // An invalid QVariant would convert to 0, which is the number of the first film type,
            // so a separator has to be recognised by its missing data.
            numbers << (d.isValid() ? d.toInt() : -1);
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(dock()->RunSource()->CurrentFilmType(), 0);
        const int types = int(std::count_if(c.numbers.begin(), c.numbers.end(), [](int v) { return v >= 0; }));
        EXPECT_EQ(dock()->FilmTypes()->Count(), types);
        // With no types at all this asks for index -1, and the expected answer is 0.
        EXPECT_FLOAT_EQ(dock()->FilmTypes()->GrainStrength(types - 1), c.grainOfLast);
        float record[Services::FILMTYPE_VALUES];
        EXPECT_FALSE(dock()->RunSource()->FilmTypeRecord(types, record)) << "no record past the last type";
    }
}

// The shipped catalogue: entry 0 leaves the result bit-identical, a look changes it,
// the reset returns to entry 0, and switching before/after at entry 0 computes nothing.
TEST_F(DockToolAreasTest, ALookChangesTheResultAndEntryZeroLeavesItUntouched)
{
    testing::internal::CaptureStdout();
    dock()->FilmTypes()->ReadCatalogue(QString::fromStdString(testsupport::sourceDir()) + "/resources/settings/filmtypes_noctaro.xml");
    testing::internal::GetCapturedStdout();
    ASSERT_GE(dock()->FilmTypes()->Count(), 7);
    EXPECT_EQ(ComboTexts().value(0), QStringLiteral("kein Filmtyp"));
    float record[Services::FILMTYPE_VALUES];
    ASSERT_TRUE(dock()->RunSource()->FilmTypeRecord(0, record));

    // Entry 0 taken over as the combo box does it: the result without a film type.
    dock()->FilmTypes()->filmTypIndexChanged();
    // The baseline for both comparisons below. It is taken before the spy exists, so the counts
    // start with the choice of Sepia. It must not be empty, or two empty results would pass as
    // identical after the reset.
    const std::vector<unsigned short> plain = Result();
    ASSERT_FALSE(plain.empty());

    QSignalSpy recomputes(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
    dock()->FilmTypes()->FilmTypComboBox->setCurrentIndex(ComboIndexOf(QStringLiteral("Sepia")));
    // The choice also enables the reset button and sets the intensity, yet all of it together may
    // cost only one recompute.
    EXPECT_EQ(recomputes.count(), 1);
    EXPECT_GE(dock()->RunSource()->CurrentFilmType(), 1);
    EXPECT_TRUE(dock()->FilmTypes()->FilmTypResetButton->isEnabled());
    EXPECT_FLOAT_EQ(dock()->FilmTypes()->FilmTypIntensitySlider->GetValueF(), 1.0f);
    ASSERT_NE(dock()->CurrentPostProcessing(), nullptr);
    EXPECT_EQ(dock()->CurrentPostProcessing()->m_iFilmType, dock()->RunSource()->CurrentFilmType());
    EXPECT_NE(Result(), plain) << "the look reaches the result";
    // The hidden area as it would look, for a person to inspect.
    QGroupBox* area = dock()->ToolAreaGroup(QStringLiteral("Filmtyp"));
    ASSERT_NE(area, nullptr);
    // Asks whether the area would show if the dock were shown, so the answer does not depend on
    // the window being on screen.
    EXPECT_FALSE(area->isVisibleTo(dock()));
    area->grab().save(QString::fromStdString(testsupport::outputDir()) + "/filmtype_area.png");

    dock()->FilmTypes()->FilmTypResetButton->click();
    EXPECT_EQ(dock()->FilmTypes()->FilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock()->FilmTypes()->FilmTypResetButton->isEnabled());
    EXPECT_EQ(recomputes.count(), 2);
    EXPECT_EQ(Result(), plain) << "entry 0 computes the image as without a film type";

    // The starting order is read, not assumed. If "before" was checked, the click moves the check
    // to "after" and the engine's mode becomes 1; otherwise "before" gets checked and the mode
    // becomes 0.
    const bool wasPre = dock()->FilmTypes()->FilmTypPreButton->isChecked();
    dock()->FilmTypes()->FilmTypPreButton->click();
    EXPECT_NE(dock()->FilmTypes()->FilmTypPreButton->isChecked(), wasPre);
    EXPECT_EQ(dock()->FilmTypes()->FilmTypPostButton->isChecked(), wasPre);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), wasPre ? 1 : 0);
    EXPECT_EQ(recomputes.count(), 2) << "before/after without a film type computes nothing";
}

TEST_F(DockToolAreasTest, AFilmTypeChoiceWithoutABoundPresetTouchesNoPreset)
{
    dock()->SetCurrentPostProcessing(nullptr);
    testing::internal::CaptureStdout();
    dock()->FilmTypes()->ReadCatalogue(QString::fromStdString(testsupport::sourceDir()) + "/resources/settings/filmtypes_noctaro.xml");
    testing::internal::GetCapturedStdout();
    {
        // Keeps the combo box from announcing the new index, so the handler runs only through the
        // direct call after this scope. That handler takes no argument and has to find the
        // selection itself.
        const QSignalBlocker block(dock()->FilmTypes()->FilmTypComboBox);
        dock()->FilmTypes()->FilmTypComboBox->setCurrentIndex(ComboIndexOf(QStringLiteral("Infrarot")));
    }
    dock()->FilmTypes()->handleFilmTypIndexChanged();
    EXPECT_GE(dock()->RunSource()->CurrentFilmType(), 1);
    EXPECT_TRUE(dock()->FilmTypes()->FilmTypResetButton->isEnabled());
    EXPECT_EQ(preset_.m_iFilmType, 0) << "the unbound preset is not written";
}

// The area on its own: what it reports for each change of the user, in order, and
// the value record it shows.
TEST(FilmTypeAreaAlone, EachChangeIsReportedOnceAndInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/looks.xml";
    {
        // The inner scope closes the file, which flushes it to disk before the area reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("<a>" + Entry("null") + Entry("eins", "grainstrength=\"0.4\"") + "</a>").toUtf8());
    }
    // The area shows the engine's order when it is built: set it first, whatever an earlier test left.
    MP_UI_SetFilmTypeAfterPPMode(1);
    // Declared before the area so that it is destroyed after it; in the opposite order the host
    // would delete a child that lives on the stack.
    QWidget host;
    testing::internal::CaptureStdout();
    HDRFilmTypeArea area(&host);
    area.ReadCatalogue(path);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(area.Count(), 2);
    // Connected only after the catalogue is read, so the log holds nothing from the filling. Both
    // signals write to one list, which lets the comparison check their order as well as their
    // number.
    QStringList events;
    QObject::connect(&area, &HDRFilmTypeArea::filmTypeChosen,
                     [&](int t) { events << QStringLiteral("chosen %1").arg(t); });
    QObject::connect(&area, &HDRToolArea::recomputeRequested,
                     [&](bool previews) { events << QStringLiteral("recompute %1").arg(previews); });

    struct SStep {
        const char* what;
        std::function<void()> act;
        QStringList events;
        int afterMode; // the engine's before/after mode afterwards
    };
    // The steps build on each other and must stay in this order. Switching before/after recomputes
    // only while a look is chosen; the reset drops the look but leaves the mode at 0, so the next
    // switch just sets it to 1. The last step starts at the first entry already and reports
    // nothing.
    const SStep steps[] = {
        {"a look chosen", [&] { area.FilmTypComboBox->setCurrentIndex(1); }, {"chosen 1", "recompute 1"}, 1},
        {"the intensity moved",
         [&] { area.FilmTypIntensitySlider->TriggerAction(QAbstractSlider::SliderSingleStepSub); }, {"recompute 1"}, 1},
        {"before the chain, with a look", [&] { area.FilmTypPreButton->click(); }, {"recompute 1"}, 0},
        {"reset", [&] { area.FilmTypResetButton->click(); }, {"chosen 0", "recompute 1"}, 0},
        {"after the chain, without a look", [&] { area.FilmTypPostButton->click(); }, {}, 1},
        {"reset to the first entry for a project", [&] { area.ResetToFirst(); }, {}, 1},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.what);
        events.clear();
        step.act();
        EXPECT_EQ(events, step.events);
        EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), step.afterMode);
        EXPECT_NE(area.FilmTypPreButton->isChecked(), area.FilmTypPostButton->isChecked());
    }

    // Chosen again after the intensity was lowered in the steps, so a value of 1.0 shows that it
    // starts afresh. This catalogue has no separator, so row and film-type number are both 1.
    area.FilmTypComboBox->setCurrentIndex(1);
    const SFilmTypeValues v = area.Values();
    EXPECT_EQ(v.type, 1);
    EXPECT_EQ(v.entry, 1);
    EXPECT_FLOAT_EQ(v.intensity, 1.0f) << "a new look starts at full intensity";
    EXPECT_NEAR(v.grain, 0.4f, 0.01f) << "the grain starts at the look's strength";
    EXPECT_EQ(v.afterMode, 1);
    EXPECT_EQ(area.ResetToFirst(), 0);
    EXPECT_EQ(area.Values().entry, 0);
    EXPECT_FALSE(area.FilmTypResetButton->isEnabled());
    // The mode belongs to the engine and outlives this area, so it is left at a known value even
    // if an expectation above failed.
    MP_UI_SetFilmTypeAfterPPMode(1);
}

} // namespace
