#include "workbook/sheet_range.h"
#include "workbook/worksheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every value goes in as the program's text; the cell must show exactly that
// text again, as a number where it can be one.
TEST(SheetValue, PlainDecimalsBecomeNumbersWithTheirOwnDecimals)
{
    struct Case {
        const char* text;
        double number;
        const char* format;
    };
    const Case numbers[] = {
        {"20.0", 20.0, "0.0"},       {"20", 20.0, "0"},          {"0", 0.0, "0"},
        {"-3.25", -3.25, "0.00"},    {"0.5", 0.5, "0.0"},        {"1.013", 1.013, "0.000"},
        {"-0.01", -0.01, "0.00"},    {"123456789012345", 123456789012345.0, "0"},
    };
    CWorksheet sheet;
    const CSheetRange a1 = sheet.Range("A1");
    for (const Case& c : numbers) {
        a1.SetValue(c.text);
        const CSheetCell* cell = sheet.FindCell({1, 1});
        ASSERT_NE(cell, nullptr) << c.text;
        EXPECT_EQ(cell->Kind(), ESheetValue::Number) << c.text;
        EXPECT_EQ(cell->Number(), c.number) << c.text;
        EXPECT_EQ(cell->Format().numberFormat, c.format) << c.text;
        EXPECT_EQ(sheet.DisplayText({1, 1}), c.text);
    }

    const char* strings[] = {
        "5.50%", "25<<", "=1+1", "1e5", "nan", "inf", "-0.0", "-0", "007", "+5", ".5", "5.", " 5", "5 ",
        "1,5", "0x10", "--1", "1234567890123456", "12345678901234.56", "Surface", "-",
    };
    for (const char* text : strings) {
        a1.SetValue(text);
        const CSheetCell* cell = sheet.FindCell({1, 1});
        ASSERT_NE(cell, nullptr) << text;
        EXPECT_EQ(cell->Kind(), ESheetValue::Text) << text;
        EXPECT_EQ(cell->Text(), text);
        EXPECT_EQ(cell->Format().numberFormat, "") << text;
    }

    // An empty text empties the cell; a cell that looks like any other is
    // not kept at all.
    a1.SetValue("");
    EXPECT_EQ(sheet.FindCell({1, 1}), nullptr);
}

}  // namespace
