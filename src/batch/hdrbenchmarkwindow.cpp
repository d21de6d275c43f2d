// The benchmark window's frame, lifecycle and report. The frames themselves
// (schedule, kernels, timing) are in hdrbenchmarkwindow_run.cpp.
#include "batch/hdrbenchmarkwindow.h"

#include "app/options.h"
#include "batch/benchmarklabel.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <new>

namespace {

// The macro only marks the texts for translation; SetText translates them in the same context. The
// order is that of m_Stages, so index k names stage k.
const char* const kStageNames[HDRBenchmarkWindow::kStages] = {
    QT_TRANSLATE_NOOP("Benchmark", "Entrauschen"),
    QT_TRANSLATE_NOOP("Benchmark", "Banding entfernen"),
    QT_TRANSLATE_NOOP("Benchmark", "Farbwolkung entfernen"),
    QT_TRANSLATE_NOOP("Benchmark", "Hotpixel entfernen"),
    QT_TRANSLATE_NOOP("Benchmark", "Entrauschen & Optimieren"),
};

// Builds the HTML image of one star from the program's resources, for the report text.
QString Star(const char* name) { return QString("<img src=\":images/%1.png\">").arg(name); }

} // namespace

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent)
    : HDRInfoDialog(parent), m_Clock([] { return MP_UI_GetActualTime(); })
{
    // Time is read through m_Clock, a replaceable function that by default asks the engine.
    m_dStartTime = m_Clock();
    setWindowTitle(tr("Benchmark Window Title"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    auto* row = new QHBoxLayout();
    m_pViewLabel = new benchmarkQLabel(this);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(kPanel, kPanel);
    row->addWidget(m_pViewLabel);
    m_pTextBrowser = new _QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(400, kPanel);
    m_pTextBrowser->setOpenExternalLinks(true);
    row->addWidget(m_pTextBrowser);
    column->addLayout(row);

    auto* buttons = new QHBoxLayout();
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip("<H3><p>" + tr("tooltip BenchnarkWindow verlassen") + "</p></H3><p></p>");
    buttons->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(buttons);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    // A failed allocation leaves a buffer missing; frames then run no kernel.
    m_pusWorkBuffer.reset(new (std::nothrow) uint16_t[size_t(kPanel) * kPanel * 3]);
    // One 32-bit value per pixel, against three 16-bit values in the work buffer. The cast on the
    // first factor makes the whole product a size_t.
    m_puiViewBuffer.reset(new (std::nothrow) uint32_t[size_t(kPanel) * kPanel]);
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;

// Each showing begins a new run. One calcView call and the first report come before the timer, so
// the window does not open with an empty text.
void HDRBenchmarkWindow::showEvent(QShowEvent* e)
{
    StartRun();
    calcView();
    SetText();
    m_fTimerInterval = 1.0f;
    // A timer left from an earlier showing is replaced, so that two never drive calcView together.
    // Deleting a null pointer does nothing.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    // The interval is cut to whole milliseconds: 1.0 gives 1.
    m_pTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(e);
}

// Ends the timer with the dialog, so no frame is computed for a closed window. The null pointer
// keeps the delete in the next showEvent valid.
void HDRBenchmarkWindow::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked()
{
    m_pViewLabel->ResetNeedle();
    reject();
}

// Splits the run into five windows of 7500 and numbers them from 1: 0 gives 1, 7499 gives 1, 7500
// gives 2 and 37499 gives 5. Outside them the result is 0, for no stage.
int HDRBenchmarkWindow::CurrentStageAt(double t)
{
    if (t < 0.0 || t >= 37500.0)
        return 0;
    return int(t / 7500.0) + 1;
}

// Works from the mean time per frame. 100 frames in a time of 1000 give 2560 / 10.001 * 0.262144,
// about 67.10. The added 0.001 keeps the divisor above zero when no time was measured, and a stage
// without frames counts as 0.
float HDRBenchmarkWindow::StageSpeed(const SBenchmarkStage& stage)
{
    if (stage.fFrames <= 0.0f)
        return 0.0f;
    return 2560.0f / (stage.fTime / stage.fFrames + 0.001f) * 512.0f * 512.0f / 1000000.0f;
}

// Adds up the stage speeds and scales the sum; a stage that has not run adds nothing. Five stages
// at 67.1 give 335.5 * 9.80665, about 3290.
float HDRBenchmarkWindow::Score() const
{
    float sum = 0.0f;
    for (const SBenchmarkStage& stage : m_Stages)
        sum += StageSpeed(stage);
    return sum * 9.80665f;
}

QString HDRBenchmarkWindow::StarRating(float score)
{
    // Lower bounds of the quarter-star bands above one star.
    static const float bounds[] = {1000, 1300, 1700, 2200, 2800, 3500, 4300, 5200,
                                   6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};
    // Counts the bounds reached. A score of 3290 reaches 1000, 1300, 1700, 2200 and 2800, so five
    // quarters: two full stars, one quarter star, two empty ones and the text 2.25/5.
    int quarters = 0;
    for (float b : bounds)
        if (score >= b)
            ++quarters;
    // One star is the minimum. All 16 bounds reached give 1 + 4 full stars and no partial one, so
    // the row does not exceed five.
    const int full = 1 + quarters / 4;
    const int partial = quarters % 4;
    static const char* const partials[] = {nullptr, "Star025", "Star050", "Star075"};
    QString out;
    for (int i = 0; i < full; ++i)
        out += Star("Star100");
    if (partial)
        out += Star(partials[partial]);
    // A partial star takes up a place of its own, so the empty ones start after it and the row
    // always has five.
    for (int i = full + (partial ? 1 : 0); i < 5; ++i)
        out += Star("Star000");
    return out + QString(" (%1/5)").arg(1.0 + 0.25 * quarters);
}

QString HDRBenchmarkWindow::SystemText()
{
    return QSysInfo::prettyProductName() + " " + QSysInfo::kernelVersion();
}

// Names the device only if there is one and the calculation mode is 3; in every other case the
// line gives the number of logical cores.
QString HDRBenchmarkWindow::MachineLine(const QString& system, const QString& device, int calcMode, int threads)
{
    if (!device.isEmpty() && calcMode == 3)
        return system + " - " + device;
    return system + " - " + tr("%1 logical cores").arg(threads);
}

// Builds the whole report anew on each call from the stage totals and the elapsed time, then
// replaces the browser's content.
void HDRBenchmarkWindow::SetText()
{
    const QString program = ProgramTexts::Name();
    m_sText.clear();
    m_sText += "<center>";
    m_sText += "<font size=\"4\">";
    m_sText += "<u>" + program + " " + ProgramTexts::Edition() + " - " + ProgramTexts::kVersionText + "</u>" +
               "<br/><br/>";
    m_sText += "</font>";
    m_sText += "<font size=\"6\">";
    m_sText += QCoreApplication::translate("Benchmark", "Benchmark") + "<br/>";
    m_sText += "</font>";
    m_sText += "<font size=\"4\">";
    m_sText += MachineLine(SystemText(), m_strOpenCLDevice, MP_UI_GetCalcMode(), MP_idealThreadCount);
    m_sText += "<br/>";
    const QDateTime now = QDateTime::currentDateTime();
    m_sText += QLocale().toString(now.date(), "dd.MMMM yyyy") + " - " + now.time().toString("hh:mm:ss");
    m_sText += "<br/><br/>";
    m_sText += "</font>";
    const int current = CurrentStageAt(m_dElapsedTime);
    for (int k = 0; k < kStages; ++k) {
        // A stage appears once it has a frame, so the list grows as the run proceeds.
        if (m_Stages[k].fFrames <= 0.0f)
            continue;
        m_sText += "<font size=\"4\">";
        // Escaped after translation, because a stage name may contain an ampersand, as the last
        // one does.
        m_sText += "<b>" + QCoreApplication::translate("Benchmark", kStageNames[k]).toHtmlEscaped() + "</b><br/>";
        // Stage numbers start at 1 and k at 0. Outside the five windows the current stage is 0,
        // which matches no line, so nothing is coloured.
        if (current == k + 1)
            m_sText += "<font color=\"#4f0f0f\">";
        m_sText += QString::asprintf("%6.2f ", double(StageSpeed(m_Stages[k]))) +
                   QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + "<br/>";
        if (current == k + 1)
            m_sText += "</font>";
        m_sText += "</font>";
        m_sText += "<font size=\"3\"><br/></font>";
    }
    // The total and the stars appear only after the fifth window has passed, when all stage times
    // are in.
    if (m_dElapsedTime > 37500.0) {
        m_sText += "<br/>";
        m_sText += "<font size=\"5\">";
        m_sText += "<b>" + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + "</b><br/>";
        m_sText += QString::asprintf("%6.0f ", double(Score())) + " " + program + "-" + QCoreApplication::translate("Benchmark", "Marks");
        m_sText += "<br/>";
        m_sText += StarRating(Score());
        m_sText += "<br/>";
    }
    m_sText += "</font>";
    m_sText += "</center>";
    m_pTextBrowser->setHtml(m_sText);
}
