// The crop window's image view: shows the preview with everything outside the
// selection greyed, turns mouse and keyboard input into selection changes and
// reports each with SigUpdate (Crop::eUPDATE_VIEW after moves, eUPDATE_ALL
// otherwise). It reads the handle size, the aspect and the crop data of the
// host it is handed, never of its dialog.
#pragma once

#include "tools/crop/cropselection.h"
#include "widgets/GUI_Dialog.h"

#include <functional>

class CShortcutHelper;

class CCropLabel : public GUI::CBaseLabel {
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
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Runs act on the selection and reports it, only while an image is shown.
    void ToSelection(const std::function<void()>& act, quint32 uiFlags);

    const ICropSelectionHost* m_pHost;
    CCropSelection* m_pSelection;
    Helper::SRangedRect<int> m_ImageFrame;
};
