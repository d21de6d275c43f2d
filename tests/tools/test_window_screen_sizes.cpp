// The crop window and the geometry editor size themselves from the primary
// screen. The suite's offscreen screen is 800 x 800; a second CTest run pins a
// 1920 x 1080 screen through the offscreen platform's config file and names it
// in NOCTARO_EXPECTED_SCREEN, so the table's large row is walked for real.
#include "tools/crop/hdrcropwindow.h"
#include "tools/geometry/hdrgeometrypainter.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(WindowScreenSizes, CropDialogHandleAndEditorFollowThePrimaryScreen)
{
    struct SCase {
        QSize screen;
        QSize crop;
        int handle;
        QSize editor;
    };
    const SCase cases[] = {
        {{800, 800}, {640, 640}, 3, {640, 640}},
        {{1920, 1080}, {1536, 864}, 4, {1536, 864}},
    };
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (const QByteArray pinned = qgetenv("NOCTARO_EXPECTED_SCREEN"); !pinned.isEmpty()) {
        const QList<QByteArray> wh = pinned.split('x');
        ASSERT_EQ(wh.size(), 2) << pinned.constData();
        ASSERT_EQ(screen, QSize(wh[0].toInt(), wh[1].toInt())) << "the pinned screen did not reach the program";
    }
    const SCase* row = nullptr;
    for (const SCase& c : cases)
        if (c.screen == screen)
            row = &c;
    ASSERT_NE(row, nullptr) << "no expected sizes for a " << screen.width() << "x" << screen.height() << " screen";

    CCropWindow crop(nullptr, CCropWindow::eRESULT_IMAGE);
    EXPECT_EQ(crop.size(), row->crop);
    EXPECT_EQ(crop.m_iHandleSize, row->handle);
    CGeometryPainter editor(nullptr);
    EXPECT_EQ(editor.size(), row->editor);
}
