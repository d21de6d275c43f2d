// Reverse-and-add steps in both digit storages against a plain reference, on
// short and long numbers and on one and several tasks.
#include "engine/analysis/MP_reverseadd.h"
#include "support/engine_start.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Digits least significant first, one per element.
using Digits = std::vector<uint8_t>;

Digits Reference(const Digits& d)
{
    Digits r(d.size());
    int c = 0;
    for (size_t j = 0; j < d.size(); ++j) {
        const int s = d[j] + d[d.size() - 1 - j] + c;
        r[j] = uint8_t(s % 10);
        c = s / 10;
    }
    if (c)
        r.push_back(1);
    return r;
}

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

Digits StepBytes(const Digits& d, const Tables& t, int* grew)
{
    Digits r(d.size() + 1, 0xEE);
    *grew = MP_MT_AddReverse(d.data(), r.data(), int(d.size()), t.pairs.data(), t.carries.data());
    r.resize(d.size() + size_t(*grew));
    return r;
}

Digits StepPacked(const Digits& d, const Tables& t, int* grew)
{
    const int n = int(d.size());
    std::vector<uint8_t> packed(size_t(n + 1) / 2 + 1, 0), result(size_t(n + 2) / 2 + 1, 0xEE);
    for (int i = 0; i < n; ++i)
        packed[size_t(i / 2)] |= uint8_t(d[size_t(i)] << ((i % 2) * 4));
    *grew = MP_MT_AddReverse4Bit(packed.data(), result.data(), n, t.bytes.data());
    Digits r(size_t(n + *grew));
    for (int i = 0; i < int(r.size()); ++i)
        r[size_t(i)] = uint8_t((result[size_t(i / 2)] >> ((i % 2) * 4)) & 15);
    return r;
}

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
    const std::tuple<const char*, const char*, int> cases[] = {
        {"321", "444", 0}, {"89", "187", 1}, {"0", "0", 0}, {"5", "10", 1}, {"10", "11", 0}, {"99", "198", 1}};
    for (const auto& [in, out, grew] : cases) {
        int g1 = -1, g2 = -1;
        EXPECT_EQ(ToString(StepBytes(FromString(in), tables, &g1)), out) << in;
        EXPECT_EQ(ToString(StepPacked(FromString(in), tables, &g2)), out) << in;
        EXPECT_EQ(g1, grew) << in;
        EXPECT_EQ(g2, grew) << in;
    }
    uint8_t one = 1, r[2];
    EXPECT_EQ(MP_MT_AddReverse(&one, r, 0, tables.pairs.data(), tables.carries.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse4Bit(&one, r, -3, tables.bytes.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse(nullptr, r, 1, tables.pairs.data(), tables.carries.data()), 0);
}

TEST_F(ReverseAdd, EightyNineReachesItsPalindromeAfterTwentyFourSteps)
{
    for (bool packed : {false, true}) {
        Digits d = FromString("89");
        int steps = 0, grew = 0;
        for (; steps < 100 && !(steps > 0 && Digits(d.rbegin(), d.rend()) == d); ++steps)
            d = packed ? StepPacked(d, tables, &grew) : StepBytes(d, tables, &grew);
        EXPECT_EQ(steps, 24) << packed;
        EXPECT_EQ(ToString(d), "8813200023188") << packed;
    }
}

TEST_F(ReverseAdd, LongNumbersMatchTheReferenceOnAnyTaskCount)
{
    std::mt19937 rng(0x12345678u);
    for (int n : {4096, 4097, 4113, 5001, 20000}) {
        Digits d(static_cast<size_t>(n));
        for (auto& x : d)
            x = uint8_t(rng() % 10);
        d.back() = uint8_t(1 + rng() % 9);
        const Digits expected = Reference(d);
        for (int threads : {1, 3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            int g = 0;
            EXPECT_EQ(StepBytes(d, tables, &g), expected) << n << " " << threads;
            EXPECT_EQ(StepPacked(d, tables, &g), expected) << n << " " << threads;
        }
    }
}

TEST_F(ReverseAdd, LongNinesCarryThroughEveryPart)
{
    for (int n : {4097, 6000, 6001}) {
        const Digits nines(size_t(n), 9);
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
