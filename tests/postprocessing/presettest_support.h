// Shared pieces of the preset-library tests: a library host whose folders,
// add-on slots, name and file dialog answers, message boxes, missing-preset stop
// and document are set by the test, confirmations answered by the test, and a
// writer of small preset files.
#pragma once

#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace presettest {

// Writes a preset header (and no operators) the way the preset writer does.
inline QString WritePreset(const QString& path, const QString& name, const QString& category,
                           const QString& searchTag = QString(), uint32_t stamp = 1)
{
    CPostProcessing preset;
    preset.m_sDisplayName = name;
    preset.m_sCategory = category;
    preset.m_sSearchTag = searchTag;
    preset.m_uiTimeStamp = stamp;
    preset.ToSettings(path, false);
    return path;
}

// Changes a tile's preset in memory, as an edit in the post-processing dock does:
// `operators` more operators whose first value is `value`.
inline void Change(HDRPresetGroupBox* tile, float value, int operators = 1)
{
    SOperator op;
    op.sKernel = QStringLiteral("MP_calcPixelDeNoiseLumHD");
    SParameter amount;
    amount.pfValues[0] = value;
    SParameter geo;
    geo.eType = eGEO;
    op.aParameters = {amount, geo};
    for (int i = 0; i < operators; ++i)
        tile->PostProcessing()->m_vecOperators.append(op);
    tile->SetReloadButtonEnabledState(true);
    if (tile->SaveButton())
        tile->SaveButton()->setEnabled(true);
}

// The first value of a tile's first operator; -1 without operators.
inline float FirstValue(const HDRPresetGroupBox* tile)
{
    const auto& ops = tile->PostProcessing()->m_vecOperators;
    return ops.isEmpty() ? -1.0f : ops.first().aParameters.first().pfValues[0];
}

class ScriptedHost : public PPPresets::IHost {
public:
    ScriptedHost() : m_pPrevious(&PPPresets::Host())
    {
        system = root.path() + "/settings/";
        user = root.path() + "/user/";
        perUser = root.path() + "/peruser/";
        for (const QString& d : {system, user, perUser, perUser + "Addons/settings/"})
            QDir().mkpath(d);
        PPPresets::SetHost(this);
    }
    ~ScriptedHost() override { PPPresets::SetHost(m_pPrevious == this ? nullptr : m_pPrevious); }

    bool CurrentDocument(PPPresets::SDocument& d) const override
    {
        if (!document)
            return false;
        d = *document;
        return true;
    }
    QString PerUserFolder() const override { return perUser; }
    bool AddonIsValid(int slot) const override { return addons.contains(slot); }
    QString AddonGetPresetPrefix(int slot) const override { return addons.value(slot); }
    void OpenHomePage() override { ++homePages; }
    bool AskText(QWidget*, const QString& title, const QString&, const QString& text, QString& answer) override
    {
        asked.append(title + "|" + text);
        if (answers.isEmpty() || !answers.first().has_value()) {
            if (!answers.isEmpty())
                answers.removeFirst();
            return false;
        }
        answer = *answers.takeFirst();
        return true;
    }
    QStringList AskOpenFiles(QWidget*, const QString& caption, const QString& folder, const QString& filter) override
    {
        asked.append(caption + "|" + folder + "|" + filter);
        return openAnswer;
    }
    QString AskSaveFile(QWidget*, const QString& caption, const QString& path, const QString& filter) override
    {
        asked.append(caption + "|" + path + "|" + filter);
        return saveAnswer;
    }
    void Inform(QWidget*, const QString& title, const QString& text, bool warning) override
    {
        informed.append({title, text, warning});
    }
    QString DialogStartFolder() const override { return startFolder; }
    void NoSystemPresets() override { ++fatalCalls; }
    QString SystemPresetFolder() const override { return system; }
    QString UserPresetFolder() const override { return user; }

    QTemporaryDir root;
    QString system, user, perUser;
    QMap<int, QString> addons;            // valid slots and their preset prefix
    QList<std::optional<QString>> answers; // name dialog: a text, or nullopt for cancel
    QStringList asked;
    QStringList openAnswer;                // the multiple-file dialog's choice
    QString saveAnswer;                    // the save dialog's choice
    QString startFolder = QStringLiteral("/start");
    struct SInform {
        QString title, text;
        bool warning;
    };
    QList<SInform> informed;
    std::optional<PPPresets::SDocument> document;
    int fatalCalls = 0;
    int homePages = 0;

private:
    PPPresets::IHost* m_pPrevious;
};

// A library dock without parent, with its construction lines kept in *log.
inline std::unique_ptr<HDRPresetsDockWidget> MakeDock(std::string* log = nullptr)
{
    std::ostringstream captured;
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    auto dock = std::make_unique<HDRPresetsDockWidget>("Voreinstellungen", nullptr, Qt::WindowFlags());
    std::cout.rdbuf(old);
    if (log)
        *log = captured.str();
    return dock;
}

// Confirmations answered by the test.
class ScriptedConfirmations : public PPChain::IHost {
public:
    ScriptedConfirmations() { PPChain::SetHost(this); }
    ~ScriptedConfirmations() override { PPChain::SetHost(nullptr); }
    bool ConfirmationsEnabled() const override { return enabled; }
    bool Ask(QWidget*, const QString& title, const QString& text) override
    {
        asked << title + "|" + text;
        return yes;
    }
    bool enabled = true;
    bool yes = true;
    QStringList asked;
};

// A system folder with the one preset every library needs, for tests that build
// the main window.
class SystemPresetFolder : public ScriptedHost {
public:
    SystemPresetFolder() { WritePreset(system + "noctaropp_v2_standard.ini", "Standard", QString()); }
};

} // namespace presettest
