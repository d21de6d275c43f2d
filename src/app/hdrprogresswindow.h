// The progress and message window.
//
// A long operation opens a progress scope: it constructs an HDRProgressThread
// (usually a local object), opens numbered categories and reports fractions and
// log lines into them; the scope ends with the object. One scope is current at a
// time and is reached through static entry points (and the engine's C_AddMessage),
// so code deep inside an operation can report without knowing who opened it.
// The scope's thread only waits: after the delay it asks the GUI thread to show
// the window, and at the end it waits for the continue click when an error was
// logged. The GUI thread does all widget work (queued signals).
//
// Category 0 is accepted in every scope for log lines (no progress), so the
// out-of-memory and warning lines that are sent there reach the log. Reports may
// come from several threads: the category list is guarded by a lock.
#pragma once

#include <QMutex>
#include <QRect>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>
#include <QWidget>
#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

// One report, copied into the queued signal.
struct SMessage {
    quint32 uiCategory = 0;
    QString strText;
    quint32 uiType = 0; // 0 information, 1 warning, 2 error
    f32 fProgress = -1.f; // negative: progress unchanged
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow : public QWidget {
    Q_OBJECT
public:
    HDRProgressWindow();
    ~HDRProgressWindow() override;

    void SetWindowTitle(const QString& title);
    // Cancel mode: the stop button active (returned for the caller to connect), log optional.
    QPushButton* EnableCancelButton(bool showLog);
    // Continue mode after an error: continue button, log and the hint line.
    void EnableContinueButton();
    void MoveToScreenPosition();
    QLabel* CreateLabel(const QString& iconName);

    QTextEdit* Log() const { return m_pLog; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QLabel* StatusIcon() const { return m_pStatusIcon; }
    QPushButton* ContinueButton() const { return m_pContinueButton; }
    QPushButton* StopButton() const { return m_pStopButton; }
    quint32 MaxMessageType() const { return m_uiMaxMessageType; }

    // Where the first window of the run was, and where the user last put one.
    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

public slots:
    void updateWindowTitle(QString text);
    void receiveMessage(SMessage message, f32 progress);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Lets the fixed-size window grow for the log, then fixes it again.
    void Refit();

    QTextEdit* m_pLog;
    QProgressBar* m_pProgressBar;
    QLabel* m_pStatusIcon;
    QPushButton* m_pContinueButton;
    QPushButton* m_pStopButton;
    quint32 m_uiMaxMessageType = 0;
    QString m_strTitle;
};

class HDRProgressThread : public QThread {
    Q_OBJECT
public:
    struct SCategory {
        quint32 uiId;
        f32 fProgress;
    };

    HDRProgressThread(quint32 categoryCount, quint32 delayMs);
    HDRProgressThread(quint32 categoryCount, const QString& title, quint32 delayMs);
    ~HDRProgressThread() override;

    void Init(quint32 categoryCount, const QString& title, quint32 delayMs);
    // Ends the thread once. When the work reported an error (from any thread), shows the
    // window with the error and waits, processing events, for the continue click.
    void Quit();

    static void OpenCategory(quint32 category, bool exclusive = false);
    static void AddMessage(quint32 category, f32 fraction);
    static void AddMessage(quint32 category, const QString& text, quint32 type);
    static void AddMessage(quint32 category, const QString& text, quint32 type, f32 fraction);
    static void AddMessage(const SMessage& message);
    static void SetTitle(const QString& text);
    static void ForcedQuit();

    // The current scope, or null.
    static HDRProgressThread* Current();
    bool IsCurrent() const { return Current() == this; }
    HDRProgressWindow* Window() const { return m_pWindow; }
    // Overall progress 0..1 of the open categories.
    f32 OverallProgress() const;
    // For work whose caller names every failure in a box of its own: errors still
    // go into the log, but the end does not wait for "Fortfahren" over them.
    void SetCallerReportsErrors(bool on) { m_bCallerReportsErrors.store(on); }
    bool IsWaitingForContinue() const;

    // The engine's C_AddMessage hook and the pipeline's progress service.
    static void InstallEngineHook();
    static void RegisterProgressService();

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 progress);
    void updateWindowTitle(QString text);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    static void EngineMessage(int category, float fraction);

    QVector<SCategory> m_vCategories;
    quint32 m_uiCategoryCount = 1;
    bool m_bExclusive = false;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bWaitForContinue = false;
    quint32 m_uiDelay = 0;
    QWaitCondition m_WaitCondition;
    HDRProgressWindow* m_pWindow = nullptr;
    // Highest message type reported into this scope (also from other threads).
    std::atomic<quint32> m_uiMaxType{0};
    std::atomic<bool> m_bCallerReportsErrors{false};

    static std::atomic<HDRProgressThread*> s_pInstance;
    // Guards the current-scope pointer and every scope's category list.
    static QMutex s_Lock;
};
