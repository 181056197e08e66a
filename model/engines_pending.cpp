#include "model/duvra_doc.h"

// The bubble model's driver and the gas optimiser are engines of their own
// that the program does not have yet. Until it does, a bubble-model plan
// keeps the results it has (Recalculate still brackets the call with its
// hints), and a plan with optimised waypoints is computed as it stands.

void CDuvraDoc::ComputeDiveRGBM() {}

void CDuvraDoc::RunGasOptimization() { ComputeDive(); }
