// The post-processing dock's hidden assistants in the real main window, driven
// through their own buttons and sliders as a user would if the areas were shown,
// with the preset library's presets and the bound preset as the receivers of their
// values. One fixture for the assistants' tests, whichever area's file holds them.
#pragma once

#include "mainwindow/mainwindow_fixture.h"

#include "options/hdroptionswindow.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/hdrslider.h"

#include <QSignalSpy>
#include <memory>

namespace docktest {

// A test's host registered for its scope; the one before comes back at its end.
template <typename Host>
class Registered {
public:
    Registered(Host* mine, Host* before, void (*set)(Host*)) : m_pBefore(before), m_pSet(set) { set(mine); }
    ~Registered() { m_pSet(m_pBefore); }

private:
    Host* m_pBefore;
    void (*m_pSet)(Host*);
};

class DockAssistants : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window_ = Make();
        ASSERT_NE(g_pHDRPresetsDockWidget, nullptr);
        ASSERT_FALSE(g_pHDRPresetsDockWidget->PresetGroupBoxes().isEmpty()) << "the library has presets";
        dock()->SetCurrentPostProcessing(&preset_);
    }
    void TearDown() override
    {
        if (window_)
            dock()->SetCurrentPostProcessing(nullptr);
        window_.reset();
        MainWindowTest::TearDown();
    }
    HDRPostProcessingDockWidget* dock() const { return window_->m_pPostProcessingDockWidget; }
    QSignalSpy* Recomputes()
    {
        spy_ = std::make_unique<QSignalSpy>(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
        return spy_.get();
    }
    static const QVector<HDRPresetGroupBox*>& Tiles() { return g_pHDRPresetsDockWidget->PresetGroupBoxes(); }
    // What a user's step on the slider reports: one step up from `below`.
    static void StepTo(HDRSlider* slider, int below)
    {
        slider->SetValueInt(below);
        slider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    static QString Groove(const QString& stops)
    {
        return "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }";
    }
    void SetConfirmations(bool on)
    {
        ASSERT_NE(g_pOptionsWindow, nullptr);
        const QSignalBlocker block(g_pOptionsWindow->m_pSafetyPromptsCheckBox);
        g_pOptionsWindow->m_pSafetyPromptsCheckBox->setChecked(on);
    }

    std::unique_ptr<HDRMainWindow> window_;
    std::unique_ptr<QSignalSpy> spy_;
    CPostProcessing preset_;
};

} // namespace docktest

using docktest::DockAssistants;
using docktest::Registered;
