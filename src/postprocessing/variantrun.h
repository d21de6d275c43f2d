// One run of the variants browser: every variant is computed into the main
// window's result buffer in turn, copied as an 8-bit picture, shown in the
// browser with its caption, and the user's choice is applied. The preset
// library's variant browser and the tool areas' browsers run through here.
//
// The run computes at preview size: a preview mode that was off is switched on
// for the run and back afterwards, whatever the browser's result.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The variants browser (HDRAlgorithmBrowser) as a run sees it.
class IVariantBrowser {
public:
    virtual ~IVariantBrowser() = default;
    // Variant `index` (0..511): width x height x 3 bytes R, G, B, or null when it
    // could not be made. Not owned; valid until Exec returns.
    virtual void SetImageBufferPointer(unsigned char* buffer, int index, int width, int height) = 0;
    // The variant that stands for the state before the run.
    virtual void SetReferenceVariant(int index) = 0;
    // Shows `count` variants modally: the chosen one, -1 when closed without a
    // choice, -2 when the main window closed it for a new project.
    virtual int Exec(int count, const QStringList& captions) = 0;
};

namespace VariantRun {

constexpr int kMaxVariants = 512;

// The high bytes of an interleaved 16-bit RGB buffer; null when it cannot be allocated.
std::unique_ptr<unsigned char[]> ToBytes(const unsigned short* rgb48, int width, int height);

struct SRun {
    int count = 0;                                 // at most kMaxVariants are run
    std::function<void(int)> compute;              // leaves variant k in the result buffer
    std::function<QString(int)> caption;           // the caption of variant k
    std::function<const unsigned short*(int*, int*)> result;  // the result buffer and its size
    int reference = -1;                            // the variant that was selected before, or -1
    // Applies variant k, or with -1 the state from before the run; not called for -2.
    std::function<void(int)> apply;
};

// Runs the variants through the browser; returns the browser's result.
int Run(const SRun& run, IVariantBrowser& browser);

} // namespace VariantRun
