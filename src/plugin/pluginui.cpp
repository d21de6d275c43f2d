// The default window system of the module: texts to standard error.
#include "plugin/pluginui.h"

#include <cstdio>

namespace {

class CStandardErrorUI : public IPluginUI {
public:
    VRect MainScreen() const override { return {0, 0, 768, 1024}; }
    VRect Desktop() const override { return MainScreen(); }
    void OpenDialog(const VRect&, const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool NextEvent(EventRecord&) override { return false; }
    VPoint TrackDrag(VPoint start) override { return start; }
    void MoveDialog(const VRect&) override {}
    void CloseDialog() override {}
    int16_t CautionAlert(const VRect&, const std::string& text) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        return 1;
    }
};

CStandardErrorUI g_StandardErrorUI;
IPluginUI* g_pUI = nullptr;

} // namespace

IPluginUI& PluginUI() { return g_pUI ? *g_pUI : g_StandardErrorUI; }

void SetPluginUI(IPluginUI* ui) { g_pUI = ui; }
