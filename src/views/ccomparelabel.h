// The compare dock's picture: the before and after images of the document in
// one picture, split by a divider the user drags. The engine renders it; the
// label fetches the two images, hands over the divider's end points and the
// threshold bar's levels, shows the result and draws the divider over it.
#pragma once

#include "views/ccomparedivider.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"

#include <functional>

class CLuminanceLabel;

// Where the picture's two images come from: the main window's buffers and
// whether its post-processing view is on. Without a source there is no picture.
struct SCompareImageSource {
    using Buffer = std::function<unsigned short*(int* width, int* height)>;
    std::function<bool()> postProcessingView;
    Buffer master;
    Buffer hdr;
    Buffer postProcessed;
};

class CCompareLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent);
    ~CCompareLabel() override;

    // Renders the picture; with a missing image or two of different sizes the
    // picture and the image frame stay as they were.
    void Update(unsigned int mode, bool flip, bool grey, const CLuminanceLabel* bar);
    void Reset() { m_pDivider->Reset(); }
    void SetOrientation(CCompareDivider::EOrientation orientation) { m_pDivider->SetOrientation(orientation); }
    bool IsCompareAvailable() const { return m_pDivider->IsAvailable(); }
    void GetDividerPointsRel(QPointF& p1, QPointF& p2) const { m_pDivider->GetDividerPointsRel(p1, p2); }
    // Before: the HDR result in the post-processing view, else the master exposure.
    unsigned short* GetLeftBuffer(int& width, int& height) const;
    // After: the post-processing result in the post-processing view, else the HDR result.
    unsigned short* GetRightBuffer(int& width, int& height) const;
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;

    void SetImageSource(const SCompareImageSource& source) { m_Source = source; }

    Helper::CGrowingBuffer<unsigned int> m_PictureBuffer;
    CCompareDivider* m_pDivider;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool PostProcessingView() const;
    static unsigned short* Fetch(const SCompareImageSource::Buffer& buffer, int& width, int& height);

    SCompareImageSource m_Source;
};
