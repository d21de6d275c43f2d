// The window system the module's about box and alerts talk to. No dialog
// toolkit is linked into the module: the default interface shows each box in a
// process of the main program's own ("noctaro --plugin-box ..."), which places
// it on the main screen, and waits until the user closed it; where no display
// or no program is at hand, the text goes to standard error and the box closes
// at once. A host or a test installs its own interface.
#pragma once

#include "plugin/pihost.h"

#include <cstdint>
#include <string>
#include <vector>

class IPluginUI {
public:
    virtual ~IPluginUI() = default;
    // The main screen's bounds (menu bar included) and the whole desktop's.
    virtual VRect MainScreen() const = 0;
    virtual VRect Desktop() const = 0;
    // A modal box at `bounds` (global coordinates) showing `text`; item 1 is its button.
    virtual void OpenDialog(const VRect& bounds, const std::string& text) = 0;
    // The next event for the open box; false when the system has none left to give.
    virtual bool NextEvent(EventRecord& event) = 0;
    // Follows a drag that began at `start` and returns where the mouse was released.
    virtual VPoint TrackDrag(VPoint start) = 0;
    virtual void MoveDialog(const VRect& bounds) = 0;
    virtual void CloseDialog() = 0;
    // A caution alert at `bounds`; returns the item hit.
    virtual int16_t CautionAlert(const VRect& bounds, const std::string& text) = 0;
};

// The interface in use; the default one unless another was installed.
IPluginUI& PluginUI();
// Installs `ui` (not owned); null restores the default.
void SetPluginUI(IPluginUI* ui);

namespace _sys {
// The argument list that shows a box of `kind` ("about" or "alert") of the
// template's size with `text` through `program`.
std::vector<std::string> BoxArguments(const std::string& program, const char* kind, const VRect& bounds,
                                      const std::string& text);
} // namespace _sys
