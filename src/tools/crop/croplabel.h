// The crop window's image view: shows the preview with everything outside the
// selection greyed, turns mouse and keyboard input into selection changes and
// reports each with SigUpdate (Crop::eUPDATE_VIEW after moves, eUPDATE_ALL
// otherwise). It reads the handle size, the aspect and the crop data of the
// host it is handed, never of its dialog.
#pragma once

#include "tools/crop/cropselection.h"
#include "tools/common/toollabel.h"

class CShortcutHelper;

class CCropLabel : public CToolLabel {
    Q_OBJECT
public:
    CCropLabel(QWidget* pParent, const ICropSelectionHost* pHost);
    ~CCropLabel() override;

    void Reset();
    void SetImageFrameRel(const Helper::SRangedRectRel& rel);
    void Update() { m_pSelection->Update(); }
    bool HasSelection() const { return m_pSelection->HasSelection(); }
    bool HasDefaultSelection() const { return m_pSelection->HasDefaultSelection(); }
    Helper::SRangedRectRel GetSelectionRel() const { return m_pSelection->GetRel(); }
    int BorderSize() const { return 2 * HandleSize(); }
    void CreateShortcuts(CShortcutHelper* pHelper);
    // The caption of data inside rect; the preview scales its size to the screen's DPI.
    static void DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool preview);

    int HandleSize() const { return m_pHost->HandleSize(); }
    const SCropData& GetCropData() const { return m_pHost->GetCropData(); }

    CCropSelection* Selection() const { return m_pSelection; }
    const Helper::SRangedRect<int>& ImageFrame() const { return m_ImageFrame; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMoveSelection(int iIdx);

protected:
    bool Press(QMouseEvent* e) override;
    bool Release(QMouseEvent* e) override;
    bool DoubleClick(QMouseEvent* e) override;
    bool Move(QMouseEvent* e) override;
    bool Leave(QEvent* e) override;
    // Moves report the view only, everything else the whole window.
    void Changed(EInput input) override;
    void Paint(QPainter& painter) override;

private:

    const ICropSelectionHost* m_pHost;
    CCropSelection* m_pSelection;
    Helper::SRangedRect<int> m_ImageFrame;
};
