// IProject: the interface of the objects that write their part of a project file
// (and read it back), and through static members the registry that knows them.
// A participant registers itself when constructed (first free of eight slots;
// a ninth is silently left out) and unregisters when destroyed. Save and Load
// walk the slots 0..7 in order. GUI thread only; the registry owns nothing.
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
    static void Save(QSettings& settings, const QString& dataFolder);
    static void Load(QSettings& settings, const QString& dataFolder);

    static constexpr int kSlots = 8;
    static IProject* s_ppPtr[kSlots];
    static bool s_bSaving;
    static bool s_bLoading;
};
