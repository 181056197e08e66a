#pragma once
// Plan files the gui tests open, written by the program's own document.

#include "model/duvra_doc.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

// A plan in metres on air saved at `path`, each level given as its depth
// (m), travel and stay (minutes) and left at 18 m/min; the path it was
// saved under.
inline std::string WriteMetricAirPlan(const std::filesystem::path& path,
                                      std::initializer_list<std::array<double, 3>> levels)
{
    CDuvraDoc doc;
    doc.m_Template.m_bMetric = 1;
    for (const auto& [depth, travel, stay] : levels) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depth, 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dTravelTime = travel;
        level->m_dStayTime = stay;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        doc.m_Levels.AddTail(std::move(level));
    }
    EXPECT_TRUE(doc.OnSaveDocument(path.string()));
    return doc.GetPathName();
}
