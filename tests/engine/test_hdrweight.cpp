// The task-pool weighting drivers: the shared frame (radius choice, bands, the
// weight encoding) and every windowed member against a plain rewrite of its
// formula, both with its whole window and with its four neighbours.
#include <functional>

#include "engine/hdr/MP_hdrweight.h"
#include "hdrweight_fixture.h"

namespace {

using namespace hdrtest;

// The halo slider turned into an exponent: 0 gives 1.991, 0.3 gives 1.394 and 1 gives 0.001. The
// added 0.001 keeps it above zero, so a zero difference raised to it stays zero.
float bpOf(const Controls& c, float scale = 1.99f) { return (1.f - c.halo) * scale + 0.001f; }
// A weight of 0.5 is neutral (1), 1 gives 8 and 0 removes the measure altogether.
float WOf(const Controls& c) { return powf(2.f * c.weight, 3.f); }
// A signed-difference table entry: f(k) for d = k >= 0, f(k - 1) for d = -k.
float diff(const std::function<float(float)>& f, int d) { return f(float(d >= 0 ? d : -d - 1) * kNorm); }
// Close values weigh most: d = 0 gives 1000. The table is not symmetric, since d = -1 also reads
// f(0) while d = 1 gives about 985, so the order of the subtraction at each call has to be kept.
float rangeW(int d) { return diff([](float v) { return 1.f / (v + 0.001f); }, d); }
// Truncates to a 16-bit level. With exponent 0 every luminance becomes 65535, black included,
// because powf(0, 0) is 1.
int lt(int L, float p5) { return int(powf(float(L) * kNorm, p5) * 65535.f); }

// A member's reference: the weight of (x, y) with its whole window (radius r,
// step s) or, when r is 1, with its four neighbours.
using Reference = std::function<uint16_t(const Image&, int w, int h, const MP_Params&, const Controls&, int r, int s,
                                         int x, int y)>;

// Builds its record from the same controls the test hands to the driver; r and s are passed
// separately and must be what the driver makes of those controls.
Map referenceMap(const Reference& ref, const Image& img, int w, int h, const Controls& c, int r, int s)
{
    const MP_Params p = record(c);
    Map m(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m[size_t(y) * w + x] = ref(img, w, h, p, c, r, s, x, y);
    return m;
}

// Calls f(nx, ny, ky, kx) for the window (r > 1) or the four neighbours (r == 1,
// with ky = kx = 0 meaning "a neighbour").
template <class F> void samples(const MP_Params& p, int w, int h, int r, int s, int x, int y, F&& f)
{
    // The callback gets real window offsets only here. In the neighbour case the centre pixel is
    // not visited, so members that count it add it themselves.
    if (r > 1) {
        window(p, w, h, r, s, x, y, f);
        return;
    }
    for (auto [nx, ny] : neighbours(w, h, x, y))
        f(nx, ny, 0, 0);
}

// Averages the powered tone differences to the samples, then scales by closeness to the day-night
// setting and by the weight.
uint16_t linearRef(const Image& img, int w, int h, const MP_Params& p, const Controls& c, int r, int s, int x, int y)
{
    const float bp = bpOf(c);
    const int t = lt(lum(img, w, x, y, 16383), c.exponent);
    int S = 0, n = 0;
    samples(p, w, h, r, s, x, y, [&](int nx, int ny, int, int) {
        const int d = lt(lum(img, w, nx, ny, 16383), c.exponent) - t;
        // Each term is truncated to an integer before it is added, so the sum does not depend on
        // the order of the samples.
        S += int(powf(float(d >= 0 ? d : -d - 1) * kNorm, bp) * 65535.f);
        ++n;
    });
    // Largest where the pixel's tone equals the slider: at 0.4 a tone of 0.4 keeps the full weight
    // and a tone of 1 keeps only 0.4 of it.
    const float day = 1.f - fabsf(c.dayNight - float(t) * kNorm);
    if (r > 1)
        return E(day * (float(S) * kNorm) / float(n) * WOf(c));
    // There are always four neighbours, so a fixed factor stands in for the division by n, and the
    // product is formed in another order than in the window case. Merging the two could change the
    // last bit.
    return E(float(S) * 6.1038882e-05f * (day * WOf(c)));
}

uint16_t lumrgbRef(const Image& img, int w, int h, const MP_Params& p, const Controls& c, int r, int s, int x, int y)
{
    const float bp = bpOf(c);
    // Returns how far the three channels lie from the pixel's luminance, with the remainder
    // dropped by the shift (a sum of 7 gives 1), and passes the luminance out for the range
    // weight.
    auto colour = [&](int nx, int ny, int* L) {
        const uint16_t* px = &img[(size_t(ny) * w + nx) * 3];
        *L = lum(img, w, nx, ny, 16384);
        return float((std::abs(px[1] - *L) + std::abs(px[0] - *L) + std::abs(px[2] - *L)) >> 2);
    };
    auto term = [&](float I, float C) {
        const float q = I * C;
        return powf(float(q < 65535.f ? int(q) : 65535) * kNorm * 4.f, bp);
    };
    const uint16_t* px = &img[(size_t(y) * w + x) * 3];
    float S = 0.f, N = 0.f;
    if (r > 1) {
        // The window case takes the centre's luminance from the float channel weights, the
        // neighbour case from the integer lum; the two can differ slightly, so each branch keeps
        // its own.
        const float F = px[0] * kNorm * p.lumr + px[1] * kNorm * p.lumg + px[2] * kNorm * p.lumb;
        const int H = std::min(int(F * 65535.f), 65535);
        const float I = 1.f / (F + 0.001f);
        window(p, w, h, r, s, x, y, [&](int nx, int ny, int ky, int kx) {
            int L;
            const float C = colour(nx, ny, &L);
            const float wt = gaussIndex(ky, kx, r) * rangeW(H - L);
            S += wt * term(I, C);
            N += wt;
        });
        return E((1.f - fabsf(c.dayNight - F)) * S / N * WOf(c));
    }
    const int L0 = lum(img, w, x, y, 16384);
    // Gives the reciprocal brightness 1 / (luminance + 0.001) through the range table, as L0 is
    // never negative.
    const float I = rangeW(L0);
    for (auto [nx, ny] : neighbours(w, h, x, y)) {
        int L;
        const float C = colour(nx, ny, &L);
        const float wt = rangeW(L0 - L);
        S += wt * term(I, C);
        N += wt;
    }
    return E((1.f - fabsf(c.dayNight - float(L0) * kNorm)) * WOf(c) * S / N);
}

uint16_t quadricRef(const Image& img, int w, int h, const MP_Params& p, const Controls& c, int r, int s, int x, int y)
{
    const float bp = bpOf(c);
    const int t = lt(lum(img, w, x, y, 16384), c.exponent);
    float S = 0.f, N = 0.f;
    samples(p, w, h, r, s, x, y, [&](int nx, int ny, int ky, int kx) {
        // Centre minus sample, the reverse of the linear member. A sample one level brighter gives
        // d = -1, which reads the table at 0 and adds nothing, while one level darker reads it at
        // 1/65535.
        const int d = t - lt(lum(img, w, nx, ny, 16384), c.exponent);
        const float ls = r > 1 ? gaussIndex(ky, kx, r) : 1.f;
        // The range weight is already multiplied in here, which is why S takes this value as it is
        // while N adds the weight on its own.
        const float powered = diff([&](float v) { return powf(v, 4.f * bp) * (1.f / (v + 0.001f)); }, d);
        N += r > 1 ? ls * rangeW(d) : rangeW(d);
        S += r > 1 ? ls * powered : powered;
    });
    const float x1 = (1.f - fabsf(c.dayNight - float(t) * kNorm)) * WOf(c) * 150.f * S / N;
    // Three square roots make an eighth root, which spreads very small results: 1/256 becomes 0.5
    // and is stored as 32768. The cap at 1 comes first so that the result fits 16 bits.
    return uint16_t(int(sqrtf(sqrtf(sqrtf(std::min(x1, 1.f)))) * 65534.f + 1.f));
}

uint16_t satligRef(const Image& img, int w, int h, const MP_Params& p, const Controls& c, int r, int s, int x, int y)
{
    const float bp = bpOf(c);
    // Yields the largest channel and the ratio of smallest to largest on the 16-bit scale: 20000
    // and 10000 give 32767, a grey pixel 65535. Black has no ratio and takes 0, which avoids a
    // division by zero.
    auto VQ = [&](int nx, int ny) {
        const uint16_t* px = &img[(size_t(ny) * w + nx) * 3];
        const int V = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
        return std::pair<int, int>{V, V > 0 ? int(float(lo) / float(V) * 65535.f) : 0};
    };
    auto pw = [&](int d) { return diff([&](float v) { return powf(v, bp); }, d); };
    const int L0 = lum(img, w, x, y, 16384);
    const auto [V0, Q0] = VQ(x, y);
    float S = 0.f, N = 0.f;
    samples(p, w, h, r, s, x, y, [&](int nx, int ny, int ky, int kx) {
        const auto [V, Q] = VQ(nx, ny);
        const float rn = rangeW(L0 - lum(img, w, nx, ny, 16384));
        // Sample minus centre, whereas the range weight above takes centre minus sample; with the
        // shifted table for negative differences the two directions are not interchangeable.
        const float T = pw(V - V0) + pw(Q - Q0);
        const float wt = r > 1 ? gaussIndex(ky, kx, r) * rn : rn;
        S += wt * T;
        N += wt;
    });
    const float f = (1.f - fabsf(c.dayNight - float(L0) * kNorm)) * WOf(c) * 10.f;
    // The centre's own weight, needed only in the divisor: its differences are zero and so its
    // term is zero too.
    const float wc = gaussIndex(0, 0, 1) * rangeW(0);
    const float x1 = r > 1 ? f * S / N : f * (gaussIndex(0, 1, 1) * S) / (gaussIndex(0, 1, 1) * N + wc);
    // Takes a single root, so 0.25 is stored as 32768.
    return uint16_t(int(sqrtf(std::min(x1, 1.f)) * 65534.f + 1.f));
}

uint16_t lumentropyRef(const Image& img, int w, int h, const MP_Params& p, const Controls& c, int r, int s, int x,
                       int y)
{
    const float bp = bpOf(c);
    // Adds the entropy term -v * log2(v) of the sample to the tenth power root of its difference
    // from the centre, then quantises the range 0 to 2 onto 16 bits before raising it to the
    // power.
    auto term = [&](int d, int ltn) {
        const float v = float(ltn) * kNorm;
        // Mixing in 0.001 keeps the logarithm finite for black, where the product is then 0; at v
        // = 1 the logarithm is 0, and mid-grey 0.5 gives about 0.5.
        const float Qv = -v * logf(v * 0.999f + 0.001f) * (1.f / logf(2.f)) +
                         diff([](float f) { return powf(f, 0.1f); }, d);
        // Limited before the conversion: 2 maps exactly to 65535, and negative values are held at
        // 0.
        const int q = Qv < 0.f ? 0 : (Qv > 2.f ? 65535 : int(Qv * 32767.5f));
        return powf(2.f * float(q) * kNorm, bp);
    };
    const int t = lt(lum(img, w, x, y, 16384), c.exponent);
    float S = 0.f, N = 0.f;
    samples(p, w, h, r, s, x, y, [&](int nx, int ny, int ky, int kx) {
        const int ltn = lt(lum(img, w, nx, ny, 16384), c.exponent);
        const float P = rangeW(t - ltn);
        const float ls = r > 1 ? gaussIndex(ky, kx, r) : 1.f;
        S += r > 1 ? ls * P * term(t - ltn, ltn) : P * term(t - ltn, ltn);
        N += r > 1 ? ls * P : P;
    });
    if (r > 1) {
        // The window case compares slider and tone as integers, the neighbour case below as
        // floats; the rounding differs, so the two lines are not duplicates.
        const float day = 1.f - float(std::abs(int(65535.f * c.dayNight) - t)) * kNorm;
        return E(day * S / N * WOf(c));
    }
    // The neighbour walk leaves out the centre, so it is added here. Unlike in satligRef it
    // belongs in the sum as well, because its entropy part is generally not zero.
    const float wc = gaussIndex(0, 0, 1) * rangeW(0), s1 = gaussIndex(0, 1, 1);
    const float day = (1.f - fabsf(c.dayNight - float(t) * kNorm)) * WOf(c);
    return E(day * (wc * term(0, t) + s1 * S) / (wc + s1 * N));
}

// Black counts as the darkest sample 1/65535, so its logarithm stays finite.
uint16_t loglinearRef(const Image& img, int w, int h, const MP_Params& p, const Controls& c, int r, int s, int x,
                      int y)
{
    // This member scales the halo slider by 1.999, so a halo of 0.3 gives an exponent of about
    // 1.4003.
    const float bp = bpOf(c, 1.999f);
    auto lpG = [&](int nx, int ny) {
        const float lp = powf(float(lum(img, w, nx, ny, 16383)) * kNorm, c.exponent);
        return std::pair<float, float>{lp, logf(lp > 0.f ? lp : kNorm) * (1.f / logf(2.f))};
    };
    auto t2 = [&](float d) {
        // The mask keeps the low 19 bits, so large differences wrap: 1.5 gives 786430, which
        // leaves 262142, about half the range, and a square of about 0.25.
        const int i = std::abs(int(d * 524287.f)) & 524287;
        const float g = (float(i) * (float(i) * (1.f / 524287.f))) * (1.f / 524287.f);
        // Near an exponent of 1 the square is used as it is, without a call to powf.
        return fabsf(1.f - bp) > 0.001f ? powf(g, bp) : g;
    };
    const auto [Lp0, G0] = lpG(x, y);
    float S = 0.f, N = 0.f;
    samples(p, w, h, r, s, x, y, [&](int nx, int ny, int ky, int kx) {
        const float d = lpG(nx, ny).second - G0;
        const float wt = r > 1 ? gaussIndex(ky, kx, r) / (fabsf(d) + 0.001f) : 1.f / (fabsf(d) + 0.001f);
        // The sign makes no difference to the result, since t2 takes the absolute value of the
        // index itself.
        S += wt * t2(r > 1 ? d : fabsf(d));
        N += wt;
    });
    float x1;
    if (r > 1) {
        x1 = (1.f - fabsf(c.dayNight - Lp0)) * S / N * WOf(c) * 150.f;
    } else {
        // Only pixels darker than the slider are reduced here; brighter ones keep the full factor.
        // With the slider at 0.4, a pixel at 0.9 keeps 1, while the window case would give it 0.5.
        const float dn = c.dayNight - Lp0;
        x1 = (dn >= 0.f ? 1.f - dn : 1.f) * 150.f * WOf(c) / N * S;
    }
    // Two roots make a fourth root: 1/16 becomes 0.5 and is stored as 32768.
    return uint16_t(int(sqrtf(sqrtf(std::clamp(x1, 0.f, 1.f))) * 65534.f + 1.f));
}

// The detail members' map: every pixel's detail (its differences to the four
// neighbours) summed over the window in steps of 1, each window row four adjacent
// values at a time while four remain, then one at a time; at radius 1 over the
// pixel and its four neighbours.
Map detailRef(bool rgb, const Image& img, int w, int h, const Controls& c, int r)
{
    const MP_Params p = record(c);
    // The two members bend the exponent slider in opposite directions: 0.8 gives about 0.72 for
    // the RGB member and 0.89 for the luminance one. At 1 both leave the samples linear.
    const float e = rgb ? powf(c.exponent, 1.5f) : powf(c.exponent, 0.5f);
    auto sample = [&](int x, int y, int ch) { return img[(size_t(y) * w + x) * 3 + size_t(ch)]; };
    auto difference = [&](int nx, int ny, int x, int y) {
        // The luminance member squares an untruncated float difference. The RGB member truncates
        // each transformed channel to an integer and keeps the largest of the three differences,
        // unsquared.
        if (!rgb) {
            auto T = [&](int px, int py) { return MP_pow(float(lum(img, w, px, py, 16383)) * kNorm, e) * 65535.f; };
            const float d = T(nx, ny) - T(x, y);
            return d * d;
        }
        auto T = [&](int v) { return int(powf(float(v) * kNorm, e) * 65535.f); };
        int m = 0;
        for (int ch = 0; ch < 3; ++ch)
            m = std::max(m, std::abs(T(sample(nx, ny, ch)) - T(sample(x, y, ch))));
        return float(m);
    };
    // Filled for the whole image first, because each window sum reads the detail of the pixels
    // around it.
    std::vector<float> A(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0.f;
            for (auto [nx, ny] : neighbours(w, h, x, y))
                s += difference(nx, ny, x, y);
            A[size_t(y) * w + x] = s;
        }
    Map m(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float S = 0.f;
            if (r == 1) {
                const auto nb = neighbours(w, h, x, y); // up, down, left, right
                auto a = [&](std::pair<int, int> q) { return A[size_t(q.second) * w + q.first]; };
                // Added in the order up, left, centre, right, down, which is why the neighbour
                // indices run 0, 2, 3, 1; another order could round differently.
                S = a(nb[0]) + a(nb[2]) + A[size_t(y) * w + x] + a(nb[3]) + a(nb[1]);
            }
            // The r > 1 test makes this loop empty when the five-point sum above has already been
            // taken.
            for (int ky = std::max(-r, -y); r > 1 && ky <= std::min(r, h - 1 - y); ++ky) {
                const float* a = &A[size_t(y + ky) * w];
                const int l = p.lx[500 + ky];
                int i = x + std::max(-l, -x);
                const int end = x + std::min(l, w - 1 - x) + 1;
                // The four values are added together first and then to S, so a row of seven
                // samples makes one group and three single additions.
                for (; end - i >= 4; i += 4)
                    S += a[i] + a[i + 1] + a[i + 2] + a[i + 3];
                for (; i < end; ++i)
                    S += a[i];
            }
            // Multiplying by 5461 and shifting by 14 comes close to a third: a channel sum of
            // 60000 gives 19998, not 20000. The largest product, 196605 * 5461, still fits in an
            // int.
            const int mean = ((sample(x, y, 0) + sample(x, y, 1) + sample(x, y, 2)) * 5461) >> 14;
            const float day = (1.f - fabsf(c.dayNight - float(mean) * kNorm)) * 0.2f * WOf(c);
            // There is no division by the number of samples, so the weight grows with the window.
            m[size_t(y) * w + x] = E(sqrtf(S * kNorm * kNorm) * day);
        }
    return m;
}

// Holds only references that work pixel by pixel; the detail members have a reference that returns
// a whole map and are checked apart.
struct MemberCase {
    const char* name;
    Reference ref;
};

const MemberCase kMembers[] = {
    {"MP_calcPixelHDRlinear", linearRef},   {"MP_calcPixelHDRlumrgb", lumrgbRef},
    {"MP_calcPixelHDRquadriclinear", quadricRef}, {"MP_calcPixelHDRsatlig", satligRef},
    {"MP_calcPixelHDRlumentropy", lumentropyRef}, {"MP_calcPixelHDRloglinear", loglinearRef},
};

} // namespace

TEST(HdrWeightEncoding, WeightsAreStoredAsTheirFractionOf65534PlusOne)
{
    // Out-of-range input is held at 1 or 65535, and NaN must end up at 1 rather than reach an
    // integer conversion. The middle case is 0.5 * 65534 + 1 = 32768.
    const std::pair<float, uint16_t> cases[] = {{0.f, 1},         {0.5f, 32768}, {1.f, 65535},
                                                {1.2f, 65535},    {-0.3f, 1},    {NAN, 1}};
    for (auto [x, stored] : cases)
        EXPECT_EQ(hdrw::encode(x), stored) << x;
}

TEST_F(HdrWeight, EveryMemberMatchesItsFormulaWithItsNeighboursAndWithItsWindow)
{
    // Just large enough that a window of radius 3 fits wholly inside around the middle pixels,
    // while the rest have theirs cut off by the border.
    const int w = 9, h = 7;
    const Image img = noisy(w, h, 5);
    // The controls are created anew for each member, so the radius and loop step changed further
    // down do not carry over to the next one.
    for (const MemberCase& m : kMembers) {
        SCOPED_TRACE(m.name);
        // The hidden radius slider at 0: radius 1, the four neighbours.
        Controls c{0.f, 0.3f, 0.5f, 0.4f, 0.8f};
        EXPECT_EQ(runByName(m.name, img, w, h, record(c)), referenceMap(m.ref, img, w, h, c, 1, 1)) << "radius 1";
        // Radius 2 with loop step 2 stays 2 and walks the window in steps of 2.
        c.radius = 0.04f;
        c.loopstep = 2;
        EXPECT_EQ(runByName(m.name, img, w, h, record(c)), referenceMap(m.ref, img, w, h, c, 2, 2)) << "radius 2";
        // Radius 3 in steps of 1.
        c.radius = 0.06f;
        c.loopstep = 1;
        EXPECT_EQ(runByName(m.name, img, w, h, record(c)), referenceMap(m.ref, img, w, h, c, 3, 1)) << "radius 3";
    }
}

TEST_F(HdrWeight, WideRowsGiveEveryPixelItsOwnFormula)
{
    // Rows wide enough that runs of adjacent pixels lie wholly inside the border
    // columns' reach; the width leaves a remainder after them.
    const int w = 61, h = 7;
    const Image img = enginetest::noisyImage(w, h, 29, 0.08f, [](int x, int y, int c) {
        return 4000.f + float(x) * 900.f + float(y) * 1700.f + float(c) * 4000.f;
    });
    struct Window {
        float radius;
        int32_t step;
        int r;
    };
    // Radius 1 takes the four neighbours (and the detail members their own detail too).
    for (const Window win : {Window{0.f, 1, 1}, Window{0.04f, 2, 2}, Window{0.06f, 1, 3}, Window{0.1f, 1, 5}}) {
        Controls c{win.radius, 0.3f, 0.5f, 0.4f, 0.8f};
        c.loopstep = win.step;
        for (const MemberCase& m : kMembers)
            EXPECT_EQ(runByName(m.name, img, w, h, record(c)), referenceMap(m.ref, img, w, h, c, win.r, win.step))
                << m.name << " radius " << win.r;
        // The loop step is not passed to this reference: the detail members have to visit every
        // sample even in the case where the step is 2.
        EXPECT_EQ(runByName("MP_calcPixelHDRdetail", img, w, h, record(c)), detailRef(false, img, w, h, c, win.r))
            << "radius " << win.r;
        EXPECT_EQ(runByName("MP_calcPixelHDRrgbdetail", img, w, h, record(c)), detailRef(true, img, w, h, c, win.r))
            << "radius " << win.r;
    }
}

TEST_F(HdrWeight, OnePixelAndConstantControlsStoreOne)
{
    const Image one = enginetest::flatImage(1, 1, 30000, 20000, 10000);
    for (float radius : {0.f, 0.06f})
        EXPECT_EQ(runByName("MP_calcPixelHDRlinear", one, 1, 1, record(Controls{radius})), Map{1});
    // The catalogue default weight 0 (W = 0) stores 1 for every member; so does
    // luminance exponent 0 for the linear member (all transformed luminances 65535).
    const Image img = noisy(11, 6, 9);
    const char* names[] = {"MP_calcPixelHDRlinear",      "MP_calcPixelHDRlumrgb",       "MP_calcPixelHDRloglinear",
                           "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",     "MP_calcPixelHDRlumentropy",
                           "MP_calcPixelHDRdetail",      "MP_calcPixelHDRrgbdetail",    "MP_calcPixelHDRaverage",
                           "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRrgrbgb",
                           "MP_calcPixelFastHDRdistance", "MP_calcPixelFastHDRabsdist", "MP_calcPixelFastHDRrgbabsdist"};
    const Map ones(66, 1);
    for (const char* name : names)
        for (float radius : {0.f, 0.06f}) {
            Controls c{radius, 0.5f, 0.f};
            EXPECT_EQ(runByName(name, img, 11, 6, record(c)), ones) << name << " radius " << radius;
        }
    // The weight of 0.5 gives W = 1, so the ones come from the exponent of 0 alone: all tones are
    // equal and their differences are zero.
    Controls flat{0.06f, 0.5f, 0.5f, 0.5f, 0.f};
    EXPECT_EQ(runByName("MP_calcPixelHDRlinear", img, 11, 6, record(flat)), ones);
}

TEST_F(HdrWeight, EveryRowIsWeighedOnceWhateverTheHeight)
{
    MP_UI_SetIdealThreadCount(8);
    const int T = 8;
    // Covers a single row, fewer rows than tasks, the heights 511 and 512 on either side of 64
    // rows per task, and one that 64 does not divide.
    for (int h : {1, T - 1, 64 * T - 1, 64 * T, 1000}) {
        const Image img = enginetest::flatImage(3, h, 100, 200, 300);
        Controls c;
        // Gives W = 8, which drives the average member to its ceiling, so a row left out would
        // stand out from the constant map.
        c.weight = 1.f;
        EXPECT_EQ(runByName("MP_calcPixelHDRaverage", img, 3, h, record(c)), Map(size_t(3 * h), 65535)) << h;
        EXPECT_EQ(runByName("MP_calcPixelFastHDRrgrbgb", img, 3, h, record(c)).size(), size_t(3 * h));
    }
}

TEST_F(HdrWeight, MissingScratchMemoryWritesNothing)
{
    const Image img = noisy(8, 8, 3);
    for (const char* name : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRsatlig",
                             "MP_calcPixelFastHDRentropy"}) {
        MP_ClearBuffer();
        for (int allowed : {0, 1}) {
            // loglinear and satlig also need a buffer of their own: fail that one too.
            MP_failMemoryAfter(allowed);
            Map out(64, 7);
            Image in = img;
            MP_Params p = record(Controls{0.06f});
            const int r = MP_UI_executeKernel(name, 8, 8, reinterpret_cast<float*>(in.data()),
                                              reinterpret_cast<float*>(out.data()), 6, 2, &p, -1, 0.f, 1.f);
            MP_failMemoryAfter(-1);
            const bool ownBuffer = std::string(name).find("loglinear") != std::string::npos ||
                                   std::string(name).find("satlig") != std::string::npos;
            // With one allocation allowed, the members without a buffer of their own may well
            // succeed, so nothing is asserted for them.
            if (allowed == 0 || ownBuffer) {
                EXPECT_EQ(r, MP_OUTOFMEMORY) << name << " " << allowed;
                EXPECT_EQ(out, Map(64, 7)) << name;
            }
        }
    }
}

TEST_F(HdrWeight, LogarithmicMemberTakesBlackAsTheDarkestSampleAndWrapsLargeDifferences)
{
    // Black pixels beside steps of an exposure and a half: the logarithm of black
    // would be minus infinity, and differences of 1 or more wrap around the table.
    Image img = enginetest::flatImage(6, 4, 8000, 8000, 8000);
    // Sets the right half of row 1 to 22627, which is 1.5 exposures above the 8000 around it and
    // so lands past the end of the table.
    for (int x = 3; x < 6; ++x)
        for (int ch = 0; ch < 3; ++ch)
            img[(size_t(1) * 6 + x) * 3 + ch] = uint16_t(8000.f * powf(2.f, 1.5f));
    // One black pixel at column 2 of row 2; taken as 1/65535, it lies about 13 exposures below its
    // surroundings.
    for (int ch = 0; ch < 3; ++ch)
        img[(size_t(2) * 6 + 2) * 3 + ch] = 0;
    for (float radius : {0.f, 0.06f}) {
        // An exponent of 1 leaves the luminances as they are, so the steps set above reach the
        // logarithm at their full size.
        const Controls c{radius, 0.3f, 0.5f, 0.4f, 1.f};
        const Map m = runByName("MP_calcPixelHDRloglinear", img, 6, 4, record(c));
        EXPECT_EQ(m, referenceMap(loglinearRef, img, 6, 4, c, radius > 0.f ? 3 : 1, 1)) << radius;
    }
}

TEST_F(HdrWeight, DetailMembersSumTheirWindowAndHandleNarrowImages)
{
    for (const char* name : {"MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail"}) {
        // Radius 3 reaches past both sides of most of these images, and the narrowest rows hold
        // fewer than four samples, so there only the one-by-one remainder is summed.
        for (int w : {2, 3, 4, 9}) {
            const Image img = noisy(w, 6, 21);
            Controls c{0.06f, 0.5f, 0.5f, 0.5f, 1.f};
            const Map big = runByName(name, img, w, 6, record(c));
            c.radius = 0.f;
            const Map small = runByName(name, img, w, 6, record(c));
            ASSERT_EQ(big.size(), size_t(w * 6)) << name << " " << w;
            // Not divided by the number of samples: the wider window weighs more.
            long sumBig = 0, sumSmall = 0;
            // Compares the sums over the whole map, because single pixels at the ceiling or the
            // floor may be equal in both.
            for (size_t i = 0; i < big.size(); ++i) {
                sumBig += big[i];
                sumSmall += small[i];
            }
            EXPECT_GT(sumBig, sumSmall) << name << " " << w;
        }
    }
}

TEST_F(HdrWeight, OneAndEightTasksGiveTheSameMaps)
{
    const Image img = noisy(37, 140, 17);
    // Walks the kernel table instead of a fixed list, so a newly registered HDR driver is included
    // without a change here. Entries with no host function are passed over.
    for (int i = 0; i < MP_kernelCount(); ++i) {
        const std::string name = MP_kernelName(i);
        if (!MP_kernelHost(i) || name.find("HDR") == std::string::npos)
            continue;
        for (float radius : {0.f, 0.1f}) {
            MP_UI_SetIdealThreadCount(1);
            const Map one = runByName(name.c_str(), img, 37, 140, record(Controls{radius, 0.2f, 0.6f, 0.3f, 0.7f}));
            MP_UI_SetIdealThreadCount(8);
            const Map eight = runByName(name.c_str(), img, 37, 140, record(Controls{radius, 0.2f, 0.6f, 0.3f, 0.7f}));
            // Two empty maps would compare equal, so a failed run has to be caught before the
            // comparison.
            ASSERT_FALSE(one.empty()) << name;
            EXPECT_EQ(one, eight) << name << " radius " << radius;
        }
    }
}
