// A window system for the export module's tests: records the boxes and alerts
// it is asked to show and plays a scripted list of events and drags.
#pragma once

#include "plugin/pluginui.h"

#include <deque>
#include <string>
#include <vector>

class CRecordingUI : public IPluginUI {
public:
    CRecordingUI() { SetPluginUI(this); }
    ~CRecordingUI() override { SetPluginUI(nullptr); }

    VRect MainScreen() const override { return screen; }
    VRect Desktop() const override { return screen; }
    void OpenDialog(const VRect& b, const std::string& text) override
    {
        dialogs.push_back(text);
        bounds = b;
        opened = b;
    }
    bool NextEvent(EventRecord& e) override
    {
        if (events.empty())
            return false;
        e = events.front();
        events.pop_front();
        return true;
    }
    VPoint TrackDrag(VPoint) override { return dragTo; }
    void MoveDialog(const VRect& b) override { bounds = b; }
    void CloseDialog() override { ++closed; }
    int16_t CautionAlert(const VRect& b, const std::string& text) override
    {
        alerts.push_back(text);
        alertBounds = b;
        return 1;
    }

    VRect screen{0, 0, 900, 1440};
    std::deque<EventRecord> events;
    VPoint dragTo{0, 0};
    std::vector<std::string> dialogs, alerts;
    VRect opened{}, bounds{}, alertBounds{};
    int closed = 0;
};
