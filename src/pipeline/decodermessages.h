// What FreeImage's decoders say while a file is read.
//
// FreeImage hands every complaint of its decoders (libjpeg's premature end, the
// TIFF reader's parsing error for a strip that would not decode, libpng's and
// OpenEXR's errors) to one message function for the whole process, and often
// delivers the picture anyway, partly grey or garbled. A loader listens on its own
// thread while it decodes, so a damaged file is named to the user instead of
// opening without a word.
#pragma once

#include <FreeImage.h>

namespace DecoderMessages {

using FPrinter = void (*)(FREE_IMAGE_FORMAT format, const char* message);

// Makes this module FreeImage's message function (once per process). `print`, when
// given, receives every message as well (the program's log).
void Install(FPrinter print = nullptr);

// Passes a decoder's message to the listeners of the calling thread.
void Report(const char* message);

// Hears the messages given on the constructing thread until it is destroyed;
// listeners nest, each hearing what came in its own lifetime.
class CListener {
public:
    CListener();
    ~CListener();
    CListener(const CListener&) = delete;
    CListener& operator=(const CListener&) = delete;

    bool Heard() const { return m_count > 0; }

private:
    friend void Report(const char* message);
    CListener* m_outer;
    int m_count = 0;
};

} // namespace DecoderMessages
