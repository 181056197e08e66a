#pragma once
// The inert-gas tensions of one tissue compartment, in bar.

struct CTissueLoad {
    double m_dN2 = 0.0;
    double m_dHe = 0.0;
    double m_dAr = 0.0;
    double m_dNe = 0.0;

    bool operator==(const CTissueLoad&) const = default;
};
