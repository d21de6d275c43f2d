// IProject: the interface of the objects that write their part of a project file
// (and read it back), and through static members the registry that knows them.
// A participant registers itself when constructed (first free of eight slots;
// a ninth is silently left out) and unregisters when destroyed. Save and Load
// walk the slots 0..7 in order. GUI thread only; the registry owns nothing.
// A participant whose part could not be written says so with ReportSaveFailure,
// so that Save returns false and the caller keeps the project on disk as it was.
#pragma once

#include <QString>

class QSettings;

class IProject {
public:
    IProject();
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings& settings, const QString& dataFolder) = 0;
    virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

    // Calls SaveProject / LoadProject on every registered participant in slot order.
    // Save is true when no participant reported a failure.
    static bool Save(QSettings& settings, const QString& dataFolder);
    static void Load(QSettings& settings, const QString& dataFolder);
    // Called by a participant's SaveProject when its part was not written.
    static void ReportSaveFailure();

    static constexpr int kSlots = 8;
    static IProject* s_ppPtr[kSlots];
    static bool s_bSaving;
    static bool s_bLoading;
    static bool s_bSaveFailed;

protected:
    // A participant of no project: it takes no slot (work objects of other threads).
    struct SUnregistered {};
    explicit IProject(SUnregistered) {}
};
