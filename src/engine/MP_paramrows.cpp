// The table of parameter-row declarations, made from the same list as the row names.
#include "engine/MP_paramrows.h"

namespace {

constexpr MP_RowsDecl kDecls[] = {
#define MP_ROWS_BEGIN(word, check) {#word, MP_RowCheck::check, word##Rows::Count, {
#define MP_ROW(name, kind, label) {#name, MP_RowKind::kind, label},
#define MP_ROWS_END(word) }},
#include "engine/MP_paramrows.def"
#undef MP_ROWS_BEGIN
#undef MP_ROW
#undef MP_ROWS_END
};

} // namespace

int32_t MP_rowsDeclCount() { return int32_t(sizeof(kDecls) / sizeof(kDecls[0])); }

const MP_RowsDecl& MP_rowsDecl(int32_t index) { return kDecls[index]; }
