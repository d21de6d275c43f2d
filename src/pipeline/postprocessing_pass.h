// Working state of one preset run, shared by the run and its multi-pass operators.
#pragma once
#include <cstring>
#include <memory>

#include "engine/MP_Params.h"
#include "engine/MP_paramrows.h"
#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"

struct CPostProcessing::PassContext {
    unsigned short* buffer = nullptr;
    unsigned w = 0;
    unsigned h = 0;
    unsigned fullWidth = 0;
    unsigned fullHeight = 0;
    bool full = true;                       // false: a preview run
    bool quiet = false;                     // a full run's passes that report no progress (a measure)
    std::unique_ptr<MP_Params> P;           // the block every kernel of the run receives
    std::unique_ptr<MP_Params> V;           // the operator's values as read from the chain
    unsigned short* unprocessed = nullptr;  // the image before the chain, for blend-back kernels
    int n = 1;                              // active operators, at least 1
    int k = 0;                              // active operators done
    float s = 0.0f;                         // pre-smoothing share of the current operator
    bool U = false;                         // upload / download hints of the main pass
    bool D = false;
    float s0 = 0.0f;                        // progress start and range of the main pass
    float share = 0.0f;
    int iterations = 0;                     // extra sharpen/denoise rounds after tone mapping
    int output = 0;                         // the engine's console-output flag
    bool talk = false;                      // a full run prints its marker lines
    int savedPanorama = 0;                  // the engine's panorama mode before the run
    double t0 = 0.0;                        // start time of the run

    PassContext() : P(std::make_unique<MP_Params>()), V(std::make_unique<MP_Params>())
    {
        std::memset(P.get(), 0, sizeof(MP_Params));
        std::memset(V.get(), 0, sizeof(MP_Params));
    }

    // Runs a kernel in place on the buffer with category 5 and the given progress
    // window in a full run, without progress in a preview run.
    int Run(const char* kernel, float start, float range, bool upload, bool download)
    {
        return RunFrom(buffer, kernel, start, range, upload, download);
    }
    // The same with another source (which may be null: the engine then refuses the run).
    int RunFrom(unsigned short* src, const char* kernel, float start, float range, bool upload, bool download)
    {
        return OpenCLManager::getInstance()->executeKernel(
            kernel, w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(buffer), 6, 6, P.get(),
            Reports() ? 5 : -1, Reports() ? start : 0.0f, Reports() ? range : 0.0f, upload, download);
    }

    bool Reports() const { return full && !quiet; }
    // Bytes of the working buffer.
    size_t Bytes() const { return size_t(w) * h * 6; }
    // Copies row `from` of the value copy into row `to` of the block.
    void RowFromValues(int to, int from) { std::memcpy(MP_row(*P, to), MP_row(*V, from), MP_ROW_BYTES); }
    void ClearRows() { std::memset(P->p, 0, sizeof(P->p)); }
};
