// The module's one exception type: argument guards throw it, and only the entry
// point catches it (the host must never see an exception).
#pragma once

#include "plugin/pihost.h"

#include <cstdint>

class EError {
public:
    explicit EError(int32_t code = errAEParamMissed) : m_iCode(code) {}
    int32_t Code() const { return m_iCode; }

private:
    int32_t m_iCode;
};

// Throws EError when `condition` is false.
inline void Guard(bool condition)
{
    if (!condition)
        throw EError(errAEParamMissed);
}
