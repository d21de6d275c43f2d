// The retouch window's control column: the radar with the zoom and the view
// switches, the general actions, the stencil group (new stencil with its size,
// the selected stencil's size, best match and delete) and the finish button.
// It shows what it is handed (SView) and reports each use as a signal with the
// value it carries; it never reads the window or the stencil view.
#pragma once

#include <QObject>

class HDRSlider;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace GUI {
class COpacityGroupBox;
class COpacityLabel;
class COpacityPushButton;
class CSlider;
} // namespace GUI

class CStencilControls : public QObject {
    Q_OBJECT
public:
    // The width of the column's widgets, the radar's among them.
    static constexpr int kRADAR_WIDTH = 226;

    // What the column shows.
    struct SView {
        unsigned int uiStencils = 0;
        unsigned int uiMaxStencils = 0;
        bool bEditing = false;
        bool bNewStencil = false;
        bool bSelected = false;
        // The selected stencil's radius and source mode.
        float fSelectedRadiusRel = 0.0f;
        bool bSelectedBestMatch = true;
        float fNewRadiusRel = 0.0f;
        float fZoomStrengthRel = 0.0f;
        bool bVariation = false;
        float fVariationIntensity = 0.5f;
    };

    // The widgets are made on `window`; the column is laid out by Build().
    CStencilControls(QWidget* window, float newRadiusRel);

    // The column, with `radar` at its top.
    QVBoxLayout* Build(QWidget* radar);
    void Show(const SView& view);
    // The switches as the window sets them; a change reports through the usual signal.
    void SetNewStencilChecked(bool b);
    void SetShowSourcesChecked(bool b);
    void SetStencilsActiveChecked(bool b);
    void SetVariationChecked(bool b);
    // The zoom slider's reset value, where a double click sends it.
    void SetZoomReset(float strengthRel);
    // One step of both size sliders, up or down.
    void StepSizes(bool up);
    // The buttons a shortcut clicks.
    enum class EButton { eStencilsActive, eNewStencil, eDeleteSelected };
    void Click(EButton button);

    // Widgets, public for the tests and the shortcuts.
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    QPushButton* m_pStencilsActiveButton = nullptr;
    QPushButton* m_pShowSourcesButton = nullptr;
    QPushButton* m_pRecalcAllButton = nullptr;
    QPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pStencilGroup = nullptr;
    GUI::COpacityPushButton* m_pNewStencilButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityLabel* m_pCaption = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;

signals:
    void SigZoom(float strengthRel);
    void SigVariation(bool on);
    void SigVariationIntensity(float intensity);
    void SigStencilsActive(bool on);
    void SigShowSources(bool on);
    void SigRecalcAll();
    void SigDeleteAll();
    void SigNewStencil(bool on);
    void SigNewSize(float radiusRel);
    // The selected stencil's size while the slider moves, and once it is let go.
    void SigSize(float radiusRel, bool final);
    void SigBestMatch();
    void SigDeleteSelected();
    void SigFinish();

private:
    QVBoxLayout* CreateRadarGroup(QWidget* radar);
    QGroupBox* CreateGeneralGroup();
    QGroupBox* CreateStencilGroup();
    QGroupBox* CreateFinishGroup();

    QWidget* m_pWindow;
    float m_fNewRadiusRel;
};
