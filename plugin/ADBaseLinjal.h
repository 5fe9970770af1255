#pragma once
// The ruler (type 5502): dragged and turned by its handles; shows the length from its zero mark to the
// pointer in centimetres. Adds no operations.
#include "ADBaseTool.h"

class ADBaseLinjal : public ADBaseTool {};
