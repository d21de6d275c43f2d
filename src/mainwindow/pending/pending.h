// The docks and tool windows the main window owns, one file pair each, with the
// members, signals and slots the window uses and the behaviour its own logic
// relies on (visibility, check states, sizes, the information dock's text, the
// presets dock's tiles and thumbnail timer). The window's files include them
// all through this header.
#pragma once

#include "views/hdraboutwindow.h"
#include "views/hdralgorithmbrowser.h"
#include "mainwindow/pending/batchwindow.h"
#include "mainwindow/pending/benchmarkwindow.h"
#include "views/ccomparedockwidget.h"
#include "mainwindow/pending/cropwindow.h"
#include "views/hdrexifdockwidget.h"
#include "views/hdrexposuredockwidget.h"
#include "mainwindow/pending/geometrypainter.h"
#include "views/hdrgradientwindow.h"
#include "views/hdrhistogramdockwidget.h"
#include "views/hdrinfodockwidget.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "options/hdroptionswindow.h"
#include "views/hdrpanoramaview.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "mainwindow/pending/rawformatwindow.h"
#include "mainwindow/pending/rawmodule.h"
#include "mainwindow/pending/sequenceplayer.h"
#include "mainwindow/pending/shortcutwindow.h"
#include "mainwindow/pending/srcomparewindow.h"
#include "mainwindow/pending/statisticwindow.h"
#include "mainwindow/pending/stencilpainter.h"
#include "mainwindow/pending/styleselectwindow.h"
#include "mainwindow/pending/textureselector.h"
#include "mainwindow/pending/timelinedock.h"
#include "mainwindow/pending/welcomewindow.h"
