// The out-of-line Helper:: utilities of the widget kit: rounding to decimals,
// wrapping, cycling, aspect fitting, placing relative rectangles and sleeping.
#include "widgets/GUI_HelperTypes.h"

#include <QThread>
#include <cmath>

namespace Helper {

float MathRound(float x, unsigned int digits)
{
    if (digits > 8)
        return x;
    if (digits == 0)
        return float(MathRound(x));
    const float p = std::pow(10.0f, float(digits));
    const float scaled = x >= 0.0f ? x * p + 0.5f : x * p - 0.5f;
    return float(int(scaled)) / p;
}

int MathLoop(int v, int lo, int hi)
{
    const int n = hi - lo + 1;
    int s = 0;
    if (n > 0 && !(lo <= v && v <= hi)) {
        if (v < lo)
            s = n * int(std::ceil(float(lo - v) / float(n)));
        else
            s = n * int(std::floor(float(hi - v) / float(n)));
    }
    return MathClamp(v + s, lo, hi);
}

int MathCycle(int a, int b, float t)
{
    t = MathClamp(t, 0.0f, 1.0f);
    const float u = t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
    return MathLerp<int>(a, b, u);
}

QColor MathCycle(const QColor& a, const QColor& b, float t)
{
    return QColor(MathCycle(a.red(), b.red(), t), MathCycle(a.green(), b.green(), t),
                  MathCycle(a.blue(), b.blue(), t), MathCycle(a.alpha(), b.alpha(), t));
}

float MathLimitToMax(float a, float b, float offset)
{
    float r = 0.0f;
    if (a > 0.0f && b > 0.0f) {
        r = a / b;
        if (offset > 0.0f)
            r = (a / b + offset) - std::floor(a / b + offset);
    }
    return MathClamp(r, 0.0f, 1.0f);
}

float MathLogB(float base, float x)
{
    if (base > 1.0f && x >= 1.0f)
        return std::log(x) / std::log(base);
    return 0.0f;
}

QSizeF MathAdjustAspect(const QSizeF& size, const QSizeF& ref)
{
    if (size.width() <= 0 || size.height() <= 0 || ref.width() <= 0 || ref.height() <= 0)
        return size;
    const float d = float(ref.width() / ref.height());
    const float c = float(size.width() / size.height());
    QSizeF out = size;
    if (c > d)
        out.setWidth(double(d) * size.height());
    else if (c < d)
        out.setHeight(size.width() / double(d));
    return out;
}

QSize MathAdjustAspect(const QSize& size, const QSize& ref)
{
    const QSizeF f = MathAdjustAspect(QSizeF(size), QSizeF(ref));
    return QSize(qRound(f.width()), qRound(f.height()));
}

void CSleep::msleep(unsigned long ms) { QThread::msleep(ms); }

SRangedRect<int> CombineRects(const SRangedRect<int>& rect, const SRangedRectRel& rel)
{
    SRangedRect<int> out;
    out.CopyRange(rect);
    const float w = float(rect.Width());
    const float h = float(rect.Height());
    out.SetLeft(MathRound(rel.Left() * w) + rect.Left());
    out.SetTop(MathRound(rel.Top() * h) + rect.Top());
    out.SetRight(MathRound(rel.Right() * w) + rect.Left());
    out.SetBottom(MathRound(rel.Bottom() * h) + rect.Top());
    return out;
}

} // namespace Helper
