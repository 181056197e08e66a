/*
 * Builds three built-in coefficient sets at compile time by rearranging the raw half-time and a/b
 * tables into the 32-by-12 layout of m_dTable, and lets CCompartmentTable load, compare and reset
 * its two tables against them. BuiltInSet maps an algorithm id to one set, so every method that
 * takes an id sees the same set for it. LoadModelTable copies a set whole and derives the
 * off-gassing half-times by scaling columns 0-3 with OffGasFactor, and ResetColumn does the same
 * for a single column. The comparisons use exact equality, so an edited cell counts as custom
 * however close it is to the built-in value.
 */
#include "model/compartment_table.h"

#include <cstring>
#include <stdexcept>

namespace {

// Short aliases so the source tables and the built-in sets share the class's 32 rows and 12
// columns.
constexpr int kRows = CCompartmentTable::kCompartments;
constexpr int kCols = CCompartmentTable::kColumns;

// Half-times in minutes. Per compartment: set 0 N2, He, Ar, Ne; set 1 N2, He;
// set 3 N2. Set 1 borrows the argon and neon half-times of set 0; set 3's
// helium half-times are exactly one third of its nitrogen ones, so they are
// derived rather than rounded into the table.
constexpr double kHalfTimes[kRows][7] = {
    {2.65, 1, 3.16, 2.25, 4, 1.51, 1},  // 1
    {5.3, 2, 6.32, 4.5, 6, 2.26, 2},  // 2
    {7.94, 3, 9.48, 7.75, 8, 3.02, 5},  // 3
    {10.07, 3.8, 12.01, 8.55, 10, 3.87, 10},  // 4
    {12.2, 4.6, 14.54, 10.35, 12.5, 4.72, 20},  // 5
    {15.37, 5.8, 18.33, 13.05, 15.5, 5.85, 40},  // 6
    {18.5, 7, 22.12, 15.75, 18.5, 6.99, 80},  // 7
    {22.53, 8.5, 26.86, 19.13, 22.75, 8.6, 120},  // 8
    {26.5, 10, 31.6, 22.5, 27, 10.21, 160},  // 9
    {31.8, 12, 37.92, 27, 32.65, 12.34, 240},  // 10
    {37, 14, 44.24, 31.5, 38.3, 14.48, 320},  // 11
    {45.05, 17, 53.72, 38.25, 46.3, 17.5, 400},  // 12
    {53, 20, 63.2, 45, 54.3, 20.53, 480},  // 13
    {66.25, 25, 79, 56.25, 65.65, 24.82, 560},  // 14
    {79, 30, 94.8, 77.5, 77, 29.11, 720},  // 15
    {96.73, 36.5, 115.34, 82.13, 93, 35.15, 0},  // 16
    {114, 43, 135.88, 96.75, 109, 41.2, 0},  // 17
    {129.85, 49, 154.84, 110.25, 127.5, 48.19, 0},  // 18
    {146, 55, 173.8, 123.75, 146, 55.19, 0},  // 19
    {165.63, 62.5, 197.5, 140.63, 166.5, 62.94, 0},  // 20
    {185, 70, 221.2, 157.5, 187, 70.69, 0},  // 21
    {212, 80, 252.8, 180, 213, 80.51, 0},  // 22
    {238, 90, 284.4, 202.5, 239, 90.34, 0},  // 23
    {271.63, 102.5, 323.9, 230.63, 272, 102.81, 0},  // 24
    {304, 115, 363.4, 258.75, 305, 115.29, 0},  // 25
    {351.13, 132.5, 418.7, 298.13, 347.5, 131.35, 0},  // 26
    {397, 150, 474, 337.5, 390, 147.42, 0},  // 27
    {450.5, 170, 537.2, 382.5, 444, 167.83, 0},  // 28
    {503, 190, 600.4, 427.5, 498, 188.24, 0},  // 29
    {635, 240, 758.4, 540, 566.5, 214.12, 0},  // 30
    {795, 300, 948, 675, 635, 240, 0},  // 31
    {1060, 400, 1264, 900, 635, 240, 0},  // 32
};

// a/b coefficients. Per compartment: set 0 a/b N2, a/b He, a/b Ar, a/b Ne;
// set 1 a/b N2, a/b He. Set 1 borrows the argon and neon pairs of set 0.
// Compartment 12 of set 0 really has a different a for argon than for
// nitrogen.
constexpr double kCoefficients[kRows][12] = {
    {1.4453, 0.3907, 2.2, 0.82, 1.4453, 0.3907, 1.5263, 0.8717, 1.2599, 0.505, 1.7424, 0.4245},  // 1
    {1.1471, 0.5706, 1.85, 0.82, 1.1471, 0.5706, 1.2114, 0.8717, 1.1299, 0.5782, 1.5627, 0.4996},  // 2
    {1.0025, 0.6501, 1.5, 0.82, 1.0025, 0.6501, 1.0106, 0.8717, 1, 0.6514, 1.383, 0.5747},  // 3
    {0.9262, 0.6899, 1.29, 0.823, 0.9262, 0.6899, 0.9781, 0.8717, 0.9309, 0.6868, 1.2874, 0.6137},  // 4
    {0.8688, 0.7187, 1.08, 0.825, 0.8688, 0.7187, 0.9177, 0.8717, 0.8618, 0.7222, 1.1919, 0.6527},  // 5
    {0.8044, 0.7499, 0.98, 0.83, 0.8044, 0.7499, 0.8495, 0.8717, 0.809, 0.7523, 1.1188, 0.6875},  // 6
    {0.7562, 0.7725, 0.9, 0.835, 0.7562, 0.7725, 0.7979, 0.8717, 0.7562, 0.7825, 1.0458, 0.7223},  // 7
    {0.7081, 0.7943, 0.825, 0.84, 0.7081, 0.7943, 0.7478, 0.8717, 0.6881, 0.7975, 0.9839, 0.7402},  // 8
    {0.6708, 0.8107, 0.75, 0.845, 0.6708, 0.8107, 0.7084, 0.8717, 0.62, 0.8126, 0.922, 0.7582},  // 9
    {0.6313, 0.8277, 0.665, 0.853, 0.6313, 0.8277, 0.6667, 0.8717, 0.5621, 0.828, 0.8712, 0.7769},  // 10
    {0.6002, 0.8406, 0.58, 0.86, 0.6002, 0.8406, 0.6333, 0.8717, 0.5043, 0.8434, 0.8205, 0.7957},  // 11
    {0.5627, 0.856, 0.525, 0.865, 0.5621, 0.856, 0.5936, 0.8717, 0.4726, 0.8563, 0.7755, 0.8118},  // 12
    {0.5324, 0.8676, 0.47, 0.87, 0.5324, 0.8676, 0.5623, 0.8717, 0.441, 0.8693, 0.7305, 0.8279},  // 13
    {0.4943, 0.8821, 0.4625, 0.88, 0.4943, 0.8821, 0.522, 0.8717, 0.4205, 0.8801, 0.6903, 0.8416},  // 14
    {0.4661, 0.8925, 0.455, 0.89, 0.4661, 0.8925, 0.4691, 0.8914, 0.4, 0.891, 0.6502, 0.8553},  // 15
    {0.4357, 0.9033, 0.455, 0.89, 0.4357, 0.9033, 0.4601, 0.8947, 0.3875, 0.9001, 0.6226, 0.8655},  // 16
    {0.4125, 0.9113, 0.455, 0.89, 0.4125, 0.9113, 0.4157, 0.9033, 0.375, 0.9092, 0.595, 0.8757},  // 17
    {0.395, 0.9172, 0.455, 0.908, 0.395, 0.9172, 0.4171, 0.9098, 0.3625, 0.9157, 0.5747, 0.883},  // 18
    {0.3798, 0.9222, 0.455, 0.926, 0.3798, 0.9222, 0.4013, 0.9151, 0.35, 0.9222, 0.5545, 0.8903},  // 19
    {0.3642, 0.9273, 0.455, 0.926, 0.3642, 0.9273, 0.3846, 0.9207, 0.3397, 0.927, 0.5439, 0.895},  // 20
    {0.351, 0.9315, 0.455, 0.926, 0.351, 0.9315, 0.3703, 0.9253, 0.3295, 0.9319, 0.5333, 0.8997},  // 21
    {0.3354, 0.9363, 0.455, 0.926, 0.3354, 0.9363, 0.3542, 0.9305, 0.318, 0.9361, 0.5261, 0.9035},  // 22
    {0.3227, 0.9402, 0.455, 0.926, 0.3227, 0.9402, 0.3406, 0.9347, 0.3065, 0.9403, 0.5189, 0.9073},  // 23
    {0.3088, 0.9443, 0.455, 0.926, 0.3088, 0.9443, 0.3261, 0.9392, 0.295, 0.944, 0.5185, 0.9097},  // 24
    {0.2974, 0.9476, 0.455, 0.926, 0.2974, 0.9476, 0.3139, 0.9428, 0.2835, 0.9477, 0.5181, 0.9122},  // 25
    {0.2835, 0.9516, 0.455, 0.926, 0.2835, 0.9516, 0.2994, 0.9471, 0.2722, 0.951, 0.5178, 0.9146},  // 26
    {0.2721, 0.9548, 0.455, 0.926, 0.2721, 0.9548, 0.2873, 0.9506, 0.261, 0.9544, 0.5176, 0.9171},  // 27
    {0.2609, 0.9579, 0.455, 0.926, 0.2609, 0.9579, 0.2755, 0.9539, 0.2545, 0.9573, 0.5174, 0.9194},  // 28
    {0.2515, 0.9604, 0.455, 0.926, 0.2515, 0.9604, 0.2655, 0.9566, 0.248, 0.9602, 0.5172, 0.9217},  // 29
    {0.2327, 0.9653, 0.455, 0.926, 0.2327, 0.9653, 0.2456, 0.962, 0.2403, 0.9627, 0.5145, 0.9242},  // 30
    {0.2159, 0.9695, 0.455, 0.926, 0.2159, 0.9695, 0.228, 0.9665, 0.2327, 0.9653, 0.5119, 0.9267},  // 31
    {0.1962, 0.9743, 0.455, 0.926, 0.1962, 0.9743, 0.2071, 0.9717, 0.2327, 0.9653, 0.5119, 0.9267},  // 32
};

// The RGBM engine tracks only 15 compartments.
constexpr int kBubbleModelCompartments = 15;

// One built-in set in the layout of m_dTable.
struct CBuiltInSet {
    // The brace initializer zeroes every cell, which constexpr construction needs and which leaves
    // any cell a maker does not write at 0.0.
    double m_dCell[kRows][kCols] {};
};

// Set 0 copies straight across: cell k is kHalfTimes column k for k 0-3 and kCoefficients column k
// - 4 for k 4-11.
constexpr CBuiltInSet MakeSet0()
{
    CBuiltInSet set;
    for (int c = 0; c < kRows; ++c) {
        for (int g = 0; g < 4; ++g)
            set.m_dCell[c][g] = kHalfTimes[c][g];
        for (int k = 0; k < 8; ++k)
            set.m_dCell[c][4 + k] = kCoefficients[c][k];
    }
    return set;
}

// Set 1 mixes sources: its own N2 and He half-times (source columns 4, 5) with set 0's Ar and Ne
// (2, 3), then its own a/b pairs (coefficient columns 8-11) into columns 4-7 and set 0's Ar and Ne
// pairs (coefficient columns 4-7) into 8-11. Compartment 1 gets half-times 4, 1.51, 3.16, 2.25 and
// a/b values 1.2599, 0.505, 1.7424, 0.4245, 1.4453, 0.3907, 1.5263, 0.8717.
constexpr CBuiltInSet MakeSet1()
{
    CBuiltInSet set;
    for (int c = 0; c < kRows; ++c) {
        set.m_dCell[c][0] = kHalfTimes[c][4];
        set.m_dCell[c][1] = kHalfTimes[c][5];
        set.m_dCell[c][2] = kHalfTimes[c][2];
        set.m_dCell[c][3] = kHalfTimes[c][3];
        for (int k = 0; k < 4; ++k) {
            set.m_dCell[c][4 + k] = kCoefficients[c][8 + k];
            set.m_dCell[c][8 + k] = kCoefficients[c][4 + k];
        }
    }
    return set;
}

// Set 3 fills only the first 15 compartments and only columns 0 and 1; every other cell stays 0.0.
// Compartment 15, for example, gets 720 for N2 and 720 / 3 = 240 for He.
constexpr CBuiltInSet MakeSet3()
{
    CBuiltInSet set;
    for (int c = 0; c < kBubbleModelCompartments; ++c) {
        set.m_dCell[c][0] = kHalfTimes[c][6];
        set.m_dCell[c][1] = kHalfTimes[c][6] / 3.0;
    }
    return set;
}

// Evaluated at compile time, so the sets exist before any CCompartmentTable is built and need no
// run-time initialization.
constexpr CBuiltInSet kSet0 = MakeSet0();
constexpr CBuiltInSet kSet1 = MakeSet1();
constexpr CBuiltInSet kSet3 = MakeSet3();

// Any id other than 0 or 3, negative ones included, falls back to set 1.
const CBuiltInSet& BuiltInSet(int algorithm)
{
    if (algorithm == 0)
        return kSet0;
    if (algorithm == 3)
        return kSet3;
    return kSet1;
}

// Guards an index that comes from a caller before it reaches a fixed-size array.
void CheckCompartment(int compartment)
{
    if (compartment < 0 || compartment >= kRows)
        throw std::out_of_range("compartment index out of range");
}

void CheckColumn(int column)
{
    if (column < 0 || column >= kCols)
        throw std::out_of_range("compartment table column out of range");
}

} // namespace

// A new table starts as id 0's model, with its off-gassing half-times already scaled by 1.5.
CCompartmentTable::CCompartmentTable()
{
    LoadModelTable(0);
}

// Example: id 0's compartment 1 N2 on-gassing half-time of 2.65 becomes an off-gassing half-time
// of 3.975.
double CCompartmentTable::OffGasFactor(int algorithm)
{
    switch (algorithm) {
    case 0:
        return 1.5;
    case 1:
        return 1.2;
    case 2:
    case 3:
        return 1.0;
    default:
        // Such an id loads set 1; of set 1's two factors, id 1's makes
        // off-gassing the slower and so the plan the more conservative.
        return 1.2;
    }
}

double CCompartmentTable::BuiltInCell(int algorithm, int compartment, int column)
{
    // Both indices are checked before the set is indexed, so a bad argument throws instead of
    // reading outside the array.
    CheckCompartment(compartment);
    CheckColumn(column);
    return BuiltInSet(algorithm).m_dCell[compartment][column];
}

void CCompartmentTable::LoadModelTable(int algorithm)
{
    // Copies all 32 x 12 cells in one block; m_dTable and m_dCell have the same dimensions, so
    // sizeof m_dTable covers exactly one set.
    std::memcpy(m_dTable, BuiltInSet(algorithm).m_dCell, sizeof m_dTable);
    // Only the four half-time columns are scaled into m_dOffGas. With set 3, the Ar and Ne
    // off-gassing half-times come out 0.0 because their on-gassing cells are 0.0.
    const double factor = OffGasFactor(algorithm);
    for (int c = 0; c < kCompartments; ++c)
        for (int g = 0; g < kGases; ++g)
            m_dOffGas[c][g] = factor * m_dTable[c][g];
}

bool CCompartmentTable::DiffersFromModelDefault(int algorithm, int compartment, int column) const
{
    // BuiltInCell's range check runs before m_dTable is indexed with the same numbers, which keeps
    // the next line in range as well. The test is exact, so a NaN cell always differs.
    const double builtIn = BuiltInCell(algorithm, compartment, column);
    return m_dTable[compartment][column] != builtIn;
}

void CCompartmentTable::ResetColumn(int algorithm, int column, bool applyFactor)
{
    // The column is checked once up front; the compartment loop cannot leave its range.
    CheckColumn(column);
    const CBuiltInSet& set = BuiltInSet(algorithm);
    const double factor = OffGasFactor(algorithm);
    for (int c = 0; c < kCompartments; ++c) {
        m_dTable[c][column] = set.m_dCell[c][column];
        // Without applyFactor the off-gassing copy gets the raw built-in value. For a column 4-11
        // this writes m_dOffGas cells that LoadModelTable leaves untouched.
        m_dOffGas[c][column] = applyFactor ? set.m_dCell[c][column] * factor : set.m_dCell[c][column];
    }
}

// Scans rows in order and returns at the first mismatch. Both ends are inclusive and are not
// range-checked, so callers pass fixed ranges.
bool CCompartmentTable::DiffersInColumns(int algorithm, int firstColumn, int lastColumn) const
{
    const CBuiltInSet& set = BuiltInSet(algorithm);
    for (int c = 0; c < kCompartments; ++c)
        for (int col = firstColumn; col <= lastColumn; ++col)
            if (m_dTable[c][col] != set.m_dCell[c][col])
                return true;
    return false;
}

bool CCompartmentTable::IsCustomHalfTimes(int algorithm) const
{
    // Columns 0 to 3, the half-times.
    return DiffersInColumns(algorithm, 0, kFirstABColumn - 1);
}

bool CCompartmentTable::IsCustomABValues(int algorithm) const
{
    // Columns 4 to 11. For id 3 any non-zero a/b value counts as custom, since set 3 holds zeros
    // there.
    return DiffersInColumns(algorithm, kFirstABColumn, kColumns - 1);
}
