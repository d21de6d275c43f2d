// What loading and the document model say to the progress and message window.
//
// Messages and progress go through the pipeline's progress service
// (Services::IProgress). Opening a progress category and setting the window's
// title are window operations that service does not carry; the progress window
// registers them here as IProgressWindow. Without a registered window (tests,
// batch tools) these calls do nothing. Every function may be called from worker
// threads; the window takes care of reaching the GUI thread.
#pragma once
#include <QString>

namespace ImageLoading {

class IProgressWindow {
public:
    virtual ~IProgressWindow() = default;
    // Adds a progress category to the open window (unless exclusive use was asked before).
    virtual void OpenCategory(unsigned category, bool exclusive) = 0;
    // Sets the title of the open window.
    virtual void SetTitle(const QString& title) = 0;
};

void SetProgressWindow(IProgressWindow* window);
IProgressWindow* ProgressWindow();

// Message types.
constexpr unsigned MSG_INFO = 0;
constexpr unsigned MSG_WARNING = 1;
constexpr unsigned MSG_ERROR = 2;

void OpenCategory(unsigned category);
void SetProgressTitle(const QString& title);
void AddMessage(unsigned category, const QString& text, unsigned type);
void AddMessage(unsigned category, const QString& text, unsigned type, float progress);
void AddProgress(unsigned category, float progress);

} // namespace ImageLoading
