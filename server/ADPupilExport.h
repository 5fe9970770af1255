#pragma once
// Everything stored about one pupil, for the pupil's or the parents' request: the record (name,
// class, points, map) and every answer, as JSON or CSV. The password is stored only as a hash and is
// not exported.
#include <optional>
#include <string>

#include "ADStatStorage.h"

// nullopt for an unknown pupil.
std::optional<std::string> ADPupilJson(ADStatStorage& storage, const std::string& name);
// The record's line under its header, a blank line, then every answer (oldest first) in the columns
// of the answers' export.
std::optional<std::string> ADPupilCsv(ADStatStorage& storage, const std::string& name);
