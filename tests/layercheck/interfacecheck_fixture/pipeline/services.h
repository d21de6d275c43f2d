#pragma once
// The pipeline's locator serves only work that is not the interface's.
namespace Services {
class IProgress;
IProgress* Progress();
} // namespace Services
