// An INI file as a test reads and writes it: every key with its value as text
// (QSettings writes keys sorted and numbers as decimal text, so tests compare
// maps), a file written from such a map, and the file's bytes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <map>
#include <string>

namespace testsupport {

using IniKeys = std::map<std::string, std::string>;

inline IniKeys ReadIniKeys(const QString& file)
{
    IniKeys out;
    const QSettings ini(file, QSettings::IniFormat);
    for (const QString& k : ini.allKeys())
        out[k.toStdString()] = ini.value(k).toString().toStdString();
    return out;
}

// Adds the keys to the file (made with its folder when missing).
inline void WriteIniKeys(const QString& file, const IniKeys& keys)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    for (const auto& [k, v] : keys)
        ini.setValue(QString::fromStdString(k), QString::fromStdString(v));
}

inline QByteArray FileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testsupport
