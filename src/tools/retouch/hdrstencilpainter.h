// The retouch (clone-stamp) window: a modal dialog over the current result in
// which up to 200 soft circular corrections copy a source patch onto a
// destination. It works on its own copy of the image (the buffer handed in is
// only read) and keeps its corrections from one opening to the next until
// Clear() (a new project). Nothing is written back into the processed image.
// Its parts: the stencil view (with the corrections' list and the zoom), the
// radar, the control column, the display images and the record of its values;
// the window wires them and holds the shortcuts.
#pragma once

#include "tools/common/tooldialog.h"
#include "tools/retouch/stencilcontrols.h"
#include "tools/retouch/stencilimages.h"
#include "tools/retouch/stencillabel.h"
#include "tools/retouch/stencilpainterstate.h"
#include "tools/retouch/stencilradarlabel.h"
#include "tools/retouch/stencilshortcuts.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPixmap>
#include <QSize>

#include <functional>

class CShortcutHelper;

class CStencilPainter : public CToolDialog, public IStencilHost {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = SStencilPainterState::fDEFAULT_VARIATION_INTENSITY;

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // The fixed window size for a screen of that size: 85 % of each side, truncated.
    static QSize WindowSize(const QSize& screen);

    // Runs the window modally on an interleaved RGB48 buffer; false for a missing image,
    // buffers that cannot be made, or a close by the program.
    bool Show(unsigned short* buffer, int width, int height);
    // Forgets every correction and returns to the defaults (a new project).
    void Clear();
    // The buffer and size of the current or last run.
    const unsigned short* Buffer() const { return m_ImageMetric.data; }
    QSize ImageSize() const { return m_LastSize; }

    // The window's parts: the display images and the control column.
    const CStencilImages& Images() const { return m_Images; }
    CStencilControls* Controls() const { return m_pControls; }

    QPixmap* GetPixmap(unsigned int index) override;
    QRectF GetZoomRect() const override;
    // Lays the view and the radar out again and shows the controls for the state.
    void Update();
    void UpdateControls();
    void CreateShortcuts(CShortcutHelper* helper);
    bool ShortcutsCreated() const { return m_Shortcuts.IsCreated(); }
    const CStencilShortcuts& Shortcuts() const { return m_Shortcuts; }
    // The view's zoom and the display images start afresh; the new-stencil mode ends.
    void Reset();

    // The corrections.
    unsigned int GetNumStencils() const { return Stencils().GetNumStencils(); }
    const SStencilData& GetStencilData(unsigned int i) const { return Stencils().GetStencilData(i); }
    void SetStencilData(unsigned int i, const SStencilData& d) { m_pStencilLabel->Stencils().SetStencilData(i, d); }

    // IStencilHost
    const Helper::SImageMetric& StencilImage() const override { return m_ImageMetric; }
    const SStencilData& NewStencilData() const override { return m_State.NewStencilData; }
    bool IsNewStencilMode() const override { return m_State.bNewStencil; }
    bool IsShowSources() const override { return m_State.bShowSources; }
    bool IsMouseInsideWindow() const override { return m_State.bMouseInside; }

    // The delete questions: true to go on. A test may answer them itself.
    using Ask = std::function<bool(const QString& title, const QString& text)>;
    void SetAsk(Ask ask) { m_Ask = std::move(ask); }

    const SStencilPainterState& State() const { return m_State; }
    float VariationIntensity() const { return m_State.fVariationIntensity; }
    bool IsVariation() const { return m_State.bVariation; }
    bool IsStencilsActive() const { return m_State.bStencilsActive; }

    // The view and the radar, public for the tests and the screenshot road.
    CStencilLabel* m_pStencilLabel = nullptr;
    CStencilPainterRadarLabel* m_pRadarLabel = nullptr;

public slots:
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoom(float strengthRel);
    // A display switch: the stencils, the variation view or the sources.
    void OnEnableVariation(bool bState);
    void OnVariationIntensity(float intensity);
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSize(float radiusRel);
    // The selected stencil's size; once final, its source is searched and the list sorted.
    void OnSize(float radiusRel, bool final);
    void OnBestMatch(bool toggle);
    void OnDeleteSelected();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Connect();
    const CStencilList& Stencils() const { return m_pStencilLabel->Stencils(); }
    // A display switch changed: the images are made anew.
    void Redraw();
    // Whether the options ask before deleting (on while no options dialog answers).
    bool SafetyPrompts() const;

    SStencilPainterState m_State;
    CStencilShortcuts m_Shortcuts;
    CStencilImages m_Images;
    CStencilControls* m_pControls = nullptr;
    Helper::SImageMetric m_ImageMetric;
    QSize m_LastSize;
    Ask m_Ask;
};
