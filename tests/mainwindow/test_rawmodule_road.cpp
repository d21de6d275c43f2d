// The RAW adjust road on the real main window: its slot opens the one dialog
// over the loaded photo (or nothing without one), counts the opening, and an
// accepted dialog hands its block to the main window, which really adjusts
// every exposure; "Schließen" leaves the photo as it was. The dialog is driven
// through its own controls and buttons from inside its modal loop.
#include "mainwindow_fixture.h"
#include "xdisplay_input.h"

#include "model/exposureseries.h"
#include "raw/hdrrawmodule.h"
#include "raw/rawmodulecontrol.h"
#include "raw/rawmodulecontrols.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmodulehistogramm.h"
#include "raw/rawmoduleimage.h"
#include "support/validationset.h"
#include "widgets/GUI_Slider.h"
#include "mainwindow/shell/geometrycontroller.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollArea>
#include <QTest>
#include <cstring>

namespace {

using D = SRawModuleData;

// The main window's host, with every block it is handed recorded on the way.
struct RecordingHost : RawModule::IHost {
    explicit RecordingHost(RawModule::IHost* inner) : inner(inner) { RawModule::SetHost(this); }
    ~RecordingHost() override { RawModule::SetHost(inner); }
    CExposureSeries* CurrentSeries() const override { return inner->CurrentSeries(); }
    QString CurrentProfileName() const override { return inner->CurrentProfileName(); }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override
    {
        applied.push_back(data);
        inner->UpdateRAWAdjust(data);
    }
    RawModule::IHost* inner;
    std::vector<MP_RAWADJUST_DATA> applied;
};

// Answers the profile row's save question with "Nein", so no box opens inside the dialog's loop.
struct DeclinePrompts : RawModule::IPrompter {
    DeclinePrompts() { RawModule::SetPrompter(this); }
    ~DeclinePrompts() override { RawModule::SetPrompter(nullptr); }
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
};

class RawModuleRoad : public MainWindowTest {
protected:
    DeclinePrompts prompts_;
    std::unique_ptr<HDRMainWindow> Loaded()
    {
        auto w = Make("-rawdevelopment " + WritePhoto(Home() + "/photo.png", 200, 150));
        EXPECT_NE(w->Document().Series(), nullptr);
        return w;
    }
    static std::vector<uint16_t> Pixels(const CExposure& e)
    {
        return std::vector<uint16_t>(e.m_pusBuffer, e.m_pusBuffer + 3 * size_t(e.m_uiWidth) * e.m_uiHeight);
    }
    // Shown, unlocked, its preview computed.
    static bool Settled(const CRawModule* dialog)
    {
        return dialog->isVisible() && !dialog->ControlsDisabled() && !dialog->CalcThread() &&
               !dialog->m_pImage->NeedsCalc();
    }
    // Acts in turn on the settled dialog.
    void DriveDialog(CRawModule* dialog, std::vector<std::function<void()>> steps)
    {
        auto next = std::make_shared<size_t>(0);
        WhenModal([dialog, steps, next] {
            if (!Settled(dialog))
                return false;
            steps[(*next)++]();
            return *next == steps.size();
        });
    }
    // The contrast row's value box, its group opened as the group's own button would.
    static QAbstractSpinBox* ContrastBox(CRawModule* dialog)
    {
        for (CRawModuleSlider* s : dialog->m_pControls->Sliders())
            if (s->m_Desc.eValue == D::eEXPOSE_CONTRAST) {
                dialog->m_pControls->Groups()[dialog->m_pControls->GetGroupIdx(s->m_Desc.iGroup)]->Collapse(true);
                return s->ValueBox();
            }
        return nullptr;
    }
    static void TypeContrast(CRawModule* dialog, int value)
    {
        QAbstractSpinBox* box = ContrastBox(dialog);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(RawModuleRoad, WithoutAPhotoNoWindowOpensButTheOpeningIsCounted)
{
    auto w = Make();
    RawModule::CLogCapture log;
    w->GeometryController().RawModule();
    EXPECT_FALSE(w->m_pRawModule->isVisible());
    EXPECT_TRUE(log.Lines().filter("CRawModule::Show()").isEmpty());
    EXPECT_EQ(Counter(*w, "m_iRawWindowOpened"), 1);
}

TEST_F(RawModuleRoad, AnwendenAdjustsThePhotoWithTheChangedValue)
{
    auto w = Loaded();
    ASSERT_NE(w->Document().Series(), nullptr);
    CExposure& photo = *w->Document().Series()->m_vecExposures[0];
    const std::vector<uint16_t> before = Pixels(photo);
    RecordingHost host(RawModule::Host());
    RawModule::CLogCapture log;
    SRawModuleData opened;
    CRawModule* dialog = w->m_pRawModule;
    DriveDialog(dialog, {[&] {
                             opened = dialog->m_CurrentData;
                             TypeContrast(dialog, 60);
                         },
                         [&] { QTest::mouseClick(dialog->m_pApplyButton, Qt::LeftButton); }});
    w->GeometryController().RawModule();

    EXPECT_EQ(log.Lines().filter("CRawModule::Show() -> ").size(), 6);
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(std::memcmp(&host.applied[0], &dialog->m_CurrentData.Block(), sizeof(MP_RAWADJUST_DATA)), 0);
    EXPECT_FALSE(opened.AreSettingsEqual(dialog->m_CurrentData));
    SRawModuleData onlyContrast = opened;
    onlyContrast.SetValue(D::eEXPOSE_CONTRAST, dialog->m_CurrentData.GetValue(D::eEXPOSE_CONTRAST));
    EXPECT_TRUE(onlyContrast.AreSettingsEqual(dialog->m_CurrentData));
    EXPECT_NE(Pixels(photo), before);
    EXPECT_EQ(Counter(*w, "m_iRawWindowOpened"), 1);
}

TEST_F(RawModuleRoad, SchliessenLeavesThePhotoAsItWas)
{
    auto w = Loaded();
    ASSERT_NE(w->Document().Series(), nullptr);
    CExposure& photo = *w->Document().Series()->m_vecExposures[0];
    const std::vector<uint16_t> before = Pixels(photo);
    RecordingHost host(RawModule::Host());
    CRawModule* dialog = w->m_pRawModule;
    DriveDialog(dialog, {[&] { TypeContrast(dialog, 60); },
                         [&] { QTest::mouseClick(dialog->m_pCloseButton, Qt::LeftButton); }});
    w->GeometryController().RawModule();
    EXPECT_TRUE(host.applied.empty());
    EXPECT_EQ(Pixels(photo), before);
}

// The dialog over the real camera RAW: a changed value is previewed with its
// histogram and applied to the photo. With NOCTARO_SCREENSHOT set the open
// dialog is saved there (scripts/screenshot-rawadjust.sh runs this on Xvfb).
TEST_F(RawModuleRoad, ARealCameraRawIsPreviewedAndAdjusted)
{
    const QString raw = QString::fromStdString(validationset::Folder()) + QStringLiteral("/raw/IMG_5952.CR2");
    if (!QFileInfo::exists(raw))
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << raw.toStdString();
    auto w = Make(raw);
    ASSERT_NE(w->Document().Series(), nullptr);
    CExposure& photo = *w->Document().Series()->m_vecExposures[0];
    const std::vector<uint16_t> before = Pixels(photo);
    RecordingHost host(RawModule::Host());
    CRawModule* dialog = w->m_pRawModule;
    QImage picture;
    DriveDialog(dialog, {[&] { TypeContrast(dialog, 70); },
                         [&] {
                             EXPECT_EQ(dialog->m_pImage->m_iShownImage, 2);
                             EXPECT_FALSE(dialog->Histogramm()->pixmap().isNull());
                             picture = dialog->grab().toImage();
                             QTest::mouseClick(dialog->m_pApplyButton, Qt::LeftButton);
                         }});
    w->GeometryController().RawModule();

    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_NE(Pixels(photo), before);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), dialog->size());
    if (const QString target = qEnvironmentVariable("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
        EXPECT_TRUE(picture.save(target)) << target.toStdString();
    }
}

// The same road on a real X display: the pointer and the keys come from the X server
// (xdotool), aimed at where the dialog's own widgets are on the screen. Run by the
// xvfb_rawmodule_road test on its own Xvfb; skipped in the offscreen suites.
class RawModuleXvfbRoad : public RawModuleRoad {
protected:
    void SetUp() override
    {
        if (!xinput::OnDisplayRoad())
            GTEST_SKIP() << "runs on its own X display (xvfb_rawmodule_road)";
        RawModuleRoad::SetUp();
    }
};

TEST_F(RawModuleXvfbRoad, ATypedContrastAndAClickOnAnwendenAdjustThePhoto)
{
    auto w = Loaded();
    ASSERT_NE(w->Document().Series(), nullptr);
    CExposure& photo = *w->Document().Series()->m_vecExposures[0];
    const std::vector<uint16_t> before = Pixels(photo);
    RecordingHost host(RawModule::Host());
    CRawModule* dialog = w->m_pRawModule;
    QAbstractSpinBox* box = nullptr;
    auto contrast = [&] { return dialog->m_CurrentData.GetValue(D::eEXPOSE_CONTRAST); };
    float opened = 0.f;
    QElapsedTimer typed;
    auto next = std::make_shared<int>(0);
    WhenModal([&, next] {
        if (!Settled(dialog))
            return false;
        if (*next == 0) {
            // What the user does from the opened group on comes from the X server.
            box = ContrastBox(dialog);
            // Scrolled into sight as the user would scroll to it before clicking.
            for (QWidget* p = box ? box->parentWidget() : nullptr; p; p = p->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(p)) {
                    area->ensureWidgetVisible(box);
                    break;
                }
            opened = contrast();
            ++*next;
            return false;
        }
        if (*next == 1) {
            if (!box || !xinput::HoldsKeyboard(box))
                return false;
            xinput::ClickAt(box);
            xinput::TypeOver("60");
            xinput::Xdotool({"key", "Return"});
            typed.start();
            ++*next;
            return false;
        }
        if (*next == 2 && contrast() != opened && dialog->m_pApplyButton->isEnabled()) {
            xinput::ClickAt(dialog->m_pApplyButton);
            ++*next;
            return true;
        }
        // Keys that went elsewhere change nothing: fail instead of waiting for ever.
        if (*next == 2 && typed.hasExpired(xinput::kStateLimitMs)) {
            ADD_FAILURE() << "the typed contrast never reached the dialog";
            dialog->m_pCloseButton->click();
            return true;
        }
        return false;
    });
    w->GeometryController().RawModule();

    EXPECT_EQ(*next, 3) << "the dialog closed before the road's last click";
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_NE(contrast(), opened);
    EXPECT_EQ(std::memcmp(&host.applied[0], &dialog->m_CurrentData.Block(), sizeof(MP_RAWADJUST_DATA)), 0);
    EXPECT_NE(Pixels(photo), before);
}

} // namespace
