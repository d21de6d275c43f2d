#pragma once
// The locator declares the interface services for the upper floors.
namespace Services {
class IProgress;
class IPostProcessingDock;
IProgress* Progress();
IPostProcessingDock* PostProcessingDock();
void SetPostProcessingDock(IPostProcessingDock* dock);
} // namespace Services
