// Add-on packages as a user receives them, written into a test's folder: the
// description file beside the folders it names, with a catalogue, presets and textures.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace addontest {

inline void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A description's keys, each written as key="value" into the group [Addon].
using Keys = std::vector<std::pair<QByteArray, QByteArray>>;

// The keys of a package that fits this program: family 5, the product code, V1.21.2653.
inline Keys Fitting(const QByteArray& name)
{
    return {{"name", name},        {"family", "5"},        {"hash", "538214"},       {"majorversion", "1"},
            {"minorversion", "21"}, {"buildversion", "2653"}, {"xml", "cat"},         {"ppxml", "ops.xml"},
            {"settings", "presets"}, {"textures", "tex"},     {"presets", name + "_"}};
}

inline Keys With(Keys keys, const QByteArray& key, const QByteArray& value)
{
    for (auto& kv : keys) {
        if (kv.first == key) {
            kv.second = value;
            return keys;
        }
    }
    keys.emplace_back(key, value);
    return keys;
}

inline void WriteDescription(const QString& path, const Keys& keys)
{
    QByteArray text = "[Addon]\n";
    for (const auto& [key, value] : keys)
        text += key + "=\"" + value + "\"\n";
    Write(path, text);
}

// The example package in `folder`: catalogue cat/ops.xml, presets b.ini and a.ini in
// presets/, texture t.dat in tex/. Returns the description's path.
inline QString WriteExamplePackage(const QString& folder, const QString& file = "pkg.lmaddon",
                                   const Keys& keys = Fitting("Beispiel"))
{
    const QString root = folder.endsWith('/') ? folder : folder + "/";
    WriteDescription(root + file, keys);
    Write(root + "cat/ops.xml", "<operators/>");
    Write(root + "presets/b.ini", "[General]\nb=1\n");
    Write(root + "presets/a.ini", "[General]\na=22\n");
    Write(root + "tex/t.dat", QByteArray(6 * 4, '\x07'));
    return root + file;
}

} // namespace addontest
