#pragma once
// The protractor (type 5503): dragged and turned by its handles; shows the angle of the pointer's
// direction seen from its centre in whole degrees. Adds no operations.
#include "ADBaseTool.h"

class ADBaseGrad : public ADBaseTool {};
