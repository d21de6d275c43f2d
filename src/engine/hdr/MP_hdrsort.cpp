// Index sorting of the detail-median operators. Each routine is written once as
// a template over its companion arrays, so the one- and four-companion forms
// are the same code.
#include "engine/hdr/MP_hdrsort.h"

#include <utility>

namespace {

template <class... C> inline void swapAt(int32_t* keys, int32_t a, int32_t b, C*... comps)
{
    std::swap(keys[a], keys[b]);
    (std::swap(comps[a], comps[b]), ...);
}

// Inserts elements start + 1 .. end - 1; an element moves down past strictly
// greater keys only, never below start.
template <class... C> void insertion(int32_t* keys, int32_t start, int32_t end, C*... comps)
{
    for (int32_t i = start + 1; i < end; ++i)
        for (int32_t j = i; j > start && keys[j - 1] > keys[j]; --j)
            swapAt(keys, j - 1, j, comps...);
}

// Hoare partition around the value p: the left scan stops at keys >= p, the right
// scan at keys <= p. On return [lo, j] <= p <= [i, hi].
template <class... C> void hoare(int32_t* keys, int32_t& i, int32_t& j, int32_t p, C*... comps)
{
    do {
        while (keys[i] < p)
            ++i;
        while (keys[j] > p)
            --j;
        if (i <= j) {
            swapAt(keys, i, j, comps...);
            ++i;
            --j;
        }
    } while (i <= j);
}

template <class... C> void quickInsertion(int32_t* keys, int32_t first, int32_t last, C*... comps)
{
    if (first >= last)
        return;
    while (last - first > 15) {
        int32_t i = first, j = last;
        hoare(keys, i, j, keys[(first + last) / 2], comps...);
        if (first < j)
            quickInsertion(keys, first, j, comps...);
        if (i >= last)
            return;
        first = i;
    }
    insertion(keys, first, last + 1, comps...);
}

// Partition around keys[first]: smaller keys gather behind it, then it moves to its place.
template <class... C> int32_t partitionFirst(int32_t* keys, int32_t first, int32_t last, C*... comps)
{
    const int32_t pivot = keys[first];
    int32_t p = first;
    for (int32_t k = first + 1; k <= last; ++k)
        if (keys[k] < pivot)
            swapAt(keys, ++p, k, comps...);
    swapAt(keys, first, p, comps...);
    return p;
}

template <class... C> void quickFirst(int32_t* keys, int32_t first, int32_t last, C*... comps)
{
    while (first < last) {
        const int32_t p = partitionFirst(keys, first, last, comps...);
        quickFirst(keys, first, p - 1, comps...);
        first = p + 1;
    }
}

} // namespace

void MP_insertionSort(int32_t* keys, int32_t* companion, int32_t start, int32_t end)
{
    insertion(keys, start, end, companion);
}

void MP_quickSortInsertion(int32_t* keys, int32_t* companion, int32_t first, int32_t last)
{
    quickInsertion(keys, first, last, companion);
}

void MP_insertionSortRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t start,
                         int32_t end)
{
    insertion(keys, start, end, c1, c2, c3, c4);
}

void MP_quickSortInsertionRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t first,
                              int32_t last)
{
    quickInsertion(keys, first, last, c1, c2, c3, c4);
}

int32_t MP_partitionRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t first,
                        int32_t last)
{
    return partitionFirst(keys, first, last, c1, c2, c3, c4);
}

void MP_quickSortRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t first, int32_t last)
{
    quickFirst(keys, first, last, c1, c2, c3, c4);
}

int32_t MP_partition(int32_t* keys, int32_t* companion, int32_t first, int32_t last)
{
    return partitionFirst(keys, first, last, companion);
}

void MP_quickSort(int32_t* keys, int32_t* companion, int32_t first, int32_t last)
{
    quickFirst(keys, first, last, companion);
}

void MP_quickSortSingle(int32_t* keys, int32_t* companion, int32_t count)
{
    while (count > 1) {
        int32_t i = 0, j = count - 1;
        hoare(keys, i, j, keys[count / 2], companion);
        if (j > 0)
            MP_quickSortSingle(keys, companion, j + 1);
        keys += i;
        companion += i;
        count -= i;
    }
}

void MP_quickSortSingle2(int32_t* keys, int32_t* companion, int32_t first, int32_t last)
{
    while (first < last) {
        const int32_t pivot = keys[first];
        int32_t i = first + 1, j = last;
        for (;;) {
            while (i <= j && keys[i] <= pivot)
                ++i;
            while (keys[j] > pivot)
                --j;
            if (i >= j)
                break;
            swapAt(keys, i, j, companion);
        }
        swapAt(keys, first, j, companion);
        MP_quickSortSingle2(keys, companion, first, j - 1);
        first = j + 1;
    }
}
