// The default window system of the module: each box in a process of the main
// program's own, standard error where that cannot be.
#include "plugin/pluginui.h"

#include "plugin/pihelpers.h"
#include "plugin/pistart.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// How long the modal loop sleeps between two looks at the box's process; the
// host gets a null event after each, so it keeps redrawing its windows.
constexpr long kPollNanoseconds = 40L * 1000L * 1000L;

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// The box's process, or -1 when there is no display, no program or no start.
pid_t StartBox(const char* kind, const VRect& bounds, const std::string& text)
{
    std::string folder;
    if (!HasDisplay() || !_sys::ReadApplicationPath(folder))
        return -1;
    const std::vector<std::string> arguments =
        _sys::BoxArguments(_hlp::CreatePath(folder, "noctaro"), kind, bounds, text);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // No shell and no fork of the host: the arguments go to the program as they are.
    pid_t pid = -1;
    return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// True when the box's process ended as a box the user closed.
bool ClosedByUser(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Waits for the box's process (or only looks, with `block` false): 1 closed by
// the user, 0 still open, -1 ended without a box.
int Reap(pid_t pid, bool block)
{
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (got == 0)
        return 0;
    return got == pid && ClosedByUser(status) ? 1 : -1;
}

void ToStandardError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

class CProcessUI : public IPluginUI {
public:
    // The box's own process places it on the real main screen by the same rule;
    // only the template's size travels there.
    VRect MainScreen() const override { return {0, 0, 768, 1024}; }
    VRect Desktop() const override { return MainScreen(); }
    void OpenDialog(const VRect& bounds, const std::string& text) override
    {
        m_Text = text;
        m_Box = StartBox("about", bounds, text);
        if (m_Box < 0)
            ToStandardError(text);
    }
    bool NextEvent(EventRecord& event) override
    {
        if (m_Box < 0)
            return false;
        event = EventRecord{};
        const int state = Reap(m_Box, false);
        if (state == 0) {
            const timespec pause{0, kPollNanoseconds};
            ::nanosleep(&pause, nullptr);
            event.what = nullEvent;
            return true;
        }
        m_Box = -1;
        if (state < 0) {
            ToStandardError(m_Text);
            return false;
        }
        // The user closed the box: its one button, as Return gives it.
        event.what = keyDown;
        event.message = '\r';
        return true;
    }
    VPoint TrackDrag(VPoint start) override { return start; }
    void MoveDialog(const VRect&) override {}
    void CloseDialog() override
    {
        if (m_Box >= 0)
            Reap(m_Box, true);
        m_Box = -1;
    }
    int16_t CautionAlert(const VRect& bounds, const std::string& text) override
    {
        const pid_t alert = StartBox("alert", bounds, text);
        if (alert < 0 || Reap(alert, true) < 0)
            ToStandardError(text);
        return 1;
    }

private:
    pid_t m_Box = -1;
    std::string m_Text;
};

CProcessUI g_ProcessUI;
IPluginUI* g_pUI = nullptr;

} // namespace

IPluginUI& PluginUI() { return g_pUI ? *g_pUI : g_ProcessUI; }

void SetPluginUI(IPluginUI* ui) { g_pUI = ui; }

namespace _sys {

std::vector<std::string> BoxArguments(const std::string& program, const char* kind, const VRect& bounds,
                                      const std::string& text)
{
    const int32_t width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    return {program, "--plugin-box", kind, std::to_string(width) + "x" + std::to_string(height), text};
}

} // namespace _sys
