/*
 * One call registers with a CMemoryControls the edit fields the diver types into, the static
 * fields the logic writes, the combos with their item names, and the radio groups with their
 * sizes.
 */
#pragma once
// Every control the three entry dialogs exchange, as memory controls: a
// dialog's logic runs against them without a window.

#include "app/new_dive_logic.h"
#include "app/waypoint_logic.h"
#include "dialogs/memory_controls.h"

inline void AddControls(CMemoryControls& c, const CNewDiveLogic& dlg)
{
    for (int id : {kIdcAltitude, kIdcRate, kIdcTemperature, kIdcTimeAtDepth})
        c.AddEdit(id);
    // Each mix gas has its own fraction edit and its own partial pressure and factor statics.
    for (int gas = 0; gas < kMixGases; ++gas) {
        c.AddEdit(kIdcFraction[gas]);
        c.AddStatic(kIdcPartialPressure[gas]);
        c.AddStatic(kIdcJFactor[gas]);
    }
    for (int id : {kIdcPartialPressureTotal, kIdcFractionTotal, kIdcEnd, kIdcEad, kIdcTimeJFactor, kIdcDepthJFactor,
                   kIdcSuggestion[0], kIdcSuggestion[1], kIdcSuggestion[2], kIdcTotalTime, kIdcPO2Arrival,
                   kIdcPO2Departure, kIdcOtuArrival, kIdcOtuDeparture, kIdcCns, kIdcThermalEfficiency})
        c.AddStatic(id);
    // Workload names come from the class and gas list names from the given logic, both taken at
    // this call.
    c.AddCombo(kIdcWorkload, CNewDiveLogic::WorkloadNames(), false);
    for (int list = 0; list < kGasLists; ++list)
        c.AddCombo(kIdcGasList[list], dlg.GasListNames(list), false);
    // Penetration and water groups have two radios each; the gas family group has kGasFamilies.
    c.AddRadioGroup(kIdcPenetration, 2);
    c.AddRadioGroup(kIdcSeaWater, 2);
    c.AddRadioGroup(kIdcGasFamily, kGasFamilies);
}
