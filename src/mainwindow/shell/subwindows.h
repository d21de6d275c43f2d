// The docks and tool windows the main window owns, each in its own folder, with
// the members, signals and slots the window uses and the behaviour its own logic
// relies on (visibility, check states, sizes, the information dock's text, the
// presets dock's tiles and thumbnail timer). The window's files include them
// all through this header.
#pragma once

#include "app/hdrshortcutwindow.h"
#include "app/hdrstatisticwindow.h"
#include "app/hdrwelcomewindow.h"
#include "batch/hdrbatchwindow.h"
#include "batch/hdrbenchmarkwindow.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "options/hdroptionswindow.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "raw/hdrrawformatwindow.h"
#include "raw/hdrrawmodule.h"
#include "tools/crop/hdrcropwindow.h"
#include "tools/geometry/hdrgeometrypainter.h"
#include "tools/sequence/hdrsequenceplayer.h"
#include "tools/retouch/hdrstencilpainter.h"
#include "tools/pickers/hdrstyleselectwindow.h"
#include "tools/pickers/hdrtextureselector.h"
#include "tools/timeline/hdrtimelinedockwidget.h"
#include "tools/srcompare/srcomparewindow.h"
#include "views/ccomparedockwidget.h"
#include "views/hdraboutwindow.h"
#include "views/hdralgorithmbrowser.h"
#include "views/hdrexifdockwidget.h"
#include "views/hdrexposuredockwidget.h"
#include "views/hdrgradientwindow.h"
#include "views/hdrhistogramdockwidget.h"
#include "views/hdrinfodockwidget.h"
#include "views/hdrpanoramaview.h"
