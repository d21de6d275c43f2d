// The web animation "Web-Animationen" in the real main window: the save button and
// the video slot hand quality, author and title to the host, and every position of
// the quality slider comes back as its own quality.
#include "mainwindow/dock_assistants_fixture.h"

#include "postprocessing/chainhost.h"
#include "postprocessing/webanimarea.h"
#include "widgets/GUI_Controls.h"

#include <QPushButton>
#include <QTest>

namespace {

// ---- Web animation -----------------------------------------------------------------------------

class WebAnimHost : public PPChain::IHost {
public:
    void CalcWebAnim(bool video, int q, const QString& a, const QString& t) override
    {
        calls << QStringLiteral("%1 %2 [%3] [%4]").arg(int(video)).arg(q).arg(a, t);
    }
    QStringList calls;
};

TEST_F(DockAssistants, TheWebAnimationTakesQualityAuthorAndTitle)
{
    WebAnimHost host;
    const Registered<PPChain::IHost> registered(&host, &PPChain::Host(), &PPChain::SetHost);
    HDRSlider* quality = dock()->WebAnim()->WebAnimQualitySlider;
    EXPECT_EQ(dock()->WebAnim()->WebAnimQuality(), 80) << "the default";
    QTest::keyClicks(dock()->WebAnim()->WebAnimTitleLineEdit, QStringLiteral("Abend"));
    QTest::keyClicks(dock()->WebAnim()->WebAnimAutorLineEdit, QStringLiteral("Anna"));
    dock()->WebAnim()->WebAnimSaveButton->click();
    quality->SetValueF(0.0f);
    dock()->WebAnim()->WebAnimSaveButton->click();
    quality->SetValueF(1.0f);
    dock()->WebAnim()->WebAnimSaveButton->click();
    dock()->WebAnim()->WebAnimTitleLineEdit->clear();
    dock()->WebAnim()->WebAnimAutorLineEdit->clear();
    dock()->WebAnim()->webAnimVideoSaveButtonClicked();
    EXPECT_EQ(host.calls, QStringList({"0 80 [Anna] [Abend]", "0 10 [Anna] [Abend]", "0 100 [Anna] [Abend]",
                                       "1 100 [] []"}));
    // Every position of the slider comes back as its own quality.
    for (int v = quality->minimum(); v <= quality->maximum(); ++v) {
        quality->SetValueInt(v);
        EXPECT_EQ(dock()->WebAnim()->WebAnimQuality(), v);
    }
}

} // namespace
