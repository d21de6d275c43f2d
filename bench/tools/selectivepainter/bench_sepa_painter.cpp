// The selective painter at 24 MP (6000 x 4000), one iteration per case, on one
// task and on all hardware threads:
//   Dab/<brush>/<threads>       one dab: GenerateBrush, CommitBrush (with the
//                               view's update around it) and CalcResult over the
//                               brush square; brush 0 the default size, 1 the largest
//   StrokeEnd/<masks>/<threads> the whole-image CalcResult with 1 or 12 active
//                               standard masks
// Run: build/bin/noctaro_bench_sepa [--benchmark_filter=<regex>]
#include "engine/MP_calc.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_host.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
constexpr int kW = 6000, kH = 4000;

// Every standard slot; no composite or texture slot.
void standardSlots(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    // The lists belong to the caller, so they are emptied first, and a repeated call gives the
    // same slots instead of duplicates. The loop steps through the enum by number, so it relies on
    // the values between the two ends being consecutive.
    standard.clear();
    for (int s = D::eSUB_ORIGINALBLEND; s <= D::eSUB_CONTRAST_NEG; ++s)
        standard << D::ESubType(s);
    composite.clear();
    texture.clear();
}

// A smooth 24 MP picture and its darker HDR counterpart.
class Host : public ISePa_Host {
public:
    Host() : source(size_t(kW) * kH * 3), hdr(source.size())
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                unsigned short* p = &source[(size_t(y) * kW + x) * 3];
                // The product stays within int: the last column gives 5999 * 65535 = 393144465,
                // and dividing by 6000 yields 65524.
                p[0] = (unsigned short)(x * 65535 / kW);
                p[1] = (unsigned short)(y * 65535 / kH);
                // A fine pattern that changes from pixel to pixel: x = 5, y = 3 gives 6 * 256 =
                // 1536, and the highest value is 255 * 256 = 65280.
                p[2] = (unsigned short)(((x ^ y) & 255) * 256);
            }
        for (size_t i = 0; i < source.size(); ++i)
            hdr[i] = (unsigned short)(source[i] / 2);
    }
    // Both getters hand out pointers into the vectors below, so these must not be resized while
    // the painter is in use.
    Helper::SImageMetric GetActualPPBuffer() override { return {source.data(), Helper::CSize(kW, kH)}; }
    Helper::SImageMetric GetActualHDRBuffer() override { return {hdr.data(), Helper::CSize(kW, kH)}; }
    QString ImageFileDialog() override { return QString(); }
    int LoadImageToGrey16Buffer(const QString&, int, int, unsigned short*) override { return -1; }
    int LoadImageToRGB48Buffer(const QString&, int, int, unsigned short*, int*, int*) override { return -1; }
    void SaveGrey16BufferToImage(int, int, const unsigned short*) override {}
    // The constructor sizes hdr from source, so source has to stay declared first.
    std::vector<unsigned short> source, hdr;
};

// The dialog's model at 24 MP with `active` standard masks painted and switched on.
struct Rig {
    Host host;
    std::unique_ptr<CSelectivePainter> dialog;

    explicit Rig(int active)
    {
        // Host and slot hook are global settings. They are in place before the dialog is built and
        // are withdrawn in the destructor only after it is gone.
        SetSePaHost(&host);
        D::sSetConfigurationHook(&standardSlots);
        dialog = std::make_unique<CSelectivePainter>();
        dialog->PaintControls()->paintParam.Init(1.f);
        CSePa_MaskContainer& masks = *dialog->MaskContainer();
        masks.tCreateMasks(Helper::CSize(kW, kH));
        masks.tInit();
        for (unsigned int i = 0; i < unsigned(active); ++i) {
            const D desc(D::eTYPE_STANDARD, i);
            TSePa_MaskBuffer* m = masks.AccessMask(desc);
            // A ramp from left to right: sample 3000 gets 3000 * 65535 / 6000 = 32767, and sample
            // 6000 starts again at 0. The 64-bit index keeps the product from overflowing.
            for (uint64_t k = 0; k < m->Samples(); ++k)
                m->data[k] = (unsigned short)((k % kW) * 65535 / kW);
            m->pParam->bOccupied = true;
            masks.GetParam(desc)->bActive = true;
        }
        dialog->Painter()->tInit();
        // Needs at least one painted mask, which every registered case provides.
        masks.OnSelectMask(D(D::eTYPE_STANDARD, 0u));
    }
    ~Rig()
    {
        // Reset by hand because members are destroyed only after this body, when the host would
        // already be unregistered.
        dialog.reset();
        D::sSetConfigurationHook(nullptr);
        SetSePaHost(nullptr);
    }
};

// Reads the second argument, so every benchmark using it must register the thread count there. 0
// means all threads, and an unknown hardware count, reported as 0, becomes 1.
int threadsOf(const benchmark::State& state)
{
    const int t = int(state.range(1));
    return t > 0 ? t : int(std::max(1u, std::thread::hardware_concurrency()));
}

void Dab(benchmark::State& state)
{
    Rig rig(1);
    CSePa_Painter& painter = *rig.dialog->Painter();
    rig.dialog->PaintControls()->paintParam.SetBrushSizeRel(state.range(0) == 1 ? 1.f : 0.495f);
    painter.SetActive(CSePa_Painter::eMODE_ADD);
    painter.BeginDrawBlock();
    const int threads = threadsOf(state);
    MP_UI_SetIdealThreadCount(threads);
    for (auto _ : state) {
        // Puts the last commit outside the picture, so each pass starts from the same state before
        // the dab at (3000, 2000).
        painter.ptLastCommit = Helper::CPoint(-1, -1);
        painter.GenerateBrush(Helper::CPoint(100, 100), Helper::CPoint(kW / 2, kH / 2));
        painter.CommitBrush();
        painter.CalcResult(painter.brushCurrent);
    }
    // Without a commit the time would not describe a whole dab, so the case is reported as an
    // error.
    if (painter.iCommitCount == 0)
        state.SkipWithError("no dab committed");
    state.counters["brush"] = painter.brushCurrent.iSize;
    state.counters["threads"] = threads;
}

void StrokeEnd(benchmark::State& state)
{
    Rig rig(int(state.range(0)));
    CSePa_Painter& painter = *rig.dialog->Painter();
    const int threads = threadsOf(state);
    MP_UI_SetIdealThreadCount(threads);
    // A default-constructed brush stands for the whole image, where Dab passes its current brush.
    for (auto _ : state)
        painter.CalcResult(SSePa_Brush());
    state.counters["masks"] = double(state.range(0));
    state.counters["threads"] = threads;
}

BENCHMARK(Dab)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StrokeEnd)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({12, 1})
    ->Args({12, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_Init("", int(std::max(1u, std::thread::hardware_concurrency())));
    MP_UI_SetShowExecuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
