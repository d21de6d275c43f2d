// Defaults of the chain editor's host, including the default forms of the
// geometry-mask editor and the texture selector (see chainhost.h).
#include "postprocessing/chainhost.h"

#include "app/services_ui.h"
#include "postprocessing/greyconversionarea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <atomic>
#include <iostream>

namespace PPChain {

namespace {
// Stands in while no host is registered: the interface is a concrete class, so Host() can return a
// reference in every case.
IHost g_defaults;
// Null means no host is registered. The pointer does not keep its host alive, so the owner must
// call SetHost(nullptr) before destroying the object.
std::atomic<IHost*> g_host{nullptr};
} // namespace

bool IHost::ConfirmationsEnabled() const { return true; }

bool IHost::Ask(QWidget* parent, const QString& title, const QString& text)
{
    // The dock's translation context is named explicitly, so "Ja" and "Nein" are looked up among
    // its entries.
    const char* context = "HDRPostProcessingDockWidget";
    HDRMessageBox box(parent, QMessageBox::Question, title, text, QCoreApplication::translate(context, "Ja"),
                      QCoreApplication::translate(context, "Nein"));
    box.exec();
    return box.YesClicked();
}

float IHost::GreyScaleHue() const
{
    const HDRPostProcessingDockWidget* dock = g_pHDRPostProcessingDockWidget;
    // Either the dock or its grey-conversion area may be absent; both cases give 0.5, the middle
    // of the hue slider.
    return dock && dock->GreyConversion() ? dock->GreyConversion()->Values().hue : 0.5f;
}

float IHost::GreyScaleIntensity() const
{
    const HDRPostProcessingDockWidget* dock = g_pHDRPostProcessingDockWidget;
    return dock && dock->GreyConversion() ? dock->GreyConversion()->Values().intensity : 0.0f;
}

int IHost::FilmType() const
{
    const Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    return dock ? dock->CurrentFilmType() : 0;
}

bool IHost::IsPreviewBufferMode() const { return Services::Options()->IsPreviewBuffer(); }
void IHost::TogglePreviewModeButton() {}
int IHost::PreviewZoom() const { return -1; }
void IHost::SetPreviewZoom(int) {}
void IHost::SetPreviewDisplayText(const QString&) {}

bool IHost::ShowGeometryPainter(HDRPositionPicker* picker, const QString&)
{
    const int result = picker ? 1 : 0;
    std::cout << "CGeometryPainter::Show() -> Return value: " << result << std::endl;
    return picker != nullptr;
}

// A null slider gives -1. Otherwise the current value comes back, so a caller that stores the
// result changes nothing.
int IHost::ShowTextureSelector(const HDRSlider* slider) { return slider ? slider->GetValueInt() : -1; }

bool IHost::AutoUndoBeforeRetouch() const { return false; }
void IHost::SetUndo() {}
bool IHost::ShowRetouchWindow(unsigned short*, int, int) { return false; }
bool IHost::IsPostProcessingViewOn() const { return false; }
void IHost::CalcWebAnim(bool, int, const QString&, const QString&) {}

IHost& Host()
{
    // Loaded once into a local, so the null test and the dereference see the same pointer even if
    // SetHost runs in between.
    IHost* host = g_host.load();
    return host ? *host : g_defaults;
}

void SetHost(IHost* host) { g_host.store(host); }

} // namespace PPChain
