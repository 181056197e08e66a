#pragma once
// The travel rules (travel_rules.h) under the name of the file that held
// them beside the document's edits, for the computation's files that still
// include it. Nothing here fails.

#include "model/travel_rules.h"
