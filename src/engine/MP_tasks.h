// The engine's task record and its only road to the task pool.
//
// A kernel host cuts its work into row bands or table ranges, queues one task per
// piece with C_AddTask and waits for them with C_WaitTasks before its next step.
// The pool itself lives outside the engine (it runs on Qt's global thread pool);
// the engine sees nothing but these plain functions.
#pragma once
#include <cstdint>

struct MP_Params;
struct TaskValues;

// The argument of every task: seven 64-bit words, passed by value so each task
// holds its own copy of the host's template.
struct TaskFuncParams {
    int32_t xfrom = 0;  // first column of the task's column range
    int32_t xto = 0;    // end column (exclusive)
    int32_t yfrom = 0;  // first row (or table entry) of the task's range
    int32_t yto = 0;    // end row (exclusive)
    int32_t extra0 = 0; // operation-specific (often the task index)
    int32_t extra1 = 0; // operation-specific (often the number of tasks)
    void* extptr0 = nullptr;
    void* extptr1 = nullptr;
    MP_Params* params = nullptr;
    TaskValues* values = nullptr;
};
static_assert(sizeof(TaskFuncParams) == 7 * 8, "TaskFuncParams is seven 64-bit words");

using MP_TaskFunc = void (*)(TaskFuncParams);

// Queues one task unless a calculation cancel request is pending (then the task
// is dropped silently and its rows keep what they held).
void C_AddTask(MP_TaskFunc task, TaskFuncParams params);
// Waits for every task the calling thread queued since its own last wait.
void C_WaitTasks();

// The calculation cancel request polled by C_AddTask and the dispatcher.
void MP_UI_SetIsCalculatingCancelRequest(int request);
int MP_UI_GetIsCalculatingCancelRequest();
