// The task pool: every wait covers exactly the calling thread's own tasks.
#include "engine/MP_tasks.h"
#include "pipeline/kernelthreads.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {
std::atomic<int> g_sum{0};
void addTask(TaskFuncParams p) { g_sum += p.yto - p.yfrom; }

void slowMark(TaskFuncParams p)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(p.extra0));
    static_cast<std::atomic<int>*>(p.extptr0)->fetch_add(1);
}
}

TEST(TaskPool, WaitWithNothingQueuedReturnsAtOnce)
{
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingTasks(), 0);
}

TEST(TaskPool, ManyTasksBeforeOneWaitAllRunAndTaskKeepsItsCopy)
{
    g_sum = 0;
    TaskFuncParams tpl;
    for (int i = 0; i < 300; ++i) {
        tpl.yfrom = i;
        tpl.yto = i + 2; // the template changes after each queue; each task keeps its copy
        C_AddTask(addTask, tpl);
    }
    C_WaitTasks();
    EXPECT_EQ(g_sum.load(), 600);
    EXPECT_EQ(CKernelThreads::PendingTasks(), 0);
}

TEST(TaskPool, CancelRequestDropsNewTasks)
{
    std::atomic<int> ran{0};
    TaskFuncParams p;
    p.extptr0 = &ran;
    p.extra0 = 20;
    C_AddTask(slowMark, p);
    MP_UI_SetIsCalculatingCancelRequest(1);
    C_AddTask(slowMark, p);
    C_WaitTasks();
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(ran.load(), 1); // the task queued before the request still finished
}

TEST(TaskPool, TwoThreadsQueueingAtOnceWaitOnlyForTheirOwn)
{
    std::atomic<int> slowDone{0}, fastDone{0};
    std::atomic<bool> fastFinishedBeforeSlow{false};
    std::thread slow([&] {
        TaskFuncParams p;
        p.extptr0 = &slowDone;
        p.extra0 = 300;
        C_AddTask(slowMark, p);
        C_WaitTasks();
        EXPECT_EQ(slowDone.load(), 1);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::thread fast([&] {
        TaskFuncParams p;
        p.extptr0 = &fastDone;
        p.extra0 = 1;
        for (int i = 0; i < 16; ++i)
            C_AddTask(slowMark, p);
        C_WaitTasks();
        EXPECT_EQ(fastDone.load(), 16);
        fastFinishedBeforeSlow = slowDone.load() == 0;
    });
    fast.join();
    slow.join();
    // The fast thread's wait did not cover (wait for) the slow thread's task.
    EXPECT_TRUE(fastFinishedBeforeSlow.load());
}
