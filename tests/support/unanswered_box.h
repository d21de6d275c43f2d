// A message box that no test answers holds its modal loop until CTest kills the whole
// process, and every later test of that process is lost with it. The watchdog fails the
// test that showed the box, naming it, and closes it, so the suite goes on.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace testsupport {

class UnansweredBoxWatchdog {
public:
    // Tests answer their boxes by polling every few milliseconds, so a box still up after
    // `limitSeconds` of a running loop is one nobody will answer.
    explicit UnansweredBoxWatchdog(int limitSeconds = 120) : limit_(limitSeconds)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(1000);
    }

private:
    void Tick()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != box_) {
            box_ = box;
            seconds_ = 0;
            return;
        }
        if (!box || ++seconds_ < limit_)
            return;
        const std::string what = "a message box nobody answered: \"" + box->windowTitle().toStdString() + "\" " +
                                 box->text().toStdString() + ' ' + box->informativeText().toStdString();
        // Also on stderr: a test that captures stdout while the box is up would swallow the failure's text.
        std::cerr << what << std::endl;
        ADD_FAILURE() << what;
        seconds_ = 0;
        box->reject();
    }

    QTimer timer_;
    QPointer<QMessageBox> box_;
    int seconds_ = 0;
    const int limit_;
};

} // namespace testsupport
