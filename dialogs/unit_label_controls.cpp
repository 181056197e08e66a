/*
 * Maps unit label control ids to label kinds through a table of inclusive id ranges, then fills
 * each such control a window has from the metric or the imperial label set. SetUnitLabels walks
 * every id from 6300 to 6357 and asks UnitLabelOfControl for its group. Ids the table leaves out,
 * such as 6313, and controls the window lacks keep their text.
 */
#include "dialogs/unit_label_controls.h"

namespace {

struct Group {
    int first;
    int last;
    CUnitLabels::Label label;
};

constexpr Group kGroups[] = {
    {6300, 6300, CUnitLabels::Distance},      {6301, 6301, CUnitLabels::Rate},
    {6302, 6302, CUnitLabels::Distance},      {6303, 6303, CUnitLabels::Pressure},
    {6304, 6304, CUnitLabels::Distance},      {6305, 6305, CUnitLabels::GaugePressure},
    {6306, 6306, CUnitLabels::Pressure},      {6307, 6307, CUnitLabels::Temperature},
    {6308, 6308, CUnitLabels::GaugePressure}, {6309, 6309, CUnitLabels::Volume},
    {6310, 6310, CUnitLabels::Weight},        {6311, 6311, CUnitLabels::SmallDistance},
    {6312, 6312, CUnitLabels::RespVolume},    {6314, 6326, CUnitLabels::Distance},
    {6327, 6328, CUnitLabels::GaugePressure}, {6329, 6333, CUnitLabels::Volume},
    {6334, 6338, CUnitLabels::Temperature},   {6339, 6348, CUnitLabels::Rate},
    {6349, 6353, CUnitLabels::Distance},      {6354, 6357, CUnitLabels::Pressure},
};

}  // namespace

std::optional<CUnitLabels::Label> UnitLabelOfControl(int id)
{
    for (const Group& g : kGroups) {
        // A linear scan returns the first range that holds the id; for example, 6330 lies in 6329
        // to 6333 and gets Volume.
        if (id >= g.first && id <= g.last)
            return g.label;
    }
    return std::nullopt;
}

void SetUnitLabels(IControlAccess& controls, bool metric)
{
    const CUnitLabels& labels = metric ? g_MetricUnitLabels : g_ImperialUnitLabels;
    for (int id = kFirstUnitLabelControl; id <= kLastUnitLabelControl; ++id) {
        const auto label = UnitLabelOfControl(id);
        if (label && controls.HasControl(id))
            controls.SetText(id, labels.GetLabel(*label));
    }
}
