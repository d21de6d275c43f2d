// The engine task pool on Qt's global thread pool.
#pragma once
#include "engine/MP_tasks.h"

class CKernelThreads {
public:
    // Queues the task unconditionally for the calling thread.
    static void AddTask(MP_TaskFunc task, TaskFuncParams params);
    // Waits, in queuing order, for the tasks the calling thread queued since its last wait.
    static void WaitTasks();
    // Number of tasks the calling thread has queued and not yet waited for.
    static int PendingTasks();
};
