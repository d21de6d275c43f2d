// The about box's placement, modal loop and event filter over the module's
// window-system interface.
#include "plugin/aboutdlg.h"

#include "plugin/pierror.h"
#include "plugin/piresources.h"
#include "plugin/piutilities.h"
#include "plugin/pluginui.h"

namespace {

// Runs a modal box on an event loop of its own until an item number is set. ShowAboutDlg places
// the box, opens it and hands it to MoveableModalAboutDlg, which pulls events and passes each to
// CB_AboutDlgFilter. The filter handles title bar drags, forwards some events to the host and
// leaves keys and button presses to StandardFilter. Loop and filter share state through the
// dialog's refCon, which points at the loop's local data while it runs.
bool Inside(const VRect& r, VPoint p) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

VRect Offset(const VRect& r, int32_t dh, int32_t dv) { return {r.top + dv, r.left + dh, r.bottom + dv, r.right + dh}; }

// With low above high, a value under low still gives low, as that test comes first.
int32_t Pin(int32_t v, int32_t low, int32_t high) { return v < low ? low : (v > high ? high : v); }

// The system's standard filter: the keyboard equivalents of the default and cancel items.
bool StandardFilter(SAboutDialog* dialog, EventRecord* event, int16_t* item)
{
    if (event->what == keyDown) {
        const char c = char(event->message & 0xFF);
        // Carriage return is the Return key, 0x03 the Enter key of the keypad.
        if (c == '\r' || c == 0x03) {
            *item = dialog->defaultItem;
            return true;
        }
        if (c == 0x1B || (c == '.' && (event->modifiers & cmdKey))) {
            *item = dialog->cancelItem;
            return true;
        }
    }
    // The button's rectangle is relative to the box and the event's point is not, so the box's
    // corner is added first. The press alone counts; no release is awaited.
    if (event->what == mouseDown && Inside(Offset(dialog->button, dialog->bounds.left, dialog->bounds.top), event->where)) {
        *item = 1;
        return true;
    }
    return false;
}

} // namespace

void CenterAboutDlg(VRect* rect)
{
    Guard(rect != nullptr);
    CenterDialog(*rect, PluginUI().MainScreen());
}

bool CB_AboutDlgFilter(SAboutDialog* dialog, EventRecord* event, int16_t* item)
{
    Guard(dialog != nullptr && event != nullptr && item != nullptr);
    auto* data = reinterpret_cast<SModalFilterData*>(dialog->refCon);
    if (data && data->secondFilter) {
        const intptr_t mine = dialog->refCon;
        // The second filter finds the refCon it would see without this one; ours must be back
        // before the next event, which reads it as SModalFilterData.
        dialog->refCon = data->previousRefCon;
        const bool handled = data->secondFilter(dialog, event, item);
        dialog->refCon = mine;
        if (handled)
            return true;
    }
    const VRect titleBar{dialog->bounds.top, dialog->bounds.left, dialog->bounds.top + kTitleBarHeight,
                         dialog->bounds.right};
    if (event->what == mouseDown && Inside(titleBar, event->where)) {
        // The pointer stays 4 pixels inside the desktop, and the box moves with it.
        const VRect desktop = PluginUI().Desktop();
        const VPoint end = PluginUI().TrackDrag(event->where);
        // The right edge is exclusive, hence 5: on a desktop from 0 to 1000 the pointer stays
        // within 4 to 995. A drag from 100 to 1200 thus moves the box by 895.
        const int32_t h = Pin(end.h, desktop.left + 4, desktop.right - 5);
        const int32_t v = Pin(end.v, desktop.top + 4, desktop.bottom - 5);
        dialog->bounds = Offset(dialog->bounds, h - event->where.h, v - event->where.v);
        PluginUI().MoveDialog(dialog->bounds);
        // The press is used up: StandardFilter can't take it for a button hit, and the host gets
        // an idle event after the move.
        event->what = nullEvent;
    }
    const uintptr_t self = reinterpret_cast<uintptr_t>(dialog);
    // Update and activate events carry their window in message; those of other windows go to the
    // host.
    const bool foreign = (event->what == updateEvt || event->what == activateEvt) && event->message != self;
    if ((foreign || event->what == nullEvent) && data && data->hostEventProc)
        data->hostEventProc(event);
    return StandardFilter(dialog, event, item);
}

void MoveableModalAboutDlg(SAboutDialog* dialog, ProcessEventProc hostEventProc, int16_t* item)
{
    if (!dialog || !item)
        return;
    SModalFilterData data{dialog->refCon, nullptr, hostEventProc};
    // data lives on this stack frame, so the old refCon has to be restored before returning.
    dialog->refCon = reinterpret_cast<intptr_t>(&data);
    const ModalFilterUPP filter = NewModalFilterUPP(CB_AboutDlgFilter);
    *item = 0;
    EventRecord event{};
    while (*item == 0) {
        // A system with nothing more to deliver closes the box as its cancel item would.
        if (!PluginUI().NextEvent(event)) {
            *item = dialog->cancelItem;
            break;
        }
        // The filter's result is ignored; only a nonzero item ends the loop.
        filter(dialog, &event, item);
    }
    DisposeModalFilterUPP(filter);
    dialog->refCon = data.previousRefCon;
}

ModalFilterUPP NewModalFilterUPP(ModalFilterUPP proc) { return proc; }

void DisposeModalFilterUPP(ModalFilterUPP) {}

int16_t ShowAboutDlg(const AboutRecord* about)
{
    Guard(about != nullptr);
    SAboutDialog dialog{};
    dialog.bounds = LoadTemplateRect(kAboutDialogId);
    CenterAboutDlg(&dialog.bounds);
    const int32_t w = dialog.bounds.right - dialog.bounds.left, h = dialog.bounds.bottom - dialog.bounds.top;
    // In the order top, left, bottom, right: a box 300 wide and 200 high gets a button from 200 to
    // 280 across and 160 to 184 down.
    dialog.button = {h - 40, w - 100, h - 16, w - 20};
    // Both must be 1, since the loop below repeats until item is 1, also when events run out.
    dialog.defaultItem = dialog.cancelItem = 1;
    PluginUI().OpenDialog(dialog.bounds, LoadStringResource(kAboutStringId));
    // Without the hooks suite the box still works; the host only misses its redraws.
    const PSUIHooksSuite1* hooks = sPSUIHooks.operator->();
    const ProcessEventProc hostEvents = hooks ? hooks->processEvent : nullptr;
    int16_t item = 0;
    do
        MoveableModalAboutDlg(&dialog, hostEvents, &item);
    while (item != 1);
    PluginUI().CloseDialog();
    // The lookup service is the current call's: nothing acquired through it outlives the call.
    PIUSuitesRelease();
    return noErr;
}
