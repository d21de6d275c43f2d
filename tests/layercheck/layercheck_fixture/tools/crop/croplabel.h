/*
 * Derives an empty label class from GUI::CBaseLabel, adding no members.
 */
#pragma once
#include "tools/common/log.h"
class CCropLabel : public GUI::CBaseLabel {
};
