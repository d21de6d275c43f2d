// A main window built in a fresh private home folder, with what it wrote to
// standard output during construction kept for inspection.
#pragma once

#include "support/modal_polls.h"
#include "app/apptest_home.h"
#include "app/hdrstatistic.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/subwindows.h"
#include "support/filedialog.h"
#include "tools/timeline/hdrtimelinedockwidget.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrdialogs.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class MainWindowTest : public FreshHome {
protected:
    // A roomy disk for the undo points: the window asks to thin them out where the
    // per-user folder's disk is short of space (by default under a tenth of the
    // volume free), which a nearly full build machine is, and no test answers that.
    // Tests of the prompt set their own disk.
    void SetUp() override
    {
        FreshHome::SetUp();
        HDRTimelineDockWidget::s_DiskQuery = [](const char*, double* total, double* free) {
            *total = 2000.0;
            *free = 1000.0;
        };
    }
    std::unique_ptr<HDRMainWindow> Make(const QString& startPath = QString())
    {
        std::ostringstream captured;
        std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
        auto w = std::make_unique<HDRMainWindow>(-1, startPath, QStringLiteral("Linux (x64 Client)"));
        std::cout.rdbuf(old);
        log_ = captured.str();
        return w;
    }

    // The entries of a tool bar: "|" for a separator, the widget's role for a
    // widget ("logo", "combo"), else the action's text.
    static std::vector<std::string> Entries(HDRMainWindow& w, QToolBar* bar)
    {
        std::vector<std::string> out;
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                out.push_back("|");
            else if (auto* wa = qobject_cast<QWidgetAction*>(a))
                out.push_back(wa->defaultWidget() == w.logoButton ? "logo"
                              : wa->defaultWidget() == static_cast<QWidget*>(w.sendToComboBox) ? "combo"
                                                                                                     : "widget");
            else
                out.push_back(a->text().toStdString());
        }
        return out;
    }

    // Answers the next modal message box by clicking yes or no.
    static void AnswerNextMessageBox(bool yes)
    {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, yes] {
            if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                (yes ? box->YesButton() : box->NoButton())->click();
            }
        });
        timer->start();
    }

    // Writes a w x h RGB gradient PNG at `path`, a photo to hand over as on the command line.
    static QString WritePhoto(const QString& path, int w, int h)
    {
        FIBITMAP* b = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y) {
            BYTE* row = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < w * 3; ++x)
                row[x] = BYTE((x + 3 * y) & 255);
        }
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(b);
        return path;
    }

    static int Counter(HDRMainWindow& w, const char* key) { return w.m_pHDRStatistic->Value(key); }

    // Polls every 20 ms until `act` takes the current modal state; the timer dies with the test.
    void WhenModal(std::function<bool()> act) { polls_.WhenModal(std::move(act)); }
    // Names the file in the next file dialog and accepts it, as a user types the name.
    void AnswerFileDialog(const QString& path)
    {
        WhenModal([path] {
            return testsupport::TypeIntoFileDialog(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), path);
        });
    }
    void TearDown() override
    {
        polls_.Clear();
        HDRTimelineDockWidget::s_DiskQuery = nullptr;
        FreshHome::TearDown();
    }

    testsupport::ModalPolls polls_;

    std::string log_;
};
