// The two uses of the batch dialog. The main window chooses one before every
// opening; any value other than batch processing opens the image-data browser.
#pragma once

namespace BatchWindowMode {
enum EMode : int {
    eBatchProcessing = 0, // the series are processed into a target folder
    eImageDataBrowser = 1 // one series is chosen and opened as the document
};
} // namespace BatchWindowMode
