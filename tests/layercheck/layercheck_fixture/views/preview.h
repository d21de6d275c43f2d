#pragma once
#include "pipeline/run.h"
#include <engine/calc.h>
