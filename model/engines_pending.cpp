#include "model/duvra_doc.h"

// The gas optimiser is an engine of its own that the program does not have
// yet; until it does, a plan with optimised waypoints is computed as it
// stands.
void CDuvraDoc::RunGasOptimization() { ComputeDive(); }
