/*
 * Tests for CCompartmentTable, using the static BuiltInCell lookup as the reference.
 * LoadModelTable copies one built-in set into m_dTable and derives m_dOffGas from it, scaling by
 * OffGasFactor. The custom checks compare edits against the set of the asked id, by column group.
 * ResetColumn restores a single column. Ids 0 and 3 have their own sets, and the other ids tried
 * here read set 1. A default-constructed table already holds set 0, so tests that never call
 * LoadModelTable start from it.
 */
#include "model/compartment_table.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace {

// Taken from the class so the loops follow the table's size; BuiltInCell throws std::out_of_range
// for any row or column outside these bounds.
constexpr int kRows = CCompartmentTable::kCompartments;
constexpr int kCols = CCompartmentTable::kColumns;

// One published cell: algorithm id, compartment numbered 1 to 32 as printed,
// column 0-11, value.
struct PublishedCell {
    int algorithm;
    // One-based as printed; the tests subtract 1 before using it as a row index.
    int compartment;
    int column;
    double value;
};

// Cells spread over every column of the three sets, with the rows where the
// sets borrow from each other or where a neighbour looks alike but is not.
constexpr PublishedCell kPublished[] = {
    // set 0 half-times
    {0, 1, 0, 2.65}, {0, 1, 1, 1}, {0, 1, 2, 3.16}, {0, 1, 3, 2.25},
    {0, 3, 3, 7.75}, {0, 8, 3, 19.13}, {0, 12, 0, 45.05}, {0, 15, 3, 77.5},
    {0, 16, 2, 115.34}, {0, 20, 1, 62.5}, {0, 24, 0, 271.63}, {0, 26, 2, 418.7},
    {0, 30, 0, 635}, {0, 32, 0, 1060}, {0, 32, 1, 400}, {0, 32, 2, 1264}, {0, 32, 3, 900},
    // set 0 a/b
    {0, 1, 4, 1.4453}, {0, 1, 5, 0.3907}, {0, 1, 6, 2.2}, {0, 1, 7, 0.82},
    {0, 1, 8, 1.4453}, {0, 1, 9, 0.3907}, {0, 1, 10, 1.5263}, {0, 1, 11, 0.8717},
    {0, 4, 7, 0.823}, {0, 12, 4, 0.5627}, {0, 12, 8, 0.5621}, {0, 14, 6, 0.4625},
    {0, 15, 10, 0.4691}, {0, 15, 11, 0.8914}, {0, 18, 7, 0.908}, {0, 23, 9, 0.9402},
    {0, 32, 4, 0.1962}, {0, 32, 5, 0.9743}, {0, 32, 10, 0.2071}, {0, 32, 11, 0.9717},
    // set 1 (id 1) half-times; argon and neon are set 0's
    {1, 1, 0, 4}, {1, 1, 1, 1.51}, {1, 1, 2, 3.16}, {1, 1, 3, 2.25},
    {1, 10, 0, 32.65}, {1, 10, 1, 12.34}, {1, 25, 3, 258.75}, {1, 30, 0, 566.5},
    {1, 30, 1, 214.12}, {1, 31, 0, 635}, {1, 31, 1, 240}, {1, 32, 0, 635},
    {1, 32, 1, 240}, {1, 32, 2, 1264},
    // set 1 a/b; argon and neon are set 0's
    {1, 1, 4, 1.2599}, {1, 1, 5, 0.505}, {1, 1, 6, 1.7424}, {1, 1, 7, 0.4245},
    {1, 1, 8, 1.4453}, {1, 1, 9, 0.3907}, {1, 1, 10, 1.5263}, {1, 1, 11, 0.8717},
    {1, 3, 4, 1}, {1, 12, 8, 0.5621}, {1, 20, 6, 0.5439}, {1, 27, 5, 0.9544},
    {1, 32, 4, 0.2327}, {1, 32, 5, 0.9653}, {1, 32, 6, 0.5119}, {1, 32, 7, 0.9267},
    {1, 32, 11, 0.9717},
    // id 2 and unknown ids use set 1
    {2, 1, 0, 4}, {2, 17, 7, 0.8757}, {2, 9, 10, 0.7084}, {7, 1, 0, 4},
    {-1, 32, 6, 0.5119},
    // set 3: N2 and He in compartments 1-15 only
    {3, 1, 0, 1}, {3, 3, 0, 5}, {3, 3, 1, 5.0 / 3.0}, {3, 9, 0, 160},
    {3, 9, 1, 160.0 / 3.0}, {3, 15, 0, 720}, {3, 15, 1, 240},
    {3, 1, 2, 0}, {3, 8, 3, 0}, {3, 1, 4, 0}, {3, 15, 11, 0},
    {3, 16, 0, 0}, {3, 16, 1, 0}, {3, 32, 11, 0},
};

// Exact equality rather than EXPECT_NEAR, so a stored value must match the published figure to the
// last bit, both from the lookup and after a fresh load.
TEST(CompartmentTableBuiltIn, MatchesPublishedCellsAndIsWhatLoadCopies)
{
    for (const PublishedCell& p : kPublished) {
        SCOPED_TRACE(testing::Message() << "id " << p.algorithm << " compartment "
                                        << p.compartment << " column " << p.column);
        // Compartment 1 is row 0, so a published compartment 32 reads row 31.
        EXPECT_EQ(CCompartmentTable::BuiltInCell(p.algorithm, p.compartment - 1, p.column), p.value);

        CCompartmentTable table;
        table.LoadModelTable(p.algorithm);
        EXPECT_EQ(table.m_dTable[p.compartment - 1][p.column], p.value);
    }
}

// Exact comparison means each helium cell of set 3 must equal the nitrogen cell divided by 3.0 in
// double arithmetic, e.g. 5 and 5.0/3.0 for compartment 3; a rounded literal would fail.
TEST(CompartmentTableBuiltIn, SetThreeHeliumIsExactlyOneThirdOfNitrogen)
{
    EXPECT_EQ(CCompartmentTable::BuiltInCell(3, 0, 1), 1.0 / 3.0);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(CCompartmentTable::BuiltInCell(3, c, 1), CCompartmentTable::BuiltInCell(3, c, 0) / 3.0)
            << "compartment " << c + 1;
}

// In set 3 only rows 0-14 of columns 0 and 1 are filled; every other cell, including all a/b
// columns, must read 0.
TEST(CompartmentTableBuiltIn, SetThreeIsZeroOutsideItsFifteenNitrogenHeliumCells)
{
    for (int c = 0; c < kRows; ++c)
        for (int col = 0; col < kCols; ++col) {
            if (c < 15 && col < 2)
                continue;
            EXPECT_EQ(CCompartmentTable::BuiltInCell(3, c, col), 0.0)
                << "compartment " << c + 1 << " column " << col;
        }
}

// ASSERT_EQ stops at the first mismatch instead of reporting up to 32 x 12 failures per id.
TEST(CompartmentTableBuiltIn, AllIdsOtherThanZeroAndThreeShareSetOne)
{
    for (int id : {2, 4, 99, -1})
        for (int c = 0; c < kRows; ++c)
            for (int col = 0; col < kCols; ++col)
                ASSERT_EQ(CCompartmentTable::BuiltInCell(id, c, col), CCompartmentTable::BuiltInCell(1, c, col))
                    << "id " << id << " compartment " << c + 1 << " column " << col;
}

// Row 32 and column 12 are one past the end, and negative indices are refused as well.
TEST(CompartmentTableBuiltIn, RefusesCellsOutsideTheTable)
{
    EXPECT_THROW(CCompartmentTable::BuiltInCell(0, -1, 0), std::out_of_range);
    EXPECT_THROW(CCompartmentTable::BuiltInCell(0, 32, 0), std::out_of_range);
    EXPECT_THROW(CCompartmentTable::BuiltInCell(0, 0, -1), std::out_of_range);
    EXPECT_THROW(CCompartmentTable::BuiltInCell(0, 0, 12), std::out_of_range);
}

// The off-gas half-time is the loaded half-time times the id's factor: 2.65 x 1.5 = 3.975 for id
// 0, 4 x 1.2 = 4.8 for id 1, and 4 x 1.0 for id 2.
TEST(CompartmentTableLoad, OffGasHalfTimeOfFirstNitrogenCompartment)
{
    CCompartmentTable table; // loads model 0
    EXPECT_DOUBLE_EQ(table.m_dOffGas[0][0], 3.975);
    // Passes only if m_dOffGas holds exactly the double product 2.65 * 1.5.
    EXPECT_EQ(table.m_dOffGas[0][0], 2.65 * 1.5);

    table.LoadModelTable(1);
    EXPECT_EQ(table.m_dOffGas[0][0], 4.8);

    table.LoadModelTable(2);
    EXPECT_EQ(table.m_dOffGas[0][0], 4.0);
}

// Factor 1.5 for id 0 and 1.0 for ids 2 and 3; ids 1, 4 and -1 get 1.2. Every gas cell of
// m_dOffGas must be that factor times the m_dTable cell.
TEST(CompartmentTableLoad, OffGasFactorByAlgorithm)
{
    const struct {
        int algorithm;
        double factor;
    } cases[] = {{0, 1.5}, {1, 1.2}, {2, 1.0}, {3, 1.0}, {4, 1.2}, {-1, 1.2}};

    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "id " << k.algorithm);
        EXPECT_EQ(CCompartmentTable::OffGasFactor(k.algorithm), k.factor);

        CCompartmentTable table;
        table.LoadModelTable(k.algorithm);
        for (int c = 0; c < kRows; ++c)
            for (int g = 0; g < CCompartmentTable::kGases; ++g)
                ASSERT_EQ(table.m_dOffGas[c][g], k.factor * table.m_dTable[c][g])
                    << "compartment " << c + 1 << " gas " << g;
    }
}

// The stray 123.0 and the order 3, 1, 0, 3 make each load prove it overwrites every cell. Set 3's
// zeros must be replaced when set 1 loads, and set 0's values must be cleared when set 3 loads
// again.
TEST(CompartmentTableLoad, ReplacesEveryCellOfTheFirstTable)
{
    CCompartmentTable table;
    table.m_dTable[5][9] = 123.0;
    for (int id : {3, 1, 0, 3}) {
        table.LoadModelTable(id);
        for (int c = 0; c < kRows; ++c)
            for (int col = 0; col < kCols; ++col)
                ASSERT_EQ(table.m_dTable[c][col], CCompartmentTable::BuiltInCell(id, c, col))
                    << "id " << id << " compartment " << c + 1 << " column " << col;
    }
}

// With factor 1.0 the off-gas cell equals the table cell: helium in compartment 15 is 720 / 3 =
// 240.
TEST(CompartmentTableLoad, BubbleModelLeavesCompartmentsSixteenOnWithoutHalfTimes)
{
    CCompartmentTable table;
    table.LoadModelTable(3);
    EXPECT_EQ(table.m_dTable[14][0], 720.0);
    EXPECT_EQ(table.m_dOffGas[14][1], 240.0);
    for (int c = 15; c < kRows; ++c)
        for (int g = 0; g < CCompartmentTable::kGases; ++g) {
            EXPECT_EQ(table.m_dTable[c][g], 0.0) << "compartment " << c + 1;
            EXPECT_EQ(table.m_dOffGas[c][g], 0.0) << "compartment " << c + 1;
        }
}

// m_dOffGas is derived only for the gas columns. Columns from 4 on start at zero and keep whatever
// is written there across a later load.
TEST(CompartmentTableLoad, OffGasTableKeepsItsUnusedColumns)
{
    CCompartmentTable table;
    for (int c = 0; c < kRows; ++c)
        for (int col = 4; col < kCols; ++col)
            EXPECT_EQ(table.m_dOffGas[c][col], 0.0);

    table.m_dOffGas[0][4] = 7.0;
    table.m_dOffGas[31][11] = 8.0;
    table.LoadModelTable(1);
    EXPECT_EQ(table.m_dOffGas[0][4], 7.0);
    EXPECT_EQ(table.m_dOffGas[31][11], 8.0);
}

// An edit in columns 0-3 flags only IsCustomHalfTimes, and an edit in columns 4-11 flags only
// IsCustomABValues. Comparing an unedited table against a different set flags both, unless the two
// ids share set 1. Changes to m_dOffGas never count.
TEST(CompartmentTableCustom, DetectsEditsByGroupAgainstTheAskedModel)
{
    enum Edit { None, HalfTimeFirst, HalfTimeLast, ABFirst, ABLast, OffGasOnly };
    const struct {
        int loaded;
        Edit edit;
        int compared;
        bool halfTimes;
        bool abValues;
    } cases[] = {
        {0, None, 0, false, false},
        {1, None, 2, false, false}, // ids 1 and 2 share set 1
        {1, None, 7, false, false},
        {3, None, 3, false, false},
        {0, ABFirst, 0, false, true},
        {0, ABLast, 0, false, true},
        {0, HalfTimeFirst, 0, true, false},
        {0, HalfTimeLast, 0, true, false},
        {3, HalfTimeLast, 3, true, false}, // a zero cell given a value
        {0, OffGasOnly, 0, false, false},  // only the first table counts
        {0, None, 1, true, true},
        {1, None, 0, true, true},
        {1, None, 3, true, true},
        {3, None, 0, true, true},
    };

    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "loaded " << k.loaded << " edit " << k.edit
                                        << " compared " << k.compared);
        CCompartmentTable table;
        table.LoadModelTable(k.loaded);
        switch (k.edit) {
        case None: break;
        case HalfTimeFirst: table.m_dTable[0][0] += 0.01; break;
        case HalfTimeLast: table.m_dTable[31][3] += 0.01; break;
        case ABFirst: table.m_dTable[0][4] += 0.0001; break;
        case ABLast: table.m_dTable[31][11] += 0.0001; break;
        case OffGasOnly: table.m_dOffGas[0][0] = 1.0; table.m_dOffGas[31][3] = 1.0; break;
        }
        // Each method takes the id to compare against, which need not be the id that was loaded.
        EXPECT_EQ(table.IsCustomHalfTimes(k.compared), k.halfTimes);
        EXPECT_EQ(table.IsCustomABValues(k.compared), k.abValues);
    }
}

// 0.5627 is set 0's value for compartment 12 in column 4, not column 8's 0.5621, so exactly one
// cell of the 384 must report a difference.
TEST(CompartmentTableCustom, DiffersFromModelDefaultFlagsOnlyTheEditedCell)
{
    CCompartmentTable table;
    table.m_dTable[11][8] = 0.5627; // set 0's a for nitrogen, not its a for argon
    for (int c = 0; c < kRows; ++c)
        for (int col = 0; col < kCols; ++col)
            EXPECT_EQ(table.DiffersFromModelDefault(0, c, col), c == 11 && col == 8)
                << "compartment " << c + 1 << " column " << col;

    table.m_dTable[11][8] = 0.5621;
    EXPECT_FALSE(table.DiffersFromModelDefault(0, 11, 8));
    // Set 0's 2.65 against set 1's 4 differs, while column 2 holds 3.16 in both sets.
    EXPECT_TRUE(table.DiffersFromModelDefault(1, 0, 0)); // 2.65 against set 1's 4
    EXPECT_FALSE(table.DiffersFromModelDefault(1, 0, 2)); // argon is shared

    EXPECT_THROW(table.DiffersFromModelDefault(0, 32, 0), std::out_of_range);
    EXPECT_THROW(table.DiffersFromModelDefault(0, 0, 12), std::out_of_range);
    EXPECT_THROW(table.DiffersFromModelDefault(0, -1, 0), std::out_of_range);
}

// With the factor flag set, ResetColumn writes the built-in cell to m_dTable and that cell times
// OffGasFactor to m_dOffGas, touching no other column.
TEST(CompartmentTableReset, HalfTimeColumnWithFactor)
{
    CCompartmentTable table;
    for (int c = 0; c < kRows; ++c) {
        table.m_dTable[c][1] = table.m_dOffGas[c][1] = 5.0;
        table.m_dTable[c][2] = table.m_dOffGas[c][2] = 6.0;
    }
    table.ResetColumn(0, 1, true);
    for (int c = 0; c < kRows; ++c) {
        EXPECT_EQ(table.m_dTable[c][1], CCompartmentTable::BuiltInCell(0, c, 1));
        EXPECT_EQ(table.m_dOffGas[c][1], CCompartmentTable::BuiltInCell(0, c, 1) * 1.5);
        EXPECT_EQ(table.m_dTable[c][2], 6.0); // other columns untouched
        EXPECT_EQ(table.m_dOffGas[c][2], 6.0);
    }
    // Set 0 compartment 32 column 1 is 400, and 400 x 1.5 = 600.
    EXPECT_EQ(table.m_dOffGas[31][1], 600.0);
}

// Without the factor flag, both tables receive the unscaled built-in cell, even in the a/b
// columns. This also overwrites the 99 planted in m_dOffGas.
TEST(CompartmentTableReset, WithoutFactorBothTablesGetTheBuiltInCell)
{
    CCompartmentTable table; // set 0 loaded
    table.m_dOffGas[3][0] = 99.0;
    table.ResetColumn(1, 0, false);
    table.ResetColumn(1, 4, false);
    table.ResetColumn(1, 5, false);
    for (int c = 0; c < kRows; ++c)
        for (int col : {0, 4, 5}) {
            EXPECT_EQ(table.m_dTable[c][col], CCompartmentTable::BuiltInCell(1, c, col));
            EXPECT_EQ(table.m_dOffGas[c][col], table.m_dTable[c][col]);
        }
    EXPECT_EQ(table.m_dTable[0][4], 1.2599);
    EXPECT_EQ(table.m_dOffGas[0][0], 4.0);
    // Column 6 was never reset, so it keeps the loaded set 0 value rather than set 1's 1.7424.
    EXPECT_EQ(table.m_dTable[0][6], 2.2); // set 0's helium a stays

    EXPECT_THROW(table.ResetColumn(0, 12, true), std::out_of_range);
    EXPECT_THROW(table.ResetColumn(0, -1, true), std::out_of_range);
}

} // namespace
