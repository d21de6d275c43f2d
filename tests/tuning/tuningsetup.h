// What every tuning tool starts with: the engine on two threads, the program's
// operator catalogue, the services a preset run needs with every kernel of the
// catalogue offered, and the luminance weights the program runs with.
#pragma once

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <functional>

#include "ladderrun.h"
#include "pipeline/pipeline_fakes.h"
#include "support/validationset.h"

namespace tuning {

class Setup {
public:
    Setup() : catalogue((testsupport::StartEngineOnce(2), LadderRun::ShippedCatalogue()))
    {
        services.dock.Offer(LadderRun::Kernels(catalogue));
    }
    bool ok() const { return catalogue.ok; }

    const CatalogueDocument catalogue;
    pipelinetest::ServiceScope services;
    const LadderRun::ProgramLuminance luminance;
};

// The main of a tool over one half of the validation set with the percent presets:
// <settings folder> tune|check [photo]; measure runs on each photo of the half.
using PhotoMeasure =
    std::function<bool(const Setup& setup, const LadderRun::Ladder& percent, const validationset::PhotoInfo& photo)>;
inline int RunOverHalf(int argc, char** argv, const PhotoMeasure& measure,
                       const std::vector<validationset::PhotoInfo>& photos = validationset::Photos())
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || (std::strcmp(argv[2], "tune") != 0 && std::strcmp(argv[2], "check") != 0)) {
        std::fprintf(stderr, "usage: %s <settings folder> tune|check [photo]\n", argv[0]);
        return 2;
    }
    const auto half = std::strcmp(argv[2], "tune") == 0 ? validationset::Half::Tune : validationset::Half::Check;
    const Setup setup;
    if (!setup.ok())
        return 1;
    const LadderRun::Ladder percent = LadderRun::Load(QString::fromLocal8Bit(argv[1]), "percent");
    if (percent.empty()) {
        std::fprintf(stderr, "cannot read the presets in %s\n", argv[1]);
        return 1;
    }
    for (const auto& info : photos)
        if (info.half == half && (argc < 4 || std::strcmp(argv[3], info.name) == 0) && !measure(setup, percent, info))
            return 1;
    return 0;
}

} // namespace tuning
