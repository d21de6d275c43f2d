// A fresh private home folder per test: the per-user and family folders of the
// program live below HOME, so every test starts without per-user files.
#pragma once

#include "postprocessing/presettest_support.h"
#include "support/engine_settings.h"
#include "support/engine_start.h"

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
        // Started first, so the settings kept are the started engine's and a later
        // start-once finds nothing to reset.
        testsupport::StartEngineOnce();
        engine_.emplace();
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
        engine_.reset();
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
    // The engine settings the test's windows write, given back when it ends.
    std::optional<testsupport::EngineSettingsGuard> engine_;
};
