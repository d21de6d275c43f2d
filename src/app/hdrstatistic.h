// HDRStatistic: local usage counters, kept in statistic.ini in the per-user
// folder and never sent anywhere. HandleValue(name, amount) applies the amount to
// the counter whose key is the name (sums add, the three maxima keep the larger
// value) and rewrites the file at once. Reports come from the GUI thread and from
// the batch processing thread, so every update and write is serialised by a lock.
#pragma once

#include <QMutex>
#include <QString>

class HDRStatistic {
public:
    enum EKind { eSum, eMax };
    struct SCounterInfo {
        const char* key;
        EKind kind;
    };
    static constexpr int kCounterCount = 75;
    // The counters in file order.
    static const SCounterInfo kCounters[kCounterCount];

    explicit HDRStatistic(QString path);
    virtual ~HDRStatistic();

    void SetIniPath(QString path);
    void FromSettings();
    // Writes the six header keys and every counter; false when the file could not be written.
    bool ToSettings();
    void HandleValue(QString name, int amount);
    // Rebuilds the HTML usage report from the current counters into m_sText; reads
    // the counters only.
    const QString& CreateText();

    // The counter of that key; 0 for a name that is no key.
    int Value(const QString& key) const;
    // True when the last write of statistic.ini failed; the failure is also logged once per run of failures.
    bool LastWriteFailed() const;
    QString IniFile() const;

private:
    int IndexOf(const QString& key) const;
    bool ToSettingsLocked();

    QString m_sIniPath;
    QString m_sText;
    int m_aiCounters[kCounterCount] = {};
    mutable QMutex m_Mutex;
    bool m_bLastWriteFailed = false;
};
