// The number workbench's state and start files: the input is parsed as both, and
// a state that is accepted is followed for a few steps into a scratch folder, so
// the capacity and digit checks are exercised by what they let through.
#include "fuzz_support.h"

#include "model/lychrel.h"

#include <QByteArray>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    Lychrel::SStart start;
    Lychrel::ParseStart(text, &start, nullptr);
    Lychrel::SState state;
    if (Lychrel::ParseState(text, &state, nullptr) && state.digits.size() < 4096) {
        QTemporaryDir dir;
        state.folder = dir.path() + "/";
        // A handful of steps: the limit bounds the arrays, not the run time here.
        state.limit = std::min<long long>(state.limit, state.iteration + 8);
        if (state.limit >= static_cast<long long>(state.digits.size()) + 1)
            Lychrel::RunSingle(state, (size & 1) != 0, [] { return 0.0; });
    }
    return 0;
}
