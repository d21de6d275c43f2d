// The program's icon theme "silk": the Silk icons compiled into the resources
// under :/icons (with the theme's index), and the icons the build draws (the
// denoise area's ISO plates and colour swatches) in the "icons" folder of the
// resource folder, beside settings/. Qt merges the two folders of one theme.
#pragma once

#include <QString>

namespace IconTheme {

// ResourceFolder() + "/icons": the folder holding the drawn part of the theme.
QString DrawnIconFolder();

// Adds both folders to the icon search paths (once) and makes "silk" current.
void Install();

} // namespace IconTheme
