// The retouch (clone-stamp) window: a modal dialog over the current result in
// which up to 200 soft circular corrections copy a source patch onto a
// destination. It works on its own copy of the image (the buffer handed in is
// only read) and keeps its corrections from one opening to the next until
// Clear() (a new project). Nothing is written back into the processed image.
#pragma once

#include "tools/retouch/stencillabel.h"
#include "tools/retouch/stencilradarlabel.h"
#include "tools/common/tooldialog.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPixmap>
#include <QSize>

#include <functional>

class CShortcutHelper;
class HDRSlider;
class QGroupBox;
class QPushButton;
class QShortcut;
class QVBoxLayout;

namespace GUI {
class COpacityGroupBox;
class COpacityLabel;
class COpacityPushButton;
class CSlider;
} // namespace GUI

class CStencilPainter : public CToolDialog, public IStencilHost {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;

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

    QPixmap* GetPixmap(unsigned int index) override;
    QRectF GetZoomRect() const override;
    void Update();
    void UpdateControls();
    void UpdateShortcuts();
    void CreateShortcuts(CShortcutHelper* helper);
    bool ShortcutsCreated() const { return m_bShortcutsCreated; }
    void Reset();
    bool CreateResources(unsigned int w, unsigned int h);
    void FreeResources();
    bool AreResourcesValid() const;
    void UpdateBestMatch(bool toggle);
    void UpdateSelectedSize(bool final);
    void SetNewStencil(bool b);
    void SetShowSources(bool b);
    void SetStencilsEnabled(bool b);
    void SetVariationEnabled(bool b);

    unsigned int GetNumStencils() const { return m_pStencilLabel->GetNumStencils(); }
    const SStencilData& GetStencilData(unsigned int i) const { return m_pStencilLabel->GetStencilData(i); }
    void SetStencilData(unsigned int i, const SStencilData& d) { m_pStencilLabel->SetStencilData(i, d); }
    const SStencilRawData& GetStencilRawData() const { return m_pStencilLabel->GetStencilRawData(); }

    // IStencilHost
    const Helper::SImageMetric& StencilImage() const override { return m_ImageMetric; }
    const SStencilData& NewStencilData() const override { return m_NewStencilData; }
    bool IsNewStencilMode() const override { return m_bNewStencil; }
    bool IsShowSources() const override { return m_bShowSources; }
    bool IsMouseInsideWindow() const override { return m_bMouseInside; }

    // The delete questions: true to go on. A test may answer them itself.
    using Ask = std::function<bool(const QString& title, const QString& text)>;
    void SetAsk(Ask ask) { m_Ask = std::move(ask); }

    int WindowWidth() const { return m_iWindowWidth; }
    int WindowHeight() const { return m_iWindowHeight; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    bool IsVariation() const { return m_bVariation; }
    bool IsStencilsActive() const { return m_bStencilsActive; }

    // Widgets, public for the tests and the screenshot road.
    CStencilLabel* m_pStencilLabel = nullptr;
    CStencilPainterRadarLabel* m_pRadarLabel = nullptr;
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
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pEnableStencilsShortcut = nullptr;
    QShortcut* m_pNewStencilShortcut = nullptr;
    QShortcut* m_pDeleteSelectedShortcut = nullptr;
    QShortcut* m_pSizePlusShortcut = nullptr;
    QShortcut* m_pSizeMinusShortcut = nullptr;
    QShortcut* m_apSelectShortcuts[2] = {};
    QShortcut* m_apMoveShortcuts[kMOVE_SHORTCUTS] = {};

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QVBoxLayout* CreateRadarGroup();
    QGroupBox* CreateGeneralGroup();
    QGroupBox* CreateStencilGroup();
    QGroupBox* CreateFinishGroup();
    QList<QShortcut*> Shortcuts() const;
    // Whether the options ask before deleting (on while no options dialog answers).
    bool SafetyPrompts() const;

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bRecreatePixmaps = true;
    bool m_bMouseInside = false;
    bool m_bNewStencil = false;
    bool m_bVariation = false;
    bool m_bStencilsActive = true;
    bool m_bShowSources = false;
    Helper::SImageMetric m_ImageMetric;
    QSize m_LastSize;
    SStencilData m_NewStencilData;
    Helper::CGrowingBuffer<unsigned int> m_ARGBBuffer;
    Helper::CGrowingBuffer<unsigned short> m_WorkBuffer;
    QPixmap m_aPixmaps[2];
    bool m_bPixmapsReady = false;
    Ask m_Ask;
};
