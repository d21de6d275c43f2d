// A fresh private home folder per test: the per-user and family folders of the
// program live below HOME, so every test starts without per-user files.
#pragma once

#include "postprocessing/presettest_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

class FreshHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHome_ = qgetenv("HOME");
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        presets_.emplace();
        // An earlier test may have asked the application to quit while no loop ran;
        // modal loops would then return at once. One short run of the main loop clears it.
        if (QCoreApplication::instance()) {
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            QCoreApplication::exec();
        }
    }
    void TearDown() override
    {
        presets_.reset();
        qputenv("HOME", savedHome_);
    }

    QString Home() const { return home_.path(); }
    QString PerUser() const { return home_.path() + "/Noctaro standard/"; }
    static QVariant IniValue(const QString& file, const QString& key)
    {
        return QSettings(file, QSettings::IniFormat).value(key);
    }

    // The library's host: its folders and the answers of its dialogs.
    presettest::ScriptedHost& Presets() { return *presets_; }

private:
    QTemporaryDir home_;
    QByteArray savedHome_;
    // The preset library's system folder, with one preset.
    std::optional<presettest::SystemPresetFolder> presets_;
};
