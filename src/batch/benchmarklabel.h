// The benchmark's view: the last processed test panel with a speed gauge over
// its top-left corner. The needle's target follows the last frame time on a
// logarithmic scale, and the needle eases towards it a little at every paint.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>

class benchmarkQLabel : public QLabel {
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent = nullptr);
    ~benchmarkQLabel() override;

    // The needle's target in degrees for a frame time in ms; frame times below
    // 0.01 ms count as 0.01 ms, so the angle stays finite.
    static float TargetAngle(float frameTimeMs);
    // The needle's fill for an angle: red at rest, through yellow to green.
    static QColor NeedleColour(float angle);
    // Puts the needle back to rest.
    void ResetNeedle() { m_fTargetAngle = m_fAngle = -120.0f; }

    float m_fFrameTime = 1000.0f;
    QImage m_TachoImage;
    float m_fTargetAngle = -120.0f;
    float m_fAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* e) override;
};
