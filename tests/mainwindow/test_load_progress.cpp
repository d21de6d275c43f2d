// The load's progress window on a real load: the main window opens a photo as the
// command line does, with the program's own progress service, and the window's
// bar is recorded as it receives its values. The values rise step by step (the
// decode, the preparation, the merge) up to 100 %.
#include "mainwindow/mainwindow_fixture.h"

#include "app/hdrprogresswindow.h"
#include "pipeline/loadingservices.h"
#include "pipeline/postprocessing.h"
#include "support/progress_continue.h"

#include <QPointer>
#include <QProgressBar>
#include <map>

namespace {

// Passes the window operations on and, whenever a progress window is current,
// records every value its bar takes.
class BarRecorder : public ImageLoading::IProgressWindow {
public:
    explicit BarRecorder(ImageLoading::IProgressWindow* inner) : m_inner(inner) {}
    void OpenCategory(unsigned category, bool exclusive) override
    {
        m_inner->OpenCategory(category, exclusive);
        Watch();
    }
    void SetTitle(const QString& title) override
    {
        m_inner->SetTitle(title);
        Watch();
    }
    // The values of each bar in the order they came, by the order the bars appeared.
    std::map<int, std::vector<int>> values;

private:
    void Watch()
    {
        HDRProgressThread* scope = HDRProgressThread::Current();
        QProgressBar* bar = scope && scope->Window() ? scope->Window()->ProgressBar() : nullptr;
        if (!bar || bar == m_bar)
            return;
        m_bar = bar;
        const int index = int(values.size());
        values[index];
        QObject::connect(bar, &QProgressBar::valueChanged, [this, index](int v) { values[index].push_back(v); });
    }
    ImageLoading::IProgressWindow* m_inner;
    QPointer<QProgressBar> m_bar;
};

class LoadProgress : public MainWindowTest {
protected:
    void TearDown() override
    {
        CPostProcessing::DeleteBuffer();
        MainWindowTest::TearDown();
    }
};

TEST_F(LoadProgress, TheBarRisesThroughTheLoadsSteps)
{
    testsupport::StartEngineOnce();
    const QString photo = WritePhoto(Home() + "/photo.png", 1200, 800);
    testsupport::ProgramProgressService program;
    ASSERT_NE(ImageLoading::ProgressWindow(), nullptr) << "the progress window takes the model's categories";
    BarRecorder recorder(ImageLoading::ProgressWindow());
    ImageLoading::SetProgressWindow(&recorder);
    auto w = Make(photo);
    ASSERT_NE(w->Document().Series(), nullptr);

    // The load's bar is the one with the most steps (the files' check before it has one).
    std::vector<int> load;
    for (const auto& [index, v] : recorder.values)
        if (v.size() > load.size())
            load = v;
    std::string seen;
    for (int v : load)
        seen += std::to_string(v) + " ";
    ASSERT_GE(load.size(), 3u) << seen;
    EXPECT_GT(load.front(), 0) << seen;
    EXPECT_LT(load.front(), 100) << seen;
    EXPECT_TRUE(std::is_sorted(load.begin(), load.end())) << seen;
    EXPECT_EQ(load.back(), 100) << seen;
}

} // namespace
