/*
 * Returns its argument unchanged; its header is included under two spellings.
 */
#include "engine/calc.h"
#include "calc.h"
#include <vector>
int Calc(int x) { return x; }
