// The welcome window: holds the welcome text and the show-always choice.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRWelcomeWindow : public HDRToolDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& text, const QString& userFolder, bool showAlwaysBox, QWidget* parent);
    // Ticks the show-always box again.
    void Reset() { m_bShowAlways = true; }
    QString m_strText;
    bool m_bShowAlways = true;
};
