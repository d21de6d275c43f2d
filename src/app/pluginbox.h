// The export plug-in's about box and version alert, shown by the program in a
// process of their own: the plug-in runs inside an image editor and links no
// window toolkit, so it starts "noctaro --plugin-box <about|alert> <w>x<h> <text>"
// and waits until the user closed the box.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace PluginBox {

// For a command line that asks for a box: shows it and returns 0 once the user
// closed it, or 2 for a malformed request. -1 for every other command line.
int RunIfAsked(int argc, char** argv);
// The box's top-left corner on a screen: centred across, with a third of the
// free height above it below a 20-pixel menu bar.
QPoint Placement(const QRect& screen, const QSize& box);

} // namespace PluginBox
