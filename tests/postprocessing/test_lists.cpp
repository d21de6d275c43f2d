// The catalogue lists of the post-processing dock: search and category filters
// (with the panorama restriction), the header counts, the sort order, the
// hidden filter buttons and their menu, the id lookups, the chosen-operator
// list's height, and the context menus and reordering of the list widgets.
#include "test_chain_fixture.h"

#include "widgets/hdrcollapsible.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>
#include <set>

namespace {

// The tests filter, sort and operate two kinds of list. ListsTest works on one dock shared by its
// suite: it presses filter buttons or menu entries or types a search, then compares the kernels
// still shown with sets computed from the catalogue. Its TearDown puts search and filters back, so
// that the next test starts with every entry visible. ChosenListTest builds a fresh list for each
// test, runs its context menu and checks texts, signals and row order. The static OldIndexList is
// shared by all such lists and therefore outlives each of them.
class ListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fx = new chaintest::DockFixture(false); }
    static void TearDownTestSuite()
    {
        delete s_fx;
        s_fx = nullptr;
    }
    void TearDown() override
    {
        dock()->Lists()->SearchLineEdit()->clear();
        dock()->Lists()->ResetAllFilterButtons();
        // The panorama button is a toggle, so it is clicked only when it is on; an unconditional
        // click would switch the restriction on for the next test.
        if (dock()->Lists()->FilterButton(7)->isChecked())
            dock()->Lists()->FilterButton(7)->click();
    }

    static HDRPostProcessingDockWidget* dock() { return s_fx->dock; }
    static HDRPostProcessListWidget* catalogue() { return s_fx->dock->Lists()->PostProcessList(); }
    static QString Header() { return dock()->PostProcessSection()->CaptionLabel()->text(); }

    // The kernels of the visible catalogue-list entries.
    static std::set<QString> Visible()
    {
        // A set makes the comparison independent of the list order. It would merge two entries
        // with the same kernel, so its size equals the number of visible entries only while
        // kernels are unique.
        std::set<QString> kernels;
        for (int i = 0; i < catalogue()->count(); ++i) {
            QListWidgetItem* item = catalogue()->item(i);
            // isHidden reads the entry's own flag, so entries scrolled out of view still count.
            // The id in UserRole leads to the operator, and the index found is used unchecked, so
            // every list entry must be known to the catalogue.
            if (!item->isHidden())
                kernels.insert(dock()->Catalogue().Operators()[dock()->Catalogue().FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())]
                                   .sKernel);
        }
        return kernels;
    }
    // Computed from the operators and not from the list, which gives the filter tests an
    // independent expectation. The panorama flag is ignored, so the result matches Visible() only
    // while button 7 is off.
    static std::set<QString> KernelsOfType(int type)
    {
        std::set<QString> kernels;
        for (const SOperator& op : dock()->Catalogue().Operators()) {
            if (op.eType == type)
                kernels.insert(op.sKernel);
        }
        return kernels;
    }

    static chaintest::DockFixture* s_fx;
};
chaintest::DockFixture* ListsTest::s_fx = nullptr;

TEST_F(ListsTest, AfterConstructionEveryEntryShowsAndHeadersCount)
{
    EXPECT_EQ(catalogue()->count(), 31);
    EXPECT_EQ(dock()->Lists()->TonemappingList()->count(), 9);
    EXPECT_EQ(Header(), "Post-Processing Filter (31/31)");
    // The hidden section still counts its entries.
    EXPECT_TRUE(dock()->TonemappingSection()->isHidden());
    EXPECT_EQ(dock()->TonemappingSection()->CaptionLabel()->text(), "Tonemapping (9)");
    // Tone-mapping operators have a list of their own and must not turn up in this one, where they
    // would also spoil the count of 31.
    for (int i = 0; i < catalogue()->count(); ++i) {
        const int k = dock()->Catalogue().FindOperatorListItemIdx(catalogue()->item(i)->data(Qt::UserRole).toUInt());
        EXPECT_NE(dock()->Catalogue().Operators()[k].eType, eTONEMAPPING) << i;
    }
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(dock()->Lists()->FilterButton(k)->isChecked()) << k;
    // Button 7 restricts the list where buttons 1 to 6 admit categories, so "everything shows"
    // means that it is off.
    EXPECT_FALSE(dock()->Lists()->FilterButton(7)->isChecked());
}

TEST_F(ListsTest, SearchIsCaseInsensitiveAndCanHideEverything)
{
    QLineEdit* search = dock()->Lists()->SearchLineEdit();
    search->setText("entrauschen");
    const std::set<QString> lower = Visible();
    // Guards the comparison below, which two empty results would also pass.
    EXPECT_GE(lower.size(), 5u);
    search->setText("ENTRAUSCHEN");
    EXPECT_EQ(Visible(), lower);
    // The first number follows the matches, while the total stays at 31 whatever is typed.
    EXPECT_EQ(Header(), QString("Post-Processing Filter (%1/31)").arg(lower.size()));
    search->setText("kein Filter heißt so");
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(Header(), "Post-Processing Filter (0/31)");

    // QLineEdit cuts text beyond maxLength even when it is set by code, so 100 of the 150
    // characters remain.
    search->setText(QString(150, QChar('a')));
    EXPECT_EQ(search->text().size(), 100);
    EXPECT_EQ(search->maxLength(), 100);
    EXPECT_EQ(search->width(), 256);
    EXPECT_EQ(search->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(search->textMargins(), QMargins(20, 1, 5, 1));
    EXPECT_TRUE(search->styleSheet().contains("background-image: url(:/FilterSearch.png)"));
}

TEST_F(ListsTest, CategoryButtonsFilterByTypeAndAllOffHidesEverything)
{
    dock()->Lists()->FilterButton(8)->click();
    EXPECT_TRUE(Visible().empty());
    // Search and categories must both admit an entry. With every category off, even a letter as
    // common as "e" brings nothing back.
    dock()->Lists()->SearchLineEdit()->setText("e");
    EXPECT_TRUE(Visible().empty());
    dock()->Lists()->SearchLineEdit()->clear();

    // Exposure back on: exactly the exposure operators reappear.
    dock()->Lists()->FilterButton(3)->click();
    EXPECT_TRUE(dock()->Lists()->FilterButton(3)->isChecked());
    EXPECT_EQ(Visible(), KernelsOfType(eEXPOSURE));
    dock()->Lists()->FilterButton(4)->click();
    std::set<QString> both = KernelsOfType(eEXPOSURE);
    const std::set<QString> colour = KernelsOfType(eCOLOR_OP);
    // With two categories on, the list shows the union of both, not their overlap.
    both.insert(colour.begin(), colour.end());
    EXPECT_EQ(Visible(), both);
    // A second click toggles the category off again.
    dock()->Lists()->FilterButton(3)->click();
    EXPECT_EQ(Visible(), colour);

    dock()->Lists()->FilterButton(0)->click();
    // 31 different kernels for 31 entries also shows that no kernel occurs twice, which Visible()
    // relies on when its size is taken as a count.
    EXPECT_EQ(Visible().size(), 31u);
}

TEST_F(ListsTest, PanoramaRestrictionHidesOperatorsWithoutThePanoramaFlag)
{
    const QString dither = "MP_calcPixelDitherFS";
    // Kernels() and Operators() share their order, so an index found in one is valid in the other.
    // An unknown kernel gives -1, which the assertion stops before it is used as an index.
    const int k = dock()->Catalogue().Kernels().indexOf(dither);
    ASSERT_GE(k, 0);
    // The test needs an operator without the flag; with the flag set, its disappearance could not
    // be expected.
    ASSERT_FALSE(dock()->Catalogue().Operators()[k].bPano);
    dock()->Lists()->FilterButton(7)->click();
    EXPECT_TRUE(dock()->Lists()->FilterButton(7)->isChecked());
    EXPECT_EQ(Visible().count(dither), 0u);
    // A match in the search does not override the restriction: the text fits the dither entry, yet
    // the list stays empty.
    dock()->Lists()->SearchLineEdit()->setText("Dither");
    EXPECT_TRUE(Visible().empty());
    dock()->Lists()->SearchLineEdit()->clear();
    // The search is cleared first, so the loop sees every entry the restriction lets through and
    // not just those matching "Dither".
    for (const QString& kernel : Visible())
        EXPECT_TRUE(dock()->Catalogue().Operators()[dock()->Catalogue().Kernels().indexOf(kernel)].bPano) << kernel.toStdString();

    // All on and all off leave the restriction alone.
    dock()->Lists()->FilterButton(8)->click();
    EXPECT_TRUE(dock()->Lists()->FilterButton(7)->isChecked());
    dock()->Lists()->FilterButton(0)->click();
    EXPECT_TRUE(dock()->Lists()->FilterButton(7)->isChecked());
    EXPECT_EQ(Visible().count(dither), 0u);
    dock()->Lists()->FilterButton(7)->click();
    EXPECT_EQ(Visible().count(dither), 1u);
}

TEST_F(ListsTest, EntriesAreSortedWithinTheirCategoryOnly)
{
    int lastEnhance = -1;
    // Starts one past the last row, so that the first exposure entry found always lowers it.
    int firstExposure = catalogue()->count();
    int banding = -1;
    int clouds = -1;
    for (int i = 0; i < catalogue()->count(); ++i) {
        QListWidgetItem* item = catalogue()->item(i);
        const SOperator& op = dock()->Catalogue().Operators()[dock()->Catalogue().FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())];
        if (op.eType == eENHANCE)
            lastEnhance = i;
        if (op.eType == eEXPOSURE)
            firstExposure = std::min(firstExposure, i);
        if (op.sName == "Entrauschen (Banding)")
            banding = i;
        if (op.sName == "Entrauschen Farbwolken")
            clouds = i;
        if (i > 0) {
            QListWidgetItem* prev = catalogue()->item(i - 1);
            // The background colour stands for the category. Neighbours of different colour lie on
            // a border between categories, where the names may start again from the beginning of
            // the alphabet.
            if (prev->background().color() == item->background().color()) {
                // Asks that the entry is not less than the one before it, so equal names may stand
                // side by side.
                EXPECT_FALSE(HDRPPCatalogue::caseInsensitiveLessThan(item->text(), prev->text())) << i;
            }
        }
    }
    EXPECT_LT(lastEnhance, firstExposure);
    // Still -1 if no entry bears the expected name, so a renamed operator fails here and not in
    // the comparison below.
    ASSERT_GE(banding, 0);
    ASSERT_GE(clouds, 0);
    EXPECT_LT(banding, clouds);

    // "(x" before "f" shows that punctuation counts: "(" has a lower code than any letter, while
    // an order that skipped it would compare x with f and turn the result around. "same" and
    // "SAME" must not be less than each other, as sorting requires of equal elements.
    const struct {
        const char* a;
        const char* b;
        bool less;
    } order[] = {{"abc", "ABD", true}, {"ABD", "abc", false}, {"(x", "f", true}, {"same", "SAME", false},
                 {"", "a", true}};
    for (const auto& c : order)
        EXPECT_EQ(HDRPPCatalogue::caseInsensitiveLessThan(c.a, c.b), c.less) << c.a << " " << c.b;
}

TEST_F(ListsTest, FilterButtonsAreHiddenStateHolders)
{
    for (int i = 0; i < 9; ++i) {
        QPushButton* b = dock()->Lists()->FilterButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isHidden()) << i;
        EXPECT_EQ(b->size(), QSize(18, 18)) << i;
        // Buttons 1 to 7 keep a state, six categories and the panorama restriction. Buttons 0 and
        // 8 are plain commands that switch the categories on or off together.
        EXPECT_EQ(b->isCheckable(), i >= 1 && i <= 7) << i;
    }
    EXPECT_EQ(dock()->Lists()->FilterButton(4)->styleSheet(), "QPushButton { background: rgba(57,99,255,28); }");
    EXPECT_EQ(dock()->Lists()->FilterButton(0)->icon().name(), "FilterListAllActive");
    EXPECT_EQ(dock()->Lists()->FilterButton(8)->icon().name(), "FilterListAllInActive");
    EXPECT_EQ(dock()->Lists()->FilterButtonLayout()->spacing(), 0);
    EXPECT_EQ(dock()->Lists()->FilterButtonLayout()->contentsMargins(), QMargins(0, 0, 0, 0));
}

TEST_F(ListsTest, CatalogueMenuOffersFiltersAndShowsTheirState)
{
    QMenu menu;
    // A null item stands for a click beside the entries, so the menu has no "hinzufügen" and
    // begins with the filters.
    catalogue()->FillContextMenu(menu, nullptr);
    QStringList texts = chaintest::MenuTexts(&menu);
    EXPECT_FALSE(texts.contains("hinzufügen"));
    EXPECT_EQ(texts, QStringList({"m_pFilterAllAct", "m_pFilterNoneAct", "-", "m_pFilterEnhanceAct",
                                  "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct"}));

    // The menu's entries press the hidden buttons.
    catalogue()->FilterAction(8)->trigger();
    EXPECT_FALSE(dock()->Lists()->FilterButton(1)->isChecked());
    EXPECT_TRUE(Visible().empty());
    QMenu off;
    // The menu is filled again before the icons are read, so that they reflect the buttons as they
    // are now. Entry 0 is hidden at this point, and the menu still offers to add it.
    catalogue()->FillContextMenu(off, catalogue()->item(0));
    EXPECT_EQ(chaintest::MenuTexts(&off).mid(0, 2), QStringList({"hinzufügen", "-"}));
    EXPECT_EQ(catalogue()->FilterAction(1)->icon().name(), "FilterListEnhanceInActive");
    EXPECT_EQ(catalogue()->FilterAction(3)->icon().name(), "FilterListLuminanceInActive");
    catalogue()->FilterAction(3)->trigger();
    EXPECT_TRUE(dock()->Lists()->FilterButton(3)->isChecked());
    EXPECT_EQ(Visible(), KernelsOfType(eEXPOSURE));
    catalogue()->FilterAction(0)->trigger();
    QMenu on;
    catalogue()->FillContextMenu(on, nullptr);
    // Lists just the four categories the menu offers. The numbers are those of the filter buttons,
    // so 2 and 6 are left out.
    const struct {
        int action;
        const char* icon;
    } states[] = {{1, "FilterListEnhanceActive"},
                  {3, "FilterListLuminanceActive"},
                  {4, "FilterListColorActive"},
                  {5, "FilterListSmoothActive"}};
    for (const auto& s : states)
        EXPECT_EQ(catalogue()->FilterAction(s.action)->icon().name(), s.icon);
    // Action 7 is not among the menu's entries checked above, but it exists and presses its button
    // all the same.
    catalogue()->FilterAction(7)->trigger();
    EXPECT_TRUE(dock()->Lists()->FilterButton(7)->isChecked());
}

TEST_F(ListsTest, ContextMenusRunAndReportTheirItem)
{
    // Over empty space the tone-mapping list shows no menu at all.
    bool opened = true;
    dock()->Lists()->TonemappingList()->resize(256, 600);
    // The callback receives null when no menu opens. The flag starts as true, so the test also
    // fails if the callback is never run.
    chaintest::RunContextMenu(dock()->Lists()->TonemappingList(), QPoint(100, 590), [&](QMenu* m) { opened = m != nullptr; });
    EXPECT_FALSE(opened);

    QSignalSpy adds(dock()->Lists()->TonemappingList(), &HDRTonemappingListWidget::contextItemAdd);
    QListWidgetItem* first = dock()->Lists()->TonemappingList()->item(0);
    chaintest::RunContextMenu(dock()->Lists()->TonemappingList(), chaintest::RowPoint(dock()->Lists()->TonemappingList(), 0),
                              [&](QMenu* m) {
                                  // Inside a lambda the assertion leaves only the lambda. The test
                                  // itself is stopped by the count of adds below.
                                  ASSERT_NE(m, nullptr);
                                  EXPECT_EQ(chaintest::MenuTexts(m), QStringList({"hinzufügen"}));
                                  dock()->Lists()->TonemappingList()->AddAction()->trigger();
                              });
    ASSERT_EQ(adds.count(), 1);
    // The signal carries the clicked entry itself, compared by pointer, so an entry with the same
    // text would not do.
    EXPECT_EQ(adds.at(0).at(0).value<QListWidgetItem*>(), first);

    QSignalSpy none(catalogue(), &HDRPostProcessListWidget::contextFilterNone);
    catalogue()->resize(256, 225);
    chaintest::RunContextMenu(catalogue(), chaintest::RowPoint(catalogue(), 2), [&](QMenu* m) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(chaintest::MenuTexts(m).first(), "hinzufügen");
        // Triggered while the menu is running. The list only reports the wish, and the dock
        // answers by switching the categories off, seen below in button 5.
        catalogue()->FilterAction(8)->trigger();
    });
    EXPECT_EQ(none.count(), 1);
    EXPECT_FALSE(dock()->Lists()->FilterButton(5)->isChecked());
}

TEST_F(ListsTest, IdLookups)
{
    const SOperator& hsl = dock()->Catalogue().Operators()[dock()->Catalogue().Kernels().indexOf("MP_calcPixelHSL")];
    QListWidgetItem* item = dock()->Lists()->FindOperatorListItem(hsl.uiID);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), hsl.sName);
    // An id can be computed from any kernel name, so an unknown one must yield null and not some
    // other entry.
    EXPECT_EQ(dock()->Lists()->FindOperatorListItem(SOperator::IdOf("MP_calcPixelNirgends")), nullptr);
    // The lookup ignores case but wants the whole name: the next line leaves off the last letter
    // and must fail.
    EXPECT_TRUE(dock()->Catalogue().IsKernelInWidgetList("mp_calcpixelhsl"));
    EXPECT_FALSE(dock()->Catalogue().IsKernelInWidgetList("MP_calcPixelHS"));
    EXPECT_EQ(dock()->Chain()->FindOperatorListItemIdxByRow(0), -1); // no such row
}

TEST_F(ListsTest, ChosenListHeightFollowsItsRows)
{
    _QListWidget* list = s_fx->list;
    // An empty list keeps a height of 22. Going from 1 to 5 rows adds 84, which is 21 a row. From
    // 199 rows on the height stays at 4182, so 230 rows give the same value.
    const struct {
        int rows;
        int height;
    } cases[] = {{0, 22}, {1, 43}, {5, 127}, {198, 4161}, {199, 4182}, {230, 4182}};
    for (const auto& c : cases) {
        // Rows are only ever added, so the cases must stand in ascending order of rows.
        while (list->count() < c.rows)
            list->addItem(QString::number(list->count()));
        dock()->Chain()->updateListHeader();
        EXPECT_EQ(list->height(), c.height) << c.rows;
    }
    // The dock is shared by the suite and these rows have no operator behind them, so they must
    // not remain for the next test.
    list->clear();
    dock()->Chain()->updateListHeader();
    EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(" (0/0)"));
}

// ---- The chosen-operator list on its own -------------------------------------------------------

// Drops straight to the handler: a synthetic drop carries no drag source.
struct DropList : _QListWidget {
    void Drop(QDropEvent* e) { dropEvent(e); }
};

class ChosenListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tall enough to leave empty space below the five rows, which the menu test needs for its
        // click at y = 290.
        list.resize(256, 300);
        for (int i = 0; i < 5; ++i) {
            auto* item = new QListWidgetItem(QString("Zeile %1").arg(i));
            // One unchecked row among checked ones lets the tests see both "aktivieren" and
            // "deaktivieren".
            item->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
            list.addItem(item);
        }
        list.setDragDropMode(QAbstractItemView::InternalMove);
    }

    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < list.count(); ++i)
            rows << list.item(i)->text();
        return rows;
    }
    QStringList MenuAt(int row)
    {
        QStringList texts;
        // The texts are copied inside the callback, while the menu is open.
        chaintest::RunContextMenu(&list, chaintest::RowPoint(&list, row),
                                  [&](QMenu* m) { texts = chaintest::MenuTexts(m); });
        return texts;
    }
    DropList list;
};

TEST_F(ChosenListTest, MenuEntriesDependOnTheRow)
{
    const QStringList bulk = {"m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
                              "m_pFilterAllDeactivateAct"};
    // Row 0 is checked and already on top, so it offers "deaktivieren" and only the move to the
    // end.
    QStringList first = QStringList{"deaktivieren", "-"} + bulk +
                        QStringList{"-", "kopieren", "zurücksetzen", "-", "zum Listenende", "-", "entfernen",
                                    "alle entfernen"};
    EXPECT_EQ(MenuAt(0), first);
    // An unchecked row offers activation; a middle row offers both moves.
    QStringList middle = QStringList{"aktivieren", "-"} + bulk +
                         QStringList{"-", "kopieren", "zurücksetzen", "-", "zum Listenanfang", "zum Listenende", "-",
                                     "entfernen", "alle entfernen"};
    EXPECT_EQ(MenuAt(1), middle);
    // The mirror case of row 0: the last row can only move to the top.
    QStringList last = QStringList{"deaktivieren", "-"} + bulk +
                       QStringList{"-", "kopieren", "zurücksetzen", "-", "zum Listenanfang", "-", "entfernen",
                                   "alle entfernen"};
    EXPECT_EQ(MenuAt(4), last);
    // A partially checked row counts as not checked.
    list.item(4)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(MenuAt(4).first(), "aktivieren");

    QStringList empty;
    // The point lies below the rows. Without a row, the entries that act on one are gone, and so
    // are the toggle and single entries of the bulk group.
    chaintest::RunContextMenu(&list, QPoint(100, 290), [&](QMenu* m) { empty = chaintest::MenuTexts(m); });
    EXPECT_EQ(empty, QStringList({"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "-", "alle entfernen"}));

    while (list.count() > 1)
        delete list.takeItem(1);
    // A single row is first and last at once, so both moves disappear together with their
    // separator.
    EXPECT_EQ(MenuAt(0), QStringList({"deaktivieren", "-"}) + bulk +
                             QStringList({"-", "kopieren", "zurücksetzen", "-", "entfernen", "alle entfernen"}));
}

TEST_F(ChosenListTest, MovingToTheTopRecordsTheOldRowsSilently)
{
    QSignalSpy order(&list, &_QListWidget::orderChanged);
    QSignalSpy changed(&list, &QListWidget::itemChanged);
    QSignalSpy current(&list, &QListWidget::currentRowChanged);
    chaintest::RunContextMenu(&list, chaintest::RowPoint(&list, 2),
                              [&](QMenu*) { list.Action(_QListWidget::eToTop)->trigger(); });
    EXPECT_EQ(Rows(), QStringList({"Zeile 2", "Zeile 0", "Zeile 1", "Zeile 3", "Zeile 4"}));
    const std::vector<int> expected = {2, 0, 1, 3, 4};
    // The position in the list is the new row and the value is the old one. After row 2 moved to
    // the top, entry 0 is 2 and the rows that were 0 and 1 follow.
    EXPECT_EQ(std::vector<int>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()), expected);
    EXPECT_EQ(order.count(), 1);
    // The move must not look like an edit or a new selection to connected slots, although the
    // current row does end up at the moved entry. orderChanged is the one announcement.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(list.currentRow(), 0);

    chaintest::RunContextMenu(&list, chaintest::RowPoint(&list, 1),
                              [&](QMenu*) { list.Action(_QListWidget::eToBottom)->trigger(); });
    EXPECT_EQ(Rows(), QStringList({"Zeile 2", "Zeile 1", "Zeile 3", "Zeile 4", "Zeile 0"}));
    // The indices refer to the order just before this move, not to the first one. "Zeile 0" stood
    // in row 1 and goes to the end, so 1 comes last; "Zeile 1" stood in row 2 and is now in row 1.
    const std::vector<int> second = {0, 2, 3, 4, 1};
    EXPECT_EQ(std::vector<int>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()), second);
    EXPECT_EQ(list.currentRow(), 4);
    EXPECT_EQ(order.count(), 2);
}

TEST_F(ChosenListTest, ActionsEmitOrChangeTheCheckState)
{
    QSignalSpy changed(&list, &QListWidget::itemChanged);
    chaintest::RunContextMenu(&list, chaintest::RowPoint(&list, 1),
                              [&](QMenu*) { list.Action(_QListWidget::eActivate)->trigger(); });
    EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
    // Activation has no signal of its own here: it changes the check state, and the list's usual
    // itemChanged reports it once.
    EXPECT_EQ(changed.count(), 1);

    // The signals differ in their arguments, so the table holds them as SIGNAL() strings, which
    // QSignalSpy resolves at run time. A misspelt signature leaves the spy without a count and
    // fails the assertion below.
    const struct {
        _QListWidget::EAction action;
        const char* signal;
        bool carriesItem;
    } emitting[] = {
        {_QListWidget::eAllActivate, SIGNAL(contextFilterAllActivate()), false},
        {_QListWidget::eAllToggle, SIGNAL(contextFilterAllToggle()), false},
        {_QListWidget::eAllSingle, SIGNAL(contextFilterAllSingle()), false},
        {_QListWidget::eAllDeactivate, SIGNAL(contextFilterAllDeactivate()), false},
        {_QListWidget::eCopy, SIGNAL(itemContextCopyClicked(QListWidgetItem*)), true},
        {_QListWidget::eReset, SIGNAL(itemContextResetClicked(QListWidgetItem*)), true},
        {_QListWidget::eRemove, SIGNAL(itemContextRemoveClicked(QListWidgetItem*)), true},
        {_QListWidget::eRemoveAll, SIGNAL(itemContextRemoveAllClicked()), false},
    };
    for (const auto& e : emitting) {
        // A new spy for each action, so that the count of 1 belongs to this action alone.
        QSignalSpy spy(&list, e.signal);
        chaintest::RunContextMenu(&list, chaintest::RowPoint(&list, 3),
                              [&](QMenu*) { list.Action(e.action)->trigger(); });
        ASSERT_EQ(spy.count(), 1) << e.signal;
        if (e.carriesItem) {
            EXPECT_EQ(spy.at(0).at(0).value<QListWidgetItem*>(), list.item(3)) << e.signal;
        }
    }
    EXPECT_EQ(list.count(), 5); // the list itself removes nothing
}

TEST_F(ChosenListTest, DropInPlaceEmitsNothing)
{
    _QListWidget::OldIndexList.clear();
    // A value that is no valid row is planted first, so the check at the end shows that the drop
    // rewrote the list and did not just leave it.
    _QListWidget::OldIndexList.append(7);
    QSignalSpy order(&list, &_QListWidget::orderChanged);
    QMimeData mime;
    // The event carries no drag source, so no row moves and the order before and after the drop is
    // the same.
    QDropEvent drop(QPointF(chaintest::RowPoint(&list, 1)), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    list.Drop(&drop);
    EXPECT_EQ(order.count(), 0);
    const std::vector<int> identity = {0, 1, 2, 3, 4};
    // Even without a move the old rows are recorded, as the identity 0 to 4. Only the signal is
    // left out.
    EXPECT_EQ(std::vector<int>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()), identity);
}

} // namespace
