// The crop window as it stands before its editor: a dialog a user can answer
// with its buttons or the keyboard. Accepted it hands back the data set on it
// (no crop, no caption by default); cancelled it hands back a cancelled result.
#include "tools/hdrcropwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct SModeCase {
    CCropWindow::EMode mode;
    const char* title;
    const char* accept;
};
const SModeCase kModes[] = {
    {CCropWindow::eRESULT_IMAGE, "Crop Window Title", "Speichern"},
    {CCropWindow::eEXPOSURE_SERIES, "Crop Window Exposure Series Title", "Übernehmen"},
};

// Runs Show() while `answer` is applied to the visible window from inside its loop.
SCropResult ShowAndAnswer(CCropWindow& window, const std::function<void(CCropWindow&)>& answer)
{
    QTimer timer;
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (answered || !window.isVisible() || QApplication::activeModalWidget() != &window)
            return;
        answered = true;
        answer(window);
    });
    timer.start(20);
    return window.Show();
}

} // namespace

TEST(CropWindowStandIn, OffersGoOnAndCancelAsButtonsInEachMode)
{
    for (const SModeCase& c : kModes) {
        CCropWindow window(nullptr, c.mode);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        ASSERT_NE(window.m_pAcceptButton, nullptr);
        ASSERT_NE(window.m_pCancelButton, nullptr);
        EXPECT_EQ(window.m_pAcceptButton->text(), QString::fromUtf8(c.accept));
        EXPECT_EQ(window.m_pCancelButton->text(), QStringLiteral("Abbrechen"));
        EXPECT_TRUE(window.m_pAcceptButton->isDefault()) << "Return goes on";
        EXPECT_TRUE(window.m_pAcceptButton->toolTip().startsWith("<H3><p>tooltip Crop Window")) << c.accept;
        // Big enough to show its text and buttons, unlike an empty box.
        window.adjustSize();
        EXPECT_GE(window.width(), 420);
        EXPECT_GE(window.height(), window.m_pAcceptButton->minimumHeight());
    }
}

TEST(CropWindowStandIn, EveryAnswerGivesTheMatchingResult)
{
    struct SAnswer {
        const char* name;
        std::function<void(CCropWindow&)> act;
        bool cancelled;
    };
    const SAnswer answers[] = {
        {"click go on", [](CCropWindow& w) { QTest::mouseClick(w.m_pAcceptButton, Qt::LeftButton); }, false},
        {"click cancel", [](CCropWindow& w) { QTest::mouseClick(w.m_pCancelButton, Qt::LeftButton); }, true},
        {"Return", [](CCropWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }, false},
        {"Escape", [](CCropWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
    };
    for (const SModeCase& c : kModes)
        for (const SAnswer& a : answers) {
            CCropWindow window(nullptr, c.mode);
            // A caller's selection comes back only when the window is accepted.
            window.m_AcceptedData.bCropUsed = true;
            window.m_AcceptedData.SelectionRel.Set(0.25f, 0.25f, 0.75f, 0.5f);
            const SCropResult r = ShowAndAnswer(window, a.act);
            EXPECT_EQ(r.bCancelled, a.cancelled) << a.name << " " << c.accept;
            EXPECT_EQ(r.CropData.bCropUsed, !a.cancelled) << a.name;
            EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Right(), a.cancelled ? 1.f : 0.75f) << a.name;
            EXPECT_EQ(window.m_iShowCount, 1);
            EXPECT_FALSE(window.isVisible());
        }
}

TEST(CropWindowStandIn, AcceptedWithoutSelectionMeansNoCropAndNoCaption)
{
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    const SCropResult r =
        ShowAndAnswer(window, [](CCropWindow& w) { QTest::mouseClick(w.m_pAcceptButton, Qt::LeftButton); });
    ASSERT_FALSE(r.bCancelled);
    EXPECT_FALSE(r.CropData.bCropUsed);
    EXPECT_TRUE(r.CropData.strText.isEmpty());
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Left(), 0.f);
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Bottom(), 1.f);
}
