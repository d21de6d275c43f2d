#pragma once
#include "pipeline/run.h"
