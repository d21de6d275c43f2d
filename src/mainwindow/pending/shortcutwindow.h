// The shortcut list window: counts the key sequences the registry handed out.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRShortcutWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
    // Keeps how many shortcuts the registry had handed out.
    void CreateText(CShortcutHelper* helper);
    void CloseControlled() { reject(); }
    int m_iShortcutCount = -1;
};
