// The image-preparation and RAW development options under the document model's
// names: the loader reads the same record for its orientation switch.
#pragma once
#include "pipeline/rawdevelopmentoptions.h"

namespace Model {

using ImageLoading::COLORSPACE_ENTRIES;
using ImageLoading::ColorspaceTableRow;
using ImageLoading::g_ColorspaceEntries;
using ImageLoading::RawDevelopmentOptions;
using ImageLoading::SColorspaceEntry;
using ImageLoading::SRawDevelopmentOptions;
using ImageLoading::WHITEBALANCE_AUTOMATIC;

} // namespace Model
