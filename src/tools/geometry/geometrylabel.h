// The image area of the geometry-mask editor: 32 fixed shape slots rendered
// over the current result with the mask overlay, the mouse routed to the
// shapes, and the list operations the editor's buttons and shortcuts call.
// The editor hands it the display settings (IGeometryDisplay) and listens to
// the shapes' changes through SigUpdateGeometry() and SigSelectionChanged().
#pragma once

#include "tools/common/toollabel.h"
#include "tools/geometry/geometry.h"
#include "widgets/GUI_Buffers.h"

#include <QSize>

#include <functional>

class HDRPositionPicker;

// The display settings the editor answers for its canvas.
class IGeometryDisplay {
public:
    virtual ~IGeometryDisplay() = default;
    virtual bool ShowGeometries() const = 0;
    virtual int DisplayGeometriesMode() const = 0;
    virtual float DisplayGeometriesIntensity() const = 0;
};

class CGeometryLabel : public CToolLabel, public IGeometryCanvas {
    Q_OBJECT
public:
    static constexpr float fFLASH_TIME = 2000.0f;
    static constexpr unsigned int kNO_SLOT = 0xFFFFFFFFu;

    // The current result as interleaved 16-bit RGB with its size; null without one.
    using ResultSource = std::function<const unsigned short*(int* width, int* height)>;
    // Registered by the main window; a test may register its own image.
    static void SetResultSource(ResultSource source);
    static const unsigned short* ResultBuffer(int* width, int* height);

    // Without a display no shape is drawn and no mask overlaid.
    CGeometryLabel(QWidget* parent, const IGeometryDisplay* display);
    ~CGeometryLabel() override;

    void Reset();
    void SetWorkingSize(const QSize& size) { m_WorkingSize = size; }
    QSize WorkingSize() const { return m_WorkingSize; }
    void Update();
    void OnTimer(float elapsed);

    const Helper::SRangedRect<int>& GetFrame() const override { return m_Frame; }
    const Helper::SRangedRect<int>& GetImageFrame() const override { return m_ImageFrame; }
    bool IsHittingFrame(const QPoint& p) const override;
    void DeselectGeometries() override;
    bool ShowGeometries() const override;
    int DisplayGeometriesMode() const override;
    float DisplayGeometriesIntensity() const;
    float FlashTime() const override { return m_fFlashTime; }

    unsigned int GetNumGeometries() const;
    bool IsGeometryInUse() const { return GetNumGeometries() > 0; }
    unsigned int GetUnusedGeometry() const;
    bool IsGeometryUnused() const { return GetUnusedGeometry() < kGEOMETRY_SLOTS; }
    unsigned int GetHighestUsedGeometry() const;
    unsigned int GetSelectedGeometry() const;
    bool IsGeometrySelected() const { return GetSelectedGeometry() < kGEOMETRY_SLOTS; }

    void SelectGeometry(unsigned int index);
    void SelectOther(bool forward);
    void AddGeometry(bool positive);
    void MoveSelectedGeometry(const QPoint& offset);
    void InvertGeometry(unsigned int index);
    void InvertAll();
    void InvertSelectedGeometry();
    void DuplicateSelectedGeometry();
    void DeleteSelectedGeometry();
    // A copy: type 0 and zeros without a selection.
    SGeometryData GetSelectedData() const;
    void SetSelectedData(const SGeometryData& data);

    void GetGeometries(HDRPositionPicker* picker) const;
    void SetGeometries(const HDRPositionPicker* picker);

    CGeometry* Geometry(unsigned int index) const { return index < kGEOMETRY_SLOTS ? m_apGeometries[index] : nullptr; }
    // The records last handed to the renderer, or null when none were.
    const float* DisplayRecords() const { return m_bRecordsPassed ? m_afDisplayGeometries : nullptr; }

signals:
    void SigUpdate();
    // A shape's values changed, or which shape is selected.
    void SigUpdateGeometry();
    void SigSelectionChanged();

protected:
    bool Press(QMouseEvent* e) override;
    bool Release(QMouseEvent* e) override;
    bool Move(QMouseEvent* e) override;
    bool Leave(QEvent* e) override;
    void Changed(EInput) override { emit SigUpdate(); }
    void Paint(QPainter& p) override;

private:
    // Runs the event through every slot, lowest first.
    bool RouteToShapes(const std::function<void(CGeometry&)>& deliver);

    const IGeometryDisplay* m_pDisplay;
    float m_fFlashTime = 0.0f;
    QSize m_WorkingSize;
    Helper::CGrowingBuffer<unsigned int> m_DisplayBuffer;
    Helper::SRangedRect<int> m_Frame;
    Helper::SRangedRect<int> m_ImageFrame;
    CGeometry* m_apGeometries[kGEOMETRY_SLOTS];
    float m_afDisplayGeometries[kGEOMETRY_FLOATS];
    bool m_bRecordsPassed = false;
};
