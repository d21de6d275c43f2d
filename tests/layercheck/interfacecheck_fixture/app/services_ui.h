#pragma once
// The interface services live above the checked folders: declaring them is no reach.
#include "pipeline/services.h"
namespace Services {
class IPostProcessingDock;
IPostProcessingDock* PostProcessingDock();
void SetPostProcessingDock(IPostProcessingDock* dock);
} // namespace Services
