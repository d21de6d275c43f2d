// The sequence player's two views, the cross-fade of the current pair and the
// film strip with its marker, and what they read of the player that holds
// them: the series and the play state, handed to them as a host.
#pragma once

#include "tools/common/toollabel.h"
#include "tools/sequence/sequenceplay.h"
#include "widgets/GUI_Buffers.h"

#include <QRectF>

class CExposureSeries;

class ISequenceViewHost {
public:
    virtual ~ISequenceViewHost() = default;
    // The current series, or null.
    virtual CExposureSeries* Series() const = 0;
    // The number of exposures of the current series; 0 without one.
    virtual int ExposureCount() const = 0;
    virtual const SPlayParam& PlayParam() const = 0;
    virtual const SSequenceMetric& SequenceMetric() const = 0;
};

// The large view: the cross-fade of the current pair, with the file name on hover.
class CSequenceImageLabel : public CToolLabel {
    Q_OBJECT
public:
    static const float fBORDER_SIZE;

    CSequenceImageLabel(QWidget* parent, const ISequenceViewHost* host);
    void Reset();
    // Fits the picture to the series' aspect and draws the cross-fade anew.
    void Update();
    // The name shown over the picture: the pair's first exposure below transition 0.5, else its second.
    QString FileName() const;

    const ISequenceViewHost* m_pHost;
    bool m_bShowFileName = false;
    QRectF m_rectImage;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

public slots:
    void OnShowFileName(bool bState);

protected:
    bool Enter(QEnterEvent* e) override;
    bool Leave(QEvent* e) override;
    void Paint(QPainter& p) override;

private:
    void DrawFileName(QPainter& p) const;
};

// The film strip with the position marker; a press or a drag sets the position.
class CSequenceTimelineLabel : public CToolLabel {
    Q_OBJECT
public:
    static const float fBORDER_SIZE;

    CSequenceTimelineLabel(QWidget* parent, const ISequenceViewHost* host);
    void Reset();
    // Draws the strip anew when flagged, then repaints the marker.
    void Update();
    // The marker's x, or -1 without a strip.
    float GetTimelinePos() const;
    // The position 0..1 under a point, 0 without a strip.
    float GetTimelinePosRel(const QPoint& pt) const;
    // Whether a point lies on the strip; its last pixel column and row do not count.
    bool IsHitting(const QPoint& pt) const;
    // While a press on the strip drags the marker, the player does not advance it.
    bool IsDragging() const { return m_bDragging; }

    const ISequenceViewHost* m_pHost;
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
    bool Press(QMouseEvent* e) override;
    bool Release(QMouseEvent* e) override;
    bool Move(QMouseEvent* e) override;
    bool Enter(QEnterEvent* e) override;
    bool Leave(QEvent* e) override;
    void Paint(QPainter& p) override;
};
