// Tool windows hidden at start are built when first asked for: none exists after
// the main window is built, the first request builds it named and parented to the
// window, later requests hand out the same one, and tidying up (a new project)
// builds none of them. The RAW adjust dialog brings its two zoom keys along.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/ondemand.h"
#include "model/exposureseries.h"
#include "raw/hdrrawmodule.h"
#include "raw/rawmoduleimage.h"
#include "tools/sequence/hdrsequenceplayer.h"
#include "tools/retouch/hdrstencilpainter.h"
#include "tools/pickers/hdrtextureselector.h"
#include "views/hdraboutwindow.h"
#include "views/hdrpanoramaview.h"

#include <QShortcut>

namespace {

using OnDemandWindowTest = MainWindowTest;

TEST_F(OnDemandWindowTest, AWindowIsBuiltOnFirstUseOnceNamedAndParented)
{
    auto w = Make();
    EXPECT_EQ(w->m_pTextureSelector.Built(), nullptr);
    EXPECT_EQ(w->findChild<CTextureSelector*>(), nullptr);
    EXPECT_EQ(w->findChild<HDRAboutWindow*>(), nullptr);

    CTextureSelector* picker = w->m_pTextureSelector;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(w->m_pTextureSelector.Built(), picker);
    EXPECT_EQ(picker->parent(), w.get());
    EXPECT_EQ(w->findChild<CTextureSelector*>("texture_selector_window"), picker);
    EXPECT_EQ(static_cast<CTextureSelector*>(w->m_pTextureSelector), picker);
    EXPECT_EQ(w->findChildren<CTextureSelector*>().size(), 1);
    // Asking for one window builds no other.
    EXPECT_EQ(w->m_pAboutWindow.Built(), nullptr);
}

TEST_F(OnDemandWindowTest, TheRawDialogIsBuiltOnFirstUseWithItsZoomKeys)
{
    auto w = Make();
    EXPECT_EQ(w->m_pRawModule.Built(), nullptr);
    EXPECT_EQ(w->findChild<CRawModule*>(), nullptr);

    CRawModule* dialog = w->m_pRawModule;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(w->findChild<CRawModule*>("raw_adjust_window"), dialog);
    EXPECT_EQ(dialog->parent(), w.get());
    QList<QKeySequence> keys;
    for (const QShortcut* s : dialog->m_pImage->findChildren<QShortcut*>())
        keys << s->key();
    EXPECT_EQ(keys.size(), 2);
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_Plus)));
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_Minus)));
    EXPECT_EQ(static_cast<CRawModule*>(w->m_pRawModule), dialog);
}

TEST_F(OnDemandWindowTest, ANewProjectBuildsNoWindowToCloseOrClear)
{
    auto w = Make();
    w->Document().SetSeries(new CExposureSeries());
    w->saveProjectAct->setEnabled(false);
    w->newProject();
    EXPECT_EQ(w->Document().Series(), nullptr);
    EXPECT_EQ(w->m_pStencilPainter.Built(), nullptr);
    EXPECT_EQ(w->m_pSequencePlayer.Built(), nullptr);
    EXPECT_EQ(w->m_pPanoramaView.Built(), nullptr);
    EXPECT_EQ(w->m_pBenchmarkWindow.Built(), nullptr);
    EXPECT_EQ(w->m_pAboutWindow.Built(), nullptr);
    EXPECT_EQ(w->m_pRawModule.Built(), nullptr);
}

TEST(OnDemandTest, ARequestWhileBuildingSeesNoWindowAndTheBuilderRunsOnce)
{
    QObject owner;
    OnDemand<QObject> held;
    int builds = 0;
    QObject* seenInside = &owner;
    held.SetBuilder([&] {
        ++builds;
        seenInside = held.Get();
        return new QObject(&owner);
    });
    EXPECT_EQ(held.Built(), nullptr);
    QObject* first = held;
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(seenInside, nullptr);
    EXPECT_EQ(held.operator->(), first);
    EXPECT_EQ(builds, 1);

    OnDemand<QObject> none;
    EXPECT_EQ(none.Get(), nullptr) << "without a builder nothing is built";
}

} // namespace
