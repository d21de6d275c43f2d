// The RAW adjust module as far as it is built, in a fresh private home: the one
// dialog with its value container, controls panel and profile row, a loaded
// picture of a size the test chooses, a camera profile name, the options'
// safety-prompt setting, scripted answers to questions and the module's
// diagnostic lines.
#pragma once

#include "support/modal_polls.h"
#include "app/apptest_home.h"
#include "app/options.h"
#include "app/programsettings.h"
#include "raw/hdrrawmodule.h"
#include "raw/rawmodulecontrols.h"
#include "raw/rawmoduleexposure.h"
#include "raw/rawmoduleoptions.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmoduleprofilecontrols.h"
#include "raw/rawmodulevalues.h"

#include <QSize>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rawmoduletest {

// The main window's side: a series a test may set, and its profile name.
struct ProfileHost : RawModule::IHost {
    QString profileName = QStringLiteral("Canon EOS 5D - ISO 800");
    CExposureSeries* series = nullptr;
    CExposureSeries* CurrentSeries() const override { return series; }
    QString CurrentProfileName() const override { return profileName; }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override { applied.push_back(data); }
    std::vector<MP_RAWADJUST_DATA> applied;
};

// Answers every question with `answer` and records it.
struct ScriptedPrompter : RawModule::IPrompter {
    bool answer = false;
    QStringList titles;
    bool AskYesNo(QWidget*, const QString& title, const QString&) override
    {
        titles << title;
        return answer;
    }
};

class RawModuleTest : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        savedHost_ = RawModule::Host();
        RawModule::SetHost(&host_);
        RawModule::SetPrompter(&prompter_);
        SetPrompts(true);
        SetImageSize(QSize(6000, 4000));
        log_.emplace();
        module_ = std::make_unique<CRawModule>(nullptr);
    }
    void TearDown() override
    {
        polls_.Clear();
        module_.reset();
        log_.reset();
        CRawModuleValueContainer::SetSizeProvider({});
        COptions::getInstance()->SetProgramSettingsSource({});
        RawModule::SetPrompter(nullptr);
        RawModule::SetHost(savedHost_);
        FreshHome::TearDown();
    }

    void SetPrompts(bool on)
    {
        COptions::getInstance()->SetProgramSettingsSource([on] {
            SProgramSettings s;
            s.safetyPrompts = on;
            return s;
        });
    }
    static void SetImageSize(QSize size)
    {
        CRawModuleValueContainer::SetSizeProvider([size] { return size; });
    }
    // What opening the dialog does before it shows: the active values, the options
    // (preview mode), the panel's view state, the strip's entries and the profile list.
    void Open()
    {
        module_->m_pValueContainer->SetValuesActive();
        module_->m_pOptions->Init();
        Controls().Init();
        module_->m_pExposureSeries->Init();
        Profiles().Init();
    }

    // Polls every 20 ms from the running event loop until `act` takes the current
    // state (a modal dialog answered from inside its own loop); the timer dies with the test.
    void WhenModal(std::function<bool()> act) { polls_.WhenModal(std::move(act)); }

    CRawModule& Module() { return *module_; }
    CRawModuleControls& Controls() { return *module_->m_pControls; }
    CRawModuleExposureSeries& Strip() { return *module_->m_pExposureSeries; }
    CRawModuleProfileControls& Profiles() { return *module_->m_pProfileControls; }
    SRawModuleData& Current() { return module_->m_CurrentData; }
    const CRawModuleValueContainer& Values() { return *module_->m_pValueContainer; }
    QStringList Lines() const { return log_->Lines(); }
    QString ProfileDir() const { return Home() + "/Lumetra Series/Camera Profiles/"; }

    ProfileHost host_;
    ScriptedPrompter prompter_;

private:
    RawModule::IHost* savedHost_ = nullptr;
    testsupport::ModalPolls polls_;
    std::optional<RawModule::CLogCapture> log_;
    std::unique_ptr<CRawModule> module_;
};

} // namespace rawmoduletest
