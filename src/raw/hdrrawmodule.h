// The RAW adjust dialog as far as it is built: the one dialog the main window
// creates, published through g_pRawModule, with the settings record the panels
// write, the value container (its construction makes the module's values and
// groups available), the camera-profile row and the controls panel, and the
// routing of their refresh requests. The preview, the views, the dialog's
// buttons and its showing over a series are still to come; until then it takes
// its shortcut category from the registry like any tool window. While a preview
// is computed (or a view waits for a click) the dialog holds an input lock over
// the whole application: an event filter swallows the user's input, lets only
// the receiver's mouse through and tells it to abort on a press elsewhere.
#pragma once

#include "app/hdrtooldialog.h"
#include "raw/rawmoduledata.h"

struct SRawModuleImageParam;
class CRawModuleHistogramm;
class CRawModuleImage;
class CRawModuleValueContainer;
class CShortcutHelper;
class CRawModuleControls;
class CRawModuleProfileControls;

class CRawModule : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // The image view's zoom keys, from the "RawModule" category of the shortcuts.
    void CreateShortcuts(CShortcutHelper* helper);
    // The record of table defaults (the controls panel's).
    const SRawModuleData& DefaultData() const;
    // Refreshes the panels: 1 recalculates the preview, 4 refreshes the controls;
    // a pending preview starts at any refresh.
    void Update(quint32 uiFlags);

    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleHistogramm* m_pHistogramm = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    // The dialog's current settings.
    SRawModuleData m_CurrentData;

    // Whether the image view works on the preview buffers (the dialog opens so).
    bool PreviewMode() const { return m_bPreviewMode; }
    void SetPreviewMode(bool bPreviewMode) { m_bPreviewMode = bPreviewMode; }
    // Whether the image view smooths its zoomed picture (off when the dialog opens).
    bool SmoothTransform() const { return m_bSmoothTransform; }
    void SetSmoothTransform(bool bSmooth) { m_bSmoothTransform = bSmooth; }
    // Draws the histogram of the picture the image view shows.
    void UpdateHistogramm(const SRawModuleImageParam& param);
    // The exposure the image view shows: the master's index in the current series, -1 without one.
    int SelectedExposure() const;

    // Takes the input lock; false, changing nothing, when it is already held.
    // With a receiver, its mouse input passes and its OnAbort() slot hears SigAbort().
    bool DisableControls(QObject* pAbortReceiver);
    // Releases the input lock (harmless when none is held).
    void EnableControls();
    bool ControlsDisabled() const { return m_bControlsDisabled; }
    QObject* AbortReceiver() const { return m_pAbortReceiver; }

signals:
    void SigAbort();

public slots:
    void OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }
    // Takes the profile row's current profile as the settings.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    // Nothing while the input lock is held.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_bPreviewMode = true;
    bool m_bSmoothTransform = false;
    bool m_bControlsDisabled = false;
    QObject* m_pAbortReceiver = nullptr;
};

// The one dialog; set by its constructor, cleared when that dialog goes.
extern CRawModule* g_pRawModule;
