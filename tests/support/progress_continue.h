// Answers a progress window's wait: a scope whose work reported an error ends
// only after its "continue" button is pressed, so a test that provokes a failed
// save or load presses it the way a user does.
#pragma once

#include "app/hdrprogresswindow.h"
#include "pipeline/loadingservices.h"
#include "pipeline/services.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace testsupport {

// Presses "continue" of every progress window that shows it; true when one was pressed.
inline bool PressShownContinue()
{
    bool pressed = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* p = qobject_cast<HDRProgressWindow*>(w);
        if (p && p->ContinueButton() && p->ContinueButton()->isVisible()) {
            p->ContinueButton()->click();
            pressed = true;
        }
    }
    return pressed;
}

// The scope's "continue" button when the scope waits for it to be pressed, else null.
inline QPushButton* WaitingContinue(HDRProgressThread* scope)
{
    if (!scope || !scope->IsWaitingForContinue() || !scope->Window() || !scope->Window()->ContinueButton()->isVisible())
        return nullptr;
    return scope->Window()->ContinueButton();
}

// Presses the scope's "continue" when it waits for it; true when it was pressed.
inline bool PressContinueIfWaiting(HDRProgressThread* scope)
{
    QPushButton* button = WaitingContinue(scope);
    if (button)
        button->click();
    return button != nullptr;
}

// Presses every shown "continue" every 20 ms, inside whichever event loop runs, while it lives.
class ContinueClicker {
public:
    ContinueClicker()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { pressed_ = PressShownContinue() || pressed_; });
        timer_.start(20);
    }
    // Whether a window waited for "continue" and was answered.
    bool Pressed() const { return pressed_; }

private:
    QTimer timer_;
    bool pressed_ = false;
};

// The program's own progress service (installed by its start) for one scope: reports
// from deep inside a save reach the current progress window, whatever test ran before.
class ProgramProgressService {
public:
    ProgramProgressService() { HDRProgressThread::RegisterProgressService(); }
    ~ProgramProgressService()
    {
        Services::SetProgress(previous_);
        ImageLoading::SetProgressWindow(previousWindow_);
    }
    ProgramProgressService(const ProgramProgressService&) = delete;
    ProgramProgressService& operator=(const ProgramProgressService&) = delete;

private:
    Services::IProgress* previous_ = Services::Progress();
    ImageLoading::IProgressWindow* previousWindow_ = ImageLoading::ProgressWindow();
};

} // namespace testsupport
