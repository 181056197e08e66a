#pragma once
// The static labels of a dialog that name the unit of the value beside them
// (control ids 6300 to 6357) carry the label of their group in the dialog's
// unit system.

#include "dialogs/control_access.h"
#include "model/unit_labels.h"

#include <optional>

inline constexpr int kFirstUnitLabelControl = 6300;
inline constexpr int kLastUnitLabelControl = 6357;

// The label group of a control, or nothing for a control that keeps the text
// its dialog gave it (6313, and every id outside the range).
std::optional<CUnitLabels::Label> UnitLabelOfControl(int id);

// Gives each unit label control the window has the label of its group, from
// the metric set when `metric`, else from the imperial set.
void SetUnitLabels(IControlAccess& controls, bool metric);
