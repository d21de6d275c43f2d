// noctaro-decoder: decodes one image file for the program in a process of its own,
// so that a decoder that crashes, runs out of memory or loops takes only itself
// down (pipeline/decoderprocess.h). The program starts it with the request as
// arguments and reads the bitmap from the descriptor it names.
#include "pipeline/decoderprocess.h"

int main(int argc, char** argv) { return DecoderProcess::ServeChild(argc, argv); }
