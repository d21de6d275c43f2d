// The sequence player: a modal window that plays the exposures of the current
// series as an animation. A large view shows the cross-fade of the two exposures
// around the play position, a film strip below shows all of them with a marker
// the user can drag, and rows of buttons and sliders set the blends, the play
// mode and the speed. The model (play parameters, frame metric, tick
// arithmetic) is tools/sequenceplay.h; the pictures come from the engine.
#pragma once

#include "tools/sequence/sequenceplay.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"

#include <QRectF>
#include <functional>

class CExposureSeries;
class CSequencePlayer;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The large view: the cross-fade of the current pair, with the file name on hover.
class CSequenceImageLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static const float fBORDER_SIZE;

    explicit CSequenceImageLabel(CSequencePlayer* player);
    void Reset();
    // Fits the picture to the series' aspect and draws the cross-fade anew.
    void Update();
    // The name shown over the picture: the pair's first exposure below transition 0.5, else its second.
    QString FileName() const;

    CSequencePlayer* m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_rectImage;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

public slots:
    void OnShowFileName(bool bState);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void DrawFileName(QPainter& p) const;
};

// The film strip with the position marker; a press or a drag sets the position.
class CSequenceTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static const float fBORDER_SIZE;

    explicit CSequenceTimelineLabel(CSequencePlayer* player);
    void Reset();
    // Draws the strip anew when flagged, then repaints the marker.
    void Update();
    // The marker's x, or -1 without a strip.
    float GetTimelinePos() const;
    // The position 0..1 under a point, 0 without a strip.
    float GetTimelinePosRel(const QPoint& pt) const;
    // Whether a point lies on the strip; its last pixel column and row do not count.
    bool IsHitting(const QPoint& pt) const;

    CSequencePlayer* m_pPlayer;
    bool m_bUpdateTimeline = false;
    bool m_bDragging = false;
    QRectF m_rectTimeline;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

signals:
    void SigShowFileName(bool);
    void SigSequencePosRel(float);

public slots:
    void OnUpdateTimeline() { m_bUpdateTimeline = true; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class CSequencePlayer : public GUI::CDialog {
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
    CExposureSeries* Series() const { return m_Series ? m_Series() : nullptr; }
    // The number of exposures of the current series; 0 without one.
    int ExposureCount() const;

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

    int m_iWidth = 0;
    int m_iHeight = 0;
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
