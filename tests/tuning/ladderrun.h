// The system presets of the ISO ladder run on a photo as the program runs them
// (full size, no preview), for tuning the sharpen presets and checking them.
// The caller has started the engine and set the services a run needs.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "pipeline/operatorcatalogue.h"
#include "sharpenmeasure.h"

class CPostProcessing;

namespace LadderRun {

using SharpenMeasure::SImage;
using Ladder = std::vector<std::unique_ptr<CPostProcessing>>;

// The program's operator catalogue (not ok when it cannot be read), and every
// kernel it names, for a run's offered kernels.
CatalogueDocument ShippedCatalogue();
QStringList Kernels(const CatalogueDocument& catalogue);

// While it lives, the engine runs with the luminance weights the program runs
// presets with (those the options dialog starts with): the luminance denoise reads
// its strength on them, and the engine's own equal weights put a step up to
// 0.37 dB from the program's run. The weights before come back after it.
class ProgramLuminance {
public:
    ProgramLuminance();
    ~ProgramLuminance();
    ProgramLuminance(const ProgramLuminance&) = delete;
    ProgramLuminance& operator=(const ProgramLuminance&) = delete;

private:
    float before_[3] = {};
};
// The photo computed with the preset; empty when the run fails.
SImage Run(CPostProcessing& preset, const SImage& input);
// The presets of a category, one per ladder step in order, from the settings
// folder; empty when any of them does not load.
Ladder Load(const QString& folder, const QString& category);
// The same presets keyed by their ISO, as the batch's settings take them; empty
// when any of them does not load.
std::map<int, std::shared_ptr<CPostProcessing>> BatchPresets(const QString& folder, const QString& category);
// The step whose result comes nearest the clean photo in PSNR (a coarse scan of
// the ladder, then the neighbours of its best: the quality is flat over the
// first steps on a photo of little noise); its result goes to `result`.
int BestStep(const Ladder& ladder, const SImage& noisy, const SImage& clean, SImage& result);

} // namespace LadderRun
