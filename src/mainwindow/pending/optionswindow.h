// The options dialog: the tool-tip switch and the names of the four external
// editors the main window reads; it notes whether it was applied since shown.
// As the program's Services::IOptionsWindow it keeps the luminance weights the
// denoise area chooses and hands them to the engine before each run.
#pragma once

#include "mainwindow/pending/tooldialog.h"
#include "pipeline/services.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

class HDROptionsWindow : public HDRToolDialog, public Services::IOptionsWindow {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;
    void SetLuminanceRGBBySliderValues() override;
    void SetLuminanceRGBSliderValues(float r, float g, float b) override;
    bool IsHDRGammaInView() const override { return false; }
    // The luminance weights R, G, B as last set.
    float m_fLuminanceRGB[3] = {0.3f, 0.5f, 0.2f};
    // Set by the apply handler, cleared when the dialog is shown.
    bool m_bApplied = false;
    QCheckBox* m_pToolTipsCheckBox = nullptr;   // "ToolTips Aktivieren"
    QString m_strEditorNames[4];
    // Send-to settings: the format box (0 ".tif", 1 ".jpg", 2 ".tiff"), "Exportdateien im
    // Originalpfad speichern", "Datei-Prefix:", "Datei-Suffix:", the selected editor 0..3 and
    // the four editors' program identifiers.
    int m_iSendToFormat = 2;
    bool m_bSendToOriginalPath = false;
    QString m_strSendToPrefix, m_strSendToSuffix;
    int m_iSelectedExternal = 0;
    QString m_strExternal[4];
    QString GetExternal() const { return m_strExternal[m_iSelectedExternal & 3]; }
    void SetExternalCheckboxByIndex(int index) { m_iSelectedExternal = index & 3; }
    QComboBox* m_pUndoMaxAmount = nullptr;          // "maximale Undo-Stufen"
    QDoubleSpinBox* m_pUndoSafetySpinBox = nullptr; // "minimal freier Speicherplatz", GB
    QCheckBox* m_pSafetyPromptsCheckBox = nullptr;  // "Sicherheitsabfragen immer anzeigen"
    // The undo entry limit of the combo's index: 1, 5, 10, 20, 50 or practically unlimited.
    int UndoEntryLimit() const;

protected:
    void showEvent(QShowEvent* e) override;
};
extern HDROptionsWindow* g_pOptionsWindow;
