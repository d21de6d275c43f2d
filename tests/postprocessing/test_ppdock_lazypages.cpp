// The parameter pages are built when they are first needed, not with the dock:
// after construction every page is an empty box with its title. On a shown window
// in expert mode, adding a catalogue entry's operator (what its double-click does)
// shows its page with its controls, carrying the chain entry's values and bound to
// the preset; once the page stack shows, it is as large as before (every page
// built), so nothing on the screen moves.
#include "test_chain_fixture.h"

#include "postprocessing/ppparameterpages.h"
#include "widgets/GUI_Controls.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>

namespace {
int BuiltPages(HDRPPParameterPages* pages)
{
    int built = 0;
    for (int i = 0; i < pages->Count(); ++i)
        built += pages->IsBuilt(i) ? 1 : 0;
    return built;
}
} // namespace

TEST(PPDockLazyPages, APageAppearsWithItsControlsWhenFirstShown)
{
    chaintest::DockFixture fx(false);
    HDRPPParameterPages* pages = fx.dock->Pages();
    const int hsl = fx.Index("MP_calcPixelHSL");
    ASSERT_GE(hsl, 0);
    ASSERT_EQ(pages->Count(), 40);

    // Made, titled, empty.
    EXPECT_EQ(BuiltPages(pages), 0);
    for (int i = 0; i < pages->Count(); ++i) {
        auto* box = qobject_cast<QGroupBox*>(pages->Stack()->widget(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), fx.dock->Catalogue().Operators()[i].sName);
        EXPECT_TRUE(box->findChildren<HDRSlider*>().isEmpty()) << i;
    }

    fx.preset.m_vecOperators.clear();
    fx.dock->SetCurrentPostProcessing(&fx.preset);
    fx.window.addDockWidget(Qt::RightDockWidgetArea, fx.dock);
    fx.window.resize(900, 1000);
    fx.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fx.window));
    EXPECT_EQ(BuiltPages(pages), 0) << "showing the dock builds no page";
    EXPECT_TRUE(pages->Stack()->isHidden());

    // The catalogue entry is added as its double-click adds it.
    QListWidgetItem* item = fx.CatalogueItem("MP_calcPixelHSL");
    ASSERT_NE(item, nullptr);
    fx.dock->Chain()->addNewOperator(item);

    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.list->count() == 1; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages->Stack()->isVisible(); }, 20000));
    EXPECT_EQ(pages->Stack()->currentIndex(), hsl);
    ASSERT_TRUE(pages->IsBuilt(hsl));
    const auto& set = pages->Set(hsl);
    ASSERT_FALSE(set.apSliders.isEmpty());
    ASSERT_FALSE(set.apSplinePickers.isEmpty());
    for (HDRSlider* slider : set.apSliders) {
        if (!slider->isHidden()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return slider->isVisible(); }, 20000));
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return set.apComboBoxes[0]->isVisible(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return set.apSplinePickers[0]->isVisible(); }, 20000));
    EXPECT_EQ(set.apComboBoxes[0]->count(), 38);
    EXPECT_EQ(set.apSplinePickers[0]->GetPostProcessing(), &fx.preset);

    // The new chain entry took the page's defaults: one value per control.
    ASSERT_EQ(fx.preset.m_vecOperators.size(), 1);
    const SOperator& entry = fx.preset.m_vecOperators[0];
    EXPECT_EQ(entry.aParameters.size(), set.apSliders.size() + set.apSplinePickers.size() +
                                             set.apColorPickers.size() + set.apComboBoxes.size() +
                                             set.apGeometryPickers.size());
    for (int j = 0; j < set.apSliders.size(); ++j) {
        const int i = HDRPPParameterPages::ParameterOfKind(entry, eSLIDER, j);
        ASSERT_GE(i, 0);
        EXPECT_FLOAT_EQ(entry.aParameters[i].pfValues[0], set.apSliders[j]->GetCenterValueF()) << j;
    }

    // The shown stack covers its tallest page, as when every page was built with the dock.
    EXPECT_EQ(BuiltPages(pages), pages->Count());
    int tallest = 0;
    for (int i = 0; i < pages->Count(); ++i)
        tallest = std::max(tallest, pages->Stack()->widget(i)->sizeHint().height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pages->Stack()->height() >= tallest; }, 20000))
        << pages->Stack()->height() << " < " << tallest;
}

TEST(PPDockLazyPages, APageAskedForBeforeItShowsIsBuiltOnceAndBoundToThePreset)
{
    chaintest::DockFixture fx(true);
    HDRPPParameterPages* pages = fx.dock->Pages();
    const int addon = fx.Index("MP_calcPixelChainTest");
    ASSERT_EQ(addon, 40);
    fx.preset.m_vecOperators.clear();
    fx.dock->SetCurrentPostProcessing(&fx.preset);
    EXPECT_FALSE(pages->IsBuilt(addon));

    const auto& set = pages->Set(addon);
    EXPECT_TRUE(pages->IsBuilt(addon));
    EXPECT_EQ(BuiltPages(pages), 1);
    ASSERT_EQ(set.apSliders.size(), 2);
    ASSERT_EQ(set.apPositionPickers.size(), 1);
    ASSERT_EQ(set.apLinePickers.size(), 1);
    EXPECT_EQ(set.apPositionPickers[0]->GetPostProcessing(), &fx.preset);
    EXPECT_EQ(set.apLinePickers[0]->GetPostProcessing(), &fx.preset);
    // Asked again, the same widgets: the page is not built twice.
    HDRSlider* first = set.apSliders[0];
    EXPECT_EQ(pages->Set(addon).apSliders[0], first);
    EXPECT_EQ(pages->Stack()->widget(addon)->findChildren<HDRSlider*>().size(), 2);
}
