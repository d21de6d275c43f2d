// The texture picker reached as a user reaches it. The shipped catalogue lists no
// visible operator with a texture slider that this edition reads, so the test
// imports an add-on package with one (the cloth structure) into the fresh home
// before the main window starts, as the "Addons" import leaves it. The texture
// button beside the operator's "Typ" slider in the post-processing dock then opens
// the window's picker over the engine's texture slots; a pressed thumbnail goes
// back into the slider and the bound preset, and a picker closed with Escape
// changes nothing. With NOCTARO_SCREENSHOT set the run stores a picture of the picker.
#include "addons/addon_installer_fixture.h"
#include "mainwindow/dock_toolareas_fixture.h"
#include "mainwindow/xdisplay_input.h"
#include "postprocessing/pp_testsupport.h"

#include "engine/MP_textures.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/ppparameterpages.h"
#include "tools/pickers/hdrtextureselector.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr char kKERNEL[] = "MP_calcPixelStructureCloth";
// The "Typ" slider takes the seven texture slots 4 .. 10.
constexpr int kFIRST = 4, kLAST = 10;
// Slots the test fills; 8 and 10 stay empty.
constexpr int kFILLED[] = {4, 5, 6, 7, 9};

// The add-on's catalogue: one visible operator of a version this edition reads.
QByteArray ClothCatalogue()
{
    return pptest::CatalogueHead() +
           "<operators>\n"
           "  <operator visible=\"1\" version=\"0\" pano=\"0\" name=\"Struktur (Stoffe)\" kernel=\"" +
           QByteArray(kKERNEL) +
           "\" type=\"enhance\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\">\n"
           "    <slider visible=\"1\" version=\"0\" isradius=\"0\" hastexture=\"1\" tooltip=\"\" name=\"Typ\" "
           "low=\"idx1\" high=\"idx7\" unit=\" \" min=\"4\" max=\"10\" default=\"0.00\" grating=\"0\"/>\n"
           "    <slider visible=\"1\" version=\"0\" isradius=\"0\" hastexture=\"0\" tooltip=\"\" name=\"Feinheit\" "
           "low=\"grob\" high=\"fein\" unit=\"%\" min=\"1\" max=\"100\" default=\"0.10\" grating=\"0\"/>\n"
           "    <slider visible=\"1\" version=\"0\" isradius=\"0\" hastexture=\"0\" tooltip=\"\" name=\"Prägung\" "
           "low=\"gering\" high=\"hoch\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.50\" grating=\"0\"/>\n"
           "    <slider visible=\"1\" version=\"0\" isradius=\"0\" hastexture=\"0\" tooltip=\"\" name=\"Unschärfe\" "
           "low=\"gering\" high=\"hoch\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.25\" grating=\"0\"/>\n"
           "    <combo visible=\"1\" version=\"0\" tooltip=\"\"/>\n"
           "    <geometry visible=\"1\" version=\"0\" tooltip=\"\"/>\n"
           "  </operator>\n"
           "</operators>\n";
}

class TexturePickerRoadTest : public docktest::DockToolAreasTest {
protected:
    void BeforeWindow() override
    {
        // The package as a user receives it, imported by the installer the menu command runs.
        const QString package = addontest::WriteExamplePackage(Home() + "/package", "stoffe.lmaddon",
                                                               addontest::Fitting("Stoffe"));
        addontest::Write(Home() + "/package/cat/ops.xml", ClothCatalogue());
        addontest::ScriptedPrompter prompter;
        QStringList imported;
        CAddonInstaller(PerUser(), prompter, [](const QString&) {}).AddonImport(package, imported);
        EXPECT_EQ(imported, QStringList{"stoffe.lmaddon"});
    }
    void SetUp() override
    {
        DockToolAreasTest::SetUp();
        if (HasFatalFailure())
            return;
        // Distinct small textures, so each thumbnail shows its own grey.
        for (int slot : kFILLED) {
            MP_UI_AllocTextureData(slot, 8, 8, 6, 1);
            auto* p = static_cast<uint16_t*>(MP_UI_GetTexturePointer(slot));
            std::fill(p, p + 8 * 8 * 3, uint16_t(8000 * (slot - 2)));
        }
        // An empty preset, and the operator added as a user adds it: a double click on its catalogue entry.
        preset_.m_vecOperators.clear();
        dock()->SetCurrentPostProcessing(&preset_);
        const QVector<SOperator>& catalogue = dock()->Catalogue().Operators();
        const auto op = std::find_if(catalogue.begin(), catalogue.end(),
                                     [](const SOperator& o) { return o.sKernel == QLatin1String(kKERNEL); });
        ASSERT_NE(op, catalogue.end()) << "the imported catalogue was not read at start-up";
        QListWidgetItem* entry = dock()->Lists()->OperatorItem(int(op - catalogue.begin()));
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->listWidget(), nullptr);
        emit entry->listWidget()->itemDoubleClicked(entry);
        ASSERT_EQ(preset_.m_vecOperators.size(), 1);
        ASSERT_EQ(preset_.m_vecOperators[0].sKernel, kKERNEL);
        ASSERT_EQ(dock()->ChosenFilterList()->currentRow(), 0);
    }
    void TearDown() override
    {
        for (int slot : kFILLED)
            MP_UI_FreeTextureData(slot);
        DockToolAreasTest::TearDown();
    }
    const HDRPPParameterPages::SParameterSet* Page() const
    {
        const int page = dock()->Chain()->FindOperatorListItemIdxByRow(0);
        return page >= 0 ? &dock()->Pages()->Set(page) : nullptr;
    }
    // Clicks `button` and answers the picker from inside its own loop with `act`; a
    // picker the act left open is rejected, so that a failing case cannot hang the run.
    void ThroughThePicker(QPushButton* button, std::function<void(CTextureSelector*)> act)
    {
        CTextureSelector* picker = window_->m_pTextureSelector;
        auto shown = std::make_shared<bool>(false);
        WhenModal([picker, shown, act] {
            if (!picker->isVisible() || QApplication::activeModalWidget() != picker)
                return false;
            *shown = true;
            act(picker);
            if (picker->isVisible()) {
                ADD_FAILURE() << "the picker stayed open";
                picker->reject();
            }
            return true;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(*shown) << "the button opened no picker";
        EXPECT_FALSE(picker->isVisible());
    }
};

// The same road on a real X display, clicked with the X server's pointer. Run by
// xvfb_texturepicker_road; skipped in the offscreen suites.
class TexturePickerXvfbRoad : public TexturePickerRoadTest {
protected:
    void SetUp() override
    {
        if (!xinput::OnDisplayRoad())
            GTEST_SKIP() << "runs on its own X display (xvfb_texturepicker_road)";
        TexturePickerRoadTest::SetUp();
    }
};

} // namespace

TEST_F(TexturePickerRoadTest, TheDocksTextureButtonOpensThePickerAndAPressedThumbnailSetsTheOperatorsTexture)
{
    ASSERT_NE(window_->m_pTextureSelector, nullptr);
    const HDRPPParameterPages::SParameterSet* set = Page();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->apTextureButtons.size(), 1);
    QPushButton* button = set->apTextureButtons[0];
    // The button sits on the page the dock shows for the selected row.
    ASSERT_TRUE(button->isEnabled());
    const QWidget* shownPage = dock()->Pages()->Stack()->currentWidget();
    ASSERT_NE(shownPage, nullptr);
    ASSERT_TRUE(shownPage->isAncestorOf(button));
    HDRSlider* typ = set->apSliders[set->aiTextureSliders[0]];
    ASSERT_EQ(typ->minimum(), kFIRST);
    ASSERT_EQ(typ->maximum(), kLAST);
    ASSERT_NE(typ->GetValueInt(), 6) << "the operator must start on another texture";

    std::vector<bool> enabled;
    ThroughThePicker(button, [&](CTextureSelector* picker) {
        for (int i = 0; i < 8; ++i)
            enabled.push_back(picker->m_pButtons[i / 4][i % 4]->isEnabled());
        if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
            picker->grab().save(QString::fromLocal8Bit(shot));
        // The third thumbnail is slot 6.
        QTest::mouseClick(picker->m_pButtons[0][2], Qt::LeftButton);
    });
    // The picker offers the slider's seven slots; the empty 8 and 10 and the eighth button are off.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false, true, false, false}));
    EXPECT_EQ(typ->GetValueInt(), 6);
    // The preset keeps the slider's position in its range: slot 6 of 4 .. 10.
    EXPECT_FLOAT_EQ(preset_.m_vecOperators[0].aParameters[0].pfValues[0], 2.0f / 6.0f);

    // Closed by Escape the picker changes nothing.
    ThroughThePicker(button, [](CTextureSelector* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
    EXPECT_EQ(typ->GetValueInt(), 6);
    EXPECT_FLOAT_EQ(preset_.m_vecOperators[0].aParameters[0].pfValues[0], 2.0f / 6.0f);
}

TEST_F(TexturePickerXvfbRoad, AClickOnTheDocksButtonAndOnAThumbnailSetsTheOperatorsTexture)
{
    const HDRPPParameterPages::SParameterSet* set = Page();
    ASSERT_NE(set, nullptr);
    QPushButton* button = set->apTextureButtons[0];
    HDRSlider* typ = set->apSliders[set->aiTextureSliders[0]];
    ASSERT_NE(typ->GetValueInt(), 6);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), xinput::kStateLimitMs));
    // The operator's parameters show in the dock's expert mode, which the user turns on first.
    QPushButton* expert = dock()->Modes()->ExpertModeButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return xinput::OnScreen(expert); }, xinput::kStateLimitMs));
    xinput::ClickAt(expert);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock()->Modes()->IsExpert() && button->isVisible(); },
                                xinput::kStateLimitMs))
        << "expert mode " << dock()->Modes()->IsExpert();
    for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(button);
    CTextureSelector* picker = window_->m_pTextureSelector;
    bool clicked = false;
    const xinput::Deadline deadline;
    WhenModal([&] {
        if (deadline.Passed(picker, "the picker"))
            return true;
        if (!xinput::OnScreen(picker) || QApplication::activeModalWidget() != picker)
            return false;
        // The third thumbnail is slot 6.
        xinput::ClickAt(picker->m_pButtons[0][2]);
        clicked = true;
        return true;
    });
    xinput::ClickAt(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked && !picker->isVisible() && typ->GetValueInt() == 6; },
                                xinput::kStateLimitMs))
        << "picker shown: " << clicked << ", slider at " << typ->GetValueInt();
    EXPECT_FLOAT_EQ(preset_.m_vecOperators[0].aParameters[0].pfValues[0], 2.0f / 6.0f);
}
