// Registration of the denoise area's noise rows (see noisedisplay.h).
#include "app/noisedisplay.h"

#include <atomic>

namespace Model {
namespace {
std::atomic<INoiseDisplay*> g_display{nullptr};
} // namespace

void SetNoiseDisplay(INoiseDisplay* display) { g_display.store(display); }
INoiseDisplay* NoiseDisplay() { return g_display.load(); }

} // namespace Model
