// The counting parent's meta-object is generated from the fixture header beside this file.
#include "hdroperators/hdroperator_fixture.h"
