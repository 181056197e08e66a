#pragma once
// Breathing-gas records of the settings template: the nitrox, trimix and
// heliox lists the diver picks from, and the custom mixes. Fractions run from
// 0 to 1 (0.32 is 32 %). Names live in fixed 41-character fields because the
// stored records hold them that way; a longer name is cut to 40 characters.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kGasNameLength = 40;
inline constexpr int kNitroxMixes = 4;
inline constexpr int kTrimixMixes = 5;
inline constexpr int kHelioxMixes = 4;
inline constexpr int kCustomMixes = 4;
inline constexpr int kCustomGasFractions = 5;  // oxygen, nitrogen, helium, neon, argon

// Copies at most 40 characters, and nothing after an embedded NUL, so the
// field always ends in its terminator.
void SetGasName(char (&field)[kGasNameLength + 1], std::string_view name);

struct CNitroxMix {
    double m_dOxygen = 0.0;
    double m_dNitrogen = 0.0;
    char m_szName[kGasNameLength + 1] = {};

    void SetName(std::string_view name) { SetGasName(m_szName, name); }
    std::string GetName() const { return m_szName; }
};

struct CHelioxMix {
    double m_dOxygen = 0.0;
    double m_dHelium = 1.0;
    char m_szName[kGasNameLength + 1] = {};

    void SetName(std::string_view name) { SetGasName(m_szName, name); }
    std::string GetName() const { return m_szName; }
};

struct CTrimixMix {
    double m_dOxygen = 0.21;
    double m_dNitrogen = 0.79;
    double m_dHelium = 0.0;
    char m_szName[kGasNameLength + 1] = {};

    void SetName(std::string_view name) { SetGasName(m_szName, name); }
    std::string GetName() const { return m_szName; }
};

struct CCustomGasMix {
    double m_dFraction[kCustomGasFractions] = {};
    char m_szName[kGasNameLength + 1] = {};

    void SetName(std::string_view name) { SetGasName(m_szName, name); }
    std::string GetName() const { return m_szName; }
};

// The custom mixes start empty: the program ships no factory custom gases.
struct CGasMixTable {
    CCustomGasMix m_Mix[kCustomMixes];
};

// Overwrite the lists with the mixes a new template offers.
void SetFactoryNitroxMixes(CNitroxMix (&mixes)[kNitroxMixes]);
void SetFactoryTrimixMixes(CTrimixMix (&mixes)[kTrimixMixes]);
void SetFactoryHelioxMixes(CHelioxMix (&mixes)[kHelioxMixes]);
