// The engine task pool. Several threads reach the engine at once (GUI, image
// loaders, alignment jobs, batch), so each thread keeps its own pending list:
// a wait covers exactly the tasks its own thread queued, never another's.
#include "pipeline/kernelthreads.h"

#include <QFuture>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>

namespace {
using FutureList = QVarLengthArray<QFuture<void>, 256>;
FutureList& pendingList()
{
    thread_local FutureList list;
    return list;
}
}

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    pendingList().append(QtConcurrent::run(QThreadPool::globalInstance(), task, params));
}

void CKernelThreads::WaitTasks()
{
    FutureList& list = pendingList();
    // Waiting runs a not-yet-started task on this thread instead of idling.
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i].waitForFinished();
    list.clear();
}

int CKernelThreads::PendingTasks()
{
    return int(pendingList().size());
}

void C_AddTask(MP_TaskFunc task, TaskFuncParams params)
{
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return;
    CKernelThreads::AddTask(task, params);
}

void C_WaitTasks()
{
    CKernelThreads::WaitTasks();
}
