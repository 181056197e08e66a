#pragma once
// What the settings dialogs share beyond the dialog framework: the logic
// base every dialog's rules derive from (CDialogLogic, whose controls the wx
// window or CMemoryControls hand in), the ids of buttons they all carry, and
// the checks they add to the framework's exchange: values that have a floor
// but no ceiling, and percentages that must lie within 0 to 100 as typed.
//
// Each check acts only when saving; a failure shows its message (exclamation
// icon), puts the focus back on the control last prepared and abandons the
// exchange, as the framework's own checks do.

#include "dialogs/data_exchange.h"
#include "dialogs/dialog_logic.h"
#include "resources/string_ids.h"

inline constexpr int kIdcResetDefaults = 1005;  // "&Reset Defaults"

// `value` must be greater than `floor`; the message shows the floor as the
// control shows it.
void DDV_AboveDouble(CDataExchange& dx, double value, double floor);
// `value` must be `min` or more.
void DDV_AtLeastDouble(CDataExchange& dx, double value, double min);

// A percentage held as a fraction must lie within 0 to 100 % before any
// rounding: 100.4 and -0.3 are refused with "Please enter an integer between
// 0 and 100.", where the whole-percent check would let them through as 100
// and 0 and leave a mix outside 0..1 in the template. Call it right after the
// percentage's exchange: a held value outside the range that the edit still
// shows rounded into it (1.004 shown "100", from an older template) takes the
// percentage shown, or the person could never get past the message.
void DDV_PercentTyped(CDataExchange& dx, double& fraction);
