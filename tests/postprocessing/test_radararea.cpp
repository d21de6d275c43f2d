// The magnifier "Lupe" in the real main window with a loaded photo: it follows the
// mouse unless locked, shows the images before and after post-processing, keeps
// its picture when the buffers differ, and a new project resets and empties it.
#include "mainwindow/dock_toolareas_fixture.h"

#include "postprocessing/radararea.h"
#include "mainwindow/shell/processingcontroller.h"

namespace {

// The steps build on each other: the 0.3 of the first update is what the (-1, -1) repaint must
// keep, and the 1.0 reached under size mode 2 is what the locked magnifier must still show. Moving
// a step changes the expected numbers of later ones.
TEST_F(DockToolAreasTest, TheMagnifierFollowsTheMouseUnlessLockedAndShowsBothImages)
{
    preset_.m_bUpdateNeeded = true;
    window_->ProcessingController().UpdateCurrentPostProcessing();
    dock()->Radar()->UpdateRadarLabel(0.3f, 0.6f);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarX, 0.3f);
    ASSERT_FALSE(dock()->Radar()->m_pRadarLabel->pixmap().isNull()) << "painted from the master and the result";
    const QImage picture = dock()->Radar()->m_pRadarLabel->pixmap().toImage();
    EXPECT_EQ(picture.size(), QSize(262, 196));
    picture.save(QString::fromStdString(testsupport::outputDir()) + "/radar_after_denoise.png");

    // The counter shows a repaint that the position can't: m_fRadarX stays at 0.3 while
    // m_fRadarLastX takes the raw -1, so only the count proves that the call painted, and exactly
    // once.
    const int paints = dock()->Radar()->m_iRadarPaints;
    dock()->Radar()->UpdateRadarLabel(-1.0f, -1.0f);
    EXPECT_EQ(dock()->Radar()->m_iRadarPaints, paints + 1) << "(-1, -1) repaints";
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarX, 0.3f) << "without moving";
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarLastX, -1.0f);

    // Under this mode 0.2 becomes 0.4 and 0.7 becomes 1.0: both match doubling with a limit at 1,
    // since 1.4 would leave the picture.
    MP_UI_SetImageSizeMode(2);
    dock()->Radar()->UpdateRadarLabel(0.7f, 0.2f);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarX, 1.0f);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarY, 0.4f);
    // The mode is set through a free function, so it outlives this step. Without putting it back,
    // the 0.1 and 0.9 expected after unlocking would not hold.
    MP_UI_SetImageSizeMode(sizeMode_);

    // Lock with the mouse over the preview, move, unlock: the last mouse position wins.
    window_->show();
    dock()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    ASSERT_NE(g_pPreviewImage, nullptr);
    // The flag is set by hand because the lock key only takes effect with the mouse over the
    // preview, and the test moves no real mouse there.
    g_pPreviewImage->m_bMouseInside = true;
    ASSERT_NE(window_->m_pMagnifierLockShortcut, nullptr);
    // The lock is pressed as the user presses it: its key sequence to the active window.
    const QKeySequence lockKey = window_->m_pMagnifierLockShortcut->key();
    ASSERT_FALSE(lockKey.isEmpty());
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const auto pressLock = [&] { QTest::keySequence(window_.get(), lockKey); };
    pressLock();
    EXPECT_TRUE(dock()->Radar()->m_bRadarLocked);
    // The position arrives while locked: it is remembered but not applied, so unlocking below
    // moves the magnifier to 0.1 and 0.9 without a further signal.
    emit window_->m_pImagePreview->radarPositionChanged(0.1f, 0.9f);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarX, 1.0f) << "locked: stays";
    pressLock();
    EXPECT_FALSE(dock()->Radar()->m_bRadarLocked);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarX, 0.1f);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarY, 0.9f);
    g_pPreviewImage->m_bMouseInside = false;
    pressLock();
    EXPECT_FALSE(dock()->Radar()->m_bRadarLocked) << "the mouse is not over the preview";

    // Two clicks take the mode from 0 to 1 and back. The total of two paints is checked once at
    // the end.
    const int before = dock()->Radar()->m_iRadarPaints;
    QTest::mouseClick(dock()->Radar()->m_pRadarLabel, Qt::LeftButton);
    EXPECT_EQ(dock()->Radar()->m_iRadarMode, 1);
    QTest::mouseClick(dock()->Radar()->m_pRadarLabel, Qt::LeftButton);
    EXPECT_EQ(dock()->Radar()->m_iRadarMode, 0);
    EXPECT_EQ(dock()->Radar()->m_iRadarPaints, before + 2) << "each click repaints";
}

TEST_F(DockToolAreasTest, TheMagnifierKeepsItsPictureWhenTheBuffersDiffer)
{
    preset_.m_bUpdateNeeded = true;
    window_->ProcessingController().UpdateCurrentPostProcessing();
    dock()->Radar()->UpdateRadarLabel(-1.0f, -1.0f);
    // A pixmap's cache key changes when its contents are replaced, so an equal key later proves
    // that the picture was left alone, not merely painted again with the same look.
    const qint64 key = dock()->Radar()->m_pRadarLabel->pixmap().cacheKey();
    processtest::FakeMainWindow fake; // a master at another size than the result
    fake.masterW = 4;
    fake.masterH = 4;
    fake.master.assign(4 * 4 * 3, 100);
    // The service is a global pointer and the fake lives on this stack frame. The real one goes
    // back before the checks, so nothing reaches the fake after the test ends.
    Services::IDocumentImages* const real = Services::DocumentImages();
    Services::SetDocumentImages(&fake);
    const int paints = dock()->Radar()->m_iRadarPaints;
    dock()->Radar()->UpdateRadarLabel(-1.0f, -1.0f);
    Services::SetDocumentImages(real);
    EXPECT_EQ(dock()->Radar()->m_iRadarPaints, paints);
    EXPECT_EQ(dock()->Radar()->m_pRadarLabel->pixmap().cacheKey(), key);
}

TEST_F(DockToolAreasTest, ANewProjectResetsAndEmptiesTheMagnifier)
{
    preset_.m_bUpdateNeeded = true;
    window_->ProcessingController().UpdateCurrentPostProcessing();
    dock()->Radar()->UpdateRadarLabel(0.2f, 0.3f);
    // The click moves the mode to 1 and the next lines set the lock, so each value checked after
    // the reset differs from its reset value beforehand.
    dock()->Radar()->RadarLabelClicked();
    ASSERT_FALSE(dock()->Radar()->m_pRadarLabel->pixmap().isNull());
    dock()->Radar()->m_bRadarLocked = true;
    window_->saveProjectAct->setEnabled(false);
    EXPECT_TRUE(window_->newProject());
    EXPECT_FALSE(dock()->Radar()->m_bRadarLocked);
    EXPECT_EQ(dock()->Radar()->m_iRadarMode, 0);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarX, 0.5f);
    EXPECT_FLOAT_EQ(dock()->Radar()->m_fRadarY, 0.5f);
    // The expected picture is drawn by the clearing function itself, with a row length of 262
    // pixels, which is 1048 bytes for QImage. QImage uses this buffer without copying it, so the
    // vector must outlive the image.
    std::vector<uint32_t> background(262 * 196);
    MP_UI_argb_clearRadarCompare(background.data(), 262, 196, 262);
    const QImage expected(reinterpret_cast<const uchar*>(background.data()), 262, 196, 262 * 4, QImage::Format_ARGB32);
    // Images of different formats compare as unequal, so the label's picture is brought to the
    // format of the expected one first.
    EXPECT_EQ(dock()->Radar()->m_pRadarLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected)
        << "the empty picture";
}

} // namespace
