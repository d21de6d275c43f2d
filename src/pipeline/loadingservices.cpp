// Forwarding of loading messages to the registered progress services.
#include "pipeline/loadingservices.h"

#include <atomic>

#include "pipeline/services.h"

namespace ImageLoading {
namespace {
// Worker threads may read the pointer while another thread registers a window, hence the atomic.
// The window is not owned: nothing here deletes it.
std::atomic<IProgressWindow*> g_window{nullptr};
}

void SetProgressWindow(IProgressWindow* window) { g_window.store(window); }
IProgressWindow* ProgressWindow() { return g_window.load(); }

void OpenCategory(unsigned category)
{
    // The pointer is loaded once, so the null test and the call see the same window even if
    // another one is registered in between.
    if (IProgressWindow* window = g_window.load())
        window->OpenCategory(category, false);
}

void SetProgressTitle(const QString& title)
{
    if (IProgressWindow* window = g_window.load())
        window->SetTitle(title);
}

void AddMessage(unsigned category, const QString& text, unsigned type)
{
    // Without a registered service the message is dropped.
    if (Services::IProgress* progress = Services::Progress())
        progress->AddMessage(category, text, type);
}

void AddMessage(unsigned category, const QString& text, unsigned type, float fraction)
{
    if (Services::IProgress* progress = Services::Progress())
        progress->AddMessage(category, text, type, fraction);
}

void AddProgress(unsigned category, float fraction)
{
    if (Services::IProgress* progress = Services::Progress())
        progress->AddProgress(category, fraction);
}

} // namespace ImageLoading
