// Registration of the interface objects (see services_ui.h).
#include "app/services_ui.h"

#include <atomic>

namespace Services {
namespace {
// Atomic, so a thread reading a pointer while another registers or withdraws a window sees either
// the old or the new value. This covers the pointer alone: it does not keep the window alive, nor
// make calls on it thread-safe.
std::atomic<IMainWindow*> g_mainWindow{nullptr};
std::atomic<IDocumentImages*> g_documentImages{nullptr};
std::atomic<IImagePreview*> g_imagePreview{nullptr};
std::atomic<IPostProcessingDock*> g_dock{nullptr};
std::atomic<ITimeline*> g_timeline{nullptr};
std::atomic<IOptionsWindow*> g_optionsWindow{nullptr};
} // namespace

IMainWindow* MainWindow() { return g_mainWindow.load(); }
IDocumentImages* DocumentImages() { return g_documentImages.load(); }
IImagePreview* ImagePreview() { return g_imagePreview.load(); }
IPostProcessingDock* PostProcessingDock() { return g_dock.load(); }
ITimeline* Timeline() { return g_timeline.load(); }
IOptionsWindow* OptionsWindow() { return g_optionsWindow.load(); }

// The last registration replaces the one before; storing null withdraws the window, and the
// accessor returns null again.
void SetMainWindow(IMainWindow* s) { g_mainWindow.store(s); }
void SetDocumentImages(IDocumentImages* s) { g_documentImages.store(s); }
void SetImagePreview(IImagePreview* s) { g_imagePreview.store(s); }
void SetPostProcessingDock(IPostProcessingDock* s) { g_dock.store(s); }
void SetTimeline(ITimeline* s) { g_timeline.store(s); }
void SetOptionsWindow(IOptionsWindow* s) { g_optionsWindow.store(s); }

} // namespace Services
