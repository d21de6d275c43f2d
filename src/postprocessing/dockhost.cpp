// Defaults of the dock's host interface; the pickers' pictures come from the
// engine's position box unless SetPositionBoxRenderer installs another renderer.
#include "postprocessing/dockhost.h"

#include "engine/views/MP_positionbox.h"
#include "widgets/kithost.h"

#include <QDir>

namespace PPDock {

namespace {
// Answers the dock's questions by passing them to one registered host, or with a harmless default
// while there is none. Host and picker renderer are two independent globals, so replacing one
// leaves the other in force. The host is held as a plain pointer that is never deleted here: it
// has to outlive its registration, and SetHost(nullptr) brings the defaults back.
IHost* g_host = nullptr;
PositionBoxRenderer g_renderer = nullptr;
} // namespace

IHost* Host() { return g_host; }
void SetHost(IHost* host) { g_host = host; }

QString PerUserFolder()
{
    if (g_host)
        return g_host->PerUserFolder();
    if (Kit::MainWindowHost())
        return Kit::MainWindowHost()->PerUserFolder();
    // Keeps the trailing slash that hosts promise too, so that a file name can be appended
    // directly.
    return QDir::homePath() + "/Noctaro standard/";
}

QString AddonGetXmlName(int slot) { return g_host ? g_host->AddonGetXmlName(slot) : QString(); }
bool AddonIsValid(int slot) { return g_host && g_host->AddonIsValid(slot); }
QString SplineSaveFileDialog() { return g_host ? g_host->SplineSaveFileDialog() : QString(); }
QString SplineLoadFileDialog() { return g_host ? g_host->SplineLoadFileDialog() : QString(); }
QLabel* PreviewImageLabel() { return g_host ? g_host->PreviewImageLabel() : nullptr; }
// Without a host the && stops early and `view` stays as the caller filled it.
bool CurrentDocument(SDocumentView& view) { return g_host && g_host->CurrentDocument(view); }

PositionBoxRenderer SetPositionBoxRenderer(PositionBoxRenderer renderer)
{
    // Null here means the engine's renderer was in use; passing the returned value back in
    // restores exactly the former state.
    PositionBoxRenderer previous = g_renderer;
    g_renderer = renderer;
    return previous;
}

int PositionBox(int srcW, int srcH, const unsigned short* src, int W, int H, uint32_t* dst, const float* values,
                int bgR, int bgG, int bgB, int fill, int drawImage, int isPosition, int isLine, int isTriangle,
                int isSpline, int isColor, int positionType, int displayColorMode, int isGradation)
{
    PositionBoxRenderer r = g_renderer ? g_renderer : &MP_UI_positionBox;
    return r(srcW, srcH, src, W, H, dst, values, bgR, bgG, bgB, fill, drawImage, isPosition, isLine, isTriangle,
             isSpline, isColor, positionType, displayColorMode, isGradation);
}

} // namespace PPDock
