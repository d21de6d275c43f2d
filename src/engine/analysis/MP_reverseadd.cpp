// Reverse-and-add arithmetic. Result digit j = (d(j) + d(n-1-j) + carry) mod 10
// from the units upwards. The byte storage adds two digits per look-up of the pair
// tables; the packed storage adds one byte (two digits) per look-up of the byte-pair
// table, the reversed byte's nibbles gathered into the forward byte's order. A long
// number is cut into 256 parts, each added with carry-in 0 in its own task; the
// carries are then propagated from the top part down.
#include "engine/analysis/MP_reverseadd.h"

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSequentialDigits = 4096;
constexpr int kParts = 256;

struct DigitTable {
    uint8_t digit[20];
    uint8_t carry[20];
    DigitTable()
    {
        for (int s = 0; s < 20; ++s) {
            digit[s] = uint8_t(s % 10);
            carry[s] = uint8_t(s >= 10);
        }
    }
};
const DigitTable kDigits;

// Packed storage: digit i in byte i / 2, low nibble for even i.
inline int GetNibble(const uint8_t* a, int i) { return (a[i >> 1] >> ((i & 1) * 4)) & 15; }
inline void SetNibble(uint8_t* a, int i, int v)
{
    uint8_t& b = a[i >> 1];
    b = (i & 1) ? uint8_t((b & 0x0F) | (v << 4)) : uint8_t((b & 0xF0) | v);
}

using Storage = MP_AddReverseTaskValues;

// Adds digits [start, end) of the byte storage with carry-in 0; returns the carry out.
int AddPartBytes(const Storage& s, int start, int end)
{
    const uint8_t* d = s.digits;
    const int n = s.n;
    int c = 0;
    int j = start;
    for (; j + 2 <= end; j += 2) {
        const int k = (d[j] + d[n - 1 - j] + c) + 256 * (d[j + 1] + d[n - 2 - j]);
        const uint16_t v = s.pairs[k];
        s.result[j] = uint8_t(v & 0xFF);
        s.result[j + 1] = uint8_t(v >> 8);
        c = s.carries[k];
    }
    for (; j < end; ++j) {
        const int sum = d[j] + d[n - 1 - j] + c;
        s.result[j] = kDigits.digit[sum];
        c = kDigits.carry[sum];
    }
    return c;
}

// Adds digits [start, end) of the packed storage (start even) with carry-in 0,
// a byte at a time through the byte-pair table when there is one.
int AddPartNibbles(const Storage& s, int start, int end, bool withTable)
{
    const uint8_t* d = s.digits;
    const int n = s.n;
    int c = 0;
    int j = start;
    if (withTable && (j & 1) && j < end) {
        // A part starting inside a byte: its first digit alone.
        const int sum = GetNibble(d, j) + GetNibble(d, n - 1 - j);
        SetNibble(s.result, j, kDigits.digit[sum]);
        c = kDigits.carry[sum];
        ++j;
    }
    if (withTable)
        for (; j + 2 <= end; j += 2) {
            const int reversed = GetNibble(d, n - 1 - j) | (GetNibble(d, n - 2 - j) << 4);
            const uint16_t v = s.bytePairs[256 * reversed + d[j >> 1] + c];
            s.result[j >> 1] = uint8_t(v & 0xFF);
            c = v >> 8;
        }
    for (; j < end; ++j) {
        const int sum = GetNibble(d, j) + GetNibble(d, n - 1 - j) + c;
        SetNibble(s.result, j, kDigits.digit[sum]);
        c = kDigits.carry[sum];
    }
    return c;
}

struct PartValues : TaskValues {
    Storage* storage = nullptr;
    bool packed = false;
    int ends[kParts] = {};
    uint8_t carrySlots[kParts] = {};
};

int PartStart(const PartValues& v, int part) { return part == 0 ? 0 : v.ends[part - 1]; }

// Parts k, k + tasks, ...: each runs the part task of its storage, which leaves
// the part's carry in its slot.
void MP_Task_AddReverseParts(TaskFuncParams p)
{
    auto& v = *static_cast<PartValues*>(p.values);
    for (int part = p.extra0; part < kParts; part += p.extra1) {
        TaskFuncParams t;
        t.yfrom = PartStart(v, part);
        t.yto = v.ends[part];
        t.extra0 = part;
        t.values = v.storage;
        if (v.packed)
            MP_Task_AddReverse3Table_4Bit(t);
        else
            MP_Task_AddReverse1(t);
    }
}

// Clears the spare nibble of the byte that receives an appended digit.
void AppendOne(uint8_t* result, int n, bool packed)
{
    if (!packed)
        result[n] = 1;
    else if (n % 2 == 0)
        result[n >> 1] = 1;
    else
        SetNibble(result, n, 1);
}

// Splits, runs the parts and joins their carries; returns the final length.
int AddLong(Storage& s, bool packed)
{
    PartValues v;
    v.storage = &s;
    v.packed = packed;
    s.carrySlots = v.carrySlots;
    for (int j = 0; j < kParts; ++j) {
        int end = std::min(s.n, int(std::trunc(double(j + 1) * double(s.n) / double(kParts))));
        // Packed parts start on whole bytes (and on multiples of 16 digits).
        if (packed)
            end -= end % 16;
        v.ends[j] = j == kParts - 1 ? s.n : std::max(end, PartStart(v, j));
    }
    MP_runIndexedPass(MP_Task_AddReverseParts, MP_taskTemplate(nullptr, &v), kParts);
    const auto get = [&](int i) { return packed ? GetNibble(s.result, i) : int(s.result[i]); };
    const auto set = [&](int i, int d) {
        if (packed)
            SetNibble(s.result, i, d);
        else
            s.result[i] = uint8_t(d);
    };
    int length = s.n;
    for (int part = kParts - 1; part >= 0; --part) {
        if (!v.carrySlots[part])
            continue;
        int pos = v.ends[part];
        if (pos == length) {
            AppendOne(s.result, length++, packed);
            continue;
        }
        set(pos, get(pos) + 1);
        while (get(pos) > 9) {
            set(pos, get(pos) - 10);
            if (++pos == length) {
                AppendOne(s.result, length++, packed);
                break;
            }
            set(pos, get(pos) + 1);
        }
    }
    return length;
}

// True when every digit 0..n-1 of the storage is 0..9.
bool DigitsValid(const uint8_t* d, int n, bool packed)
{
    if (!packed)
        return std::all_of(d, d + n, [](uint8_t x) { return x <= 9; });
    for (int i = 0; i < n; ++i)
        if (GetNibble(d, i) > 9)
            return false;
    return true;
}

Storage MakeStorage(const uint8_t* digits, uint8_t* result, int n)
{
    Storage s;
    s.digits = digits;
    s.result = result;
    s.n = n;
    return s;
}

// One step once the buffers are known: refused for short tables or bad digits.
int Step(Storage& s, bool packed, bool tablesLongEnough)
{
    if (!tablesLongEnough)
        return MP_ADDREVERSE_REFUSED;
    if (s.n <= 0)
        return 0;
    if (!DigitsValid(s.digits, s.n, packed))
        return MP_ADDREVERSE_REFUSED;
    if (s.n > kSequentialDigits)
        return AddLong(s, packed) > s.n ? 1 : 0;
    const int carry = packed ? AddPartNibbles(s, 0, s.n, false) : AddPartBytes(s, 0, s.n);
    if (!carry)
        return 0;
    AppendOne(s.result, s.n, packed);
    return 1;
}

} // namespace

void MP_AddReverseFillPairTables(uint16_t* pairs, uint8_t* carries)
{
    for (int s1 = 0; s1 <= 18; ++s1)
        for (int s0 = 0; s0 <= 19; ++s0) {
            const int high = s1 + (s0 >= 10 ? 1 : 0);
            const int k = s0 + 256 * s1;
            pairs[k] = uint16_t((s0 % 10) | ((high % 10) << 8));
            carries[k] = uint8_t(high >= 10);
        }
}

void MP_AddReverseFillBytePairTable(uint16_t* table)
{
    // The forward byte plus a carry-in may reach a low nibble of 10 (0x?A): the
    // entries cover that too, so the carry is added to the index, not the digits.
    for (int i = 0; i < MP_ADDREVERSE_BYTEPAIR_ENTRIES; ++i) {
        const int reversed = i >> 8, forward = i & 0xFF;
        const int s0 = (forward & 15) + (reversed & 15);
        const int s1 = (forward >> 4) + (reversed >> 4) + (s0 >= 10 ? 1 : 0);
        table[i] = uint16_t((s0 % 10) | ((s1 % 10) << 4) | ((s1 >= 10 ? 1 : 0) << 8));
    }
}

int MP_MT_AddReverse(const uint8_t* digits, uint8_t* result, int n, const uint16_t* pairs, int pairsLength,
                     const uint8_t* carries, int carriesLength)
{
    if (!digits || !result || !pairs || !carries)
        return MP_ZEROPOINTER;
    Storage s = MakeStorage(digits, result, n);
    s.pairs = pairs;
    s.carries = carries;
    return Step(s, false, pairsLength >= MP_ADDREVERSE_PAIR_ENTRIES && carriesLength >= MP_ADDREVERSE_PAIR_ENTRIES);
}

int MP_MT_AddReverse4Bit(const uint8_t* digits, uint8_t* result, int n, const uint16_t* bytePairs,
                         int bytePairsLength)
{
    if (!digits || !result || !bytePairs)
        return MP_ZEROPOINTER;
    Storage s = MakeStorage(digits, result, n);
    s.bytePairs = bytePairs;
    return Step(s, true, bytePairsLength >= MP_ADDREVERSE_BYTEPAIR_USED);
}

// ---- Part tasks ---------------------------------------------------------------------------

void MP_Task_AddReverse1(TaskFuncParams t)
{
    const auto& s = *static_cast<const Storage*>(t.values);
    if (t.yto > t.yfrom)
        s.carrySlots[t.extra0] = uint8_t(AddPartBytes(s, t.yfrom, t.yto));
}

void MP_Task_AddReverse3Table_4Bit(TaskFuncParams t)
{
    const auto& s = *static_cast<const Storage*>(t.values);
    if (t.yto > t.yfrom)
        s.carrySlots[t.extra0] = uint8_t(AddPartNibbles(s, t.yfrom, t.yto, true));
}

// The variants differ only in how far they unroll; one body serves each storage.
void MP_Task_AddReverse0(TaskFuncParams t) { MP_Task_AddReverse1(t); }
void MP_Task_AddReverse2(TaskFuncParams t) { MP_Task_AddReverse1(t); }
void MP_Task_AddReverse3(TaskFuncParams t) { MP_Task_AddReverse1(t); }
void MP_Task_AddReverse4(TaskFuncParams t) { MP_Task_AddReverse1(t); }
void MP_Task_AddReverse3_4Bit(TaskFuncParams t) { MP_Task_AddReverse3Table_4Bit(t); }
void MP_Task_AddReverse2_4Bit(TaskFuncParams t) { MP_Task_AddReverse3Table_4Bit(t); }
void MP_Task_AddReverse1_4Bit(TaskFuncParams t) { MP_Task_AddReverse3Table_4Bit(t); }
void MP_Task_AddReverse0_4Bit(TaskFuncParams t) { MP_Task_AddReverse3Table_4Bit(t); }
