// A small dense linear system solved in place, for the least-squares fits of the
// noise readings (normal equations of a few dozen unknowns at most).
#pragma once
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// Solves a x = b for the n x n matrix a (row-major); b holds x after. Partial
// pivoting; false, a and b spoilt, when a is singular.
inline bool MP_SolveLinear(std::vector<double>& a, std::vector<double>& b, int n)
{
    for (int i = 0; i < n; ++i) {
        int p = i;
        for (int r = i + 1; r < n; ++r)
            if (std::fabs(a[size_t(r * n + i)]) > std::fabs(a[size_t(p * n + i)]))
                p = r;
        if (!(std::fabs(a[size_t(p * n + i)]) > 1e-12))
            return false;
        if (p != i) {
            for (int c = 0; c < n; ++c)
                std::swap(a[size_t(i * n + c)], a[size_t(p * n + c)]);
            std::swap(b[size_t(i)], b[size_t(p)]);
        }
        for (int r = 0; r < n; ++r) {
            const double f = r == i ? 0.0 : a[size_t(r * n + i)] / a[size_t(i * n + i)];
            if (f == 0.0)
                continue;
            for (int c = i; c < n; ++c)
                a[size_t(r * n + c)] -= f * a[size_t(i * n + c)];
            b[size_t(r)] -= f * b[size_t(i)];
        }
    }
    for (int i = 0; i < n; ++i)
        b[size_t(i)] /= a[size_t(i * n + i)];
    return true;
}
