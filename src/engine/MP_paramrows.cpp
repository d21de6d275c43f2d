// The table of parameter-row declarations, made from the same list as the row names.
#include "engine/MP_paramrows.h"

namespace {

constexpr MP_RowsDecl kDecls[] = {
#define MP_ROWS_BEGIN(word, check) {#word, MP_RowCheck::check, word##Rows::Count, {
#define MP_ROW(name, kind, label) {#name, MP_RowKind::kind, label},
#define MP_ROWS_END(word) }},
#define MP_RECORD_BEGIN(word)
#define MP_RECORD_ROW(name, label)
#define MP_RECORD_END(word)
#include "engine/MP_paramrows.def"
#undef MP_ROWS_BEGIN
#undef MP_ROW
#undef MP_ROWS_END
#undef MP_RECORD_BEGIN
#undef MP_RECORD_ROW
#undef MP_RECORD_END
};

// Hosts that share code read the shared rows by one kernel's names; the
// others must lay those rows out alike.
constexpr bool sameRows(int32_t a, int32_t b) { return a == b; }
static_assert(sameRows(CombinedPrePassRows::ToXYZ, ColorSpaceConversionRows::ToXYZ) &&
                  sameRows(CombinedPrePassRows::FromXYZ, ColorSpaceConversionRows::FromXYZ),
              "the pre-pass and the conversion share their matrices");

} // namespace

int32_t MP_rowsDeclCount() { return int32_t(sizeof(kDecls) / sizeof(kDecls[0])); }

const MP_RowsDecl& MP_rowsDecl(int32_t index) { return kDecls[index]; }
