// The clone stamp's best-match search as it was first written: every candidate
// centre compared sample by sample, with a table lookup per sample, on tasks that
// each take every N-th column. Kept only as an oracle: the engine's search must
// find exactly the place this one finds (same position, same mean error, same
// result code) on every image, thread count and dab list, and the benchmark runs
// both side by side. Header-only so that the tests and the benchmark share it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_preview.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_stencil.h"

namespace stencilref {

// Finds the place in an image whose ring of samples looks most like the ring around a target dab.
// findBestMatch shrinks the picture if asked, marks the centres that lie too close to a dab, and
// starts task on the pool. Each task scans its own columns and leaves its best centre in its own
// slot, so no lock is needed; findBestMatch reads the slots after the pass and keeps the one with
// the lowest mean error.
constexpr int32_t kMaxTasks = 32;

// One entry per task. Positions are fractions of the searched image, and a negative x means that
// the task found nothing.
struct Slots {
    float x[kMaxTasks], y[kMaxTasks], error[kMaxTasks];
};

// Borrows the image, mask and slots from findBestMatch, which must keep them alive until the pass
// ends. A non-zero mask byte bars that pixel as a centre; radius is a fraction of the shorter
// side.
struct Values : TaskValues {
    const uint16_t* image = nullptr;
    const uint8_t* mask = nullptr;
    float tx = 0.f, ty = 0.f, radius = 0.f;
    Slots* slots = nullptr;
};

// The outer sample as an offset from the centre, and the four inner ones as pixel offsets from
// that outer sample. They include the row stride, so a ray is valid for one image width only.
struct Ray {
    int32_t col, row;
    int64_t inner[4];
};

// Adds the plain channel differences to 256 times the differences of the looked-up bytes. The top
// five bits per channel pick the entry, so 2047 and 2048 land in different bins and one step can
// bring in a whole table difference.
inline int64_t sampleError(const uint16_t* a, const uint16_t* b)
{
    const uint32_t ca = MP_stencil_rgb[(a[0] >> 11) * 1024 + (a[1] >> 11) * 32 + (a[2] >> 11)];
    const uint32_t cb = MP_stencil_rgb[(b[0] >> 11) * 1024 + (b[1] >> 11) * 32 + (b[2] >> 11)];
    int64_t e = 0;
    for (int c = 0; c < 3; ++c) {
        e += std::abs(int32_t(a[c]) - int32_t(b[c]));
        const int32_t s = 16 - 8 * c;
        e += 256 * std::abs(int32_t((ca >> s) & 0xFF) - int32_t((cb >> s) & 0xFF));
    }
    return e;
}

inline void task(TaskFuncParams t)
{
    const auto& v = *static_cast<const Values*>(t.values);
    Slots& s = *v.slots;
    // Task k takes columns k, k + N, k + 2N and so on, so N tasks cover each column once.
    const int32_t slot = t.extra0, N = std::min(t.extra1, kMaxTasks);
    const int32_t W = v.sizex, H = v.sizey;
    // Set before the early returns, so that a task that gives up reads as having no result.
    s.x[slot] = s.y[slot] = -1.f;
    s.error[slot] = std::numeric_limits<float>::infinity();
    const float R = float(std::min(W, H)) * v.radius;
    // The negated test also stops a NaN radius. From half the shorter side on no centre would fit.
    if (!(R >= 0.f) || R >= float(std::min(W, H)) * 0.5f)
        return;
    const int32_t iR = int32_t(R);
    // One ray for about four pixels of circumference: R = 20 gives 31.4 and so 31 rays.
    const float nf = std::max(1.f, R * 1.5707964f);
    const int32_t n = int32_t(nf);
    std::vector<Ray> rays(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // Dividing by nf instead of n keeps the step at 0.2 in that example and leaves a wider gap
        // after the last ray.
        const float angle = float(i) / nf * 6.2831855f;
        const float sn = std::sin(angle), cs = std::cos(angle);
        int32_t cols[5], rws[5];
        for (int j = 0; j < 5; ++j) {
            // Runs from R down to 0.75 R: for R = 20 the radii are 20, 18.75, 17.5, 16.25 and 15.
            const float r = float(4 - j) / 4.f * R + float(j) / 4.f * 0.75f * R;
            cols[j] = int32_t(sn * r);
            rws[j] = int32_t(cs * r);
        }
        rays[size_t(i)].col = cols[0];
        rays[size_t(i)].row = rws[0];
        for (int j = 1; j < 5; ++j)
            rays[size_t(i)].inner[j - 1] = int64_t(rws[j] - rws[0]) * W + (cols[j] - cols[0]);
    }
    const int32_t tcx = int32_t(v.tx * float(W)), tcy = int32_t(v.ty * float(H));
    // Also a ceiling: sampleError can exceed 3 x 65535 per sample, so very poor candidates are
    // refused.
    double best = double(nf * 5.f * 3.f * 65535.f);
    int32_t bx = -1, by = -1;
    int64_t bestSamples = 0;
    for (int32_t y = iR; y + iR < H; ++y)
        for (int32_t x = slot; x < W; x += N) {
            if (x - iR < 0 || x + iR >= W || v.mask[size_t(y) * size_t(W) + size_t(x)] != 0)
                continue;
            int64_t sum = 0, samples = 0;
            bool abandoned = false;
            for (const Ray& ray : rays) {
                const int32_t ox = tcx + ray.col, oy = tcy + ray.row;
                const int32_t px = x + ray.col, py = y + ray.row;
                // The loop limits keep the candidate's ring inside, so it is the target that
                // decides which rays drop out, and candidates are compared over the same rays.
                if (ox < 0 || ox >= W || oy < 0 || oy >= H || px < 0 || px >= W || py < 0 || py >= H)
                    continue;
                const uint16_t* a = v.image + (size_t(oy) * size_t(W) + size_t(ox)) * 3;
                const uint16_t* b = v.image + (size_t(py) * size_t(W) + size_t(px)) * 3;
                sum += sampleError(a, b);
                for (int j = 0; j < 4; ++j)
                    sum += sampleError(a + ray.inner[j] * 3, b + ray.inner[j] * 3);
                samples += 5;
                // The sum cannot shrink, so stopping here does not change the winner; on a tie the
                // earlier centre stays.
                if (double(sum) >= best) {
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned && double(sum) < best) {
                best = double(sum);
                bx = x;
                by = y;
                bestSamples = samples;
            }
        }
    if (bx < 0)
        return;
    s.x[slot] = float(bx) / float(W);
    s.y[slot] = float(by) / float(H);
    // The factor is 1 / 65535. If no ray lay inside the image, the first permitted centre is taken
    // with an infinite error.
    s.error[slot] = bestSamples > 0 ? float(best) * 0.000015259022f / 3.f / float(bestSamples)
                                    : std::numeric_limits<float>::infinity();
}

struct Result {
    int code = 0;
    float x = -1.f, y = -1.f;
    float error = std::numeric_limits<float>::infinity();
};

// The search with the engine's arguments, on the engine's task pool (its
// MP_taskCount() tasks). Targets outside 0..1 give -3; null pointers are the
// caller's business here.
inline Result findBestMatch(int count, int index, const float* dx, const float* dy, const float* radius, int width,
                            float scale, int height, const unsigned short* image)
{
    Result out;
    auto inUnit = [](float v) { return v >= 0.f && v <= 1.f; };
    // The index is checked before it is used to read dx and dy, and inUnit turns NaN away too.
    if (index < 0 || index >= count || width < 1 || height < 1 || !inUnit(dx[index]) || !inUnit(dy[index])) {
        out.code = -3;
        return out;
    }
    float W = float(width), H = float(height);
    if (scale < 1.f) {
        const float allowed = float(width) * float(height) * (0.25f + 0.75f * scale);
        // Each round takes 1 % off both sides: 1000 x 800 at scale 0.5 may keep 62.5 % of its area
        // and gets there after 24 rounds, at 785 x 628.
        while (W * H > allowed && W * H > 1.f) {
            W *= 0.99f;
            H *= 0.99f;
        }
    }
    const int32_t Wi = std::max(1, int32_t(W)), Hi = std::max(1, int32_t(H));
    std::vector<uint16_t> img(size_t(Wi) * size_t(Hi) * 3);
    if (scale >= 1.f)
        std::memcpy(img.data(), image, size_t(width) * size_t(height) * 6);
    else
        MP_MT_zoomPreviewPicture(image, img.data(), float(Wi), float(Hi), float(Wi), float(width), float(height), 0.f,
                                 0.f, float(width), float(height));
    std::vector<uint8_t> forbidden(size_t(Wi) * size_t(Hi), 0);
    const float onePixel = 1.f / float(std::min(width, height));
    // The target's own dab is in the list too, so its surroundings are barred along with the
    // others.
    for (int i = 0; i < count; ++i)
        MP_StencilSetForbidden(Wi, Hi, forbidden.data(), dx[i], dy[i], radius[i] + radius[index] + onePixel);
    Slots slots;
    Values v;
    v.sizex = Wi;
    v.sizey = Hi;
    v.image = img.data();
    v.mask = forbidden.data();
    v.tx = dx[index];
    v.ty = dy[index];
    v.radius = radius[index];
    v.slots = &slots;
    for (int32_t k = 0; k < kMaxTasks; ++k) {
        slots.x[k] = slots.y[k] = -1.f;
        slots.error[k] = std::numeric_limits<float>::infinity();
    }
    MP_runIndexedPass(task, MP_taskTemplate(nullptr, &v), kMaxTasks);
    const int32_t N = std::min(MP_taskCount(), kMaxTasks);
    int32_t chosen = 0;
    for (int32_t k = 1; k < N; ++k) {
        const bool has = slots.x[k] >= 0.f, chosenHas = slots.x[chosen] >= 0.f;
        // A slot with a position beats one without; after that the smaller error wins and a tie
        // keeps the lower task. Ties thus depend on N: of equal columns 5 and 8 in one row, four
        // tasks choose 8 and three choose 5.
        if ((has && !chosenHas) || (has == chosenHas && slots.error[k] < slots.error[chosen]))
            chosen = k;
    }
    out.x = slots.x[chosen];
    out.y = slots.y[chosen];
    out.error = slots.error[chosen];
    out.code = (out.x >= 0.f && out.y >= 0.f) ? 0 : -3;
    return out;
}

} // namespace stencilref
