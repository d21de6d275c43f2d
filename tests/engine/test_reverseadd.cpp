// Reverse-and-add steps in both digit storages against a plain reference, on
// short and long numbers and on one and several tasks.
#include "engine/analysis/MP_reverseadd.h"
#include "support/engine_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Digits least significant first, one per element.
using Digits = std::vector<uint8_t>;

// Works from the lowest digit up, adding each digit to its mirror and the running carry. For 89,
// stored as {9, 8}: 9+8 = 17 gives 7 carry 1, then 8+9+1 = 18 gives 8 carry 1, and the last carry
// is appended, so the result reads 187.
Digits Reference(const Digits& d)
{
    Digits r(d.size());
    int c = 0;
    for (size_t j = 0; j < d.size(); ++j) {
        const int s = d[j] + d[d.size() - 1 - j] + c;
        r[j] = uint8_t(s % 10);
        c = s / 10;
    }
    // A column is at most 9 + 9 + 1 = 19, so the carry left over is 0 or 1 and the sum gains one
    // digit at most.
    if (c)
        r.push_back(1);
    return r;
}

// N + reverse(N) by plain big-integer addition: both numbers parsed from their
// decimal text into base-10^9 limbs, added limb by limb, printed back.
std::string BigIntegerSum(const std::string& a, const std::string& b)
{
    // Groups are cut from the end of the text, so limbs come out least significant first and only
    // the last one may hold fewer than nine digits. An empty text gives no limbs.
    const auto limbs = [](const std::string& s) {
        std::vector<uint64_t> l;
        // The counter is signed because the last step usually takes it below zero: with 11 digits
        // it runs 11, 2, -7 and stops.
        for (long end = long(s.size()); end > 0; end -= 9) {
            const long begin = std::max(0L, end - 9);
            l.push_back(std::stoull(s.substr(size_t(begin), size_t(end - begin))));
        }
        return l;
    };
    const std::vector<uint64_t> x = limbs(a), y = limbs(b);
    // One limb more than the longer operand gives the final carry a place to land, so it needs no
    // handling after the loop.
    std::vector<uint64_t> z(std::max(x.size(), y.size()) + 1, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < z.size(); ++i) {
        const uint64_t s = carry + (i < x.size() ? x[i] : 0) + (i < y.size() ? y[i] : 0);
        z[i] = s % 1000000000u;
        carry = s / 1000000000u;
    }
    // Unused top limbs are dropped, but one is kept so that back() stays valid and a zero sum
    // prints as "0".
    while (z.size() > 1 && z.back() == 0)
        z.pop_back();
    std::string out = std::to_string(z.back());
    // The top limb is already printed without padding. The decrement happens inside the test, so
    // the body starts at the limb below it and ends at 0 without the unsigned index wrapping.
    for (size_t i = z.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(z[i]);
        // Lower limbs need their leading zeros back: a limb of 42 stands for 000000042, and
        // without the padding the digits above it would shift.
        out += std::string(9 - part.size(), '0') + part;
    }
    return out;
}

// The vectors get their full length from the member initialisers before the constructor body runs;
// the fill functions receive bare pointers and no length, so that order matters.
struct Tables {
    std::vector<uint16_t> pairs = std::vector<uint16_t>(MP_ADDREVERSE_PAIR_ENTRIES);
    std::vector<uint8_t> carries = std::vector<uint8_t>(MP_ADDREVERSE_PAIR_ENTRIES);
    std::vector<uint16_t> bytes = std::vector<uint16_t>(MP_ADDREVERSE_BYTEPAIR_ENTRIES);
    Tables()
    {
        MP_AddReverseFillPairTables(pairs.data(), carries.data());
        MP_AddReverseFillBytePairTable(bytes.data());
    }
};

// The return value goes to grew and is added straight to the length, so this helper is for input
// the engine accepts; the refusal tests call the engine directly.
Digits StepBytes(const Digits& d, const Tables& t, int* grew)
{
    // One spare element takes the digit a growing sum adds. The filler 0xEE is no decimal digit,
    // so a position the step leaves unwritten shows up in the comparison.
    Digits r(d.size() + 1, 0xEE);
    *grew = MP_MT_AddReverse(d.data(), r.data(), int(d.size()), t.pairs.data(), int(t.pairs.size()),
                             t.carries.data(), int(t.carries.size()));
    r.resize(d.size() + size_t(*grew));
    return r;
}

// Packs two digits to a byte, the even index in the low four bits, runs the step and unpacks
// again. The digits {1, 2, 3} become the bytes 0x21 0x03. As in StepBytes, the growth is used
// unchecked as a length.
Digits StepPacked(const Digits& d, const Tables& t, int* grew)
{
    const int n = int(d.size());
    // The input must start zeroed because digits are merged in with OR. The result has room for n
    // + 1 digits plus a spare byte, and an unwritten half byte reads as 14, which is no digit.
    std::vector<uint8_t> packed(size_t(n + 1) / 2 + 1, 0), result(size_t(n + 2) / 2 + 1, 0xEE);
    for (int i = 0; i < n; ++i)
        packed[size_t(i / 2)] |= uint8_t(d[size_t(i)] << ((i % 2) * 4));
    *grew = MP_MT_AddReverse4Bit(packed.data(), result.data(), n, t.bytes.data(), int(t.bytes.size()));
    Digits r(size_t(n + *grew));
    for (int i = 0; i < int(r.size()); ++i)
        r[size_t(i)] = uint8_t((result[size_t(i / 2)] >> ((i % 2) * 4)) & 15);
    return r;
}

// Reverses the text into storage order, so "321" becomes {1, 2, 3}. Characters are not checked and
// must be decimal digits.
Digits FromString(const std::string& s)
{
    Digits d;
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        d.push_back(uint8_t(*it - '0'));
    return d;
}

std::string ToString(const Digits& d)
{
    std::string s;
    for (auto it = d.rbegin(); it != d.rend(); ++it)
        s += char('0' + *it);
    return s;
}

// The thread count is engine-wide state that several tests change, so it is saved before each test
// and put back afterwards, also when an assertion fails.
class ReverseAdd : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        savedThreads_ = MP_UI_GetIdealThreadCount();
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(savedThreads_); }
    int savedThreads_ = 1;
    Tables tables;
};

TEST_F(ReverseAdd, ShortCasesInBothStorages)
{
    // Each row holds the number, its sum and the growth in digits. A single digit is its own
    // mirror and is doubled, so 5 gives 10 and grows, while 0 stays one digit long.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"321", "444", 0}, {"89", "187", 1}, {"0", "0", 0}, {"5", "10", 1}, {"10", "11", 0}, {"99", "198", 1}};
    for (const auto& [in, out, grew] : cases) {
        int g1 = -1, g2 = -1;
        EXPECT_EQ(ToString(StepBytes(FromString(in), tables, &g1)), out) << in;
        EXPECT_EQ(ToString(StepPacked(FromString(in), tables, &g2)), out) << in;
        EXPECT_EQ(g1, grew) << in;
        EXPECT_EQ(g2, grew) << in;
    }
    // A length of zero or below returns 0, while a null digit or table pointer with a positive
    // length returns MP_ZEROPOINTER. Only return values are looked at here, so r needs no initial
    // content.
    uint8_t one = 1, r[2];
    EXPECT_EQ(MP_MT_AddReverse(&one, r, 0, tables.pairs.data(), MP_ADDREVERSE_PAIR_ENTRIES, tables.carries.data(),
                               MP_ADDREVERSE_PAIR_ENTRIES),
              0);
    EXPECT_EQ(MP_MT_AddReverse4Bit(&one, r, -3, tables.bytes.data(), MP_ADDREVERSE_BYTEPAIR_ENTRIES), 0);
    EXPECT_EQ(MP_MT_AddReverse(nullptr, r, 1, tables.pairs.data(), MP_ADDREVERSE_PAIR_ENTRIES, tables.carries.data(),
                               MP_ADDREVERSE_PAIR_ENTRIES),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_AddReverse4Bit(&one, r, 1, nullptr, MP_ADDREVERSE_BYTEPAIR_ENTRIES), MP_ZEROPOINTER);
}

// Tables one entry short of the highest index a step can form, and digits that
// would index past the tables, are refused before anything is written; tables of
// exactly the needed length are taken.
TEST_F(ReverseAdd, ShortTablesAndBadDigitsAreRefused)
{
    // Nines give the largest pair sum at every position. The even length also lets the packed form
    // below be plain 0x99 bytes with no half-used one.
    const Digits nines(5000, 9);
    // The accepted flag describes the packed step only; what the byte step should return is worked
    // out from pairs and carries.
    struct Case {
        int pairs, carries, bytes;
        bool accepted;
    };
    const Case cases[] = {
        {MP_ADDREVERSE_PAIR_ENTRIES, MP_ADDREVERSE_PAIR_ENTRIES, MP_ADDREVERSE_BYTEPAIR_USED, true},
        {MP_ADDREVERSE_PAIR_ENTRIES - 1, MP_ADDREVERSE_PAIR_ENTRIES, MP_ADDREVERSE_BYTEPAIR_USED - 1, false},
        {MP_ADDREVERSE_PAIR_ENTRIES, MP_ADDREVERSE_PAIR_ENTRIES - 1, 0, false},
        {0, 0, -5, false},
    };
    for (const Case& c : cases) {
        // Tables of exactly the given length: a read past the end would show under the sanitizers.
        // (at least one entry, so that no table pointer is null).
        std::vector<uint16_t> pairs(tables.pairs.begin(), tables.pairs.begin() + std::max(c.pairs, 1));
        std::vector<uint8_t> carries(tables.carries.begin(), tables.carries.begin() + std::max(c.carries, 1));
        std::vector<uint16_t> bytes(tables.bytes.begin(), tables.bytes.begin() + std::max(c.bytes, 1));
        Digits r(nines.size() + 1, 0xEE);
        // The engine is told the length from the case, which may be zero or negative, not the size
        // of the vector behind the pointer.
        const int g1 = MP_MT_AddReverse(nines.data(), r.data(), int(nines.size()), pairs.data(), c.pairs,
                                        carries.data(), c.carries);
        std::vector<uint8_t> packed(nines.size() / 2, 0x99), pr(nines.size() / 2 + 1, 0xEE);
        const int g2 = MP_MT_AddReverse4Bit(packed.data(), pr.data(), int(nines.size()), bytes.data(), c.bytes);
        if (c.pairs == MP_ADDREVERSE_PAIR_ENTRIES && c.carries == MP_ADDREVERSE_PAIR_ENTRIES)
            EXPECT_EQ(g1, 1) << c.pairs << " " << c.carries;
        else
            EXPECT_EQ(g1, MP_ADDREVERSE_REFUSED) << c.pairs << " " << c.carries;
        EXPECT_EQ(g2, c.accepted ? 1 : MP_ADDREVERSE_REFUSED) << c.bytes;
        // A refusal must come before the first write, so the whole packed output still has to hold
        // the filler.
        if (!c.accepted) {
            EXPECT_EQ(pr, std::vector<uint8_t>(pr.size(), 0xEE)) << c.bytes;
        }
    }
    // A digit of 10 in either storage, in a short and a long number.
    for (int n : {5, 5000}) {
        Digits d(size_t(n), 3);
        // For n = 5 this is the middle digit, which is paired with itself; for n = 5000 it is
        // index 2500, whose partner is the 3 at index 2499.
        d[size_t(n / 2)] = 10;
        Digits r(size_t(n) + 1, 0xEE);
        EXPECT_EQ(MP_MT_AddReverse(d.data(), r.data(), n, tables.pairs.data(), int(tables.pairs.size()),
                                   tables.carries.data(), int(tables.carries.size())),
                  MP_ADDREVERSE_REFUSED);
        EXPECT_EQ(r, Digits(r.size(), 0xEE));
        std::vector<uint8_t> packed(size_t(n + 1) / 2, 0x33), pr(size_t(n + 2) / 2, 0xEE);
        // Byte n / 4 holds digit n / 2 in its low half for both lengths: byte 1 covers digits 2
        // and 3, byte 1250 covers 2500 and 2501. The bad digit thus sits where it does in the byte
        // storage.
        packed[size_t(n / 4)] = 0x3A;
        EXPECT_EQ(MP_MT_AddReverse4Bit(packed.data(), pr.data(), n, tables.bytes.data(), int(tables.bytes.size())),
                  MP_ADDREVERSE_REFUSED);
    }
}

TEST_F(ReverseAdd, EightyNineReachesItsPalindromeAfterTwentyFourSteps)
{
    for (bool packed : {false, true}) {
        Digits d = FromString("89");
        int steps = 0, grew = 0;
        // Each result is the next input, so an error in one step carries on into the later ones.
        // The cap of 100 ends the loop if no palindrome turns up.
        for (; steps < 100 && !(steps > 0 && Digits(d.rbegin(), d.rend()) == d); ++steps)
            d = packed ? StepPacked(d, tables, &grew) : StepBytes(d, tables, &grew);
        EXPECT_EQ(steps, 24) << packed;
        EXPECT_EQ(ToString(d), "8813200023188") << packed;
    }
}

TEST_F(ReverseAdd, LongNumbersMatchTheReferenceOnAnyTaskCount)
{
    std::mt19937 rng(0x12345678u);
    // Odd lengths have a middle digit that pairs with itself and leave the last packed byte half
    // used.
    for (int n : {4096, 4097, 4113, 5001, 20000}) {
        Digits d(static_cast<size_t>(n));
        for (auto& x : d)
            x = uint8_t(rng() % 10);
        d.back() = uint8_t(1 + rng() % 9);
        // The reference does not depend on the thread count, so one result serves all the counts
        // below.
        const Digits expected = Reference(d);
        for (int threads : {1, 3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            int g = 0;
            EXPECT_EQ(StepBytes(d, tables, &g), expected) << n << " " << threads;
            EXPECT_EQ(StepPacked(d, tables, &g), expected) << n << " " << threads;
        }
    }
}

// The longest number added in the calling thread and the shortest cut into parts,
// against plain big-integer addition of the number and its reversal.
TEST_F(ReverseAdd, RandomNumbersAtTheThreadedLengthMatchBigIntegerAddition)
{
    std::mt19937 rng(0x5eed4096u);
    for (int n : {4096, 4097}) {
        std::string text(size_t(n), '0');
        for (char& ch : text)
            ch = char('0' + rng() % 10);
        // The top digit must not be zero: BigIntegerSum prints no leading zeros, so with zeros at
        // both ends of the number its text would be shorter than the engine's n digits.
        text[0] = char('1' + rng() % 9);
        const std::string expected = BigIntegerSum(text, std::string(text.rbegin(), text.rend()));
        for (int threads : {1, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            int g1 = -1, g2 = -1;
            EXPECT_EQ(ToString(StepBytes(FromString(text), tables, &g1)), expected) << n << " " << threads;
            EXPECT_EQ(ToString(StepPacked(FromString(text), tables, &g2)), expected) << n << " " << threads;
            EXPECT_EQ(g1, int(expected.size()) - n);
            EXPECT_EQ(g2, int(expected.size()) - n);
        }
    }
}

TEST_F(ReverseAdd, LongNinesCarryThroughEveryPart)
{
    for (int n : {4097, 5000, 6000, 6001}) {
        const Digits nines(size_t(n), 9);
        // Twice 10^n - 1 is 2 * 10^n - 2, a 1, then n - 1 nines, then an 8, as in 99 + 99 = 198. A
        // part added with carry-in 0 would start with 8, so a carry lost between parts shows at
        // that part's lowest digit.
        Digits expected(size_t(n) + 1, 9);
        expected.front() = 8;
        expected.back() = 1;
        for (int threads : {1, 4}) {
            MP_UI_SetIdealThreadCount(threads);
            int g1 = 0, g2 = 0;
            EXPECT_EQ(StepBytes(nines, tables, &g1), expected) << n;
            EXPECT_EQ(StepPacked(nines, tables, &g2), expected) << n;
            EXPECT_EQ(g1, 1);
            EXPECT_EQ(g2, 1);
        }
    }
}

} // namespace

namespace {

// Each part task adds its digits with carry-in 0 and leaves the carry out in its
// slot; every variant of a storage gives the same digits and carries.
TEST_F(ReverseAdd, EveryPartTaskVariantAddsItsPart)
{
    std::mt19937 rng(99);
    const int n = 1001;
    Digits d(static_cast<size_t>(n));
    for (auto& x : d)
        x = uint8_t(rng() % 10);
    std::vector<uint8_t> packed(size_t(n + 1) / 2, 0);
    for (int i = 0; i < n; ++i)
        packed[size_t(i / 2)] |= uint8_t(d[size_t(i)] << ((i % 2) * 4));
    // Ranges are half-open. Digits 300 and 301 share packed byte 150 but belong to different
    // parts, so a packed task must keep its neighbour's half. The others cover a single digit, an
    // empty range and one that crosses the middle digit 500.
    const std::pair<int, int> parts[] = {{0, 300}, {300, 301}, {301, 640}, {640, 640}, {640, 1001}};
    // Reference digits and carries of each part.
    std::vector<Digits> refDigits;
    std::vector<int> refCarry;
    for (const auto& [start, end] : parts) {
        Digits r;
        // The carry restarts at 0 for each part, as it does in the tasks, so these digits differ
        // from those of a whole sum wherever a carry would enter a part.
        int c = 0;
        for (int j = start; j < end; ++j) {
            const int s = d[size_t(j)] + d[size_t(n - 1 - j)] + c;
            r.push_back(uint8_t(s % 10));
            c = s / 10;
        }
        refDigits.push_back(r);
        refCarry.push_back(c);
    }
    const MP_TaskFunc byteTasks[] = {MP_Task_AddReverse0, MP_Task_AddReverse1, MP_Task_AddReverse2,
                                     MP_Task_AddReverse3, MP_Task_AddReverse4};
    // Both arrays must have the same number of entries, since the loop below chooses between them
    // with a conditional expression that stays an array only if the types match.
    const MP_TaskFunc packedTasks[] = {MP_Task_AddReverse3Table_4Bit, MP_Task_AddReverse3_4Bit,
                                       MP_Task_AddReverse2_4Bit, MP_Task_AddReverse1_4Bit, MP_Task_AddReverse0_4Bit};
    for (int storage = 0; storage < 2; ++storage)
        for (MP_TaskFunc task : storage == 0 ? byteTasks : packedTasks) {
            std::vector<uint8_t> result(size_t(n) + 1, 0);
            uint8_t slots[8];
            // No carry can be 7, so a slot that was never written can be told from one holding 0
            // or 1.
            std::fill(std::begin(slots), std::end(slots), uint8_t(7));
            MP_AddReverseTaskValues v;
            v.digits = storage == 0 ? d.data() : packed.data();
            v.result = result.data();
            v.n = n;
            v.pairs = tables.pairs.data();
            v.carries = tables.carries.data();
            v.bytePairs = tables.bytes.data();
            v.carrySlots = slots;
            for (size_t k = 0; k < std::size(parts); ++k) {
                TaskFuncParams t;
                t.yfrom = parts[k].first;
                t.yto = parts[k].second;
                // The part number selects the slot that receives this part's carry out.
                t.extra0 = int(k);
                t.values = &v;
                task(t);
            }
            // Checking starts only after all parts have run, so a later part that spoils a digit
            // of an earlier one in a shared byte is noticed.
            for (size_t k = 0; k < std::size(parts); ++k) {
                const auto [start, end] = parts[k];
                for (int j = start; j < end; ++j) {
                    const int got = storage == 0 ? result[size_t(j)] : (result[size_t(j / 2)] >> ((j % 2) * 4)) & 15;
                    ASSERT_EQ(got, refDigits[k][size_t(j - start)]) << storage << " part " << k << " digit " << j;
                }
                // An empty part leaves its slot as it was.
                EXPECT_EQ(slots[k], end > start ? refCarry[k] : 7) << storage << " part " << k;
            }
        }
}

} // namespace
