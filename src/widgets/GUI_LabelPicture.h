// Whether a label shows a picture: the interactive labels (crop, geometry,
// luminance ramp, compare, sequence) ignore the mouse and paint nothing without one.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace GUI {

inline bool HasPicture(const QLabel& label) { return !label.pixmap().isNull(); }

} // namespace GUI
