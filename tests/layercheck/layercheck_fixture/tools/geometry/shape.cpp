// One tool reaching into another: the tools share only tools/common.
#include "tools/common/log.h"
#include "tools/crop/cropwindow.h"
