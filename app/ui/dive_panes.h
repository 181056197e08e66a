#pragma once
// A dive window's panes as the scaling commands see them: the profile
// graph's automatic scaling and ticks, and the 2D tissue view's scale.

#include "settings/settings_commands.h"

class CDuvraFrame;

class CDivePanes : public IDivePanes {
public:
    explicit CDivePanes(CDuvraFrame& frame) : m_frame(frame) {}

    bool IsAutoScale() const override;
    void SetAutoScale(bool on) override;
    CLength GetDepthPerTick(int units) const override;
    double GetMinutesPerTick() const override;
    void SetScale(const CLength& depthPerTick, double minutesPerTick) override;
    int GetTissueScale() const override;
    void SetTissueScale(int pixelsPerBar) override;

private:
    CDuvraFrame& m_frame;
};
