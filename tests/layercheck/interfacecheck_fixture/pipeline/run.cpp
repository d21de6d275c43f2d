#include "pipeline/services.h"

// Progress, settings values and image analysis are no interface objects.
void Report() { Services::Progress(); }

// The planted call: the run asks the dock mid-run.
int FilmType() { return Services::PostProcessingDock()->CurrentFilmType(); }
