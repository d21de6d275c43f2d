// Answers to modal states: each poll runs every 20 ms inside whichever event loop
// is running until its action takes the current state. The polls stop when their
// owner clears them or dies, so none outlives the test that set it.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

class ModalPolls {
public:
    void WhenModal(std::function<bool()> act)
    {
        auto timer = std::make_unique<QTimer>();
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, act = std::move(act)] {
            if (act())
                t->stop();
        });
        t->start(20);
        timers_.push_back(std::move(timer));
    }
    void Clear() { timers_.clear(); }

private:
    std::vector<std::unique_ptr<QTimer>> timers_;
};

} // namespace testsupport
