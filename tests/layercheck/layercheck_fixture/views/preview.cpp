// The one include against the layer table in this tree: a view reaching up into
// the main window. The generated header below is outside the rule.
#include "views/preview.h"
#include "mainwindow/window.h"
#include "ui_generated.h"
