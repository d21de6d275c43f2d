// A fresh private home folder per test: the per-user and family folders of the
// program live below HOME, so every test starts without per-user files.
#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class FreshHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHome_ = qgetenv("HOME");
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
    }
    void TearDown() override { qputenv("HOME", savedHome_); }

    QString Home() const { return home_.path(); }
    QString PerUser() const { return home_.path() + "/Noctaro standard/"; }
    static QVariant IniValue(const QString& file, const QString& key)
    {
        return QSettings(file, QSettings::IniFormat).value(key);
    }

private:
    QTemporaryDir home_;
    QByteArray savedHome_;
};
