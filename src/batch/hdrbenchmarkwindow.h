// Stand-in for the benchmark window: a titled modal dialog the main window
// opens, empty until the benchmark exists.
#pragma once

#include "app/hdrtooldialog.h"

class HDRBenchmarkWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent) : HDRToolDialog(tr("Benchmark"), parent) {}
};
