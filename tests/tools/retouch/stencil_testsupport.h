// A stand-in for the retouch window as its stencil view and radar see it: an
// RGB48 image, the template record, the mode flags and the two display images.
#pragma once

#include "tools/retouch/stencillabel.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

class CStencilTestHost : public QWidget, public IStencilHost {
public:
    CStencilTestHost(int w, int h) { SetImage(w, h); }
    void SetImage(int w, int h, unsigned short grey = 30000)
    {
        m_Pixels.assign(size_t(w) * size_t(h) * 3, grey);
        m_Image.Set(m_Pixels.empty() ? nullptr : m_Pixels.data(), Helper::CSize(w, h));
        QImage img(w > 0 ? w : 1, h > 0 ? h : 1, QImage::Format_RGB32);
        img.fill(Qt::gray);
        m_Pixmap = QPixmap::fromImage(img);
    }
    const Helper::SImageMetric& StencilImage() const override { return m_Image; }
    const SStencilData& NewStencilData() const override { return m_Template; }
    bool IsNewStencilMode() const override { return m_bNew; }
    bool IsShowSources() const override { return m_bShowSources; }
    bool IsMouseInsideWindow() const override { return m_bInside; }
    QPixmap* GetPixmap(unsigned int index) override { return index < 2 ? &m_Pixmap : nullptr; }
    QRectF GetZoomRect() const override { return m_pLabel ? m_pLabel->Viewport().GetZoomRect() : m_ZoomRect; }
    // Only the size of a large image, for geometry that never reads its pixels.
    void SetSizeOnly(int w, int h)
    {
        SetImage(1, 1);
        m_Image.Set(m_Pixels.data(), Helper::CSize(w, h));
    }

    std::vector<unsigned short> m_Pixels;
    Helper::SImageMetric m_Image;
    SStencilData m_Template;
    bool m_bNew = false;
    bool m_bShowSources = false;
    bool m_bInside = true;
    QPixmap m_Pixmap;
    CStencilLabel* m_pLabel = nullptr;
    QRectF m_ZoomRect;
};
