#pragma once
#include "engine/calc.h"
// Angle brackets name the same project headers: the pipeline reaching up into a view.
#include <views/preview.h>
