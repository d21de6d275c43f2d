// Small arithmetic helpers shared by the widget kit and the tool windows.
//
// Every function here is total: a bad argument gives a defined neutral result
// instead of a failure. Clamping accepts its two bounds in either order, so a
// range given "backwards" behaves like the same range given forwards.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <cmath>

namespace Helper {

struct CSize;

// Round half away from zero.
inline int MathRound(float x) { return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f); }
// x rounded to `digits` decimal places; more than 8 digits leave x unchanged.
float MathRound(float x, unsigned int digits);

// v limited to the closed interval spanned by a and b, whichever is larger.
template <typename T>
inline T MathClamp(const T& v, const T& a, const T& b)
{
    if (a <= b)
        return v < a ? a : (v > b ? b : v);
    return v < b ? b : (v > a ? a : v);
}
template <>
inline QPoint MathClamp(const QPoint& v, const QPoint& a, const QPoint& b)
{
    return QPoint(MathClamp(v.x(), a.x(), b.x()), MathClamp(v.y(), a.y(), b.y()));
}
template <>
inline QPointF MathClamp(const QPointF& v, const QPointF& a, const QPointF& b)
{
    return QPointF(MathClamp(v.x(), a.x(), b.x()), MathClamp(v.y(), a.y(), b.y()));
}
template <>
inline QSize MathClamp(const QSize& v, const QSize& a, const QSize& b)
{
    return QSize(MathClamp(v.width(), a.width(), b.width()), MathClamp(v.height(), a.height(), b.height()));
}

template <typename T>
inline T MathMin(const T& a, const T& b) { return b < a ? b : a; }
template <>
inline QSize MathMin(const QSize& a, const QSize& b) { return a.boundedTo(b); }

template <typename T>
inline T MathMax(const T& a, const T& b) { return a < b ? b : a; }
template <>
inline QSize MathMax(const QSize& a, const QSize& b) { return a.expandedTo(b); }
template <>
inline QPoint MathMax(const QPoint& a, const QPoint& b)
{
    return QPoint(MathMax(a.x(), b.x()), MathMax(a.y(), b.y()));
}
inline float MathMax(float a, float b, float c) { return MathMax(MathMax(a, b), c); }

template <typename T>
inline T MathAbs(const T& v) { return v < T(0) ? -v : v; }

inline int MathMean(int a, int b) { return (a + b) / 2; }

// Linear interpolation that saturates at the nearer end for t outside 0..1.
template <typename T>
inline T MathLerp(const T& a, const T& b, float t);
template <>
inline int MathLerp(const int& a, const int& b, float t)
{
    return MathClamp(MathRound(float(a) + float(b - a) * t), a, b);
}
template <>
inline unsigned short MathLerp(const unsigned short& a, const unsigned short& b, float t)
{
    return (unsigned short)MathLerp<int>(int(a), int(b), t);
}
template <>
inline float MathLerp(const float& a, const float& b, float t)
{
    return MathClamp(a + (b - a) * t, a, b);
}
template <>
inline QColor MathLerp(const QColor& a, const QColor& b, float t)
{
    return QColor(MathLerp<int>(a.red(), b.red(), t), MathLerp<int>(a.green(), b.green(), t),
                  MathLerp<int>(a.blue(), b.blue(), t), MathLerp<int>(a.alpha(), b.alpha(), t));
}

// Position of v between lo and hi as 0..1; 0 for an empty or reversed span.
template <typename T>
inline float MathPos(const T& lo, const T& hi, const T& v)
{
    const float span = float(hi) - float(lo);
    if (!(span > 0.0f))
        return 0.0f;
    return MathClamp((float(v) - float(lo)) / span, 0.0f, 1.0f);
}

inline int MathQuantise(int v, int step)
{
    if (step <= 0)
        return v;
    return step * MathRound(float(v) / float(step));
}

inline bool MathIsEqualFlt(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }
inline bool MathIsInRange(int v, int lo, int hi) { return lo <= v && v <= hi; }
inline bool MathIsIndexValid(int i, int count) { return MathIsInRange(i, 0, count - 1); }

// v wrapped into lo..hi (both inclusive); with hi < lo it is only clamped.
int MathLoop(int v, int lo, int hi);

// a at t = 0, b at t = 0.5, a again at t = 1.
int MathCycle(int a, int b, float t);
QColor MathCycle(const QColor& a, const QColor& b, float t);

// a / b (or its fractional part after adding offset), clamped to 0..1.
float MathLimitToMax(float a, float b, float offset);
// log(x) / log(base); 0 unless base > 1 and x >= 1.
float MathLogB(float base, float x);

// Shrinks size to the aspect ratio of ref, staying inside size.
QSizeF MathAdjustAspect(const QSizeF& size, const QSizeF& ref);
QSize MathAdjustAspect(const QSize& size, const QSize& ref);

// n copies of v from dst on; nothing for a null destination.
template <typename T>
inline void MemFill(T* dst, unsigned int n, const T& v)
{
    if (!dst)
        return;
    for (unsigned int i = 0; i < n; ++i)
        dst[i] = v;
}

template <typename T, unsigned int N>
inline void ArrFill(T (&arr)[N], const T& v)
{
    for (unsigned int i = 0; i < N; ++i)
        arr[i] = v;
}
// The two-dimensional form fills every row with copies of v.
template <typename T, unsigned int R, unsigned int N>
inline void ArrFill(T (&arr)[R][N], const T& v)
{
    for (unsigned int r = 0; r < R; ++r)
        ArrFill(arr[r], v);
}

} // namespace Helper
