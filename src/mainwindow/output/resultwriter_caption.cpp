// Crop and caption of the result writer: the caption is painted white on black
// by the crop window's caption rule into a QImage of crop size (halved until no
// side exceeds 16383 pixels), read back as a text mask, surrounded by the
// engine's caption shadow and an optional darkened box in a copy of the image,
// and blended as 180/256 white over the crop. Each caption step prints its
// duration from the engine's clock.
#include "mainwindow/output/resultwriter.h"

#include "engine/MP_calc.h"
#include "engine/views/MP_cropview.h"
#include "tools/crop/cropcaption.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iostream>
#include <new>

namespace ResultWriter::detail {
namespace {

// Whole milliseconds since t0 on the engine's clock.
long long ElapsedMs(double t0) { return (long long)MP_UI_CalcTimeDifference(t0); }

// Prints a step's duration and starts the next step's clock.
void PrintStep(double& t0, const char* step)
{
    std::cout << ElapsedMs(t0) << " ms - " << step << std::endl;
    t0 = MP_UI_GetActualTime();
}

// Paints the caption white on black and marks its pixels white in the cw x ch
// mask. The caption image never exceeds 16383 pixels a side; larger crops
// sample it back.
void PaintCaptionMask(const SCropData& crop, int cw, int ch, std::vector<unsigned short>& mask,
                      const CaptionPainter& paintCaption)
{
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
            if (paintCaption)
                paintCaption(painter, text.size(), crop);
            else
                CropCaption::Draw(painter, crop);
        }
        // The ratios first, then the products, truncated: the sampling of the reduced image.
        const float rx = float(sw) / float(cw), ry = float(sh) / float(ch);
        for (int i = 0; i < ch; ++i) {
            const int ty = f > 1 ? int(float(i) * ry) : i;
            const auto* line = reinterpret_cast<const QRgb*>(text.constScanLine(std::min(ty, sh - 1)));
            for (int j = 0; j < cw; ++j) {
                const int tx = f > 1 ? int(float(j) * rx) : j;
                if ((line[std::min(tx, sw - 1)] & 0x00FFFFFFu) != 0) {
                    unsigned short* m = &mask[(size_t(i) * cw + j) * 3];
                    m[0] = m[1] = m[2] = 65535;
                }
            }
        }
    }
}

// Darkens the box around the caption's pixels (minX..maxX, minY..maxY) in the
// W-wide image, clipped to the crop. Four nested passes: the centre is darkened
// four times.
void DarkenCaptionBox(std::vector<unsigned short>& image, int W, int minX, int maxX, int minY, int maxY, int x0,
                      int x1, int y0, int y1)
{
    int pad = int(MP_pow(float(maxY - minY) / 6.f, 0.8f)) + 1;
    if (pad <= 1)
        pad = 2;
    int L = minX - pad, R = maxX + pad, T = minY - pad, B = maxY + pad;
    for (int pass = 0; pass < 4; ++pass) {
        const int Lc = std::max(L, x0), Rc = R < x1 ? R : x1 - 1;
        const int Tc = std::max(T, y0), Bc = B < y1 ? B : y1 - 1;
        for (int y = Tc; y < Bc; ++y)
            for (int x = Lc; x < Rc; ++x) {
                unsigned short* p = &image[(size_t(y) * W + x) * 3];
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)((unsigned(p[c]) * 240u) >> 8);
            }
        L = Lc - 1;
        R = Rc + 1;
        T = Tc - 1;
        B = Bc + 1;
    }
}

} // namespace

bool CropAndCaption(const unsigned short* rgb48, int W, int H, const SCropData& crop, std::vector<unsigned short>& out,
                    int* cropWidth, int* cropHeight, const CaptionPainter& paintCaption)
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

    double t0 = MP_UI_GetActualTime();
    const bool caption = !crop.strText.isEmpty();
    if (caption) {
        PaintCaptionMask(crop, cw, ch, out, paintCaption);
        std::cout << "CropData.strText=" << crop.strText.toLocal8Bit().constData() << std::endl;
        PrintStep(t0, "Paint subtitle to QImage");
    }
    std::cout << "Crop Dimension: " << W << "," << H << " to " << cw << "," << ch << std::endl;

    if (caption) {
        t0 = MP_UI_GetActualTime();
        int minX = x1, maxX = x0, minY = y1, maxY = y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (out[(size_t(y - y0) * cw + (x - x0)) * 3] != 0) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        std::cout << ElapsedMs(t0) << " ms - Find minimum rectangle of Text (" << minX << "," << minY << ")-("
                  << maxX << "," << maxY << ")" << std::endl;
        t0 = MP_UI_GetActualTime();
        // maxX and maxY go in as the box's ends; a mask without text leaves the box
        // inverted, and the shadow then finds nothing to darken.
        MP_UI_calcCropViewShadowedText(copy.data(), out.data(), W, cw, ch, minX, maxX, minY, maxY, x0, x1, y0, y1);
        PrintStep(t0, "Paint Text Shadows");
        // Without a text pixel the box is inverted and its pad would be a power of a
        // negative number: there is no box to darken.
        if (crop.bTextBackground && minX <= maxX && minY <= maxY) {
            DarkenCaptionBox(copy, W, minX, maxX, minY, maxY, x0, x1, y0, y1);
            PrintStep(t0, "Paint Text Background");
        }
    }

    t0 = MP_UI_GetActualTime();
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
    PrintStep(t0, "Copy Text to Image");
    *cropWidth = cw;
    *cropHeight = ch;
    return true;
}

} // namespace ResultWriter::detail
