// The module's about box: a modal box on the main screen, movable by its title
// bar, closed by its one button (also by Return, Enter, Escape or Command-period).
// While it is open the host gets the events the box does not use, so it keeps
// redrawing its own windows.
#pragma once

#include "plugin/pihost.h"

#include <cstdint>
#include <string>

// The open box as the modal loop sees it.
struct SAboutDialog {
    VRect bounds;           // global coordinates
    VRect button;           // item 1, relative to the box
    intptr_t refCon;        // the window's reference constant
    int16_t defaultItem;
    int16_t cancelItem;
};

// The record the reference constant points to while the modal loop runs.
struct SModalFilterData {
    intptr_t previousRefCon;
    bool (*secondFilter)(SAboutDialog* dialog, EventRecord* event, int16_t* item);
    ProcessEventProc hostEventProc;
};

inline constexpr int32_t kTitleBarHeight = 22;

int16_t ShowAboutDlg(const AboutRecord* about);
// Places a template's rectangle at the standard place on the main screen.
void CenterAboutDlg(VRect* rect);
// One pass of the modal loop: runs until an item is hit and stores it in `item`.
void MoveableModalAboutDlg(SAboutDialog* dialog, ProcessEventProc hostEventProc, int16_t* item);
bool CB_AboutDlgFilter(SAboutDialog* dialog, EventRecord* event, int16_t* item);
using ModalFilterUPP = bool (*)(SAboutDialog*, EventRecord*, int16_t*);
ModalFilterUPP NewModalFilterUPP(ModalFilterUPP proc);
void DisposeModalFilterUPP(ModalFilterUPP filter);
