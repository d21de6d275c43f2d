// One reverse-and-add step on very long decimal numbers: N + reverse(N), in two
// digit storages (one digit per byte; two digits per byte, low nibble first).
// Digits are least significant first. Numbers longer than 4096 digits are cut into
// 256 parts that run on the task pool; the parts' carries are joined afterwards,
// so the result never depends on the thread count.
#pragma once

#include <cstdint>

// Entries of the tables the caller provides.
constexpr int MP_ADDREVERSE_PAIR_ENTRIES = 19 + 256 * 18 + 1; // k = s0 + 256 s1 up to 4627
constexpr int MP_ADDREVERSE_BYTEPAIR_ENTRIES = 65536;

// The pair tables of the one-digit-per-byte storage: for k = s0 + 256 s1 (s0 two
// digits and a carry, s1 two digits) the two result digits (low byte first) and
// the carry out of the pair.
void MP_AddReverseFillPairTables(uint16_t* pairs, uint8_t* carries);
// The byte-pair table of the packed storage: for 256 x reversed byte + forward
// byte + carry-in, the result byte (low byte) and the carry out (high byte).
void MP_AddReverseFillBytePairTable(uint16_t* table);

// One step from digits (n of them) into result (room for n + 1); 1 when a final
// carry made the result n + 1 digits long, else 0 (also for n <= 0 or a null buffer).
int MP_MT_AddReverse(const uint8_t* digits, uint8_t* result, int n, const uint16_t* pairs, const uint8_t* carries);
int MP_MT_AddReverse4Bit(const uint8_t* digits, uint8_t* result, int n, const uint16_t* bytePairs);
