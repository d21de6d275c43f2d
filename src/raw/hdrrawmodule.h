// The RAW adjust dialog: the one modal window the main window creates and
// opens over the loaded series. It owns the settings record the panels write,
// builds and wires the exposure strip, the profile row, the image view, the
// options, the histogram, the group selector and the controls panel, routes
// their refresh requests, and on "Anwenden" hands the value block to the main
// window through the module's host. While a preview is computed (or the
// pipette waits for a click) it holds an input lock over the whole
// application: an event filter swallows the user's input, lets only the
// receiver's mouse through and tells it to abort on a press elsewhere.
#pragma once

#include "raw/rawmoduledata.h"
#include "raw/rawmodulepanelhost.h"
#include "widgets/GUI_Dialog.h"

class QHBoxLayout;
class QPushButton;
class QShowEvent;
struct SRawModuleImageParam;
class CRawModuleExposureSeries;
class CRawModuleHistogramm;
class CRawModuleImage;
class CRawModuleOptions;
class CRawModuleSelector;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class CRawModuleControls;
class CRawModuleProfileControls;

class CRawModule : public GUI::CDialog, public RawModule::IPanelHost {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // 90 % of the screen's width and height, each truncated.
    static QSize DialogSize(const QRect& screenGeometry);

    // The image view's zoom keys, from the "RawModule" category of the shortcuts.
    void CreateShortcuts(CShortcutHelper* helper);
    // Opens the dialog modally over the current series and hands an accepted
    // value block to the host; nothing at all without a series of exposures.
    void Show();
    // The record of table defaults (the controls panel's).
    const SRawModuleData& DefaultData() const override;
    // Refreshes the panels as the RawModule::EUpdate flags ask.
    void Update(quint32 uiFlags);
    // The profile row's buttons, and the reset and apply buttons enabled while the settings differ from the defaults.
    void UpdateControls();

    int m_iWidth = 0;
    int m_iHeight = 0;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    CRawModuleTopControls* m_pTopControls = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QPushButton* m_pDefaultsButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    // The dialog's current settings.
    SRawModuleData m_CurrentData;

    // Whether the image view works on the preview buffers (the dialog opens so).
    bool PreviewMode() const override;
    // Whether the image view smooths its zoomed picture (off when the dialog opens).
    bool SmoothTransform() const override;
    // Draws the histogram of the picture the image view shows.
    void UpdateHistogramm(const SRawModuleImageParam& param) override;
    CRawModuleHistogramm* Histogramm() const;
    // The exposure the image view shows: the strip's selected one (series index), -1 without one.
    int SelectedExposure() const;

    // Takes the input lock; false, changing nothing, when it is already held.
    // With a receiver, its mouse input passes and its OnAbort() slot hears SigAbort().
    bool DisableControls(QObject* pAbortReceiver) override;
    // Releases the input lock (harmless when none is held).
    void EnableControls() override;
    bool ControlsDisabled() const { return m_bControlsDisabled; }
    QObject* AbortReceiver() const { return m_pAbortReceiver; }
    // The running preview calculation; null when none.
    const CRawModuleCalcThread* CalcThread() const { return m_CalcSlot.pThread; }

    // The main window's series and its profile name, through the module's host.
    CExposureSeries* CurrentSeries() const override;
    QString CurrentProfileName() const override;
    SRawModuleData& CurrentData() override { return m_CurrentData; }
    const CRawModuleValueContainer* Values() const override { return m_pValueContainer; }
    bool IsGroupModified(int iGroup) const override;
    RawModule::SGrid Grid() const override;
    RawModule::SCalcSlot& CalcSlot() override { return m_CalcSlot; }

signals:
    void SigAbort();

public slots:
    // Offers to save the changed profile, then ends the dialog accepted.
    void accept() override;
    // Nothing while the input lock is held (a program's close loses its mark then);
    // otherwise offers to save the changed profile and ends the dialog rejected.
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }
    // Every value back to its default after a confirmation; name and hash stay.
    void OnResetToDefaults();
    // Takes the profile row's current profile as the settings.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnClose() { reject(); }
    void OnFinish() { accept(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePageControls(QHBoxLayout* row);

    bool m_bControlsDisabled = false;
    QObject* m_pAbortReceiver = nullptr;
    // Shared by every preview label of this dialog: one calculation at a time.
    RawModule::SCalcSlot m_CalcSlot;
};
