// Static data of the chosen-operator list.
#include "postprocessing/operatorlistwidgets.h"

QVarLengthArray<int, 256> _QListWidget::OldIndexList;
