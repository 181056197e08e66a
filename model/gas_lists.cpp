/*
 * Writes fixed-size gas names and resets the three factory mix lists. SetGasName cuts the name at
 * its first NUL, truncates it to kGasNameLength and zero-fills the rest of the buffer, including
 * its final byte, so the field always ends in NUL. Each SetFactory function overwrites every slot
 * of its list from a static table. It sets only that family's fractions and the name, so other
 * fields of the mixes stay as they were.
 */
#include "model/gas_lists.h"

#include <algorithm>
#include <cstring>

void SetGasName(char (&field)[kGasNameLength + 1], std::string_view name)
{
    // A name with an embedded NUL, such as "Air\0x", is stored as "Air".
    name = name.substr(0, name.find('\0'));
    const std::size_t n = std::min(name.size(), kGasNameLength);
    std::memcpy(field, name.data(), n);
    // The fill runs through index kGasNameLength, clearing any longer name left in the buffer.
    std::fill(field + n, field + kGasNameLength + 1, '\0');
}

void SetFactoryNitroxMixes(CNitroxMix (&mixes)[kNitroxMixes])
{
    struct Entry {
        const char* name;
        double oxygen, nitrogen;
    };
    // The bound ties the table to kNitroxMixes; extra initializers fail to compile.
    static constexpr Entry kFactory[kNitroxMixes] = {
        {"EANx 28", 0.28, 0.72},
        {"EANx 32", 0.32, 0.68},
        {"EANx 36", 0.36, 0.64},
        {"EANx 40", 0.40, 0.60},
    };
    for (int i = 0; i < kNitroxMixes; ++i) {
        // Each nitrox row's oxygen and nitrogen sum to 1.0, for example 0.32 + 0.68.
        mixes[i].m_dOxygen = kFactory[i].oxygen;
        mixes[i].m_dNitrogen = kFactory[i].nitrogen;
        mixes[i].SetName(kFactory[i].name);
    }
}

void SetFactoryTrimixMixes(CTrimixMix (&mixes)[kTrimixMixes])
{
    struct Entry {
        const char* name;
        double oxygen, nitrogen, helium;
    };
    // Each trimix row sums to 1.0, for example 0.21 + 0.44 + 0.35.
    static constexpr Entry kFactory[kTrimixMixes] = {
        {"HOTx 30/30", 0.30, 0.40, 0.30},
        {"HOTx 25/25", 0.25, 0.50, 0.25},
        {"Tmx 21/35", 0.21, 0.44, 0.35},
        {"Tmx 18/50", 0.18, 0.32, 0.50},
        {"Tmx 14/60", 0.14, 0.26, 0.60},
    };
    for (int i = 0; i < kTrimixMixes; ++i) {
        mixes[i].m_dOxygen = kFactory[i].oxygen;
        mixes[i].m_dNitrogen = kFactory[i].nitrogen;
        mixes[i].m_dHelium = kFactory[i].helium;
        mixes[i].SetName(kFactory[i].name);
    }
}

void SetFactoryHelioxMixes(CHelioxMix (&mixes)[kHelioxMixes])
{
    struct Entry {
        const char* name;
        double oxygen, helium;
    };
    // "Hlx 18/72" really is 0.18 + 0.72: the name, not a full mix, is what
    // the list has always carried.
    static constexpr Entry kFactory[kHelioxMixes] = {
        {"Hlx 32/68", 0.32, 0.68},
        {"Hlx 18/72", 0.18, 0.72},
        {"Hlx 13/87", 0.13, 0.87},
        {"Hlx 10/90", 0.10, 0.90},
    };
    for (int i = 0; i < kHelioxMixes; ++i) {
        mixes[i].m_dOxygen = kFactory[i].oxygen;
        mixes[i].m_dHelium = kFactory[i].helium;
        mixes[i].SetName(kFactory[i].name);
    }
}
