#pragma once
// Checks of a calculator's figures against its read-outs' extremes (see
// CCalculatorFields::ReadOutExtremes): what each read-out shows now is no
// longer than the widest text named for it, so that the room the window
// gives it holds the figure.

#include "settings/calculator_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

inline void ExpectWithinExtremes(const CCalculatorFields& logic)
{
    std::map<int, std::size_t> widest;
    for (const auto& [id, text] : logic.ReadOutExtremes())
        widest[id] = std::max(widest[id], text.size());
    for (const auto& [id, chars] : widest)
        EXPECT_LE(logic.GetText(id).size(), chars) << "\"" << logic.GetText(id) << "\" in read-out " << id;
}
