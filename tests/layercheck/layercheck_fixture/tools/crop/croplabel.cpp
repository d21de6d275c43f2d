// A view that reaches into its window's header, up into the main window, and
// hands its refresh a bare number. A named flag and a number in a comment pass.
#include "tools/crop/croplabel.h"
#include "tools/crop/cropwindow.h"
#include "mainwindow/window.h"
void Press() { emit SigUpdate(3); }
void Move() { emit SigUpdate(eUPDATE_VIEW); } // not SigUpdate(0)
void Refresh(unsigned flags) { Update(flags); OtherUpdate(2); }
