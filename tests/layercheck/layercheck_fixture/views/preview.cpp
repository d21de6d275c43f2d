// The includes against the layer table in this tree: a view reaching up into
// the main window (and, in pipeline/run.h, the pipeline into a view through angle
// brackets). The generated header and the system header below are outside the rule.
#include "views/preview.h"
#include "mainwindow/window.h"
#include "ui_generated.h"
#include <vector>
