// The benchmark window: while it is open a 1 ms timer runs frames of the
// program's denoise kernels on 512 x 512 panels of a fixed test picture, five
// timed stages of 7.5 s and then a closing phase until the window closes. Beside
// the animated panel and its speed gauge, a report shows the speed of each stage
// and, after 37.5 s, a score with a star rating. Nothing is stored.
#pragma once

#include "widgets/hdrdialogs.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QPushButton;
class QTimer;
class benchmarkQLabel;
struct MP_Params;

// Statistics of one timed stage.
struct SBenchmarkStage {
    float fFrames = 0.0f;
    float fTime = 0.0f; // ms, sum of the counted frame times
};

class HDRBenchmarkWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    using Clock = std::function<double()>; // milliseconds
    static constexpr int kPanel = 512;
    static constexpr int kStages = 5;
    static constexpr int kClosing = 6;

    explicit HDRBenchmarkWindow(QWidget* parent);
    ~HDRBenchmarkWindow() override;

    // Replaces the engine clock that times the run and its frames (tests).
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    // The OpenCL device the machine line names when the engine computes on the graphics device.
    void SetOpenCLDevice(const QString& name) { m_strOpenCLDevice = name; }
    // Ends a running window from program code, with the needle back at rest.
    void CloseControlled() { exitClicked(); }

    // Zeroes the statistics and the offsets and restarts the clock.
    void StartRun();
    // Rebuilds the report from the statistics and shows it.
    void SetText();

    // The phase whose open interval holds t: 1..5 a stage, kClosing after 37.5 s,
    // 0 on a boundary (no kernel runs and the frame is not counted).
    static int PhaseAt(double t);
    // The stage shown as current: the one whose half-open interval holds t, else 0.
    static int CurrentStageAt(double t);
    // Megapixels per second of a stage; 0 for a stage without frames.
    static float StageSpeed(const SBenchmarkStage& stage);
    // The sum of the five stage speeds, weighted.
    float Score() const;
    // The five star images and the rating text for a score.
    static QString StarRating(float score);
    // The machine line: the system, then the device or the count of logical cores.
    static QString MachineLine(const QString& system, const QString& device, int calcMode, int threads);
    // The system part of the machine line: the os-release name and the kernel release.
    static QString SystemText();

    // The run state.
    std::unique_ptr<uint16_t[]> m_pusWorkBuffer;
    std::unique_ptr<uint32_t[]> m_puiViewBuffer;
    double m_dStartTime = 0.0;
    double m_dElapsedTime = 0.0;
    float m_fOffset = 0.0f;
    float m_fTargetOffset = 0.0f;
    QImage m_BenchmarkImage;
    SBenchmarkStage m_Stages[kStages];

    benchmarkQLabel* m_pViewLabel = nullptr;
    _QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    QString m_sText;

public slots:
    void exitClicked();
    void done(int r) override;
    // Writes p1..p8 into geometry set 0 of parameter row `par`.
    void SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4, float p5,
                             float p6, float p7, float p8);
    // Computes one frame: copies the panel, runs the phase's kernels, shows and counts it.
    void calcView();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Writes the phase's values into the block and runs its kernels.
    void RunPhase(int phase, MP_Params& params);
    void RunKernel(const char* name, MP_Params& params);
    void CopyPanel();
    void ShowPanel();
    void MoveOffset(float frameTime);

    Clock m_Clock;
    QString m_strOpenCLDevice;
};
