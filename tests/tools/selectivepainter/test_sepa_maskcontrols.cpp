// The selective painter's mask panel on real widgets over a small synthetic
// picture: which type buttons a slot configuration shows, the subtype list's
// order, what a type change reports and in which order, the removal behind its
// safety question, the controls an inactive mask leaves usable, and the
// composite and texture pages (a picture loaded from a real file, a failed load
// that keeps the page as it was, the texture choice, the defaults buttons).
#include "tools/selectivepainter/sepa_maskcontrols.h"

#include "app/ShortcutHelper.h"
#include "app/options.h"
#include "sepa_testsupport.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "tools/selectivepainter/sepa_thumbnail.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_Slider.h"

#include <QFile>
#include <cstdlib>
#include <QImage>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
using M = CSePa_MaskControls;
using Helper::CSize;

// Small enough to recompute quickly, with unequal sides so that swapped dimensions do not go
// unnoticed.
constexpr int kW = 48, kH = 32;
// The flag that the panel's update signal carries when the image has to be computed again; a
// refresh of the controls alone carries 0.
constexpr quint32 kImage = CSelectivePainter::eUPDATE_IMAGE;

// Configuration hooks receive the three subtype lists by reference and edit them in place. Empty
// lists mean that no type is offered.
void noSlots(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    standard.clear();
    composite.clear();
    texture.clear();
}

void textureOnly(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    noSlots(standard, composite, texture);
    texture = {D::eSUB_TEXTURE_1, D::eSUB_TEXTURE_2, D::eSUB_TEXTURE_3};
}

// Starts from the narrow configuration and drops one type, which leaves a gap between types 0 and
// 2.
void withoutComposite(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    sepatest::narrowSlots(standard, composite, texture);
    composite.clear();
}

// A dialog with its containers and painter started on the picture (unless no
// slot is enabled), the mask panel wired to them as the dialog wires it, and
// the panel shown. Every signal the panel sends is recorded in order.
class SePaMaskControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
        host_.SetImages(kW, kH);
        // Removing asks no question unless a test switches the prompts on.
        SetSafetyPrompts(false);
    }
    // The dialog goes before the slot configuration it was built under. The options object is a
    // singleton that outlives the test, so the source installed by SetSafetyPrompts is taken out
    // again.
    void TearDown() override
    {
        dialog_.reset();
        slots_.reset();
        COptions::getInstance()->SetProgramSettingsSource(nullptr);
        testing::internal::GetCapturedStdout();
    }

    // Can be called repeatedly within one test: the old dialog and configuration are dropped and
    // the event list is emptied. The recorded questions are kept.
    void Open(D::ConfigurationHook hook)
    {
        dialog_.reset();
        slots_.reset();
        events_.clear();
        // Must precede the dialog, because the containers and the panel take their enabled slots
        // from the configuration in force.
        slots_ = std::make_unique<sepatest::Slots>(hook);
        dialog_ = std::make_unique<CSelectivePainter>();
        // With no slots the containers and the painter stay uninitialised, and the panel has to
        // cope with that state.
        if (hook != &noSlots) {
            masks().tCreateMasks(CSize(kW, kH));
            masks().tInit();
            images().tCreateImages(CSize(kW, kH));
            images().tInit();
            dialog_->Painter()->tInit();
        }
        panel_ = new M(dialog_.get(), &masks(), &images(), dialog_->Painter(), dialog_.get());
        // Connected before the recorder below. Qt calls slots in the order of connection, so the
        // container already holds the new selection when the event is noted.
        QObject::connect(panel_, &M::SigSelected, &masks(), &CSePa_MaskContainer::OnSelectMask);
        QObject::connect(panel_, &M::SigSelected, [this](const D& d) {
            // Writes the numeric enum values: the first composite subtype, for example, appears as
            // "1/100".
            events_ << QString("selected %1/%2").arg(int(d.eType)).arg(int(d.eSubType));
        });
        QObject::connect(panel_, &M::SigStopPainting, [this] { events_ << "stop"; });
        QObject::connect(panel_, &M::SigSelectTexture, [this](int i) { events_ << QString("texture %1").arg(i); });
        // The dialog's update refreshes the panel whatever the flags.
        QObject::connect(panel_, &M::SigUpdate, [this](quint32 flags) {
            events_ << QString("update %1").arg(flags);
            // Runs after the event was noted, so signals sent during the refresh would appear
            // behind it in the list.
            panel_->Update();
        });
        // Replaces the message box, which would block the test, by a recorder that returns
        // answer_. The default false means "no".
        panel_->SetAsk([this](const QString& title, const QString& text) {
            asked_ << title << text;
            return answer_;
        });
        // Showing the panel selects the default type and sends signals, so the connections above
        // must already be in place.
        dialog_->show();
        panel_->Update();
    }
    void SetSafetyPrompts(bool on)
    {
        // The lambda copies the flag and returns otherwise default settings, so the test does not
        // depend on stored program settings.
        COptions::getInstance()->SetProgramSettingsSource([on] {
            SProgramSettings s;
            s.safetyPrompts = on;
            return s;
        });
    }
    // Returns what was printed since the previous call and starts a new capture at once, because
    // TearDown expects one to be running. Calling it without using the result discards older
    // output.
    std::string TakeLog()
    {
        std::string log = testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return log;
    }
    // Makes the selected mask active through its button.
    void Activate()
    {
        // The click toggles, so on an active mask it would do the opposite. A failed assertion
        // leaves this helper but not the calling test.
        ASSERT_FALSE(panel_->pActivateButton->isChecked());
        panel_->pActivateButton->click();
        ASSERT_TRUE(masks().GetSelectedMaskParam()->bActive);
    }
    CSePa_MaskContainer& masks() { return *dialog_->MaskContainer(); }
    CSePa_ImageContainer& images() { return *dialog_->ImageContainer(); }
    // Looks the record up anew on each call and therefore follows the selection; a reference kept
    // from earlier would still point to the previous mask's record.
    SSePa_MaskParam& param() { return *masks().GetSelectedMaskParam(); }
    // Copies the samples, so a state from before an operation can be compared with the one after
    // it.
    std::vector<unsigned short> mask() const
    {
        const TSePa_MaskBuffer* m = dialog_->MaskContainer()->AccessSelectedMask();
        return std::vector<unsigned short>(m->data, m->data + m->Samples());
    }
    // Reads the slot numbers stored with the entries, in list order, and so does not depend on the
    // displayed names.
    std::vector<int> ListedSubTypes() const
    {
        std::vector<int> listed;
        for (int i = 0; i < panel_->pSubTypeSelector->count(); ++i)
            listed.push_back(panel_->pSubTypeSelector->itemData(i).toInt());
        return listed;
    }
    // isHidden reports the button's own state. isVisible would also be false whenever a parent is
    // not shown.
    std::vector<bool> TypeButtonsShown() const
    {
        return {!panel_->apTypeButton[0]->isHidden(), !panel_->apTypeButton[1]->isHidden(),
                !panel_->apTypeButton[2]->isHidden()};
    }

    sepatest::PainterHost host_;
    std::unique_ptr<sepatest::Slots> slots_;
    std::unique_ptr<CSelectivePainter> dialog_;
    // Owned by the dialog as its parent, so the pointer is valid until the dialog is reset or Open
    // runs again.
    M* panel_ = nullptr;
    QStringList events_;
    QStringList asked_;
    bool answer_ = false;
};

TEST_F(SePaMaskControls, TheProductConfigurationOffersNoTypeAndShowsThePlaceholder)
{
    Open(&noSlots);
    EXPECT_EQ(panel_->uiNumEnabledTypes, 0u);
    // No type is enabled, so there is no default and the index is -1.
    EXPECT_EQ(panel_->iDefaultTypeIdx, -1);
    EXPECT_EQ(TypeButtonsShown(), std::vector<bool>({false, false, false}));
    EXPECT_EQ(panel_->pSubTypeSelector->count(), 0);
    // Two functions that differ in one capital letter: CurrentIndex gives the selected type, here
    // none, while currentIndex is the page QStackedWidget shows. Page 0 is the placeholder, and
    // the page of a type is its number plus one.
    EXPECT_EQ(panel_->pTypeControlStack->CurrentIndex(), -1);
    EXPECT_EQ(panel_->pTypeControlStack->currentIndex(), 0);
    EXPECT_TRUE(events_.isEmpty());
    // The mask row and the commands follow the container's fallback record.
    EXPECT_TRUE(panel_->pActivateButton->isEnabled());
    EXPECT_FALSE(panel_->pActivateButton->isChecked());
    EXPECT_FALSE(panel_->pRemoveButton->isEnabled());
    EXPECT_TRUE(panel_->pLoadButton->isEnabled());
    EXPECT_FALSE(panel_->pPasteButton->isEnabled());
}

TEST_F(SePaMaskControls, TypeButtonsShowOnlyWhenThereIsAChoice)
{
    // The last column counts the subtypes of the default type: 3 textures, 2 standard masks or 12
    // standard masks. With a single type its button stays hidden because there is nothing to
    // choose.
    const struct {
        D::ConfigurationHook hook;
        unsigned int types;
        int defaultType;
        std::vector<bool> shown;
        int listed;
    } cases[] = {
        {&textureOnly, 1, 2, {false, false, false}, 3},
        {&withoutComposite, 2, 0, {true, false, true}, 2},
        {&sepatest::allSlots, 3, 0, {true, true, true}, 12},
    };
    for (const auto& c : cases) {
        Open(c.hook);
        EXPECT_EQ(panel_->uiNumEnabledTypes, c.types);
        EXPECT_EQ(panel_->iDefaultTypeIdx, c.defaultType);
        EXPECT_EQ(TypeButtonsShown(), c.shown) << c.types;
        // Showing selects the default type and its first subtype.
        EXPECT_EQ(panel_->pTypeControlStack->CurrentIndex(), c.defaultType);
        // The default type's button is checked even in the first case, where it is hidden.
        EXPECT_TRUE(panel_->apTypeButton[c.defaultType]->isChecked());
        EXPECT_EQ(panel_->pSubTypeSelector->count(), c.listed);
        // The unsigned 0u picks the constructor that takes a slot index instead of a subtype
        // value, so this means the first slot of the type.
        EXPECT_EQ(masks().descSelected, D(M::s_pType[c.defaultType], 0u));
    }
}

TEST_F(SePaMaskControls, SubtypesAreListedInDisplayOrderWithTheirNames)
{
    Open(&sepatest::allSlots);
    // The display order differs from the slot order: slot 5 stands at position 3, and slot 6 has
    // moved to the end at position 11. The texts below are looked up by position.
    EXPECT_EQ(ListedSubTypes(), std::vector<int>({0, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6}));
    EXPECT_EQ(panel_->pSubTypeSelector->itemText(3), "mask_standard_hueshift");
    EXPECT_EQ(panel_->pSubTypeSelector->itemText(11), "mask_standard_sharpen");
    // The opened list has room for its 12 entries without scrolling.
    EXPECT_EQ(panel_->pSubTypeSelector->maxVisibleItems(), 12);

    panel_->apTypeButton[2]->click();
    std::vector<int> textures(16);
    for (int i = 0; i < 16; ++i)
        textures[i] = i;
    // Textures are listed in slot order, without the rearrangement of the standard masks.
    EXPECT_EQ(ListedSubTypes(), textures);
    EXPECT_EQ(panel_->pSubTypeSelector->itemText(15), "mask_texture_16");

    // Covers the last valid composite index and the first one past it, the first index past the 12
    // standard masks, and types on both sides of the valid range. Invalid pairs get a placeholder
    // name instead of reading outside a table.
    const struct {
        int type;
        unsigned int index;
        QString name;
    } names[] = {{1, 0, "mask_composite_1"}, {1, 3, "mask_composite_4"}, {1, 4, "___UNKNOWN___"},
                 {0, 12, "___UNKNOWN___"},   {3, 0, "___UNKNOWN___"},    {-1, 0, "___UNKNOWN___"}};
    for (const auto& n : names)
        EXPECT_EQ(panel_->SubTypeName(n.type, n.index), n.name) << n.type << "/" << n.index;
    // The largest unsigned value says that there is no such entry. A caller has to check for it
    // before using the result as an index.
    EXPECT_EQ(panel_->MapToSubTypeIdx(0, 12), 0xFFFFFFFFu);
    EXPECT_EQ(panel_->MapToSubTypeIdx(5, 0), 0xFFFFFFFFu);
    EXPECT_EQ(panel_->MapToSubTypeIdx(1, 2), 2u);
}

TEST_F(SePaMaskControls, ATypeChangeSelectsItsFirstSubtypeStopsPaintingAndRefreshes)
{
    Open(&sepatest::narrowSlots);
    // These events come from opening the dialog: showing it selects the default type in the same
    // way as a click.
    EXPECT_EQ(events_, QStringList({"selected 0/0", "stop", "update 0"}));
    events_.clear();

    QTest::mouseClick(panel_->apTypeButton[1], Qt::LeftButton);
    // The selection comes first, then the end of painting, then the refresh, which therefore
    // already sees the new mask.
    EXPECT_EQ(events_, QStringList({"selected 1/100", "stop", "update 0"}));
    EXPECT_EQ(masks().descSelected, D(D::eTYPE_COMPOSITE, D::eSUB_COMPOSITE_1));
    events_.clear();
    QTest::mouseClick(panel_->apTypeButton[1], Qt::LeftButton);
    // Clicking the button of the current type must stay silent; otherwise it would stop painting
    // and jump back to the first subtype.
    EXPECT_TRUE(events_.isEmpty());

    // Choosing in the list selects that subtype.
    QTest::mouseClick(panel_->apTypeButton[0], Qt::LeftButton);
    // Drops the events of the switch back to the standard masks, so the list holds just those of
    // the following choice.
    events_.clear();
    panel_->pSubTypeSelector->setCurrentIndex(1);
    // Entry 1 is slot 7 in the narrow configuration. Choosing in the list sends no update signal
    // from the panel.
    EXPECT_EQ(events_, QStringList({"selected 0/7", "stop"}));

    // Showing again returns to the default type.
    dialog_->hide();
    // Leaves a type other than the default behind while the dialog is hidden, so that the return
    // to type 0 can be seen on showing.
    QTest::mouseClick(panel_->apTypeButton[2], Qt::LeftButton);
    ASSERT_EQ(panel_->pTypeControlStack->CurrentIndex(), 2);
    events_.clear();
    dialog_->show();
    EXPECT_EQ(panel_->pTypeControlStack->CurrentIndex(), 0);
    EXPECT_EQ(events_, QStringList({"selected 0/0", "stop", "update 0"}));
}

TEST_F(SePaMaskControls, ATypeWithoutSubtypesOnlyRefreshes)
{
    Open(&withoutComposite);
    events_.clear();
    // Calls the slot directly, because the button of a type without subtypes is hidden.
    panel_->OnTypeSelected(1);
    // There is no subtype to select, so neither a selection nor a stop is reported, just the
    // refresh.
    EXPECT_EQ(events_, QStringList({"update 0"}));
    EXPECT_EQ(panel_->pSubTypeSelector->count(), 0);
}

TEST_F(SePaMaskControls, RemovingAsksUnlessPromptsAreOffAndNoKeepsEverything)
{
    Open(&sepatest::narrowSlots);
    Activate();
    // The slider counts in hundredths: 30 becomes an intensity of 0.3 in the record.
    panel_->pIntensitySlider->SetValue(30, false);
    TSePa_MaskBuffer* m = masks().AccessSelectedMask();
    // The samples are written behind the panel's back, so the occupied flag and the Update that
    // follow are needed to bring record and buttons into line.
    std::fill(m->data, m->data + m->Samples(), 40000);
    m->pParam->bOccupied = true;
    panel_->Update();
    const std::vector<unsigned short> painted = mask();

    SetSafetyPrompts(true);
    answer_ = false;
    // Discards the output so far, so the search below sees just what the click prints.
    TakeLog();
    panel_->pRemoveButton->click();
    EXPECT_EQ(asked_,
              QStringList({"Maske Löschen", "Soll die Maske inklusive aller Einstellungen gelöscht werden?"}));
    EXPECT_TRUE(param().bActive);
    EXPECT_FLOAT_EQ(param().fIntensityRel, 0.3f);
    EXPECT_EQ(mask(), painted);
    // The message about the skipped question must not appear when the question was asked.
    EXPECT_EQ(TakeLog().find("suppressed"), std::string::npos);

    SetSafetyPrompts(false);
    asked_.clear();
    events_.clear();
    panel_->pRemoveButton->click();
    EXPECT_TRUE(asked_.isEmpty());
    // With the prompts off the removal goes ahead without asking, and the log says so.
    EXPECT_NE(TakeLog().find("CSePa_MaskControls::OnRemove() -> Security query suppressed."), std::string::npos);
    EXPECT_FALSE(param().bActive);
    EXPECT_FLOAT_EQ(param().fIntensityRel, SSePa_MaskParam::sDefaultIntensityRel());
    // Removal does more than deactivate: the samples are zeroed and the intensity returns to its
    // default.
    EXPECT_EQ(mask(), std::vector<unsigned short>(painted.size(), 0));
    // A removed mask cannot be brought back by undo, which is the reason for asking first.
    EXPECT_FALSE(masks().IsUndoAvailable());
    // One update with the image flag, because the result changes without the mask.
    EXPECT_EQ(events_, QStringList({QString("update %1").arg(kImage)}));

    // "Ja" removes as well.
    Activate();
    SetSafetyPrompts(true);
    answer_ = true;
    panel_->pRemoveButton->click();
    // Each question adds a title and a text, so two entries mean that it was asked once.
    EXPECT_EQ(asked_.size(), 2);
    EXPECT_FALSE(param().bActive);
}

TEST_F(SePaMaskControls, AnInactiveMaskLeavesOnlyActivatePasteAndLoad)
{
    Open(&sepatest::narrowSlots);
    TSePa_MaskBuffer* m = masks().AccessSelectedMask();
    m->pParam->bOccupied = true;
    // click() does nothing on a disabled button, so the clipboard must stay empty although the
    // mask counts as occupied.
    panel_->pCopyButton->click();  // disabled: nothing copied
    EXPECT_FALSE(masks().IsClipboardAvailable());
    // Fills the clipboard through the container instead, so that the paste button has something to
    // offer.
    masks().CopySelectedMaskToClipboard();
    panel_->Update();

    // The first three are the controls that stay usable on an inactive mask; the rest depend on
    // activation. The expected vectors below follow this order.
    const auto enabled = [this] {
        return std::vector<bool>{panel_->pActivateButton->isEnabled(), panel_->pPasteButton->isEnabled(),
                                 panel_->pLoadButton->isEnabled(),     panel_->pIntensitySlider->IsEnabled(),
                                 panel_->pRemoveButton->isEnabled(),   panel_->pUndoButton->isEnabled(),
                                 panel_->pInvertButton->isEnabled(),   panel_->pCopyButton->isEnabled(),
                                 panel_->pClearButton->isEnabled(),    panel_->pSaveButton->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>({true, true, true, false, false, false, false, false, false, false}));
    // An inactive mask shows the placeholder page although its type is selected.
    EXPECT_EQ(panel_->pTypeControlStack->currentIndex(), 0);

    Activate();
    // The one false is the undo button: activating a mask changes no samples, so there is nothing
    // to undo yet.
    EXPECT_EQ(enabled(), std::vector<bool>({true, true, true, true, true, false, true, true, true, true}));
    EXPECT_EQ(panel_->pTypeControlStack->currentIndex(), 1);
    // QIcon has no comparison operator; equal cache keys show that both come from the same icon.
    // Entry 0 is the mask just activated, entry 1 is still inactive.
    EXPECT_EQ(panel_->pSubTypeSelector->itemIcon(0).cacheKey(), panel_->iconActive.cacheKey());
    EXPECT_EQ(panel_->pSubTypeSelector->itemIcon(1).cacheKey(), panel_->iconInactive.cacheKey());

    // An inverted mask can be undone, also through the "undo" shortcut.
    const std::vector<unsigned short> before = mask();
    panel_->pInvertButton->click();
    EXPECT_NE(mask(), before);
    EXPECT_TRUE(panel_->pUndoButton->isEnabled());
    // Reads the key table from the source tree, so the shipped assignment is what gets tested.
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    helper.SetCategory(QStringLiteral("SelectivePainter"));
    panel_->CreateShortcuts(nullptr);
    EXPECT_TRUE(panel_->findChildren<QShortcut*>().isEmpty());
    panel_->CreateShortcuts(&helper);
    const auto shortcuts = panel_->findChildren<QShortcut*>();
    // Has to be an assertion, since the next lines index the list.
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0]->key(), helper.GetShortcut(QStringLiteral("undo"), CShortcutHelper::eNone));
    // Fires the shortcut's signal directly, which tests its connection to undo without depending
    // on window focus or key delivery.
    emit shortcuts[0]->activated();
    EXPECT_EQ(mask(), before);
}

TEST_F(SePaMaskControls, TheCompositePageBecomesUsableOnlyThroughALoadedPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("picture.png");
    // 40 x 30 differs from the 48 x 32 of the working image, so the checks below can tell the
    // picture's own size from the scaled buffer.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    ASSERT_TRUE(picture.save(good));
    const QString broken = dir.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be opened, so the load fails while decoding and not at the path.
    file.write("not a picture");
    file.close();

    Open(&sepatest::narrowSlots);
    QTest::mouseClick(panel_->apTypeButton[1], Qt::LeftButton);
    Activate();
    EXPECT_EQ(panel_->pTypeControlStack->currentIndex(), 2);
    // Fetched once and used to the end: loading and removing change the contents of this same
    // buffer.
    TSePa_ImageBuffer* image = images().AccessCompositeImage(0);
    // The thumbnail comes first because it is the way to load a picture; the proportion slider
    // comes last. The expected lists below rely on that order.
    const auto usable = [this] {
        return std::vector<bool>{panel_->pCOM_ImageThumbnail->isEnabled(), panel_->pCOM_ZoomSlider->IsEnabled(),
                                 panel_->pCOM_ScrollHSlider->IsEnabled(),  panel_->pCOM_ScrollVSlider->IsEnabled(),
                                 panel_->pCOM_LuminanceSlider->IsEnabled(), panel_->pCOM_TilingButton->isEnabled(),
                                 panel_->pCOM_AutoRatioButton->isEnabled(), panel_->pCOM_RatioSlider->IsEnabled()};
    };
    const std::vector<bool> onlyThumbnail{true, false, false, false, false, false, false, false};
    EXPECT_EQ(usable(), onlyThumbnail);

    // Cancelled, missing and unreadable files change nothing.
    for (const QString& answer : {QString(), dir.filePath("missing.png"), broken}) {
        // The answer stands in for the file dialog; an empty string means that it was cancelled.
        host_.dialogAnswer = answer;
        events_.clear();
        panel_->pCOM_ImageThumbnail->click();
        EXPECT_TRUE(events_.isEmpty()) << answer.toStdString();
        EXPECT_TRUE(param().strCOM_ImagePath.isEmpty());
        EXPECT_FALSE(image->IsOccupied());
        // A failed load must not unlock the page, since there is still no picture to place.
        EXPECT_EQ(usable(), onlyThumbnail);
    }

    host_.dialogAnswer = good;
    panel_->pCOM_ImageThumbnail->click();
    EXPECT_EQ(events_, QStringList({QString("update %1").arg(kImage)}));
    EXPECT_EQ(param().strCOM_ImagePath, good);
    // The record keeps the size of the file, not that of the buffer the picture is scaled into.
    EXPECT_EQ(param().iCOM_OriginalWidth, 40);
    EXPECT_EQ(param().iCOM_OriginalHeight, 30);
    EXPECT_TRUE(image->IsOccupied());
    // An 8-bit value v becomes v * 257 in 16 bits, because 255 * 257 = 65535. The first sample is
    // red: 200 * 257 = 51400, with about one 8-bit step allowed for scaling.
    EXPECT_NEAR(image->data[0], 200 * 257, 256);
    EXPECT_EQ(panel_->pCOM_ImageThumbnail->IconTypeShown(), CSePa_Thumbnail::eICON_IMAGE);
    // Vector with eight times true: one loaded picture enables the whole page.
    EXPECT_EQ(usable(), std::vector<bool>(8, true));
    EXPECT_NE(TakeLog().find("CSePa_MaskControls::LoadImage() -> Size: 40 / 30   File: "), std::string::npos);

    // A failed load afterwards keeps the picture that loaded.
    host_.dialogAnswer = broken;
    panel_->pCOM_ImageThumbnail->click();
    // Path, size and samples must still belong together, so a load that fails may not have written
    // to one of them beforehand.
    EXPECT_EQ(param().strCOM_ImagePath, good);
    EXPECT_EQ(param().iCOM_OriginalWidth, 40);
    EXPECT_NEAR(image->data[0], 200 * 257, 256);

    // The page's controls write the record; automatic proportions lock the proportion slider alone.
    panel_->pCOM_ZoomSlider->SetValue(80, false);
    EXPECT_FLOAT_EQ(param().fCOM_ZoomRel, 0.8f);
    panel_->pCOM_TilingButton->click();
    EXPECT_TRUE(param().bCOM_Tiling);
    panel_->pCOM_AutoRatioButton->click();
    EXPECT_TRUE(param().bCOM_AutoAspect);
    // The last entry is the proportion slider, whose value has no use while the proportions are
    // automatic.
    EXPECT_EQ(usable(), std::vector<bool>({true, true, true, true, true, true, true, false}));

    // Removal puts the checkerboard back and empties the record.
    panel_->pRemoveButton->click();
    EXPECT_TRUE(param().strCOM_ImagePath.isEmpty());
    // The first sample must be further from 51400 than the tolerance used above, so the picture's
    // colour is gone.
    EXPECT_GT(std::abs(int(image->data[0]) - 200 * 257), 256);
}

TEST_F(SePaMaskControls, ChoosingTheSameTextureAgainRecomputesNothing)
{
    // Has to exist before the dialog opens and stay until the end of the test, since the
    // thumbnails show its textures.
    sepatest::GeneratedTextures textures;
    Open(&sepatest::narrowSlots);
    QTest::mouseClick(panel_->apTypeButton[2], Qt::LeftButton);
    Activate();
    EXPECT_EQ(panel_->pTXT_TextureThumbnail->IconTypeShown(), CSePa_Thumbnail::eICON_CHECKERBOARD);
    // Without a texture the sliders have nothing to act on and stay locked.
    EXPECT_FALSE(panel_->pTXT_ScaleSlider->IsEnabled());
    EXPECT_FALSE(panel_->pTXT_DefaultsButton->isEnabled());

    events_.clear();
    panel_->pTXT_TextureThumbnail->click();
    // The panel does not open the selector itself; it asks for it and passes the current texture,
    // with -1 for none.
    EXPECT_EQ(events_, QStringList({"texture -1"}));

    events_.clear();
    // Calls the slot that receives the selector's pick; 805 is an index as the selector reports
    // it.
    panel_->OnTextureSelected(805);
    EXPECT_EQ(events_, QStringList({QString("update %1").arg(kImage)}));
    EXPECT_EQ(param().iTXT_TextureIdx, 805);
    EXPECT_EQ(panel_->pTXT_TextureThumbnail->IconParam().iTextureIdx, 805);
    EXPECT_TRUE(panel_->pTXT_ColorSourceSlider->IsEnabled());

    events_.clear();
    panel_->OnTextureSelected(805);
    // Neither an update nor a stop: picking the current texture returns to the page without a
    // costly recomputation.
    EXPECT_TRUE(events_.isEmpty());
    panel_->pTXT_TextureThumbnail->click();
    // The request now names the chosen texture, so the selector can mark it.
    EXPECT_EQ(events_, QStringList({"texture 805"}));
}

TEST_F(SePaMaskControls, DefaultsPutBothPagesSliderValuesBack)
{
    Open(&sepatest::narrowSlots);
    QTest::mouseClick(panel_->apTypeButton[2], Qt::LeftButton);
    Activate();
    panel_->OnTextureSelected(800);
    // The button is enabled once a slider value differs from its default. Choosing a texture does
    // not count as such a difference.
    EXPECT_FALSE(panel_->pTXT_DefaultsButton->isEnabled());

    panel_->pTXT_ScaleSlider->SetValue(60, false);
    EXPECT_FLOAT_EQ(param().fTXT_ScaleRel, 0.6f);
    // 0.6 differs from the default scale, so the button comes on with the same change.
    EXPECT_TRUE(panel_->pTXT_DefaultsButton->isEnabled());
    panel_->pTXT_DefaultsButton->click();
    EXPECT_FLOAT_EQ(param().fTXT_ScaleRel, SSePa_MaskParam::sTXT_DefaultScaleRel());
    EXPECT_FALSE(panel_->pTXT_DefaultsButton->isEnabled());
    // The defaults reset slider values and leave the chosen texture in place.
    EXPECT_EQ(param().iTXT_TextureIdx, 800);

    // A value of the other page counts as well, and the toggles stay.
    param().fCOM_ZoomRel = 0.9f;
    // Written into the record directly, past the controls; the button learns of it through the
    // Update that follows.
    param().bCOM_Tiling = true;
    panel_->Update();
    // The texture page is shown, yet a composite value alone enables its button, because both
    // pages share one record and one defaults function.
    EXPECT_TRUE(panel_->pTXT_DefaultsButton->isEnabled());
    panel_->pTXT_DefaultsButton->click();
    EXPECT_FLOAT_EQ(param().fCOM_ZoomRel, SSePa_MaskParam::sCOM_DefaultZoomRel());
    // Tiling is a toggle and not a slider value, so it survives the reset.
    EXPECT_TRUE(param().bCOM_Tiling);

    // With no mask selected only the diagnostic line is written.
    masks().OnSelectMask(D());
    // Clears what the steps before have recorded, so that the check at the end sees the call
    // alone.
    events_.clear();
    TakeLog();
    // Called directly, with an empty description selected. It must neither fail nor ask for an
    // update.
    panel_->Common_OnDefaults();
    EXPECT_NE(TakeLog().find("CSePa_MaskControls::Common_OnDefaults()"), std::string::npos);
    EXPECT_TRUE(events_.isEmpty());
}

TEST_F(SePaMaskControls, TheSlidersWriteTheSelectedRecordAndRecompute)
{
    Open(&sepatest::narrowSlots);
    QTest::mouseClick(panel_->apTypeButton[2], Qt::LeftButton);
    Activate();
    // The texture sliders are locked until a texture is chosen, so this has to come before the
    // loop.
    panel_->OnTextureSelected(800);
    // Pairs of member pointers tie each slider to the field it must write, so one loop covers them
    // and a new slider needs one more row.
    const struct {
        GUI::CSlider* M::*slider;
        float SSePa_MaskParam::*field;
    } sliders[] = {
        {&M::pTXT_ScaleSlider, &SSePa_MaskParam::fTXT_ScaleRel},
        {&M::pTXT_SpecularitySlider, &SSePa_MaskParam::fTXT_SpecularityRel},
        {&M::pTXT_LuminanceSlider, &SSePa_MaskParam::fTXT_LuminanceRel},
        {&M::pTXT_ImageStructureSlider, &SSePa_MaskParam::fTXT_ImageStructureRel},
        {&M::pTXT_DistortHSlider, &SSePa_MaskParam::fTXT_DistortHRel},
        {&M::pTXT_DistortVSlider, &SSePa_MaskParam::fTXT_DistortVRel},
        {&M::pTXT_ColorSourceSlider, &SSePa_MaskParam::fTXT_ColorSourceRel},
        {&M::pIntensitySlider, &SSePa_MaskParam::fIntensityRel},
    };
    // Steps of 7 give the eight sliders the values 7, 14 and so on up to 56. As they differ, a
    // slider wired to a neighbour's field would show up.
    int value = 7;
    for (const auto& s : sliders) {
        ASSERT_TRUE((panel_->*s.slider)->IsEnabled()) << value;
        events_.clear();
        (panel_->*s.slider)->SetValue(value, false);
        // Slider 7 must arrive as 0.07, 14 as 0.14.
        EXPECT_FLOAT_EQ(param().*s.field, value / 100.f) << value;
        // One image update per change: a second one would mean that the image is computed twice
        // for a single movement.
        EXPECT_EQ(events_, QStringList({QString("update %1").arg(kImage)})) << value;
        value += 7;
    }
    // The record of another mask is untouched.
    EXPECT_FLOAT_EQ(masks().GetParam(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND))->fTXT_ScaleRel,
                    SSePa_MaskParam::sTXT_DefaultScaleRel());
}

} // namespace
