// The progress scope (HDRProgressThread) and its window (HDRProgressWindow).
#include "app/hdrprogresswindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/hdrprogresssheets.h"
#include "engine/MP_messages.h"
#include "pipeline/loadingservices.h"
#include "pipeline/services.h"
#include "widgets/kithost.h"

namespace {

// Shows an application-modal progress window while work runs, and takes reports from any thread.
// The first HDRProgressThread becomes the current scope and builds the window; a scope created
// while another is current stays inert. The static calls find the current scope under s_Lock,
// update its categories and post queued signals, so the widgets change on the GUI thread. The
// thread itself only times the delayed showing and then stays alive until Quit ends it, after an
// error only once the user has pressed continue. The quit and continue flags belong to m_Mutex and
// its wait condition, not to s_Lock.
QString richToolTip(const char* text)
{
    return "<H3><p>" + QCoreApplication::translate("HDRProgressWindow", text) + "</p></H3><p></p>";
}

// The theme's codes are resolved by the main window; without one the widgets keep Qt's look.
void setThemedSheet(QWidget* w, const char* sheet)
{
    if (Kit::MainWindowHost() != nullptr)
        w->setStyleSheet(Kit::ReplaceStyleSheetCodes(QString::fromLatin1(sheet)));
}

// Type 1 is yellow, 2 is red and every other value is green. Quit counts types above 1 as errors.
QColor colourOfType(quint32 type)
{
    switch (type) {
    case 1: return QColor(255, 255, 128, 255);
    case 2: return QColor(255, 128, 128, 255);
    default: return QColor(128, 255, 128, 255);
    }
}

// Without an application object the answer is false, so AddMessage then processes no events.
bool onGuiThread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

// ---- Window ------------------------------------------------------------------------------

QRect HDRProgressWindow::ProgressInitialPosition(-1, -1, -1, -1);
// Both rectangles are static and outlive the window, so the next scope's window opens where the
// last one was moved to. A width of -1 means that nothing is recorded yet.
QRect HDRProgressWindow::ProgressScreenPosition(-1, -1, -1, -1);

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint)
{
    // Qt applies the modality when a window is shown, so it is set here while the window is still
    // hidden.
    setWindowModality(Qt::ApplicationModal);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 5, 10, 5);
    auto* logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(logRow);
    outer->addLayout(barRow);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->hide();
    logRow->addWidget(m_pLog);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setValue(0);

    m_pStatusIcon = new QLabel(this);
    m_pStatusIcon->setFixedSize(34, 34);
    m_pStatusIcon->setPixmap(QIcon::fromTheme("ProgressWait").pixmap(32, 32));
    m_pStatusIcon->setAlignment(Qt::AlignCenter);
    m_pStatusIcon->setScaledContents(false);

    m_pContinueButton = new QPushButton(this);
    m_pContinueButton->setFixedSize(34, 34);
    m_pContinueButton->setIcon(QIcon::fromTheme("ProgressContinue"));
    m_pContinueButton->setToolTip(richToolTip("Fortfahren"));
    m_pContinueButton->hide();

    m_pStopButton = new QPushButton(this);
    m_pStopButton->setFixedSize(34, 34);
    m_pStopButton->setIcon(QIcon::fromTheme("ProgressStop"));
    m_pStopButton->setToolTip(richToolTip("Abbrechen"));
    m_pStopButton->setEnabled(false);
    m_pStopButton->hide();

    barRow->addWidget(m_pProgressBar);
    barRow->addWidget(m_pStatusIcon);
    barRow->addWidget(m_pContinueButton);
    barRow->addWidget(m_pStopButton);

    setThemedSheet(this, ProgressSheets::kWindowSheet);
    setThemedSheet(m_pLog, ProgressSheets::kLogSheet);
    setThemedSheet(m_pProgressBar, ProgressSheets::kProgressBarSheet);
    setThemedSheet(m_pContinueButton, ProgressSheets::kButtonSheet);
    setThemedSheet(m_pStopButton, ProgressSheets::kButtonSheet);

    // Comes after the style sheets, because borders and fonts change the size hints. The size is
    // then frozen, and Refit has to lift that limit before the window can grow.
    MoveToScreenPosition();
    setFixedSize(size());
}

HDRProgressWindow::~HDRProgressWindow() = default;

void HDRProgressWindow::SetWindowTitle(const QString& title)
{
    m_strTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::updateWindowTitle(QString text) { setWindowTitle(m_strTitle + " " + text); }

// A progress of 0 or below leaves the bar where it is, so pure log lines can pass -1. Example:
// 0.427 sets the bar to 42, since the fraction is cut off.
void HDRProgressWindow::receiveMessage(SMessage message, f32 progress)
{
    if (!message.strText.isEmpty()) {
        m_pLog->setTextColor(colourOfType(message.uiType));
        m_pLog->append(message.strText);
    }
    if (progress > 0.f)
        m_pProgressBar->setValue(int(progress * 100.f));
    if (message.uiType > m_uiMaxMessageType)
        m_uiMaxMessageType = message.uiType;
}

// The fixed size is lifted first, as adjustSize cannot go beyond the limits. Activating the layout
// makes it count widgets that were just shown or hidden, and the window is then frozen again at
// the larger of hint and current size.
void HDRProgressWindow::Refit()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (layout() != nullptr)
        layout()->activate();
    adjustSize();
    setFixedSize(sizeHint().expandedTo(size()));
}

// Puts the stop button in place of the status icon and returns it for the caller to connect; Init
// connects only the continue button.
QPushButton* HDRProgressWindow::EnableCancelButton(bool showLog)
{
    m_pStatusIcon->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        m_pLog->show();
    Refit();
    MoveToScreenPosition();
    return m_pStopButton;
}

void HDRProgressWindow::EnableContinueButton()
{
    m_pStatusIcon->hide();
    m_pContinueButton->show();
    m_pLog->show();
    // The hint goes straight into the log (it is an error line of category 0).
    SMessage hint;
    hint.strText =
        QCoreApplication::translate("HDRProgressWindow", "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");
    hint.uiType = 2;
    // Called directly rather than through the queue, so the hint is in the log before the window
    // is fitted and shown. The -1 leaves the bar alone.
    receiveMessage(hint, -1.f);
    Refit();
    MoveToScreenPosition();
    // The user has to be able to press continue, also when the delay has not run out.
    show();
}

// A remembered position wins; otherwise the window is centred on the primary screen's available
// area.
void HDRProgressWindow::MoveToScreenPosition()
{
    adjustSize();
    QRect frame = frameGeometry();
    if (ProgressScreenPosition.width() > 0) {
        move(ProgressScreenPosition.topLeft());
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect avail = screen->availableGeometry();
    // QRect's right and bottom are one less than left plus width and top plus height: an area of
    // 1920 x 1040 at 0,0 has its centre at 959,519.
    const QPoint centre((avail.left() + avail.right()) / 2, (avail.top() + avail.bottom()) / 2);
    frame.moveCenter(centre);
    move(frame.topLeft());
}

QLabel* HDRProgressWindow::CreateLabel(const QString& iconName)
{
    auto* label = new QLabel(this);
    label->setPixmap(QIcon::fromTheme(iconName).pixmap(48, 48));
    label->setFixedSize(48, 48);
    label->setScaledContents(true);
    label->setFrameStyle(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    return label;
}

void HDRProgressWindow::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

// The first frame seen becomes the reference for the whole run of the program. Any later frame
// that differs from it, in place or size, is remembered for MoveToScreenPosition.
void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    if (frame != ProgressInitialPosition)
        ProgressScreenPosition = frame;
}

// The user cannot close the window; it goes away when the scope's destructor hides it.
void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void HDRProgressWindow::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

// ---- Scope -----------------------------------------------------------------------------------

std::atomic<HDRProgressThread*> HDRProgressThread::s_pInstance{nullptr};
// Guards the current instance and its categories. It is not recursive, so nothing that may process
// events can run while it is held: a nested report would lock it again.
QMutex HDRProgressThread::s_Lock;

HDRProgressThread::HDRProgressThread(quint32 categoryCount, quint32 delayMs)
{
    Init(categoryCount, QCoreApplication::translate("HDRProgressThread", "Fortschritt"), delayMs);
}

HDRProgressThread::HDRProgressThread(quint32 categoryCount, const QString& title, quint32 delayMs)
{
    Init(categoryCount, title, delayMs);
}

HDRProgressThread* HDRProgressThread::Current() { return s_pInstance.load(); }

void HDRProgressThread::Init(quint32 categoryCount, const QString& title, quint32 delayMs)
{
    {
        QMutexLocker lock(&s_Lock);
        if (s_pInstance.load() != nullptr)
            return; // another scope is current: this one stays inert
        s_pInstance.store(this);
        // At least 1, because OverallProgress divides by this count.
        m_uiCategoryCount = categoryCount < 1 ? 1 : categoryCount;
        m_vCategories.clear();
        m_bExclusive = false;
    }
    {
        QMutexLocker lock(&m_Mutex);
        m_bQuit = false;
        m_bWaitForContinue = false;
        m_uiDelay = delayMs;
    }
    m_uiMaxType.store(0);

    m_pWindow = new HDRProgressWindow();
    m_pWindow->SetWindowTitle(title);

    // Queued signals copy their arguments into events, which needs both types registered under the
    // names used in the signals.
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    // run() emits this from its own thread; the queued connection moves the call to the GUI
    // thread, where widgets may be shown.
    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    // The slot runs in the thread that created this object, not in run(), so Quit has to keep
    // processing events for the click to arrive.
    connect(m_pWindow->ContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    // Without a delay the window is brought up before the caller starts its work, which may block
    // the event loop. User input is excluded and stays queued.
    if (delayMs == 0) {
        emit showWindow();
        QTimer::singleShot(500, m_pWindow, qOverload<>(&QWidget::update));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Started last, since run() reads the window pointer and the flags set above.
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    if (!IsCurrent())
        return; // an inert scope changes nothing
    // Has to run while this scope is still current, because Quit does nothing otherwise. It also
    // waits for the thread to end before the window is taken away.
    Quit();
    {
        QMutexLocker lock(&s_Lock);
        s_pInstance.store(nullptr);
    }
    if (m_pWindow != nullptr) {
        // The thread has ended; its queued show request must not bring the window back.
        QCoreApplication::removePostedEvents(m_pWindow, QEvent::MetaCall);
        m_pWindow->hide();
        // Other queued events for the window may still be pending: release it through the loop.
        m_pWindow->deleteLater();
        m_pWindow = nullptr;
    }
}

void HDRProgressThread::run()
{
    {
        QMutexLocker lock(&m_Mutex);
        if (!IsCurrent() || (m_bQuit && !m_bWaitForContinue))
            return;
        // Quit wakes this wait early. If the work ended with an error, the continue flag is set
        // and the window is shown even within the delay.
        if (!m_bQuit && m_uiDelay > 0)
            m_WaitCondition.wait(&m_Mutex, m_uiDelay);
        if (m_bQuit && !m_bWaitForContinue)
            return; // ended within the delay: the window is never shown
    }
    if (m_pWindow != nullptr)
        emit showWindow();
    for (;;) {
        QMutexLocker lock(&m_Mutex);
        if (m_bQuit)
            break;
        // The flag is tested under the same mutex that Quit holds to set it; the timeout only
        // bounds the time between two tests.
        m_WaitCondition.wait(&m_Mutex, 250);
    }
    // Keeps the thread running while the user reads the log; Quit watches isRunning() to learn
    // that continue was pressed.
    for (;;) {
        QMutexLocker lock(&m_Mutex);
        if (!m_bWaitForContinue)
            break;
        m_WaitCondition.wait(&m_Mutex, 250);
    }
}

// Ends the scope and returns only after the thread has finished. It can be called before the
// destructor, whose own call then finds m_bQuit set and returns.
void HDRProgressThread::Quit()
{
    if (!IsCurrent())
        return;
    // The finished work's own error state decides, not whether the window is up yet
    // or its lines have arrived: every report raises it before its line is posted.
    const bool wait = m_uiMaxType.load() > 1 && !m_bCallerReportsErrors.load();
    {
        QMutexLocker lock(&m_Mutex);
        if (m_bQuit)
            return; // the end was decided once (a scope's destructor ends it again)
        m_bQuit = true;
        m_bWaitForContinue = wait;
        // Reaches run() in whichever wait it is, the initial delay included, so short work does
        // not sit out its delay.
        m_WaitCondition.wakeAll();
    }
    // The window work runs outside the lock: it may process events.
    if (wait) {
        // Lines still queued from worker threads go into the log before the hint.
        QCoreApplication::sendPostedEvents(m_pWindow, QEvent::MetaCall);
        m_pWindow->EnableContinueButton();
        // Each round waits up to 50 ms, so the loop does not spin, and then handles all events,
        // user input included, because the continue click is one of them. The click clears the
        // flag, run() returns and the loop ends.
        while (isRunning()) {
            {
                QMutexLocker lock(&m_Mutex);
                m_WaitCondition.wait(&m_Mutex, 50);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // The qualified name is needed because the local variable `wait` hides the member function.
    QThread::wait();
}

bool HDRProgressThread::IsWaitingForContinue() const
{
    QMutexLocker lock(const_cast<QMutex*>(&m_Mutex));
    return m_bWaitForContinue;
}

// Clears the flag that holds run() in its second loop; Quit then sees the thread end.
void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    m_WaitCondition.wakeAll();
}

// An exclusive category blocks later calls until a new scope starts. Opening a category a second
// time keeps its progress but still sets the exclusive flag.
void HDRProgressThread::OpenCategory(quint32 category, bool exclusive)
{
    QMutexLocker lock(&s_Lock);
    HDRProgressThread* s = s_pInstance.load();
    if (s == nullptr || s->m_bExclusive)
        return;
    bool open = false;
    for (const SCategory& c : s->m_vCategories)
        open = open || c.uiId == category;
    if (!open)
        s->m_vCategories.append(SCategory{category, 0.f});
    s->m_bExclusive = exclusive;
}

void HDRProgressThread::AddMessage(quint32 category, f32 fraction)
{
    AddMessage(SMessage{category, QString(), 0, fraction});
}

void HDRProgressThread::AddMessage(quint32 category, const QString& text, quint32 type)
{
    // The -1 marks a line without progress, so the category's value stays as it is.
    AddMessage(SMessage{category, text, type, -1.f});
}

void HDRProgressThread::AddMessage(quint32 category, const QString& text, quint32 type, f32 fraction)
{
    AddMessage(SMessage{category, text, type, fraction});
}

f32 HDRProgressThread::OverallProgress() const
{
    f32 overall = 0.f;
    for (const SCategory& c : m_vCategories)
        overall += c.fProgress / f32(m_uiCategoryCount);
    return overall < 0.f ? 0.f : (overall > 1.f ? 1.f : overall);
}

void HDRProgressThread::AddMessage(const SMessage& message)
{
    {
        // Held until the signals are emitted: the destructor clears the instance under the same
        // lock, so the scope cannot go away in between.
        QMutexLocker lock(&s_Lock);
        HDRProgressThread* s = s_pInstance.load();
        if (s == nullptr)
            return;
        // A category's progress only rises; a smaller fraction than the stored one is ignored, and
        // the bar does not jump back.
        SCategory* found = nullptr;
        for (SCategory& c : s->m_vCategories)
            if (c.uiId == message.uiCategory)
                found = &c;
        if (found == nullptr && message.uiCategory != 0)
            return; // not opened in this scope: dropped
        // Category 0 carries log lines only; it never moves the bar.
        if (found != nullptr && message.fProgress >= 0.f && message.fProgress >= found->fProgress)
            found->fProgress = message.fProgress;
        // Reports for unopened categories have already returned, so they cannot make Quit wait for
        // the user.
        if (message.uiType > s->m_uiMaxType.load())
            s->m_uiMaxType.store(message.uiType);
        // The connection is queued, so this only posts an event and no window code runs under the
        // lock.
        emit s->sendMessage(message, s->OverallProgress());
        emit s->repaintWindow();
    }
    // Only the GUI thread's events show the window's changes.
    if (onGuiThread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::SetTitle(const QString& text)
{
    QMutexLocker lock(&s_Lock);
    HDRProgressThread* s = s_pInstance.load();
    if (s == nullptr)
        return;
    emit s->updateWindowTitle(text);
    emit s->repaintWindow();
}

// Ends the current scope early from anywhere; without one it does nothing.
void HDRProgressThread::ForcedQuit()
{
    if (HDRProgressThread* s = Current())
        s->Quit();
}

// A negative category is dropped before the cast, which would turn -1 into 4294967295.
void HDRProgressThread::EngineMessage(int category, float fraction)
{
    // The engine has already raised its global calculation progress.
    if (category >= 0)
        AddMessage(quint32(category), fraction);
}

void HDRProgressThread::InstallEngineHook() { C_SetMessageHook(&HDRProgressThread::EngineMessage); }

namespace {
// Holds no state and only forwards to the static calls, so it can stay registered while no scope
// is open; reports made then are dropped.
class ProgressService : public Services::IProgress {
public:
    void AddMessage(unsigned category, const QString& text, unsigned type) override
    {
        HDRProgressThread::AddMessage(category, text, type);
    }
    void AddMessage(unsigned category, const QString& text, unsigned type, float progress) override
    {
        HDRProgressThread::AddMessage(category, text, type, progress);
    }
    void AddProgress(unsigned category, float progress) override { HDRProgressThread::AddMessage(category, progress); }
};

// The loading side's window operations: the categories the model opens count in the bar.
class LoadingWindow : public ImageLoading::IProgressWindow {
public:
    void OpenCategory(unsigned category, bool exclusive) override { HDRProgressThread::OpenCategory(category, exclusive); }
    void SetTitle(const QString& title) override { HDRProgressThread::SetTitle(title); }
};
} // namespace

void HDRProgressThread::RegisterProgressService()
{
    // The registries receive plain addresses, so both objects are static and outlive this call.
    // Calling it again registers the same two objects.
    static ProgressService service;
    static LoadingWindow window;
    Services::SetProgress(&service);
    ImageLoading::SetProgressWindow(&window);
}
