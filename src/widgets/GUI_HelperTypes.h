// Value types of the widget kit: closed ranges, values, points and rectangles
// that can never leave their range, their relative (0..1) variants, sizes and a
// description of a 16-bit image buffer.
//
// A ranged type clamps on every write, with bounds in either order, so its value
// is never stored outside its range. Rectangle edges are not ordered against
// each other; only their shared x and y ranges bind them.
#pragma once

#include "widgets/GUI_HelperMath.h"

#include <QRect>

namespace Helper {

// Builds clamped numbers up in layers: a range, a value that holds one, a point of two values and
// a rectangle of two points. Setters of the higher types pass down to SRangedValue::Set(), where
// the clamping happens. Default ranges are 0..0, so a range has to be set before a value, or the
// value ends up as 0; the relative types do this in their constructors. The sizes, the QRect
// extension and the image description carry no range.
template <typename T>
struct SRange {
    T min = T(0);
    T max = T(0);

    SRange() = default;
    // The bounds are stored as given, even reversed, so min may be larger than max; the clamp
    // copes with either order.
    SRange(T lo, T hi) : min(lo), max(hi) {}
    SRange(const SRange&) = default;
    SRange& operator=(const SRange&) = default;

    void Set(T lo, T hi) { min = lo; max = hi; }
    void Set(const SRange& r) { *this = r; }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return min; }
    T Max() const { return max; }
};

template <typename T>
struct SRange2D {
    SRange<T> x;
    SRange<T> y;

    SRange2D() = default;
    SRange2D(const SRange<T>& rx, const SRange<T>& ry) : x(rx), y(ry) {}
    void Set(const SRange<T>& rx, const SRange<T>& ry) { x = rx; y = ry; }
    void Clr() { x.Clr(); y.Clr(); }
    const SRange<T>& X() const { return x; }
    const SRange<T>& Y() const { return y; }
};

template <typename T>
struct SRangedValue {
    T value = T(0);
    SRange<T> range;

    void Set(T v) { value = MathClamp(v, range.min, range.max); }
    // Assigning a plain T keeps the range, while assigning another SRangedValue copies its range
    // as well.
    SRangedValue& operator=(T v) { Set(v); return *this; }
    // Zero is clamped too: with the range 5..10 this stores 5.
    void Clr() { Set(T(0)); }
    // The range is replaced before the value is set again, so the old value is checked against the
    // new bounds. 80 under 0..50 becomes 50, and widening the range later does not bring 80 back.
    void SetRange(const SRange<T>& r) { range = r; Set(value); }
    const SRange<T>& GetRange() const { return range; }
    T Get() const { return value; }
    operator T() const { return value; }
};

template <typename T>
struct SRangedPoint {
    SRangedValue<T> x;
    SRangedValue<T> y;

    void SetX(T v) { x.Set(v); }
    void SetY(T v) { y.Set(v); }
    void Set(T vx, T vy) { SetX(vx); SetY(vy); }
    void Clr() { x.Clr(); y.Clr(); }
    T X() const { return x.Get(); }
    T Y() const { return y.Get(); }
    void SetXRange(const SRange<T>& r) { x.SetRange(r); }
    void SetYRange(const SRange<T>& r) { y.SetRange(r); }
    const SRange<T>& GetXRange() const { return x.GetRange(); }
    const SRange<T>& GetYRange() const { return y.GetRange(); }
    void SetRange(const SRange2D<T>& r) { SetXRange(r.X()); SetYRange(r.Y()); }
    void SetRange(T xMin, T xMax, T yMin, T yMax)
    {
        SetXRange(SRange<T>(xMin, xMax));
        SetYRange(SRange<T>(yMin, yMax));
    }
    // Only the coordinates count; the ranges are not compared.
    bool operator==(const SRangedPoint& o) const { return X() == o.X() && Y() == o.Y(); }
    bool operator!=(const SRangedPoint& o) const { return !(*this == o); }
    operator QPoint() const { return QPoint(int(X()), int(Y())); }
};

template <typename T>
struct SRangedRect {
    SRangedPoint<T> topLeft;
    SRangedPoint<T> bottomRight;

    void SetLeft(T v) { topLeft.SetX(v); }
    void SetTop(T v) { topLeft.SetY(v); }
    void SetRight(T v) { bottomRight.SetX(v); }
    void SetBottom(T v) { bottomRight.SetY(v); }
    void Set(T l, T t, T r, T b) { SetLeft(l); SetTop(t); SetRight(r); SetBottom(b); }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }
    T Left() const { return topLeft.X(); }
    T Top() const { return topLeft.Y(); }
    T Right() const { return bottomRight.X(); }
    T Bottom() const { return bottomRight.Y(); }

    void SetXRange(const SRange<T>& r) { topLeft.SetXRange(r); bottomRight.SetXRange(r); }
    void SetYRange(const SRange<T>& r) { topLeft.SetYRange(r); bottomRight.SetYRange(r); }
    void SetRange(const SRange<T>& rx, const SRange<T>& ry) { SetXRange(rx); SetYRange(ry); }
    // The top-left corner answers for both corners, which holds while ranges are set through the
    // rectangle and not on one corner alone.
    const SRange<T>& GetXRange() const { return topLeft.GetXRange(); }
    const SRange<T>& GetYRange() const { return topLeft.GetYRange(); }
    SRange2D<T> GetRange() const { return SRange2D<T>(GetXRange(), GetYRange()); }
    void CopyRange(const SRangedRect& o) { SetRange(o.GetXRange(), o.GetYRange()); }
    // The new ranges are built from the edges before any of them is clamped, so no edge moves:
    // left 10 and right 40 give the x range 10..40 for both corners.
    void InheritRange() { SetRange(SRange<T>(Left(), Right()), SRange<T>(Top(), Bottom())); }
    void Maximise()
    {
        // Takes the bounds in their stored order, so a reversed range puts left beyond right and
        // gives a width of 0.
        topLeft.Set(GetXRange().min, GetYRange().min);
        bottomRight.Set(GetXRange().max, GetYRange().max);
    }
    // Edge distances without the +1 of QRect, never negative.
    T Width() const { return MathMax(T(0), T(Right() - Left())); }
    // The cast back to T is needed for types such as short, whose difference is an int and would
    // leave MathMax with two different argument types.
    T Height() const { return MathMax(T(0), T(Bottom() - Top())); }
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }
    bool operator==(const SRangedRect& o) const { return topLeft == o.topLeft && bottomRight == o.bottomRight; }
    bool operator!=(const SRangedRect& o) const { return !(*this == o); }
    // QRect's corners are inclusive, so left 10 and right 20 have Width() 10 here but a width of
    // 11 after conversion. Left equal to right is empty here, yet one pixel wide as a QRect.
    operator QRect() const { return QRect(QPoint(int(Left()), int(Top())), QPoint(int(Right()), int(Bottom()))); }
};

// The relative types fix their ranges to 0..1 at construction.
struct SRangedValueRel : SRangedValue<float> {
    SRangedValueRel() { SetRange(SRange<float>(0.0f, 1.0f)); Clr(); }
    // The delegated constructor sets 0..1 first; under the default 0..0 range v would be stored as
    // 0.
    explicit SRangedValueRel(float v) : SRangedValueRel() { Set(v); }
    // The implicit copy assignment of this struct hides the operator in the base, so without this
    // one a float could not be assigned.
    SRangedValueRel& operator=(float v) { Set(v); return *this; }
};

struct SRangedPointRel : SRangedPoint<float> {
    SRangedPointRel() { SetRange(0.0f, 1.0f, 0.0f, 1.0f); Clr(); }
    SRangedPointRel(float vx, float vy) : SRangedPointRel() { Set(vx, vy); }
};

struct SRangedRectRel : SRangedRect<float> {
    SRangedRectRel() { SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f)); Clr(); }
};

struct CSize {
    int width = 0;
    int height = 0;
    CSize() = default;
    CSize(int w, int h) : width(w), height(h) {}
    // Orders by width, then height, which suits sorted containers but says nothing about area or
    // fit: 3 x 900 comes before 4 x 1.
    bool operator<(const CSize& o) const { return width < o.width || (width == o.width && height < o.height); }
    bool operator==(const CSize& o) const { return width == o.width && height == o.height; }
};
template <>
inline CSize MathMax(const CSize& a, const CSize& b)
{
    return CSize(MathMax(a.width, b.width), MathMax(a.height, b.height));
}

struct CSizeF {
    double width = 0.0;
    double height = 0.0;
    CSizeF() = default;
    CSizeF(double w, double h) : width(w), height(h) {}
    bool IsGreater(const CSizeF& o) const { return width > o.width && height > o.height; }
    bool IsGreaterOrEqual(const CSizeF& o) const { return width >= o.width && height >= o.height; }
    // With `round` each side is rounded half away from zero, else truncated.
    CSize ToCSize(bool round) const
    {
        // 2.5 gives 3 with rounding and 2 without; -2.5 gives -3 and -2.
        if (round)
            return CSize(MathRound(float(width)), MathRound(float(height)));
        return CSize(int(width), int(height));
    }
};

class CRect : public QRect {
public:
    using QRect::QRect;
    CRect() = default;
    CRect(const QRect& r) : QRect(r) {}
    // Each edge clamped into the bounds separately.
    void Clamp(const QRect& b)
    {
        // A rectangle wholly outside collapses onto the nearest edge: left 20 and right 30 in
        // bounds 0..10 both become 10, which is one pixel wide.
        setLeft(MathClamp(left(), b.left(), b.right()));
        setRight(MathClamp(right(), b.left(), b.right()));
        setTop(MathClamp(top(), b.top(), b.bottom()));
        setBottom(MathClamp(bottom(), b.top(), b.bottom()));
    }
    bool IsGreater(const CSize& s) const
    {
        if (right() < left() || bottom() < top())
            return false;
        return width() > s.width && height() > s.height;
    }
    bool IsGreaterOrEqual(const CSize& s) const
    {
        // Without this test an empty rectangle, whose width is 0, could pass against a size of 0 x
        // 0.
        if (right() < left() || bottom() < top())
            return false;
        return width() >= s.width && height() >= s.height;
    }
};

struct SImageMetric {
    unsigned short* data = nullptr;
    int width = 0;
    int height = 0;

    SImageMetric() = default;
    SImageMetric(unsigned short* d, const CSize& s) { Set(d, s); }
    // Only the address is kept; the buffer is neither copied nor freed here or in Reset(), so it
    // must outlive its use through this struct.
    void Set(unsigned short* d, const CSize& s) { Reset(); data = d; width = s.width; height = s.height; }
    void Reset() { data = nullptr; width = 0; height = 0; }
    bool IsValid() const { return data && width > 0 && height > 0; }
    bool operator==(const SImageMetric& o) const { return data == o.data && width == o.width && height == o.height; }
    bool operator!=(const SImageMetric& o) const { return !(*this == o); }
};

class CSleep {
public:
    static void msleep(unsigned long ms);
};

// A relative rectangle placed inside an integer ranged rectangle.
SRangedRect<int> CombineRects(const SRangedRect<int>& rect, const SRangedRectRel& rel);

} // namespace Helper
