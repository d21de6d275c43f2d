// Writes into the post-processing dock and its areas may come from the batch
// thread: they are carried out on the thread the widget lives in, at once when the
// caller is already there, else through a blocking queued call, so that a value
// written is readable when the call returns.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

namespace PPThread {

template <typename F>
void RunOn(QObject* owner, F&& f)
{
    if (QThread::currentThread() == owner->thread())
        f();
    else
        QMetaObject::invokeMethod(owner, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

} // namespace PPThread
