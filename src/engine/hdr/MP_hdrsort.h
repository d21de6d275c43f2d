// Index sorting of the detail-median operators: ascending sorts of 32-bit keys
// that move one or four companion arrays along (exposure indices, channel
// values). Ranges are inclusive [first, last] unless a routine says otherwise;
// elements outside the range are never touched.
#pragma once
#include <cstdint>

// Quicksort (middle pivot, Hoare partition) down to ranges of 16, then insertion sort.
void MP_quickSortInsertion(int32_t* keys, int32_t* companion, int32_t first, int32_t last);
// Insertion sort of [start, end) (end exclusive); equal keys keep their order.
void MP_insertionSort(int32_t* keys, int32_t* companion, int32_t start, int32_t end);
// The same two with four companions.
void MP_quickSortInsertionRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t first,
                              int32_t last);
void MP_insertionSortRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t start,
                         int32_t end);
// Plain quicksort around keys[first]: partition, recurse on the left part, go on with the right.
void MP_quickSortRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t first, int32_t last);
// Partitions [first, last] around keys[first]; returns the pivot's final place.
int32_t MP_partitionRGB(int32_t* keys, int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t first,
                        int32_t last);
void MP_quickSort(int32_t* keys, int32_t* companion, int32_t first, int32_t last);
int32_t MP_partition(int32_t* keys, int32_t* companion, int32_t first, int32_t last);
// Pointer-and-count quicksort of count elements (middle pivot, Hoare partition).
void MP_quickSortSingle(int32_t* keys, int32_t* companion, int32_t count);
// Quicksort around keys[first] with the pivot placed between the two scans.
void MP_quickSortSingle2(int32_t* keys, int32_t* companion, int32_t first, int32_t last);
