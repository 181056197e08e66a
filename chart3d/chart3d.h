#pragma once
// Everything a user of the 3D surface chart needs.

#include "chart3d/axes3d.h"
#include "chart3d/chart.h"
#include "chart3d/chart_obj3d.h"
#include "chart3d/chart_view3d.h"
#include "chart3d/polysurface.h"
#include "chart3d/transform3d.h"
#include "chart3d/types.h"
