// The post-processing dock built offscreen from the shipped catalogue: pages and
// their widgets, lists, construction lines, modes, collapsible states, add-on
// catalogues, and a picture of the dock with one page open.
#include "pp_testsupport.h"

#include "app/project.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/operatorlistwidgets.h"
#include "support/testpaths.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tests of this fixture share one dock, so a test that changes its mode, its sections or its
// chain list has to put back what the others look at. ListsAndChosenGroupAfterConstruction, for
// example, needs an empty chain and a closed post-process section, and FinishAndExpertModes begins
// by expecting finish mode.
class PPDockTest : public ::testing::Test {
protected:
    // Standard output is captured around the dock's constructor alone, so s_output holds the
    // construction lines and reports and nothing that a later test prints.
    // ConstructionLinesComeInStepOrder reads them from there. The host is created first and
    // outlives both window and dock.
    static void SetUpTestSuite()
    {
        s_host = new pptest::ScopedHost();
        s_window = new QMainWindow();
        testing::internal::CaptureStdout();
        s_dock = new HDRPostProcessingDockWidget("Expertenmodus", s_window);
        s_output = QString::fromStdString(testing::internal::GetCapturedStdout());
        s_dock->Modes()->SetInitialUserPath(s_host->host.PerUserFolder());
    }
    // The dock is not deleted by name: it was built with s_window as its parent and goes with it.
    // The window has to go before the host the dock was built on.
    static void TearDownTestSuite()
    {
        delete s_window;
        delete s_host;
        // The global keeps pointing at a destroyed dock otherwise.
        g_pHDRPostProcessingDockWidget = nullptr;
        s_window = nullptr;
        s_dock = nullptr;
    }

    // This lookup is case-sensitive, unlike the catalogue's own kernel lookups, and answers -1 for
    // a kernel it does not find. Callers hand the result straight on as a page index, so the
    // kernel must be spelled exactly as in the catalogue.
    static int IndexOf(const char* kernel) { return s_dock->Catalogue().Kernels().indexOf(kernel); }

    static pptest::ScopedHost* s_host;
    // Owns s_dock.
    static QMainWindow* s_window;
    static HDRPostProcessingDockWidget* s_dock;
    // What the constructor of s_dock printed, captured once in SetUpTestSuite().
    static QString s_output;
};

pptest::ScopedHost* PPDockTest::s_host = nullptr;
QMainWindow* PPDockTest::s_window = nullptr;
HDRPostProcessingDockWidget* PPDockTest::s_dock = nullptr;
QString PPDockTest::s_output;

} // namespace

// One index serves the whole dock: operator, kernel, list item and page at position i belong
// together. The loop checks this for all 40 positions against the expected table.
TEST_F(PPDockTest, CatalogueEntriesFollowTheShippedCatalogue)
{
    const auto& expected = pptest::ExpectedOperators();
    // These two sizes are asserted rather than expected, because the loops below index up to 39
    // and must not start on a shorter catalogue or page stack.
    ASSERT_EQ(s_dock->Catalogue().Size(), 40);
    ASSERT_EQ(s_dock->Pages()->Stack()->count(), 40);
    EXPECT_EQ(s_dock->Catalogue().Categories(), QStringList({"tonemapping", "enhance", "exposure", "color", "smooth"}));
    // The numbers follow the order of Categories() checked just above, and add up to the
    // catalogue: 9 + 12 + 9 + 8 + 2 = 40.
    const int perCategory[] = {9, 12, 9, 8, 2};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(s_dock->Catalogue().CategoryIndices().value(s_dock->Catalogue().Categories()[c]).size(), perCategory[c]);
    for (int i = 0; i < 40; ++i) {
        const SOperator& op = s_dock->Catalogue().Operators()[i];
        EXPECT_EQ(op.sKernel, QString(expected[i].kernel));
        EXPECT_EQ(s_dock->Catalogue().Kernels()[i], op.sKernel);
        EXPECT_EQ(op.uiID, SOperator::IdOf(op.sKernel));
        EXPECT_EQ(OperatorCatalogue::TypeName(op.eType), QString(expected[i].type));
        EXPECT_TRUE(op.aParameters.isEmpty());
        QListWidgetItem* item = s_dock->Lists()->OperatorItem(i);
        ASSERT_NE(item, nullptr);
        // The id stored in the item is what leads from a list row back to its operator:
        // FindOperatorListItemIdx() must turn it into i again further down. If two kernels shared
        // an id, one of them would come back with the wrong index.
        EXPECT_EQ(item->data(Qt::UserRole).toUInt(), op.uiID);
        EXPECT_EQ(item->text(), op.sName);
        EXPECT_EQ(item->background().color(), HDRPostProcessingDockWidget::s_PPOperatorColors[op.eType]);
        EXPECT_EQ(s_dock->Catalogue().FindOperatorListItemIdx(op.uiID), i);
        auto* page = qobject_cast<QGroupBox*>(s_dock->Pages()->Stack()->widget(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), op.sName);
    }
    const OperatorCatalogue::Report& r = s_dock->Catalogue().LastReport();
    using R = OperatorCatalogue::Report;
    // The values stand in the order of the report's rows, and the loop reads one for each row, so
    // a new row in Report needs a new value here. The first, 231, is the init row and the second,
    // 40, the accepted operators. PPCatalogueTest shows the same pair on a small scale, with 6 and
    // 3.
    const int counts[] = {231, 40, 40, 40, 113, 30, 0, 0, 2};
    for (int row = 0; row < R::eRows; ++row)
        EXPECT_EQ(r.counts[row], counts[row]) << row;
}

// The number of sliders, curves and colour pickers varies by operator and comes from the expected
// table. The blend-mode box, the opacity box and the geometry picker are there exactly once on
// each of the 40 pages.
TEST_F(PPDockTest, PagesHoldTheRightWidgets)
{
    const auto& expected = pptest::ExpectedOperators();
    // Summed over all pages. A hidden slider keeps its place in apSliders, so the slider counts
    // compared below include it.
    int hiddenSliders = 0;
    for (int i = 0; i < 40; ++i) {
        const auto& set = s_dock->Pages()->Set(i);
        EXPECT_EQ(set.apSliders.size(), expected[i].sliders) << expected[i].kernel;
        EXPECT_EQ(set.apSplinePickers.size(), expected[i].splines);
        EXPECT_EQ(set.apColorPickers.size(), expected[i].colors);
        EXPECT_EQ(set.apComboBoxes.size(), 1);
        EXPECT_EQ(set.apOpacitySpinBoxes.size(), 1);
        EXPECT_EQ(set.apGeometryPickers.size(), 1);
        EXPECT_EQ(set.apTextureButtons.size(), 0);
        EXPECT_TRUE(set.apLinePickers.isEmpty() && set.apPositionPickers.isEmpty());
        EXPECT_EQ(set.apComboBoxes[0]->count(), 38);
        // isHidden() reports the widget's own flag, not whether it can be seen. A child that was
        // never hidden answers false even while the dock itself is not shown, whereas isVisible()
        // would be false for every widget here.
        EXPECT_FALSE(set.apComboBoxes[0]->isHidden());
        EXPECT_DOUBLE_EQ(set.apOpacitySpinBoxes[0]->value(), 100.0);
        EXPECT_TRUE(set.apGeometryPickers[0]->isHidden());
        EXPECT_TRUE(set.apGeometryPickers[0]->isEnabled());
        EXPECT_FALSE(set.apGeometryEditButtons[0]->isHidden());
        EXPECT_FALSE(set.apGeometryPasteButtons[0]->isEnabled());
        EXPECT_TRUE(set.apGeometryCopyButtons[0]->isEnabled());
        for (HDRSlider* s : set.apSliders) {
            if (s->isHidden()) {
                ++hiddenSliders;
                EXPECT_FALSE(s->isEnabled());
            }
        }
        for (HDRPositionPicker* p : set.apSplinePickers) {
            EXPECT_EQ(p->GetMode(), HDRPositionPicker::eModeSpline);
            // Starts outside the expected value, so a GetPos() that leaves x untouched fails the
            // check.
            float x = -1.f;
            p->GetPos(&x, nullptr, 5);
            EXPECT_FLOAT_EQ(x, 1.f);
        }
    }
    EXPECT_EQ(hiddenSliders, 5);

    // "Weiche Details": Details -100..100 "%", default 0.75, and a curve of effect preset 10.
    const auto& soft = s_dock->Pages()->Set(IndexOf("MP_calcPixelSoftDetail"));
    EXPECT_EQ(soft.apSliders[1]->minimum(), -100);
    EXPECT_EQ(soft.apSliders[1]->maximum(), 100);
    EXPECT_EQ(soft.apSliders[1]->GetUnit(), QString("%"));
    // A default is a fraction of the slider's range and not a slider value: 0.75 of -100..100 lies
    // at -100 + 0.75 * 200 = 50.
    EXPECT_NEAR(soft.apSliders[1]->GetCenterValueF(), 0.75f, 0.01f);
    EXPECT_EQ(soft.apSplinePickers[0]->GetSplineMode(), HDRPositionPicker::eSplEffect);
    EXPECT_EQ(soft.apSplinePickers[0]->GetSplinePreset(), 10u);
    // Both buffers are filled by the pickers without a length being passed, so they must be large
    // enough for whatever is written. The second one is used again for the colour picker below.
    float values[256], defaults[256];
    soft.apSplinePickers[0]->GetValues(values);
    soft.apSplinePickers[0]->GetDefaultValues(defaults);
    for (int k = 0; k < 6; ++k) {
        // Points are stored as x, y pairs, so point k = 2 sits at indices 4 and 5. Presets count
        // from 1 and the table from 0, which is why preset 10 is read from row 9. The x values are
        // held against the table, the y values against the picker's own defaults.
        EXPECT_FLOAT_EQ(values[2 * k], HDRPositionPicker::s_ppppfSplineDefaults[1][9][k][0]);
        EXPECT_FLOAT_EQ(values[2 * k + 1], defaults[2 * k + 1]);
    }
    // A radius slider with a 1..500 range starts in the middle.
    const auto& fattal = s_dock->Pages()->Set(0);
    EXPECT_TRUE(fattal.apSliders[0]->m_bRadiusSlider);
    EXPECT_FALSE(fattal.apSliders[1]->m_bRadiusSlider);
    // The tolerance of 0.005 is about 2.5 units on a range of 1 to 500, enough for a start value
    // rounded to a whole unit near 250.
    EXPECT_NEAR(fattal.apSliders[0]->GetValueF(), 0.5f, 0.005f);
    // "manueller Weißabgleich": a colour picker with white as its default.
    const auto& wb = s_dock->Pages()->Set(IndexOf("MP_calcPixelWhitebalance"));
    wb.apColorPickers[0]->GetDefaultValues(defaults);
    // The colour sits at indices 2 to 4. The two entries before it are not checked.
    EXPECT_FLOAT_EQ(defaults[2], 1.f);
    EXPECT_FLOAT_EQ(defaults[3], 1.f);
    EXPECT_FLOAT_EQ(defaults[4], 1.f);
}

// Checks the state right after construction, so it holds only as long as the other tests leave the
// chain empty and the post-process section closed.
TEST_F(PPDockTest, ListsAndChosenGroupAfterConstruction)
{
    EXPECT_EQ(s_dock->Lists()->TonemappingList()->count(), 9);
    // Nine rows of 18 pixels less 3 give 159, so the list is just as high as its rows need and the
    // height follows the number of tonemapping operators.
    EXPECT_EQ(s_dock->Lists()->TonemappingList()->height(), 18 * 9 - 3);
    // Everything outside the tonemapping category: 12 + 9 + 8 + 2 = 31.
    EXPECT_EQ(s_dock->Lists()->PostProcessList()->count(), 31);
    EXPECT_FALSE(s_dock->PostProcessSection()->IsOpened());
    EXPECT_TRUE(s_dock->ChosenFilterGroup()->title().endsWith(" (0/0)"));
    EXPECT_EQ(s_dock->ChosenFilterList()->height(), 22);
    EXPECT_EQ(s_dock->FilterStack()->MaxListRows(), 200);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s_dock->FilterStack()->StackButton(i)->isHidden());
    EXPECT_TRUE(s_dock->FilterStack()->PanoramaCheckBox()->isHidden());
    EXPECT_TRUE(s_dock->FilterStack()->RadiusDisplayButton()->isHidden());
    EXPECT_TRUE(s_dock->FilterStack()->RadiusDisplayButton()->isCheckable());
    EXPECT_EQ(s_dock->ChosenFilterList()->dragDropMode(), QAbstractItemView::InternalMove);
    // Within a category the list is sorted by display name.
    QListWidget* list = s_dock->Lists()->PostProcessList();
    // Compares rows 0 to 10 only. The order starts afresh with the next category, so a pair taken
    // across a border could fail although both categories are sorted.
    for (int i = 1; i < 11; ++i)
        EXPECT_LE(list->item(i - 1)->text().compare(list->item(i)->text(), Qt::CaseInsensitive), 0);
    EXPECT_EQ(g_pHDRPostProcessingDockWidget, s_dock);
    bool registered = false;
    // The comparison converts s_dock to its IProject base, so it matches the pointer kept in the
    // list even if that base does not lie at the start of the dock object.
    for (IProject* p : IProject::s_ppPtr)
        registered |= p == s_dock;
    EXPECT_TRUE(registered);
    EXPECT_EQ(s_dock->CurrentPostProcessing(), nullptr);
}

TEST_F(PPDockTest, KernelLookupIsCaseInsensitiveAndUnknownIdsAnswerMinusOne)
{
    EXPECT_TRUE(s_dock->Catalogue().IsKernelInWidgetList("MP_calcPixelHSL"));
    EXPECT_TRUE(s_dock->Catalogue().IsKernelInWidgetList("mp_calcpixelhsl"));
    EXPECT_FALSE(s_dock->Catalogue().IsKernelInWidgetList("MP_calcPixelSepia"));
    EXPECT_EQ(s_dock->Catalogue().CatalogueKernelName("MP_CALCPIXELHSL"), QString("MP_calcPixelHSL"));
    EXPECT_EQ(s_dock->Catalogue().CatalogueKernelName("nothing"), QString());
    EXPECT_EQ(s_dock->Catalogue().FindOperatorListItemIdx(SOperator::IdOf("MP_calcPixelSepia")), -1);
    // An id depends on the exact spelling of the kernel, so only the lookups by name ignore case.
    // To get from any spelling to an index, first ask CatalogueKernelName() for the catalogue's
    // spelling and take the id of that.
    EXPECT_EQ(s_dock->Catalogue().FindOperatorListItemIdx(SOperator::IdOf("MP_CALCPIXELHSL")), -1);
}

// Searches for each step behind the place where the previous one was found, so a step that is
// printed too early fails just like a missing one.
TEST_F(PPDockTest, ConstructionLinesComeInStepOrder)
{
    const QStringList steps = {"Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
                               "InitializeRadarLabel", "InitializeExpertInfoArea", "InitializeDeNoiseArea",
                               "InitializeTonemappingPostprocessList", "InitializeGreyConversion",
                               "InitializeFilmtypes", "InitializeMultipleTonemapping", "InitializeStructureDetection",
                               "InitializeOptimizerArea", "InitializeColorTones", "InitializeStencilPainter",
                               "InitializeWebAnimArea", "InitializeFilterStack", " init    ",
                               "AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget",
                               "AddEffectsToListWidgets", "RecalcExpertInfoArea", "updateListHeader",
                               "SetDynamicStyleSheets", "ResetAllFilterButtons", "SetupDockWidgetByMode"};
    int from = 0;
    for (const QString& step : steps) {
        // An entry with a leading space is a report row and is searched for as it stands; the
        // others are step lines. The " ms - " in front anchors the name, so
        // "AddEffectsToStackedWidget" cannot match inside the line of "Addons
        // AddEffectsToStackedWidget".
        const QString needle = step.startsWith(' ') ? step : " ms - " + step + "\n";
        const int at = s_output.indexOf(needle, from);
        // Must stop the test: with at = -1 the next search would begin at 0 again and the order
        // would no longer be checked.
        ASSERT_GE(at, 0) << step.toStdString();
        from = at + 1;
    }
    EXPECT_TRUE(s_output.contains(" init    ") && s_output.contains(" ms (231)\n"));
    EXPECT_TRUE(s_output.contains(" eSLIDER ") && s_output.contains(" ms (113)\n"));
    EXPECT_TRUE(s_output.contains("\n total   "));
    EXPECT_FALSE(s_output.contains("ERROR"));
}

// Goes from finish mode to expert mode and back, then leaves the dock in finish mode with an empty
// chain for the other tests.
TEST_F(PPDockTest, FinishAndExpertModes)
{
    // The names contain no object names but the visible group titles, converted from UTF-8 because
    // some titles elsewhere in the dock carry umlauts.
    const auto toolArea = [](const char* t) { return s_dock->ToolAreaGroup(QString::fromUtf8(t)); };
    const char* hiddenAlways[] = {"Grauwandlung", "Filmtyp", "Lichtwirkung", "Struktur-Assistent",
                                  "Optimierungs-Assistent", "Kratzer/Sensorverunreinigungen", "Web-Animationen"};
    // Built in finish mode: only the denoise group.
    EXPECT_TRUE(s_dock->Modes()->FinishModeButton()->isChecked());
    EXPECT_FALSE(s_dock->Modes()->ExpertModeButton()->isChecked());
    EXPECT_FALSE(toolArea("Rauschverhalten")->isHidden());
    EXPECT_TRUE(s_dock->PostProcessSection()->isHidden());
    EXPECT_TRUE(s_dock->ChosenFilterGroup()->isHidden());
    EXPECT_TRUE(s_dock->Pages()->Stack()->isHidden());
    EXPECT_TRUE(s_dock->TonemappingSection()->isHidden());

    // The second click hits a button that is already checked. It must stay checked and change
    // nothing, instead of toggling expert mode off.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(s_dock->Modes()->ExpertModeButton(), Qt::LeftButton);
        EXPECT_TRUE(s_dock->Modes()->ExpertModeButton()->isChecked()) << click;
        EXPECT_FALSE(s_dock->Modes()->FinishModeButton()->isChecked());
        EXPECT_FALSE(s_dock->PostProcessSection()->isHidden());
        EXPECT_FALSE(s_dock->ChosenFilterGroup()->isHidden());
        // Still hidden in expert mode, because the chain has no entry whose page could be shown.
        EXPECT_TRUE(s_dock->Pages()->Stack()->isHidden());
        EXPECT_TRUE(toolArea("Rauschverhalten")->isHidden());
        EXPECT_TRUE(s_dock->TonemappingSection()->isHidden());
        for (const char* t : hiddenAlways)
            EXPECT_TRUE(toolArea(t)->isHidden()) << t;
    }
    // With a chain entry the page stack shows in expert mode.
    s_dock->ChosenFilterList()->addItem("row");
    // The test adds the row directly to the list, so the mode has to be set up again before the
    // page stack takes the new entry into account.
    s_dock->Modes()->SetupDockWidgetByMode();
    EXPECT_FALSE(s_dock->Pages()->Stack()->isHidden());

    QTest::mouseClick(s_dock->Modes()->FinishModeButton(), Qt::LeftButton);
    EXPECT_TRUE(s_dock->Modes()->FinishModeButton()->isChecked());
    EXPECT_FALSE(s_dock->Modes()->ExpertModeButton()->isChecked());
    EXPECT_TRUE(s_dock->Pages()->Stack()->isHidden());
    EXPECT_TRUE(s_dock->ChosenFilterGroup()->isHidden());
    EXPECT_FALSE(toolArea("Rauschverhalten")->isHidden());

    // setChecked() does not emit clicked(), so the expert button is checked here without its click
    // handling having run. The direct call below must then sort out both buttons by itself.
    s_dock->Modes()->ExpertModeButton()->setChecked(true);
    s_dock->Modes()->finishModeButtonClicked();
    EXPECT_FALSE(s_dock->Modes()->ExpertModeButton()->isChecked());
    EXPECT_TRUE(s_dock->Modes()->FinishModeButton()->isChecked());
    // takeItem() hands the item over to the caller, so it has to be deleted here. The chain is
    // empty again afterwards.
    delete s_dock->ChosenFilterList()->takeItem(0);
}

// Covers a missing file, a full round trip beside foreign keys, and a file that holds only one of
// the two keys.
TEST_F(PPDockTest, CollapsibleStatesRoundTrip)
{
    const QString file = s_dock->Modes()->UserPath() + "collapsibles.ini";
    QFile::remove(file);
    // The argument of Collapse() is the state to open to: false closes the section and true opens
    // it, as the IsOpened() checks below show.
    s_dock->PostProcessSection()->Collapse(false);
    s_dock->RadarSection()->Collapse(true);
    // A missing file leaves both groups as they are.
    s_dock->Modes()->CollapsiblesFromSettings();
    EXPECT_FALSE(s_dock->PostProcessSection()->IsOpened());
    EXPECT_TRUE(s_dock->RadarSection()->IsOpened());

    s_dock->PostProcessSection()->Collapse(true);
    s_dock->RadarSection()->Collapse(false);
    {
        // The inner block matters: QSettings writes its changes at the latest when it is
        // destroyed, so the foreign key is in the file before the dock saves its own. That key
        // must survive the save.
        QSettings other(file, QSettings::IniFormat);
        other.setValue("Other/Key", 7);
    }
    s_dock->Modes()->CollapsiblesToSettings();
    {
        QSettings written(file, QSettings::IniFormat);
        // Read as text, because an ini file stores a bool as the word "true" or "false".
        EXPECT_EQ(written.value("PostProcessingDock/PostProcess").toString(), QString("true"));
        EXPECT_EQ(written.value("PostProcessingDock/Radar").toString(), QString("false"));
        EXPECT_EQ(written.value("Other/Key").toInt(), 7);
    }
    // Both sections are set to the opposite of what was saved, so the load has to change each of
    // them to pass.
    s_dock->PostProcessSection()->Collapse(false);
    s_dock->RadarSection()->Collapse(true);
    s_dock->Modes()->CollapsiblesFromSettings();
    EXPECT_TRUE(s_dock->PostProcessSection()->IsOpened());
    EXPECT_FALSE(s_dock->RadarSection()->IsOpened());

    // Only one key present: the other group is left alone.
    {
        QSettings partial(file, QSettings::IniFormat);
        // The post-process section is open at this point. If a missing key were read as false, the
        // load would close it.
        partial.remove("PostProcessingDock/PostProcess");
        partial.setValue("PostProcessingDock/Radar", true);
    }
    s_dock->Modes()->CollapsiblesFromSettings();
    EXPECT_TRUE(s_dock->PostProcessSection()->IsOpened());
    EXPECT_TRUE(s_dock->RadarSection()->IsOpened());
    // Without the file and with the section closed, the fixture is back where the other tests
    // expect it.
    QFile::remove(file);
    s_dock->PostProcessSection()->Collapse(false);
}

// Needs expert mode and one chain entry, since the page stack stays hidden without them. The
// pictures go to the test output folder and are checked only for being saved and, for two of them,
// for a minimum size.
TEST_F(PPDockTest, GrabWithOnePageOpen)
{
    QTest::mouseClick(s_dock->Modes()->ExpertModeButton(), Qt::LeftButton);
    s_dock->ChosenFilterList()->addItem(s_dock->Catalogue().Operators()[0].sName);
    s_dock->Modes()->SetupDockWidgetByMode();
    s_dock->Pages()->Stack()->setCurrentIndex(0);
    s_dock->Resize();
    s_dock->resize(312, 790);
    s_dock->show();
    // Lets the pending show and layout events run, so that the picture shows the finished layout.
    QCoreApplication::processEvents();
    const QPixmap shot = s_dock->grab();
    const QString dir = QString::fromStdString(testsupport::outputDir());
    QDir().mkpath(dir);
    const QString path = dir + "/postprocessing_dock_page.png";
    ASSERT_TRUE(shot.save(path));
    EXPECT_GT(shot.width(), 300);
    // The page's own picture as well: the whole parameter page regardless of the dock's height.
    const QPixmap page = s_dock->Pages()->Stack()->currentWidget()->grab();
    ASSERT_TRUE(page.save(dir + "/postprocessing_page_fattal.png"));
    EXPECT_GT(page.height(), 300);
    QWidget* colourPage = s_dock->Pages()->Stack()->widget(IndexOf("MP_calcPixelColorSmooth"));
    // This page is not the current one of the stack, so it is given its preferred size before it
    // is drawn.
    colourPage->adjustSize();
    ASSERT_TRUE(colourPage->grab().save(dir + "/postprocessing_page_colorsmooth.png"));
    s_dock->hide();
    // Takes the row out again and returns to finish mode, the state the other tests start from.
    delete s_dock->ChosenFilterList()->takeItem(0);
    s_dock->Modes()->finishModeButtonClicked();
}

// Add-on catalogues are read after the shipped one, slot by slot.
TEST(PPDockAddons, AddonCataloguesMergeIntoTheCatalogue)
{
    // The add-ons must be registered with the host before the dock is built, since the constructor
    // reads them. That is why this test cannot use the shared dock of PPDockTest.
    pptest::ScopedHost scoped;
    pptest::TestHost& host = scoped.host;
    const QByteArray head = pptest::CatalogueHead();
    // Of these four operators only MP_calcPixelAddonOne gets in. The first repeats a known kernel
    // in another case, the third has no visible attribute, which counts as not visible, and the
    // last has version 3 where 2 is still accepted.
    host.AddAddon(0, "first.xml",
                  head + "<operators>"
                         "<operator visible=\"1\" version=\"0\" kernel=\"mp_calcpixeltmfattal\" name=\"Dup\" "
                         "type=\"enhance\" precalcSmooth=\"0\"/>"
                         "<operator visible=\"1\" version=\"2\" kernel=\"MP_calcPixelAddonOne\" name=\"Neu\" "
                         "type=\"artwork\" precalcSmooth=\"95\" pano=\"1\">"
                         "<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"-50\" max=\"2000000000\" "
                         "name=\"Textur\" default=\"0\"/>"
                         "<slider version=\"0\" name=\"ohne visible\" min=\"0\" max=\"10\" default=\"0.5\"/>"
                         "<combo visible=\"0\" version=\"0\"/>"
                         "<spline visible=\"1\" version=\"0\" category=\"7\" default=\"99\" color=\"x\"/>"
                         "</operator>"
                         "<operator version=\"0\" kernel=\"MP_calcPixelNoVisible\" type=\"enhance\"/>"
                         "<operator visible=\"1\" version=\"3\" kernel=\"MP_calcPixelTooNew\"/>"
                         "</operators>");
    // The final false marks the add-on as not valid. Its operator is well formed and would be
    // accepted otherwise, so its absence from the catalogue and the output shows that the file was
    // left out as a whole.
    host.AddAddon(1, "invalid.xml",
                  head + "<operators><operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelInvalid\"/>"
                         "</operators>",
                  false);
    // The text breaks off inside the second operator. The first one is complete and is kept,
    // although the parser then reports an error for the file.
    host.AddAddon(2, "cut.xml",
                  head + "<operators><operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelPlain\" "
                         "name=\"Ohne\" type=\"strange\"/><operator visible=\"1\" vers");
    host.AddAddon(3, "missing.xml", QByteArray());
    // Leaves a registered slot without a file behind it, which must be passed over without any
    // output.
    QFile::remove(host.dir.path() + "/Addons/xml/missing.xml");

    QWidget parent;
    testing::internal::CaptureStdout();
    auto* dock = new HDRPostProcessingDockWidget("Expertenmodus", &parent);
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());

    // 40 shipped operators plus one from first.xml and one from cut.xml.
    ASSERT_EQ(dock->Catalogue().Size(), 42);
    // The shipped entry wins over the repeat: neither its spelling nor its name is replaced by the
    // add-on's.
    EXPECT_EQ(dock->Catalogue().Kernels()[0], QString("MP_calcPixelTMfattal"));
    EXPECT_EQ(dock->Catalogue().Operators()[0].sName, QString("Tonemapping Fattal"));
    // New operators are appended in slot order, so the indices 0 to 39 keep their meaning whatever
    // add-ons are present.
    EXPECT_EQ(dock->Catalogue().Kernels()[40], QString("MP_calcPixelAddonOne"));
    EXPECT_EQ(dock->Catalogue().Kernels()[41], QString("MP_calcPixelPlain"));
    EXPECT_EQ(dock->Catalogue().Categories(),
              QStringList({"tonemapping", "enhance", "exposure", "color", "smooth", "artwork", "strange"}));
    EXPECT_EQ(dock->Catalogue().FindOperatorListItemIdx(SOperator::IdOf("MP_calcPixelAddonOne")), 40);
    EXPECT_EQ(dock->Catalogue().Operators()[40].iprecalcSmooth, 95);
    EXPECT_TRUE(dock->Catalogue().Operators()[40].bPano);
    // An unknown type takes the grey and is still its own category.
    EXPECT_EQ(dock->Catalogue().Operators()[41].eType, OperatorCatalogue::TYPE_UNKNOWN);
    EXPECT_EQ(dock->Lists()->OperatorItem(41)->background().color(), QColor(128, 128, 128, 28));
    EXPECT_EQ(dock->Catalogue().CategoryIndices().value("strange").size(), 1);

    const auto& set = dock->Pages()->Set(40);
    // Both slider elements get a widget, including the one without a visible attribute; that one
    // is only hidden and disabled. So positions in apSliders follow the elements and not what can
    // be seen.
    ASSERT_EQ(set.apSliders.size(), 2);
    ASSERT_EQ(set.apTextureButtons.size(), 1);
    // For a slider with a texture the button takes its place: the slider exists but is hidden.
    EXPECT_TRUE(set.apSliders[0]->isHidden());
    EXPECT_FALSE(set.apTextureButtons[0]->isHidden());
    EXPECT_TRUE(set.apSliders[1]->isHidden());
    EXPECT_FALSE(set.apSliders[1]->isEnabled());
    // An invisible blend-mode element still creates its box and the opacity box, both hidden.
    EXPECT_TRUE(set.apComboBoxes[0]->isHidden());
    EXPECT_TRUE(set.apOpacitySpinBoxes[0]->isHidden());
    EXPECT_EQ(set.apGeometryPickers.size(), 0);
    ASSERT_EQ(set.apSplinePickers.size(), 1);
    // Colour "x", category 7 and default 99 lead to display colour mode 0 and a curve without
    // either preset box, and the page is built all the same.
    EXPECT_EQ(set.apSplinePickers[0]->GetDisplayColorMode(), 0u);
    EXPECT_EQ(set.apSplinePickers[0]->GradationComboBox(), nullptr);
    EXPECT_EQ(set.apSplinePickers[0]->EffectComboBox(), nullptr);
    // No "Deckkraft" label for an invisible blend-mode element.
    auto* addonPage = dock->Pages()->Stack()->widget(40);
    for (QLabel* l : addonPage->findChildren<QLabel*>())
        EXPECT_NE(l->text(), QString("Deckkraft"));
    // An operator without any parameter element gets the italic note.
    bool note = false;
    for (QLabel* l : dock->Pages()->Stack()->widget(41)->findChildren<QLabel*>())
        note |= l->text() == QString("keine Parameter verfügbar");
    EXPECT_TRUE(note);
    EXPECT_EQ(dock->Pages()->Set(41).apSliders.size(), 0);

    EXPECT_TRUE(out.contains("Addon XML " + host.PerUserFolder() + "Addons/xml/first.xml successful"));
    EXPECT_FALSE(out.contains("invalid.xml"));
    EXPECT_FALSE(out.contains("missing.xml"));
    EXPECT_TRUE(out.contains("ERROR in " + host.PerUserFolder() + "Addons/xml/cut.xml: "));
    EXPECT_TRUE(out.contains(" at line "));
    // Four reports: the shipped catalogue and three add-on files that opened... of which two parsed to operators.
    EXPECT_EQ(out.count(" total   "), 3);
    // The 31 shipped ones plus both new operators, since neither "artwork" nor "strange" is the
    // tonemapping category.
    EXPECT_EQ(dock->Lists()->PostProcessList()->count(), 33);
    // Deleting the dock takes it out of its parent's children, so the parent does not delete it a
    // second time. It also goes while its host still exists.
    delete dock;
    g_pHDRPostProcessingDockWidget = nullptr;
}

TEST(PPDockAddons, NonXmlAddonAddsNothingAndStillReports)
{
    pptest::ScopedHost scoped;
    static const char garbage[] = "\x00\x01 this is not xml";
    // The length is passed explicitly because the data starts with a zero byte, at which a plain C
    // string would end and leave the file empty. The 1 taken off is the terminator the compiler
    // adds.
    scoped.host.AddAddon(5, "garbage.xml", QByteArray(garbage, sizeof(garbage) - 1));
    QWidget parent;
    testing::internal::CaptureStdout();
    auto* dock = new HDRPostProcessingDockWidget("Expertenmodus", &parent);
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(dock->Catalogue().Size(), 40);
    // LastReport() describes the last document read and not the whole catalogue, so it is 0 here
    // although 40 operators are present.
    EXPECT_EQ(dock->Catalogue().LastReport().counts[OperatorCatalogue::Report::eInit], 0);
    const int at = out.indexOf("ERROR in ");
    ASSERT_GE(at, 0);
    // The shipped catalogue's report comes first in the output, so only the text from the error
    // onwards is searched for the rows with zeros.
    const QString tail = out.mid(at);
    for (const char* label : {" init    0 ms (0)", " base    0 ms (0)", " eCOLOR  0 ms (0)"})
        EXPECT_TRUE(tail.contains(label)) << label;
    delete dock;
    g_pHDRPostProcessingDockWidget = nullptr;
}
