// The widget kit's shared classes and Helper:: utilities in one include:
// value types and maths, image buffers, painting helpers, opacity widgets,
// dialog and label bases, and the value controls.
#pragma once

#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_HelperTypes.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Painting.h"
#include "widgets/GUI_Slider.h"
