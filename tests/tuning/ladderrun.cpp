/*
 * Loads the presets of a category as a ladder, runs them on photos through the engine and picks
 * the step that scores best. Load fills the ladder that BatchPresets rekeys by ISO and BestStep
 * searches, calling Run for each step it tries. Runs share one image buffer held by the
 * CPostProcessing class, and the luminance weights are engine-wide too, so runs must follow one
 * another.
 */
#include "ladderrun.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>

#include "engine/MP_calc.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"
#include "pipeline/services.h"
#include "presetgenerator.h"

namespace LadderRun {

namespace {
constexpr int kStride = 3;
} // namespace

CatalogueDocument ShippedCatalogue()
{
    QFile file(OperatorCatalogue::ShippedCataloguePath());
    if (!file.open(QIODevice::ReadOnly)) {
        CatalogueDocument none;
        none.ok = false;
        return none;
    }
    return CatalogueDocument::Parse(file);
}

QStringList Kernels(const CatalogueDocument& catalogue)
{
    QStringList kernels;
    for (const CatalogueElement* op : catalogue.Operators())
        kernels << op->Text("kernel");
    return kernels;
}

ProgramLuminance::ProgramLuminance()
{
    // The old weights must be read before the set below overwrites them, as the destructor puts
    // these back. Nested instances therefore have to end in reverse order.
    MP_UI_GetLuminanzConvRGB(&before_[0], &before_[1], &before_[2]);
    const float* eye = Services::EYE_LUMINANCE_WEIGHTS;
    MP_UI_SetLuminanzConvRGB(eye[0], eye[1], eye[2]);
}

ProgramLuminance::~ProgramLuminance() { MP_UI_SetLuminanzConvRGB(before_[0], before_[1], before_[2]); }

SImage Run(CPostProcessing& preset, const SImage& input)
{
    SImage out;
    if (!CPostProcessing::InitBuffer(input.rgb.data(), QSize(input.width, input.height), QSize(-1, -1), false))
        return out;
    const bool ran = preset.Process(unsigned(input.width), unsigned(input.height), false).ran;
    const unsigned short* result = CPostProcessing::GetBuffer();
    // The size check also guards the copy, which takes its element count from the input.
    if (ran && result && CPostProcessing::GetBufferSize() == QSize(input.width, input.height)) {
        out.width = input.width;
        out.height = input.height;
        out.rgb.assign(result, result + input.rgb.size());
    }
    // Frees the shared buffer only after the pixels are copied out, also when the run failed.
    CPostProcessing::DeleteBuffer();
    return out;
}

Ladder Load(const QString& folder, const QString& category)
{
    Ladder ladder;
    for (int k = 0; k < IsoLadder::STEPS; ++k) {
        auto preset = std::make_unique<CPostProcessing>();
        preset->SetSettingsPath(QDir(folder).filePath(SystemPresets::PresetFileName(category, IsoLadder::Step(k).iso)));
        // One bad preset drops the whole ladder, so an index into a non-empty ladder is always its
        // IsoLadder step.
        if (!preset->FromSettings() || preset->m_vecOperators.isEmpty())
            return Ladder();
        ladder.push_back(std::move(preset));
    }
    return ladder;
}

std::map<int, std::shared_ptr<CPostProcessing>> BatchPresets(const QString& folder, const QString& category)
{
    std::map<int, std::shared_ptr<CPostProcessing>> presets;
    Ladder ladder = Load(folder, category);
    for (size_t k = 0; k < ladder.size(); ++k)
        presets[IsoLadder::Step(int(k)).iso] = std::move(ladder[k]);
    return presets;
}

int BestStep(const Ladder& ladder, const SImage& noisy, const SImage& clean, SImage& result)
{
    if (ladder.empty())
        return -1;
    std::map<int, std::pair<double, SImage>> seen;
    const auto quality = [&](int k) {
        // Keeps score and image by step, so the repeated comparisons below run each preset at most
        // once.
        auto it = seen.find(k);
        if (it == seen.end()) {
            SImage image = Run(*ladder[size_t(k)], noisy);
            const double q = SharpenMeasure::Psnr(image, clean);
            it = seen.emplace(k, std::make_pair(q, std::move(image))).first;
        }
        return it->second.first;
    };
    // Every third step first, then the neighbours of the best of them.
    const int last = int(ladder.size()) - 1;
    // Starts at the last step because the stride may miss it: with 11 steps the scan tries 0, 3,
    // 6, 9 and 10.
    int best = last;
    for (int k = 0; k < last; k += kStride)
        if (quality(k) > quality(best))
            best = k;
    // Fixed here because best can move during the loop. If 6 won, steps 4 to 8 are compared; a tie
    // keeps the earlier winner.
    const int centre = best;
    for (int k = std::max(0, centre - kStride + 1); k <= std::min(last, centre + kStride - 1); ++k)
        if (quality(k) > quality(best))
            best = k;
    result = seen[best].second;
    return best;
}

} // namespace LadderRun
