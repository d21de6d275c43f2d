// The main window as the chain editor's host for what it holds itself: the
// options dialog's safety-question and retouch-undo switches, the preview's
// preview-mode button, the undo point and the retouch window. Everything else it
// leaves to the host registered before it, so a test's host stays in force. The
// preview and the tool windows are the window's parts (windowparts.h).
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/documents/historycontroller.h"
#include "mainwindow/output/outputcontroller.h"

#include "mainwindow/shell/windowhosts.h"
#include "mainwindow/shell/windowparts.h"
#include "tools/geometry/hdrgeometrypainter.h"
#include "tools/retouch/hdrstencilpainter.h"
#include "tools/pickers/hdrtextureselector.h"
#include "app/options.h"
#include "views/hdrimagepreview.h"
#include "postprocessing/chainhost.h"

#include <QAction>
#include <QCheckBox>
#include <QObject>
#include <QPushButton>

namespace MainWindowChain {

namespace {

class CHost : public QObject, public PPChain::IHost {
public:
    explicit CHost(HDRMainWindow* window)
        : QObject(window), m_pWindow(window), m_Parts(Shell::PartsOf(*window)), m_pPrevious(&PPChain::Host())
    {
        PPChain::SetHost(this);
        // The geometry editor's canvas shows the current result.
        CGeometryLabel::SetResultSource([document = m_Parts.document](int* width, int* height) {
            return document().GetActualResultBuffer(width, height);
        });
    }
    ~CHost() override
    {
        if (&PPChain::Host() == this)
            PPChain::SetHost(m_pPrevious);
        CGeometryLabel::SetResultSource(nullptr);
    }

    // "Sicherheitsabfragen immer anzeigen" of the options' automatics page.
    bool ConfirmationsEnabled() const override
    {
        // The dialog's values are gone with the dialog, which may be before this host.
        const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
        return settings ? settings->safetyPrompts : m_pPrevious->ConfirmationsEnabled();
    }
    bool Ask(QWidget* parent, const QString& title, const QString& text) override
    {
        return m_pPrevious->Ask(parent, title, text);
    }
    float GreyScaleHue() const override { return m_pPrevious->GreyScaleHue(); }
    float GreyScaleIntensity() const override { return m_pPrevious->GreyScaleIntensity(); }
    int FilmType() const override { return m_pPrevious->FilmType(); }
    bool IsPreviewBufferMode() const override { return m_pPrevious->IsPreviewBufferMode(); }
    // The preview's own button: toggling it switches the mode and recomputes.
    void TogglePreviewModeButton() override
    {
        if (m_Parts.preview && m_Parts.preview->m_pPreviewModeButton)
            m_Parts.preview->m_pPreviewModeButton->toggle();
        else
            m_pPrevious->TogglePreviewModeButton();
    }
    int PreviewZoom() const override
    {
        const HDRImagePreview* preview = m_Parts.preview;
        if (!preview)
            return m_pPrevious->PreviewZoom();
        return preview->m_pFitToScreenButton->isChecked() ? 0 : preview->Zoom();
    }
    void SetPreviewZoom(int zoom) override
    {
        HDRImagePreview* preview = m_Parts.preview;
        if (!preview)
            m_pPrevious->SetPreviewZoom(zoom);
        else if (zoom == 0)
            preview->FitToScreen();
        else if (zoom > 0)
            preview->ShowAtZoom(zoom);
    }
    void SetPreviewDisplayText(const QString& text) override { m_pPrevious->SetPreviewDisplayText(text); }
    bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& caption) override
    {
        return m_Parts.geometryPainter ? m_Parts.geometryPainter->Show(picker, caption)
                                       : m_pPrevious->ShowGeometryPainter(picker, caption);
    }
    int ShowTextureSelector(const HDRSlider* slider) override
    {
        return m_Parts.textureSelector ? m_Parts.textureSelector->Show(slider)
                                       : m_pPrevious->ShowTextureSelector(slider);
    }
    bool AutoUndoBeforeRetouch() const override
    {
        const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
        return settings ? settings->autoUndoStencil : m_pPrevious->AutoUndoBeforeRetouch();
    }
    void SetUndo() override { m_pWindow->HistoryController().SetUndo(); }
    bool ShowRetouchWindow(unsigned short* buffer, int width, int height) override
    {
        return m_Parts.stencilPainter ? m_Parts.stencilPainter->Show(buffer, width, height)
                                      : m_pPrevious->ShowRetouchWindow(buffer, width, height);
    }
    bool IsPostProcessingViewOn() const override
    {
        return m_Parts.postProcessingAct && m_Parts.postProcessingAct->isChecked();
    }
    void CalcWebAnim(bool video, int quality, const QString& author, const QString& title) override
    {
        // Automatic frame size, no focal length, light, rotation or stereo effect.
        if (video)
            m_pWindow->OutputController().CalcVideoAnim(false, 1, quality, 0, 0, 0, 0, 0, author, title);
        else
            m_pWindow->OutputController().CalcWebAnim(false, 1, quality, 0, 0, 0, 0, 0, author, title);
    }

private:
    HDRMainWindow* m_pWindow;
    const Shell::SWindowParts m_Parts;
    PPChain::IHost* m_pPrevious;
};

} // namespace

void InstallHost(HDRMainWindow* window) { new CHost(window); }

} // namespace MainWindowChain
