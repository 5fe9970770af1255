#pragma once
// The image id file: one "id,file name,second file name,extra number,mirror flag" per line. Lines whose
// first field is not a number (or is -1) are headings, remarks or blank, and are skipped.
#include <string>
#include <vector>

#include "ADLookupItem.h"

std::vector<ADLookupItem> ADParseIdFile(const std::string& bytes);
