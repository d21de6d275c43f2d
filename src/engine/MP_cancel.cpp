// The calculation cancel request. Written from the GUI thread and read by every
// task-queueing thread, hence atomic.
#include "engine/MP_tasks.h"
#include <atomic>

namespace {
std::atomic<int> s_cancelRequest{0};
}

void MP_UI_SetIsCalculatingCancelRequest(int request) { s_cancelRequest.store(request); }
int MP_UI_GetIsCalculatingCancelRequest() { return s_cancelRequest.load(); }
