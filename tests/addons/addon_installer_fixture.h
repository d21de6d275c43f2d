// A per-user folder, a package folder and the add-on installer over them, with a
// scripted prompter that answers the file dialogs and questions in turn and keeps
// every message shown, and the log lines kept.
#pragma once

#include "addons/addoninstaller.h"
#include "addons/addonprompter.h"
#include "addons/addon_package_fixture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace addontest {

struct SShown {
    IAddonPrompter::EIcon icon;
    QString title;
    QString text;
    bool rich;
};

class ScriptedPrompter : public IAddonPrompter {
public:
    QStringList files;      // the file dialogs' answers in turn; empty: cancelled
    QList<bool> answers;    // the questions' answers in turn; none left: "Nein"
    std::vector<SShown> shown;
    QStringList questions;
    int dialogs = 0;
    QString caption, folder, filter;

    QString OpenFileName(const QString& c, const QString& f, const QString& fl) override
    {
        ++dialogs;
        caption = c;
        folder = f;
        filter = fl;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    void Inform(EIcon icon, const QString& title, const QString& text, bool rich) override
    {
        shown.push_back({icon, title, text, rich});
    }
    bool AskYesNo(const QString&, const QString& text) override
    {
        questions << text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
};

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }

    QString Tmp() const { return tmp_.path() + "/"; }
    QString User() const { return Tmp() + "user/"; }
    QString Addons() const { return User() + "Addons/"; }
    QString Pkg() const { return Tmp() + "pkg/"; }

    CAddonInstaller Installer()
    {
        return CAddonInstaller(User(), prompter_, [this](const QString& line) { log_ << line; });
    }
    // The start-up scan over the per-user folder, as the next start runs it.
    CAddonRegistry Scan()
    {
        CAddonRegistry registry(User(), [](const QString&) {});
        registry.AddonLoadAllInformation();
        return registry;
    }
    // Imports the example package `file` from the package folder; it must succeed.
    void Install(const QString& file = "pkg.lmaddon")
    {
        const size_t before = prompter_.shown.size();
        Installer().AddonImport(WriteExamplePackage(Pkg(), file), imported_);
        ASSERT_EQ(prompter_.shown.size(), before + 1);
        ASSERT_EQ(prompter_.shown.back().title, "Addon importiert") << prompter_.shown.back().text.toStdString();
    }
    QVariant ListValue(const QString& list, const QString& key) const
    {
        return QSettings(Addons() + list, QSettings::IniFormat).value(key);
    }

    QTemporaryDir tmp_;
    ScriptedPrompter prompter_;
    QStringList log_;
    QStringList imported_;
    QStringList removed_;
};

} // namespace addontest
