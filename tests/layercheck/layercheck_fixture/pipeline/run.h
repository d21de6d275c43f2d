#pragma once
#include "engine/calc.h"
