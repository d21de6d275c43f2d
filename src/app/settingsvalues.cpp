/*
 * Checks stored settings before they reach the caller. Each reader first asks whether the key is
 * present, and the number readers then refuse failed conversions and values out of bounds. The
 * target is written only on success, so a caller can pass in a variable that already holds its
 * current value.
 */
#include "app/settingsvalues.h"

#include <QSettings>
#include <QVariant>
#include <cmath>
#include <iostream>

namespace SettingsValues {

bool ReadBool(const QSettings& ini, const QString& key, EBoolRule rule, bool* out)
{
    if (!ini.contains(key))
        return false;
    const QVariant v = ini.value(key);
    // The rules differ on text such as "abc": true when lenient, false when strict. Strict also
    // trims, so " TRUE " counts as true.
    if (rule == EBoolRule::Lenient) {
        *out = v.toBool();
        return true;
    }
    const QString text = v.toString().trimmed();
    *out = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
    return true;
}

bool ReadFinite(const QSettings& ini, const QString& key, double* out)
{
    if (!ini.contains(key))
        return false;
    bool ok = false;
    const double d = ini.value(key).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

bool ReadFiniteIn(const QSettings& ini, const QString& key, double lo, double hi, double* out)
{
    double d = 0.0;
    // Reads into a local first, so a finite number outside the range never reaches the caller.
    // Both ends are allowed.
    if (!ReadFinite(ini, key, &d) || d < lo || d > hi)
        return false;
    *out = d;
    return true;
}

bool ReadIntIn(const QSettings& ini, const QString& key, int lo, int hi, int* out)
{
    if (!ini.contains(key))
        return false;
    bool ok = false;
    const int i = ini.value(key).toInt(&ok);
    if (!ok || i < lo || i > hi)
        return false;
    *out = i;
    return true;
}

bool ReadText(const QSettings& ini, const QString& key, QString* out)
{
    if (!ini.contains(key))
        return false;
    *out = ini.value(key).toString();
    return true;
}

bool SyncAndReport(QSettings& ini)
{
    // QSettings holds changes back until it syncs, so the status is asked for only afterwards.
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    std::cerr << "Settings file could not be written: " << ini.fileName().toStdString() << std::endl;
    return false;
}

} // namespace SettingsValues
