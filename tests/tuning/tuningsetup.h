// What every tuning tool starts with: the engine on two threads, the program's
// operator catalogue, and the services a preset run needs with every kernel of
// the catalogue offered.
#pragma once

#include "ladderrun.h"
#include "pipeline/pipeline_fakes.h"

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
};

} // namespace tuning
