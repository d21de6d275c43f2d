// The number workbench's state file is chosen in the file-open dialog the
// start-up registers: answered on screen, the single-number run follows the
// chosen file and writes its result beside it; a cancelled dialog runs nothing.
#include "app/startup.h"
#include "apptest_home.h"
#include "model/exposureseries.h"
#include "model/lychrel.h"
#include "support/engine_start.h"
#include "support/filedialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

class StateFileChooser : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        testsupport::StartEngineOnce();
        Startup::RegisterStateFileChooser();
    }
    void TearDown() override
    {
        Lychrel::SetStateFileChooser({});
        timer_.reset();
        FreshHome::TearDown();
    }
    // Polls until the dialog is on screen and `answer` has acted on it.
    void WhenDialog(std::function<bool(QFileDialog*)> answer)
    {
        timer_ = std::make_unique<QTimer>();
        QTimer* t = timer_.get();
        QObject::connect(t, &QTimer::timeout, [t, answer, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            title_ = dialog->windowTitle();
            filters_ = dialog->nameFilters();
            if (answer(dialog))
                t->stop();
        });
        t->start(20);
    }
    static QByteArray ReadAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTimer> timer_;
    QString title_;
    QStringList filters_;
};

TEST_F(StateFileChooser, TheChosenStateFileIsFollowed)
{
    const QString folder = Home() + "/run";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString state = folder + "/state.txt";
    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("/elsewhere\n0\n100\n0\n0\n89");
    f.close();
    WhenDialog([state](QFileDialog* d) { return testsupport::TypeIntoFileDialog(d, state); });

    CExposureSeries series;
    series.LychrelCalculateSingle();

    EXPECT_EQ(title_, "Choose file");
    EXPECT_EQ(filters_, QStringList{"TXT (*.txt)"});
    // The output folder is the chosen file's folder, not the one the file names.
    EXPECT_EQ(ReadAll(folder + "/0000000013.txt"), "Iteration: 24 (100) -> (13 digits) 8813200023188\r\n");
}

TEST_F(StateFileChooser, ACancelledDialogRunsNothing)
{
    WhenDialog([](QFileDialog* d) {
        d->reject();
        return true;
    });
    EXPECT_TRUE(Lychrel::ChooseStateFile().isEmpty());
    EXPECT_EQ(title_, "Choose file");
}

} // namespace
