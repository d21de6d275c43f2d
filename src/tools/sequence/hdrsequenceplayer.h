// The sequence player: a modal window that plays the exposures of the current
// series as an animation. A large view shows the cross-fade of the two exposures
// around the play position, a film strip below shows all of them with a marker
// the user can drag, and rows of buttons and sliders set the blends, the play
// mode and the speed. The model (play parameters, frame metric, tick
// arithmetic) is tools/sequence/sequenceplay.h, the views are
// tools/sequence/sequencelabels.h; the pictures come from the engine.
#pragma once

#include "tools/sequence/sequencelabels.h"
#include "tools/sequence/sequenceplay.h"
#include "tools/common/tooldialog.h"
#include "widgets/GUI_Dialog.h"

#include <functional>

class CExposureSeries;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The player is the host its two views read: the series and the play state stay the player's.
class CSequencePlayer : public CToolDialog, public ISequenceViewHost {
    Q_OBJECT
public:
    using Clock = std::function<double()>;               // milliseconds
    using SeriesSource = std::function<CExposureSeries*()>;
    static const float fWINDOW_SCALE;

    explicit CSequencePlayer(QWidget* parent);

    // Replaces the engine clock that times the ticks (tests).
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    // Names the series that is played; without one the player plays nothing.
    void SetSeriesSource(SeriesSource source) { m_Series = std::move(source); }
    // The current series, or null.
    CExposureSeries* Series() const override { return m_Series ? m_Series() : nullptr; }
    // The number of exposures of the current series; 0 without one.
    int ExposureCount() const override;
    const SPlayParam& PlayParam() const override { return m_PlayParam; }
    const SSequenceMetric& SequenceMetric() const override { return m_SequenceMetric; }

    // Play parameters and player state back to their defaults (a new project).
    void Clear();
    // Paused, image clock at 0, metric reset.
    void Reset();
    // Whether the current series holds more than one exposure.
    bool IsEnabled() const { return ExposureCount() > 1; }
    // Fits the speed range and the metric to the current series (two exposures at least).
    void InitSequence();
    // The pair for the position, then the views (the image only when asked) and the controls when asked.
    void Update(bool controls, bool image);
    void UpdateControls();

    bool m_bPlaying = false;
    double m_dLastTime = 0.0;
    float m_fImageTime = 0.0f;
    SPlayParam m_PlayParam;
    SSequenceMetric m_SequenceMetric;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pImageBlendButton = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QPushButton* m_pModeButtons[3] = {};
    HDRSlider* m_pWeightBlendSlider = nullptr;
    HDRSlider* m_pSpeedSlider = nullptr;

signals:
    void SigUpdateTimeline();

public slots:
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    void CreateUpperControls(QVBoxLayout* top);
    void CreateImage(QVBoxLayout* top);
    void CreatePlayControls(QVBoxLayout* top);
    void CreateTimeline(QVBoxLayout* top);
    void CreatePageControls(QVBoxLayout* top);

    Clock m_Clock;
    SeriesSource m_Series;
};
