#pragma once
// A window may include its view.
#include "tools/crop/croplabel.h"
class CCropWindow : public GUI::CDialog {
};
