#pragma once
#include "views/preview.h"
