// The dialog "Voreinstellungen kombinieren": two presets of the library, A and B,
// become a new user preset whose chain is A's operators followed by B's, named
// "A + B" unless the user names it otherwise. Three tiles preview A, B and the
// combination on the current photo while the user chooses.
//
// The dialog works on two scratch copies in the per-user folder, "_tempA.ini" and
// "_tempB.ini", and on the result, written under the next free user preset name.
// Whichever way it closes, the scratch copies go, and so does the result unless
// it was confirmed; it only ever removes a result file it wrote itself.
#pragma once

#include "widgets/hdrdialogs.h"

#include <QString>

namespace GUI {
class CComboBox;
}
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;

class HDRPresetCombineWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* library);
    ~HDRPresetCombineWindow() override;

    // Closes the dialog like the cancel button.
    void CloseControlled();

    GUI::CComboBox* SelectorA() const { return m_pSelectorA; }
    GUI::CComboBox* SelectorB() const { return m_pSelectorB; }
    HDRPresetGroupBox* PreviewA() const { return m_pPreviewA; }
    HDRPresetGroupBox* PreviewB() const { return m_pPreviewB; }
    HDRPresetGroupBox* ResultTile() const { return m_pResult; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    QTabWidget* TabWidget() const { return m_pTabWidget; }
    const QString& ResultPath() const { return m_sResultPath; }
    // The scratch copies of A and B.
    static QString ScratchPath(char which);

public slots:
    void showEvent(QShowEvent* event) override;
    void presetSelected(int index);
    void tabChanged(int index);
    void confirmClicked();
    void cancelClicked();
    void done(int r) override;

private:
    HDRPresetGroupBox* CreatePreviewTile(QWidget* page, const char* tip);
    // Binds a preview tile to a file, hides its buttons and computes its thumbnail.
    static void ShowPreview(HDRPresetGroupBox* tile, const QString& path);
    void RemoveResult();

    HDRPresetsDockWidget* m_pLibrary;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pSelectorA = nullptr;
    GUI::CComboBox* m_pSelectorB = nullptr;
    HDRPresetGroupBox* m_pPreviewA = nullptr;
    HDRPresetGroupBox* m_pPreviewB = nullptr;
    HDRPresetGroupBox* m_pResult = nullptr;
    QString m_sResultPath;
    bool m_bConfirmed = false;
    bool m_bResultWritten = false;  // the file at the result path is this dialog's own
    QString m_sSavedInfoText;       // the information dock's text while the dialog is open
};
