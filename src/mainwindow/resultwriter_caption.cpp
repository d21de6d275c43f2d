// Crop and caption of the result writer: the caption is painted white on black
// into a QImage of crop size (halved until no side exceeds 16383 pixels), read
// back as a text mask, surrounded by a soft shadow and an optional darkened box
// in a copy of the image, and blended as 180/256 white over the crop.
#include "mainwindow/resultwriter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>

namespace ResultWriter::detail {
namespace {

void DefaultCaption(QPainter& painter, const QSize& size, const SCropData& crop)
{
    QFont font = crop.font;
    font.setPixelSize(std::max(8, size.height() / 20));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int margin = std::max(2, size.height() / 30);
    painter.drawText(QRect(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, crop.strText);
}

void PrintStep(const QElapsedTimer& timer, const char* step)
{
    std::cout << timer.elapsed() << " ms - " << step << std::endl;
}

// Darkens the image around the text: every pixel within `radius` of a mask pixel
// (a square neighbourhood, found by a separable maximum) loses half its value.
void ShadowText(unsigned short* image, const std::vector<unsigned short>& mask, int W, int cw, int x0, int y0,
                int x1, int y1, int minX, int maxX, int minY, int maxY)
{
    const int radius = std::max(1, (maxY - minY) / 12);
    const int bx0 = std::max(x0, minX - radius), bx1 = std::min(x1 - 1, maxX + radius);
    const int by0 = std::max(y0, minY - radius), by1 = std::min(y1 - 1, maxY + radius);
    const int bw = bx1 - bx0 + 1, bh = by1 - by0 + 1;
    if (bw < 1 || bh < 1)
        return;
    std::vector<unsigned char> rows(size_t(bw) * bh, 0), near(size_t(bw) * bh, 0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            bool hit = false;
            for (int k = std::max(0, x - radius); k <= std::min(bw - 1, x + radius) && !hit; ++k)
                hit = mask[(size_t(by0 + y - y0) * cw + (bx0 + k - x0)) * 3] != 0;
            rows[size_t(y) * bw + x] = hit;
        }
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            bool hit = false;
            for (int k = std::max(0, y - radius); k <= std::min(bh - 1, y + radius) && !hit; ++k)
                hit = rows[size_t(k) * bw + x] != 0;
            near[size_t(y) * bw + x] = hit;
        }
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            if (near[size_t(y) * bw + x]) {
                unsigned short* p = image + (size_t(by0 + y) * W + (bx0 + x)) * 3;
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)(p[c] >> 1);
            }
}

} // namespace

bool CropAndCaption(const unsigned short* rgb48, int W, int H, const SCropData& crop, std::vector<unsigned short>& out,
                    int* cropWidth, int* cropHeight)
{
    out.clear();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CropRect(crop, W, H, &x0, &y0, &x1, &y1))
        return false;
    const int cw = x1 - x0, ch = y1 - y0;
    std::vector<unsigned short> copy;
    try {
        out.assign(size_t(cw) * ch * 3, 0);
        copy.assign(rgb48, rgb48 + size_t(W) * H * 3);
    } catch (const std::bad_alloc&) {
        out.clear();
        out.shrink_to_fit();
        Report(Tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        return false;
    }

    QElapsedTimer timer;
    timer.start();
    const bool caption = !crop.strText.isEmpty();
    if (caption) {
        // The caption image never exceeds 16383 pixels a side; larger crops sample it back.
        int f = 1, sw = cw, sh = ch;
        while (sw > 16383 || sh > 16383) {
            sw /= 2;
            sh /= 2;
            f *= 2;
        }
        sw = std::max(sw, 1);
        sh = std::max(sh, 1);
        std::cout << "QImage scaling Faktor: " << f << " - " << sw << "," << sh << std::endl;
        QImage text(sw, sh, QImage::Format_RGB32);
        if (!text.isNull()) {
            text.fill(0xFF000000u);
            {
                QPainter painter(&text);
                if (crop.drawText)
                    crop.drawText(painter, text.size(), crop);
                else
                    DefaultCaption(painter, text.size(), crop);
            }
            const float rx = float(sw) / float(cw), ry = float(sh) / float(ch);
            for (int i = 0; i < ch; ++i) {
                const int ty = f > 1 ? int(float(i) * ry) : i;
                const auto* line = reinterpret_cast<const QRgb*>(text.constScanLine(std::min(ty, sh - 1)));
                for (int j = 0; j < cw; ++j) {
                    const int tx = f > 1 ? int(float(j) * rx) : j;
                    if ((line[std::min(tx, sw - 1)] & 0x00FFFFFFu) != 0) {
                        unsigned short* m = &out[(size_t(i) * cw + j) * 3];
                        m[0] = m[1] = m[2] = 65535;
                    }
                }
            }
        }
        std::cout << "CropData.strText=" << crop.strText.toLocal8Bit().constData() << std::endl;
        PrintStep(timer, "Paint subtitle to QImage");
    }
    std::cout << "Crop Dimension: " << W << "," << H << " to " << cw << "," << ch << std::endl;

    if (caption) {
        int minX = x1, maxX = x0, minY = y1, maxY = y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (out[(size_t(y - y0) * cw + (x - x0)) * 3] != 0) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        std::cout << timer.elapsed() << " ms - Find minimum rectangle of Text (" << minX << "," << minY << ")-("
                  << maxX << "," << maxY << ")" << std::endl;
        if (minX <= maxX && minY <= maxY) {
            ShadowText(copy.data(), out, W, cw, x0, y0, x1, y1, minX, maxX, minY, maxY);
            PrintStep(timer, "Paint Text Shadows");
            if (crop.bCaptionBackground) {
                int pad = int(std::pow(float(maxY - minY) / 6.f, 0.8f)) + 1;
                if (pad <= 1)
                    pad = 2;
                int L = minX - pad, R = maxX + pad, T = minY - pad, B = maxY + pad;
                // Four nested passes: the centre is darkened four times.
                for (int pass = 0; pass < 4; ++pass) {
                    const int Lc = std::max(L, x0), Rc = R < x1 ? R : x1 - 1;
                    const int Tc = std::max(T, y0), Bc = B < y1 ? B : y1 - 1;
                    for (int y = Tc; y < Bc; ++y)
                        for (int x = Lc; x < Rc; ++x) {
                            unsigned short* p = &copy[(size_t(y) * W + x) * 3];
                            for (int c = 0; c < 3; ++c)
                                p[c] = (unsigned short)((unsigned(p[c]) * 240u) >> 8);
                        }
                    L = Lc - 1;
                    R = Rc + 1;
                    T = Tc - 1;
                    B = Bc + 1;
                }
                PrintStep(timer, "Paint Text Background");
            }
        }
    }

    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            unsigned short* m = &out[(size_t(y - y0) * cw + (x - x0)) * 3];
            const unsigned short* s = &copy[(size_t(y) * W + x) * 3];
            if (m[0] != 0) {
                for (int c = 0; c < 3; ++c)
                    m[c] = (unsigned short)((unsigned(s[c]) * 76u + unsigned(m[c]) * 180u) >> 8);
            } else {
                m[0] = s[0];
                m[1] = s[1];
                m[2] = s[2];
            }
        }
    PrintStep(timer, "Copy Text to Image");
    *cropWidth = cw;
    *cropHeight = ch;
    return true;
}

} // namespace ResultWriter::detail
