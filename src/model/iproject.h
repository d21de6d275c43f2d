// The project participant interface as the document model sees it. The class
// and its registry are declared by the application shell (app/project.h, Qt Core
// only); the registry's definitions are compiled here as well, so that the core
// library (and every program built on it without the GUI) links on its own.
#pragma once
#include "app/project.h"
