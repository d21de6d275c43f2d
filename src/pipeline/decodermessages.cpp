// FreeImage's message function and the per-thread listeners (see decodermessages.h).
#include "pipeline/decodermessages.h"

#include <atomic>
#include <mutex>

namespace DecoderMessages {
namespace {

// The head of this thread's chain of listeners, linked through m_outer.
thread_local CListener* t_innermost = nullptr;
std::atomic<FPrinter> g_print{nullptr};

void Handler(FREE_IMAGE_FORMAT format, const char* message)
{
    Report(message);
    if (const FPrinter print = g_print.load())
        print(format, message);
}

} // namespace

void Install(FPrinter print)
{
    // A null `print` leaves an earlier printer in place.
    if (print)
        g_print.store(print);
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(Handler); });
}

CListener::CListener() : m_outer(t_innermost) { t_innermost = this; }

// Listeners must be destroyed in reverse order on their own thread, or the chain would point at a
// dead one.
CListener::~CListener() { t_innermost = m_outer; }

void Report(const char*)
{
    // Outer listeners count the message too.
    for (CListener* l = t_innermost; l; l = l->m_outer)
        ++l->m_count;
}

} // namespace DecoderMessages
