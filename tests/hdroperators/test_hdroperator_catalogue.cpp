// The HDR operator panel's catalogue, list, read-outs and construction: the
// shipped catalogue, small catalogues written as text, the built panel's size
// and visible groups, and the list's reset and tool tip.
#include "hdroperators/hdroperator_fixture.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <vector>

using namespace optest;

TEST(HDROperatorCatalogue, TheShippedCatalogueListsSevenOperatorsAndSelectsEntropy)
{
    Panel p;
    const QStringList expected{"Durchschnitt",      "Entropie",     "Luminanz Distanz", "Farbmix",
                               "Luminanz Entropie", "Luminanz RGB", "lineare Luminanz"};
    // Asserted, not just expected, because the loop below reads one entry for each expected name.
    ASSERT_EQ(p->Operators()->GetHDRAlgorithmAmount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(p->Operators()->GetHDRAlgorithmText(i), expected[i]);
    EXPECT_EQ(p->Operators()->m_pParameterStack->count(), 7);
    EXPECT_EQ(p->Operators()->GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_EQ(p->Operators()->m_pParameterStack->currentIndex(), 1);
    EXPECT_EQ(p->GetKernelName(), "MP_calcPixelFastHDRentropy");
    // Eleven slots of 256 floats, with the value of slot k at k * 256. The fill of -1 proves that
    // the call writes all floats, including the zeros between the values.
    std::vector<float> block(11 * 256, -1.0f);
    p->GetParameterValues(block.data());
    for (size_t i = 0; i < block.size(); ++i) {
        // 768 is 3 * 256 and 1024 is 4 * 256, so the selected entropy operator delivers 0.5 in
        // slots 3 and 4 and zero elsewhere.
        const float expectedValue = i == 768 || i == 1024 ? 0.5f : 0.0f;
        ASSERT_EQ(block[i], expectedValue) << "float " << i;
    }
    // "Durchschnitt" has only its denoising slider.
    p->Operators()->m_pOperatorList->setCurrentRow(0);
    // Slot 2 begins at 2 * 256 = 512. The block still holds the entropy values at 768 and 1024, so
    // the check below also shows that old values are cleared.
    p->Operators()->Slider(0, 2)->SetValueF(0.3f);
    p->GetParameterValues(block.data());
    for (size_t i = 0; i < block.size(); ++i)
        ASSERT_EQ(block[i], i == 512 ? 0.3f : 0.0f) << "float " << i;
}

TEST(HDROperatorCatalogue, TheBuiltPanelShowsOnlyThePresetGroupAndEmitsNothing)
{
    Panel p;
    EXPECT_EQ(p->height(), 90);
    EXPECT_EQ(p->minimumHeight(), 90);
    EXPECT_EQ(p.parent->updates, 0) << "no operatorUpdated during construction";
    EXPECT_EQ(p.parent->forced, 0);
    EXPECT_EQ(g_pHDROperatorDockWidget, p.dock);
    EXPECT_FALSE(p->Presets()->isHidden());
    // The element type is spelled out because the widgets have different pointer types, from which
    // a braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             p->Operators()->m_pOperatorList, p->Smoothing(), p->Operators(), p->Fusion(),
             p->DeGhost(), p->DepthMap(), p->Dynamic(), p->m_ExportButtons.lightroom,
             p->m_ExportButtons.photoshop, p->m_ExportButtons.elements, p->m_ExportButtons.cancel})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className() << " " << w->objectName().toStdString();
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->width(), p->width() - 40);
    // The interface is a second base of the panel, so its address can differ from that of the
    // object. The result is therefore compared with the pointer converted to IProject, not with
    // dock itself.
    EXPECT_EQ(p->qt_metacast("IProject"), static_cast<void*>(static_cast<IProject*>(p.dock)));
    QString info;
    p->GetInfoText(info);
    EXPECT_FALSE(info.isEmpty());
    // The list's own parent window gets the signals the panel connected.
    p->Operators()->m_pOperatorList->setCurrentRow(2);
    EXPECT_EQ(p.parent->updates, 1);
}

// Covers the three attribute rules: version 200 is the last one accepted, visible 0 drops an
// operator, and an absent visible attribute drops it as well.
TEST(HDROperatorCatalogue, SmallCataloguesAreReadAsTheirAttributesSay)
{
    struct Case {
        const char* name;
        QString operators;
        QStringList listed;
    };
    const QString one = Parameter(1, 0);
    const Case cases[] = {
        {"version 200 listed, 201 not",
         Operator("A", "kA", "1", "200", one) + Operator("B", "kB", "1", "201", one), {"A"}},
        {"visible 0 never listed", Operator("A", "kA", "0", "0", one) + Operator("B", "kB", "1", "0", one), {"B"}},
        {"a missing visible is not the DTD default",
         QStringLiteral("<operator version=\"0\" name=\"A\" kernel=\"kA\">%1</operator>").arg(one), {}},
    };
    for (const Case& c : cases) {
        // The catalogue is read during construction, so each case needs a panel of its own.
        Panel p(Catalogue(c.operators));
        QStringList names;
        for (int i = 0; i < p->Operators()->GetHDRAlgorithmAmount(); ++i)
            names << p->Operators()->GetOperatorName(i);
        EXPECT_EQ(names, c.listed) << c.name;
        // The parameter stack must hold one page for each listed operator. A page for a dropped
        // operator would shift the pages against the list rows.
        EXPECT_EQ(p->Operators()->m_pParameterStack->count(), c.listed.size()) << c.name;
    }
}

// Separates two numberings: the order attribute sets the place on the page, while the position in
// the document sets the slot in the value block and the index given to Slider.
TEST(HDROperatorCatalogue, OrderPlacesTheSliderButTheDocumentPositionFillsTheSlot)
{
    // Parameter 0 has order 4: it is shown last and still fills slot 0.
    const QString params = Parameter(1, 4, "first", "0.25") + Parameter(1, 0, "b") + Parameter(1, 1, "c")
                           + Parameter(1, 2, "d") + Parameter(1, 3, "e");
    Panel p(Catalogue(Operator("A", "kA", "1", "0", params)));
    ASSERT_EQ(p->Operators()->GetHDRAlgorithmAmount(), 1);
    QWidget* page = p->Operators()->m_pParameterStack->widget(0);
    // Limited to direct children, so that widgets nested inside a slider cannot be counted.
    const QList<HDRSlider*> shown = page->findChildren<HDRSlider*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 5);
    QLayout* layout = page->layout();
    // Layout positions start at 0, so position 4 is the fifth and last of the five sliders.
    EXPECT_EQ(layout->itemAt(4)->widget(), p->Operators()->Slider(0, 0)) << "order 4 is last on the page";
    EXPECT_EQ(p->Operators()->Slider(0, 0)->GetName(), "first");
    std::vector<float> block(11 * 256);
    p->GetParameterValues(block.data());
    // The default 0.25 of the first parameter arrives in slot 0 even though its slider is shown at
    // the bottom.
    EXPECT_EQ(block[0], 0.25f);
}

TEST(HDROperatorCatalogue, ASyntaxErrorPrintsItsPlaceAndLeavesTheListEmpty)
{
    // Set up before the panel, because the message is printed while the constructor reads the
    // catalogue.
    CaptureStdout out;
    Panel p(Catalogue(Operator("A", "kA", "1", "0", Parameter(1, 0)) + "<operator visible=\"1\""));
    EXPECT_EQ(p->Operators()->GetHDRAlgorithmAmount(), 0);
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->count(), 0);
    EXPECT_EQ(p->GetKernelName(), QString());
    // Filled with 1 so that the zeros below must have been written by the call, even though no
    // operator is selected.
    std::vector<float> block(11 * 256, 1.0f);
    p->GetParameterValues(block.data());
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](float v) { return v == 0.0f; }));
    const std::string text = out.Text();
    EXPECT_NE(text.find("ERROR in HDROperators.xml: "), std::string::npos) << text;
    EXPECT_NE(text.find(" at line 6 column "), std::string::npos) << text;
}

// Twelve parameters meet eleven slots. The twelfth value would go to 11 * 256 = 2816, one past the
// end of the block, so dropping it protects the caller's memory.
TEST(HDROperatorCatalogue, ParametersBeyondElevenAreIgnored)
{
    QString params;
    for (int i = 0; i < 12; ++i)
        params += Parameter(1, i, "p", "0.5");
    Panel p(Catalogue(Operator("A", "kA", "1", "0", params)));
    ASSERT_EQ(p->Operators()->GetHDRAlgorithmAmount(), 1);
    QWidget* page = p->Operators()->m_pParameterStack->widget(0);
    EXPECT_EQ(page->findChildren<HDRSlider*>(Qt::FindDirectChildrenOnly).size(), 11);
    std::vector<float> block(11 * 256);
    p->GetParameterValues(block.data());
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_EQ(block[size_t(slot) * 256], 0.5f) << slot;
}

TEST(HDROperatorCatalogue, ResettingAnItemRestoresOnlyItsOperator)
{
    Panel p;
    p->Operators()->Slider(2, 1)->SetValueF(0.9f);
    p->Operators()->Slider(3, 1)->SetValueF(0.9f);
    QListWidgetItem* item = p->Operators()->m_pOperatorList->item(2);
    // Emits the list's signal directly, which avoids opening a context menu in the test.
    emit p->Operators()->m_pOperatorList->itemContextResetClicked(item);
    EXPECT_EQ(p->Operators()->Slider(2, 1)->GetValueF(), 0.5f);
    EXPECT_EQ(p->Operators()->Slider(3, 1)->GetValueF(), 0.9f);
    EXPECT_EQ(p->Operators()->GetCurrentHDRAlgorithmIndex(), 1) << "the reset does not select";
    // The two SetValueF calls above caused no update, so the single one counted here comes from
    // the reset.
    EXPECT_EQ(p.parent->updates, 1);
    // No context item (a right click on empty space): nothing happens.
    emit p->Operators()->m_pOperatorList->itemContextResetClicked(nullptr);
    EXPECT_EQ(p.parent->updates, 1);
    // No context menu was opened on an item, so the action has no operator to reset and must leave
    // the count alone.
    p->Operators()->m_pOperatorList->ResetAction()->trigger();
    EXPECT_EQ(p.parent->updates, 1);
}

TEST(HDROperatorCatalogue, HoveringAnItemSetsTheListToolTipFromItsKernel)
{
    Panel p;
    _QListWidgetWithContextMenu* list = p->Operators()->m_pOperatorList;
    p->Operators()->listItemEntered(list->item(0));
    EXPECT_TRUE(list->toolTip().contains("<H3><p>")) << list->toolTip().toStdString();
    // Checks by not crashing: a null item has to be tolerated by the slot.
    p->Operators()->listItemEntered(nullptr);
}

TEST(HDROperatorCatalogue, AProjectRowOutOfRangeSelectsNothingAndEmitsNothing)
{
    Panel p;
    // Row -1 clears the list's selection. The direct call below repeats this for the slot itself,
    // which a project can reach with an invalid row.
    p->Operators()->m_pOperatorList->setCurrentRow(-1);
    EXPECT_EQ(p.parent->updates, 0);
    p->Operators()->operatorSelected(-1);
    EXPECT_EQ(p.parent->updates, 0);
    // Without a selection the kernel name is empty, so callers have to expect an empty string.
    EXPECT_EQ(p->GetKernelName(), QString());
}
