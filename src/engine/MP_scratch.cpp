// The scratch buffer: one growing block of working memory that kernel hosts and
// other engine operations borrow for one call. It only grows; a larger request
// discards the old contents, a failed one leaves no buffer behind.
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

uint8_t* MP_buffer = nullptr;
uint64_t MP_buffer_size = 0;

void* MP_UpdateBuffer(size_t bytes)
{
    if (!MP_memoryRequestAllowed())
        return nullptr; // a test made this request fail; the buffer stays as it was
    if (MP_buffer_size >= bytes)
        return MP_buffer;
    std::free(MP_buffer);
    MP_buffer = static_cast<uint8_t*>(std::malloc(bytes));
    MP_buffer_size = MP_buffer != nullptr ? bytes : 0;
    return MP_buffer;
}

void MP_ClearBuffer()
{
    MP_hostReleaseCache();
    std::free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
}
