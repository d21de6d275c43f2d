// The options dialog: the tool-tip switch and the names of the four external
// editors the main window reads; it notes whether it was applied since shown.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class QCheckBox;

class HDROptionsWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;
    // Set by the apply handler, cleared when the dialog is shown.
    bool m_bApplied = false;
    QCheckBox* m_pToolTipsCheckBox = nullptr;   // "ToolTips Aktivieren"
    QString m_strEditorNames[4];

protected:
    void showEvent(QShowEvent* e) override;
};
extern HDROptionsWindow* g_pOptionsWindow;
