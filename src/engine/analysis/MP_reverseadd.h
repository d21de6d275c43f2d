// One reverse-and-add step on very long decimal numbers: N + reverse(N), in two
// digit storages (one digit per byte; two digits per byte, low nibble first).
// Digits are least significant first. Numbers longer than 4096 digits are cut into
// 256 parts that run on the task pool; the parts' carries are joined afterwards,
// so the result never depends on the thread count.
#pragma once

#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Entries of the tables the caller provides: the pair tables are indexed up to
// k = 19 + 256 x 18 = 4627, the byte-pair table up to 256 x 0x99 + 0x99 + 1 (two
// reversed digits, two forward digits and a carry). The fill functions write
// MP_ADDREVERSE_BYTEPAIR_ENTRIES, the steps need MP_ADDREVERSE_BYTEPAIR_USED.
constexpr int MP_ADDREVERSE_PAIR_ENTRIES = 19 + 256 * 18 + 1;
constexpr int MP_ADDREVERSE_BYTEPAIR_USED = 256 * 0x99 + 0x99 + 2;
constexpr int MP_ADDREVERSE_BYTEPAIR_ENTRIES = 65536;

// Result of a refused step: a table shorter than its entries above, or a digit
// outside 0..9 (it would index past the tables). The result is not written.
constexpr int MP_ADDREVERSE_REFUSED = -1;

// The pair tables of the one-digit-per-byte storage: for k = s0 + 256 s1 (s0 two
// digits and a carry, s1 two digits) the two result digits (low byte first) and
// the carry out of the pair.
void MP_AddReverseFillPairTables(uint16_t* pairs, uint8_t* carries);
// The byte-pair table of the packed storage: for 256 x reversed byte + forward
// byte + carry-in, the result byte (low byte) and the carry out (high byte).
void MP_AddReverseFillBytePairTable(uint16_t* table);

// One step from digits (n of them) into result (room for n + 1); 1 when a final
// carry made the result n + 1 digits long, else 0 (also for n <= 0).
// MP_ADDREVERSE_REFUSED for a short table or a bad digit, MP_ZEROPOINTER (-2) for a
// null buffer. The table lengths are counted in entries.
int MP_MT_AddReverse(const uint8_t* digits, uint8_t* result, int n, const uint16_t* pairs, int pairsLength,
                     const uint8_t* carries, int carriesLength);
int MP_MT_AddReverse4Bit(const uint8_t* digits, uint8_t* result, int n, const uint16_t* bytePairs,
                         int bytePairsLength);

// ---- Tasks ----------------------------------------------------------------------------
// What a part task reads: the step's storage and the carry slots of the parts.
struct MP_AddReverseTaskValues : TaskValues {
    const uint8_t* digits = nullptr;
    uint8_t* result = nullptr;
    int n = 0;
    const uint16_t* pairs = nullptr;     // byte storage
    const uint8_t* carries = nullptr;    // byte storage
    const uint16_t* bytePairs = nullptr; // packed storage
    uint8_t* carrySlots = nullptr;
};
// One part: digits [yfrom, yto) added with carry-in 0, the carry out written to
// carrySlots[extra0]; an empty part writes nothing. MP_Task_AddReverse1 (byte
// storage) and MP_Task_AddReverse3Table_4Bit (packed storage, yfrom even) are the
// ones the steps run; the other variants give the same results.
void MP_Task_AddReverse1(TaskFuncParams t);
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams t);
void MP_Task_AddReverse0(TaskFuncParams t);
void MP_Task_AddReverse2(TaskFuncParams t);
void MP_Task_AddReverse3(TaskFuncParams t);
void MP_Task_AddReverse4(TaskFuncParams t);
void MP_Task_AddReverse3_4Bit(TaskFuncParams t);
void MP_Task_AddReverse2_4Bit(TaskFuncParams t);
void MP_Task_AddReverse1_4Bit(TaskFuncParams t);
void MP_Task_AddReverse0_4Bit(TaskFuncParams t);
