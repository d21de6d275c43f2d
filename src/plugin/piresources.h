// The module's resources: the texts and box sizes of its about box and its
// host-version alert, kept in the module itself.
#pragma once

#include "plugin/pihost.h"

#include <string>

enum : int16_t { kAboutDialogId = 16000, kAboutStringId = 16000, kVersionAlertId = 16990, kVersionStringId = 16992 };

// The text of string resource `id`; empty for an unknown id.
std::string LoadStringResource(int16_t id);
// The rectangle of dialog or alert template `id` (top-left at 0, 0); empty for an unknown id.
VRect LoadTemplateRect(int16_t id);
