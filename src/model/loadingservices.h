// The loading messages and the progress window under the document model's
// names: the model reports through the same functions as the image loader.
#pragma once
#include "pipeline/loadingservices.h"

namespace Model {

using ImageLoading::IProgressWindow;
using ImageLoading::ProgressWindow;
using ImageLoading::SetProgressWindow;

using ImageLoading::MSG_ERROR;
using ImageLoading::MSG_INFO;
using ImageLoading::MSG_WARNING;

using ImageLoading::AddMessage;
using ImageLoading::AddProgress;
using ImageLoading::OpenCategory;
using ImageLoading::SetProgressTitle;

} // namespace Model
