// The application's own mouse cursors, loaded once from the compiled-in
// resources and shared by every window. Until Init() they are Qt's arrow.
#pragma once

#include <QCursor>

class HDRCursor {
public:
    HDRCursor() = delete;
    // Loads the fourteen cursors with their hot spots; call once with a GUI application.
    static void Init();

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;
};
