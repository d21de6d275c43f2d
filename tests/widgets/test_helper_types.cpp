// Ranged value types, sizes, rectangles, image metrics and the maths helpers.
#include "widgets/GUI_HelperTypes.h"

#include <gtest/gtest.h>

using namespace Helper;

TEST(HelperRanges, ValueClampsWithBoundsInEitherOrder)
{
    // The second range names its bounds backwards, so 15 must still end at 10 and -3 at 0 instead
    // of the two limits crossing over.
    for (const SRange<int>& range : {SRange<int>(0, 10), SRange<int>(10, 0)}) {
        SRangedValue<int> v;
        v.SetRange(range);
        v.Set(15);
        EXPECT_EQ(v.Get(), 10);
        // Assignment takes the same clamping path as Set.
        v = -3;
        EXPECT_EQ(v.Get(), 0);
        v.Set(7);
        EXPECT_EQ(int(v), 7);
    }
}

TEST(HelperRanges, DefaultValueStaysZeroUntilRanged)
{
    SRangedValue<int> v;
    // With no range given yet, the value behaves as if limited to 0..0, so a caller has to set the
    // range before the value.
    v.Set(42);
    EXPECT_EQ(v.Get(), 0);
    v.SetRange(SRange<int>(0, 100));
    v.Set(42);
    EXPECT_EQ(v.Get(), 42);
    // Narrowing moves the value to the nearer bound at once.
    v.SetRange(SRange<int>(0, 20));
    EXPECT_EQ(v.Get(), 20);
    // The value 20 drops to 9 here, so the 5 read below can only come from Clr.
    v.SetRange(SRange<int>(5, 9));
    v.Clr(); // 0 lies outside: the nearer bound
    EXPECT_EQ(v.Get(), 5);
}

TEST(HelperRanges, PointsCompareCoordinatesOnly)
{
    SRangedPoint<int> a, b;
    a.SetRange(0, 10, 0, 10);
    // The ranges differ on purpose: equality must not look at them. -20 fits this wider range and
    // is kept, which makes the points unequal.
    b.SetRange(-50, 50, -50, 50);
    a.Set(3, 4);
    b.Set(3, 4);
    EXPECT_TRUE(a == b);
    b.SetX(-20);
    EXPECT_FALSE(a == b);
    a.Set(30, -2);
    EXPECT_EQ(QPoint(a), QPoint(10, 0));
}

TEST(HelperRanges, RectangleWidthNeverNegative)
{
    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 100), SRange<int>(0, 100));
    // Width is right minus left, here 5 - 5 = 0. QRect counts both edge columns, so the same edges
    // convert to a width of 1.
    r.Set(5, 10, 5, 30);
    EXPECT_EQ(r.Width(), 0);
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(QRect(r).width(), 1);
    // 20 - 40 would be -20. The edges stay as they were set and the width is floored at 0 instead.
    r.Set(40, 10, 20, 30); // Left beyond Right is accepted
    EXPECT_EQ(r.Left(), 40);
    EXPECT_EQ(r.Width(), 0);
    r.Set(-5, -5, 200, 200);
    EXPECT_EQ(QRect(r), QRect(QPoint(0, 0), QPoint(100, 100)));
}

TEST(HelperRanges, RectangleRangeOperations)
{
    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 50), SRange<int>(10, 20));
    r.Maximise();
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Top(), 10);
    EXPECT_EQ(r.Right(), 50);
    EXPECT_EQ(r.Bottom(), 20);
    r.Set(5, 12, 45, 18);
    // The current edges become the new limits: X is then 5..45 and Y 12..18. The copy below takes
    // over these limits, so its 0 and 100 are pulled in to 5 and 18.
    r.InheritRange();
    EXPECT_EQ(r.GetXRange().Min(), 5);
    EXPECT_EQ(r.GetXRange().Max(), 45);
    EXPECT_EQ(r.GetRange().Y().Max(), 18);
    SRangedRect<int> other;
    other.CopyRange(r);
    other.Set(0, 0, 100, 100);
    EXPECT_EQ(other.Left(), 5);
    EXPECT_EQ(other.Bottom(), 18);
    EXPECT_EQ(other == r, !(other != r));
}

TEST(HelperRanges, RelativeTypesClampToUnitRange)
{
    SRangedValueRel v(1.7f);
    EXPECT_FLOAT_EQ(v.Get(), 1.0f);
    v = -0.5f;
    EXPECT_FLOAT_EQ(v.Get(), 0.0f);
    SRangedPointRel p(0.25f, 3.0f);
    EXPECT_FLOAT_EQ(p.X(), 0.25f);
    EXPECT_FLOAT_EQ(p.Y(), 1.0f);
    SRangedRectRel r;
    EXPECT_TRUE(r.Left() == 0.0f && r.Right() == 0.0f);
    r.Set(0.1f, 0.2f, 1.5f, 0.8f);
    EXPECT_FLOAT_EQ(r.Right(), 1.0f);
}

TEST(HelperRanges, CombineRectsPlacesRelativeRectangle)
{
    SRangedRect<int> outer;
    outer.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    outer.Set(100, 200, 300, 600);
    SRangedRectRel rel;
    rel.Set(0.25f, 0.5f, 1.0f, 1.0f);
    // Fractions are measured along the outer rectangle, not its range: left is 100 + 0.25 * 200 =
    // 150 and top is 200 + 0.5 * 400 = 400. The result keeps the outer range, hence the maximum of
    // 1000.
    const SRangedRect<int> r = CombineRects(outer, rel);
    EXPECT_EQ(r.Left(), 150);
    EXPECT_EQ(r.Top(), 400);
    EXPECT_EQ(r.Right(), 300);
    EXPECT_EQ(r.Bottom(), 600);
    EXPECT_EQ(r.GetXRange().Max(), 1000);
}

TEST(HelperSizes, SizesRectanglesAndMetrics)
{
    EXPECT_TRUE(CSizeF(3, 4).IsGreater(CSizeF(2, 3)));
    // Both dimensions must be strictly larger; the equal widths of 3 are enough to fail.
    EXPECT_FALSE(CSizeF(3, 4).IsGreater(CSizeF(3, 3)));
    EXPECT_TRUE(CSizeF(3, 4).IsGreaterOrEqual(CSizeF(3, 4)));
    // True rounds halves away from zero, false cuts the fraction off towards zero.
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(true), CSize(3, -3));
    EXPECT_EQ(CSizeF(2.7, -2.7).ToCSize(false), CSize(2, -2));

    CRect r(QPoint(-10, 5), QPoint(50, 500));
    // A QRect 40 wide and 100 high ends at column 39 and row 99, which is where the far corner
    // lands.
    r.Clamp(QRect(0, 0, 40, 100));
    EXPECT_EQ(r, QRect(QPoint(0, 5), QPoint(39, 99)));
    EXPECT_TRUE(CRect(0, 0, 10, 10).IsGreater(CSize(9, 9)));
    EXPECT_FALSE(CRect(0, 0, 10, 10).IsGreater(CSize(10, 9)));
    EXPECT_TRUE(CRect(0, 0, 10, 10).IsGreaterOrEqual(CSize(10, 10)));
    // The corners are crossed, giving a width of 2 - 5 + 1 = -2, which is not greater than 0
    // although the height of 11 is.
    EXPECT_FALSE(CRect(QPoint(5, 0), QPoint(2, 10)).IsGreater(CSize(0, 0)));

    unsigned short pixels[12] = {};
    SImageMetric m(pixels, CSize(2, 2));
    EXPECT_TRUE(m.IsValid());
    EXPECT_TRUE(m == SImageMetric(pixels, CSize(2, 2)));
    // The pixel pointer is the same, so a different size alone must make two metrics unequal.
    EXPECT_TRUE(m != SImageMetric(pixels, CSize(2, 1)));
    m.Reset();
    EXPECT_FALSE(m.IsValid());
    // A usable pointer is not enough for validity: a zero width already rules it out.
    EXPECT_FALSE(SImageMetric(pixels, CSize(0, 2)).IsValid());
}

TEST(HelperMath, ClampAndMinMax)
{
    EXPECT_EQ(MathClamp(5, 10, 0), 5);
    EXPECT_EQ(MathClamp(-1, 10, 0), 0);
    EXPECT_EQ(MathClamp(11u, 0u, 10u), 10u);
    EXPECT_DOUBLE_EQ(MathClamp(2.5, 1.0, 2.0), 2.0);
    // Points and sizes are handled per component, so a result can match neither argument, as (5,
    // 9) below does.
    EXPECT_EQ(MathClamp(QPoint(-5, 50), QPoint(0, 0), QPoint(10, 10)), QPoint(0, 10));
    EXPECT_EQ(MathClamp(QSize(30, 3), QSize(5, 5), QSize(20, 20)), QSize(20, 5));
    EXPECT_EQ(MathMax(QPoint(1, 9), QPoint(5, 2)), QPoint(5, 9));
    EXPECT_EQ(MathMin(QSize(1, 9), QSize(5, 2)), QSize(1, 2));
    EXPECT_EQ(MathMax(CSize(1, 9), CSize(5, 2)), CSize(5, 9));
    EXPECT_FLOAT_EQ(MathMax(1.0f, 3.0f, 2.0f), 3.0f);
    EXPECT_EQ(MathAbs(-4), 4);
    // The exact mean is -1.5; the integer result is -1, not the -2 that rounding away from zero
    // would give.
    EXPECT_EQ(MathMean(-3, 0), -1);
}

TEST(HelperMath, Rounding)
{
    EXPECT_EQ(MathRound(-2.5f), -3);
    EXPECT_EQ(MathRound(2.5f), 3);
    EXPECT_EQ(MathRound(2.49f), 2);
    EXPECT_FLOAT_EQ(MathRound(1.23456789f, 9), 1.23456789f);
    // 1.25 is exact in binary, so this is a true tie: 12.5 becomes 13, then 1.3.
    EXPECT_FLOAT_EQ(MathRound(1.25f, 1), 1.3f);
    EXPECT_FLOAT_EQ(MathRound(-1.25f, 1), -1.3f);
    EXPECT_FLOAT_EQ(MathRound(2.6f, 0), 3.0f);
    // 7 / 5 = 1.4 goes down to one step and 8 / 5 = 1.6 up to two. A step of 0 leaves the value
    // unchanged.
    EXPECT_EQ(MathQuantise(7, 5), 5);
    EXPECT_EQ(MathQuantise(8, 5), 10);
    EXPECT_EQ(MathQuantise(8, 0), 8);
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(1.0f, 1.00001f));
}

TEST(HelperMath, RangesAndIndices)
{
    EXPECT_FALSE(MathIsIndexValid(0, 0));
    EXPECT_TRUE(MathIsIndexValid(4, 5));
    EXPECT_FALSE(MathIsIndexValid(5, 5));
    // Unlike MathClamp, this check does not swap reversed bounds, so nothing lies in 9..1.
    EXPECT_FALSE(MathIsInRange(5, 9, 1));
    EXPECT_TRUE(MathIsInRange(9, 1, 9));
    // Equal bounds have no length to divide by; the position is then 0.
    EXPECT_FLOAT_EQ(MathPos(10, 10, 12), 0.0f);
    EXPECT_FLOAT_EQ(MathPos(0, 200, 50), 0.25f);
    EXPECT_FLOAT_EQ(MathPos(0.0f, 1.0f, 3.0f), 1.0f);
}

TEST(HelperMath, LerpSaturatesAndCycles)
{
    EXPECT_EQ(MathLerp<int>(10, 20, 1.5f), 20);
    EXPECT_EQ(MathLerp<int>(20, 10, -1.0f), 20);
    // Integer results are rounded: 2.5 gives 3, and 32767.5 below gives 32768.
    EXPECT_EQ(MathLerp<int>(0, 10, 0.25f), 3);
    EXPECT_EQ(MathLerp<unsigned short>(0, 65535, 0.5f), 32768);
    EXPECT_FLOAT_EQ(MathLerp<float>(1.0f, 3.0f, 2.0f), 3.0f);
    const QColor c = MathLerp<QColor>(QColor(0, 0, 0, 0), QColor(255, 100, 50, 255), 0.5f);
    EXPECT_EQ(c, QColor(128, 50, 25, 128));
    EXPECT_EQ(MathCycle(0, 100, 0.0f), 0);
    // The cycle runs out and back, peaking at half way, so 0.75 is already half way home again.
    EXPECT_EQ(MathCycle(0, 100, 0.5f), 100);
    EXPECT_EQ(MathCycle(0, 100, 0.75f), 50);
    EXPECT_EQ(MathCycle(0, 100, 1.0f), 0);
    EXPECT_EQ(MathCycle(QColor(0, 0, 0), QColor(200, 100, 50), 0.25f), QColor(100, 50, 25));
}

TEST(HelperMath, LoopWrapsIntoRange)
{
    struct Case { int v, lo, hi, expected; };
    // Bounds are inclusive, so 0..9 spans ten values and -11 + 20 gives 9. Reversed bounds do not
    // wrap over the sorted span: that would turn 7 into 3 and -3 into 5, but 5 and 2 are expected.
    const Case cases[] = {{10, 0, 9, 0}, {25, 0, 9, 5}, {-1, 0, 9, 9}, {-11, 0, 9, 9},
                          {4, 0, 9, 4}, {7, 5, 2, 5}, {-3, 5, 2, 2}, {12, 3, 5, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(MathLoop(c.v, c.lo, c.hi), c.expected) << c.v << " in " << c.lo << ".." << c.hi;
}

TEST(HelperMath, LimitLogAndAspect)
{
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0), 1.0f);
    // 3 exceeds the maximum of 2, so the result is full scale less the third argument, 1 - 0.25.
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(MathLimitToMax(-3, 2, 0.25f), 0.0f);
    // The logarithm of base 1 is 0 and cannot be divided by, so the result is 0. The negative
    // logarithm of 0.5 below is also reported as 0.
    EXPECT_FLOAT_EQ(MathLogB(1, 8), 0.0f);
    EXPECT_NEAR(MathLogB(2, 8), 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(MathLogB(2, 0.5f), 0.0f);
    // The width is the limit here: 400 * 9 / 16 = 225. An empty size or a zero in the aspect
    // returns the input size unchanged.
    EXPECT_EQ(MathAdjustAspect(QSize(400, 400), QSize(16, 9)), QSize(400, 225));
    EXPECT_LT(MathAdjustAspect(QSizeF(400, 400), QSizeF(16, 9)).height(), 225.0);
    EXPECT_EQ(MathAdjustAspect(QSize(400, 400), QSize(9, 16)), QSize(225, 400));
    EXPECT_EQ(MathAdjustAspect(QSize(400, 0), QSize(16, 9)), QSize(400, 0));
    EXPECT_EQ(MathAdjustAspect(QSize(400, 300), QSize(0, 9)), QSize(400, 300));
}

TEST(HelperMath, FillHelpers)
{
    float f[4] = {1, 2, 3, 4};
    MemFill(f, 3, 9.0f);
    EXPECT_FLOAT_EQ(f[2], 9.0f);
    EXPECT_FLOAT_EQ(f[3], 4.0f);
    MemFill<float>(nullptr, 3, 1.0f); // writes nothing, does not crash
    int* grid[5][10];
    // The cast gives the fill value the element type int*; a bare nullptr has a type of its own.
    // Reading the last element shows that both dimensions were covered.
    ArrFill(grid, static_cast<int*>(nullptr));
    EXPECT_EQ(grid[4][9], nullptr);
    float arr[200];
    ArrFill(arr, 0.5f);
    EXPECT_FLOAT_EQ(arr[199], 0.5f);
}
