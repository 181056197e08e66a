/*
 * Program entry: wx's macro makes CDuvraApp the application object.
 */
#include "app/ui/app.h"

wxIMPLEMENT_APP(CDuvraApp);
