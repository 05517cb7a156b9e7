/*
 * Tests ImportValues, which rewrites imported dates and years as Japanese-era texts.
 * inEntryFormStyle takes a column and a text and returns the text to store, whether it changed,
 * and any note explaining a correction. Of the columns shown, only the construction-date and
 * manufacture-year columns are rewritten. The serial test checks dateOfExcelSerial and
 * eraDateOfExcelSerial under both workbook date systems, and that serials outside the range give
 * nothing.
 */
#include "TestSupport.h"
#include "sheet/ImportValues.h"
#include "sheet/RecordSheet.h"

#include <limits>

namespace {

// A null pointer maps to a null QString, which lets cases leave the styled text or the note unset.
QString q(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

TEST(ImportValues, DatesAndYearsTakeTheEntryFormsEraStyle)
{
    struct Case {
        int column;
        const char16_t* text;
        // A null note means no note is expected.
        const char16_t* styled; // nullptr: the text comes back as it is
        const char16_t* note = nullptr;
    };
    // Full-width digits, a trailing time, era letters in either case, zero padding and 元年 are all
    // accepted. A date written in the wrong era is moved to the right one with a note, e.g.
    // S64.1.8 becomes 平成1年1月8日. Impossible days or era years, mixed separators, 1850 and texts
    // already in era form are left as written. A year spanning two eras takes the era in force at
    // year end, with a note: 2019 gives 令和1年.
    const Case cases[] = {
        // Dates in the forms lists use.
        {ColConstructionDate, u"2024/6/10", u"令和6年6月10日"},
        {ColConstructionDate, u"2024-06-10", u"令和6年6月10日"},
        {ColConstructionDate, u"2024.6.10", u"令和6年6月10日"},
        {ColConstructionDate, u"2024年6月10日", u"令和6年6月10日"},
        {ColConstructionDate, u"２０２４／６／１０", u"令和6年6月10日"},
        {ColConstructionDate, u" 2024/6/10 0:00:00", u"令和6年6月10日"},
        {ColConstructionDate, u"R6.4.10", u"令和6年4月10日"},
        {ColConstructionDate, u"r6/4/10", u"令和6年4月10日"},
        {ColConstructionDate, u"Ｈ３０．１．１", u"平成30年1月1日"},
        {ColConstructionDate, u"令和０６年０４月１０日", u"令和6年4月10日"},
        {ColConstructionDate, u"令和 元年 5月 1日", u"令和1年5月1日"},
        {ColConstructionDate, u"令和6年4月10日", nullptr},
        // Era boundaries.
        {ColConstructionDate, u"1989/1/7", u"昭和64年1月7日"},
        {ColConstructionDate, u"1989/1/8", u"平成1年1月8日"},
        {ColConstructionDate, u"2019-04-30", u"平成31年4月30日"},
        {ColConstructionDate, u"2019-05-01", u"令和1年5月1日"},
        {ColConstructionDate, u"平成31年5月1日", u"令和1年5月1日", u"「平成31年5月1日」は令和の日付のため「令和1年5月1日」としました。"},
        {ColConstructionDate, u"S64.1.8", u"平成1年1月8日", u"「S64.1.8」は平成の日付のため「平成1年1月8日」としました。"},
        // No such day, month or era year; mixed separators; other texts.
        {ColConstructionDate, u"2024/2/30", nullptr},
        {ColConstructionDate, u"2024/13/1", nullptr},
        {ColConstructionDate, u"H30.2.29", nullptr},
        {ColConstructionDate, u"H32.1.1", nullptr},
        {ColConstructionDate, u"R0.1.1", nullptr},
        {ColConstructionDate, u"2024/6-10", nullptr},
        {ColConstructionDate, u"1850/1/1", nullptr},
        {ColConstructionDate, u"2019", nullptr},
        {ColConstructionDate, u"未定", nullptr},
        {ColConstructionDate, u"", nullptr},
        // Years.
        {ColManufactureYear, u"2023", u"令和5年"},
        {ColManufactureYear, u"2018年", u"平成30年"},
        {ColManufactureYear, u"2019", u"令和1年", u"「2019」は平成31年と令和1年にまたがる年のため、年末の元号で「令和1年」としました。"},
        {ColManufactureYear, u"２０１９年", u"令和1年", u"「２０１９年」は平成31年と令和1年にまたがる年のため、年末の元号で「令和1年」としました。"},
        {ColManufactureYear, u"1989", u"平成1年", u"「1989」は昭和64年と平成1年にまたがる年のため、年末の元号で「平成1年」としました。"},
        {ColManufactureYear, u"R1", u"令和1年"},
        {ColManufactureYear, u"令和元年", u"令和1年"},
        {ColManufactureYear, u"H31", u"平成31年"},
        {ColManufactureYear, u"h30年", u"平成30年"},
        {ColManufactureYear, u"昭和64年", nullptr},
        {ColManufactureYear, u"令和1年", nullptr},
        {ColManufactureYear, u"H32", nullptr},
        {ColManufactureYear, u"S65", nullptr},
        {ColManufactureYear, u"19", nullptr},
        {ColManufactureYear, u"1850", nullptr},
        {ColManufactureYear, u"2019/5/1", nullptr},
        {ColManufactureYear, u"不明", nullptr},
        // Other columns keep dates and years as written.
        {ColPurpose, u"2024/6/10", nullptr},
        {ColConstructor, u"2019", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.text).toStdString());
        const ImportValues::ImportedValue value = ImportValues::inEntryFormStyle(c.column, q(c.text));
        // An unchanged value must come back as exactly the text given.
        EXPECT_EQ(value.text, c.styled ? q(c.styled) : q(c.text));
        // changed is true only when a new text is expected, so inputs already in era form report
        // false.
        EXPECT_EQ(value.changed, c.styled != nullptr);
        EXPECT_EQ(value.note, q(c.note));
    }
}

TEST(ImportValues, DateSerialsCountFromTheWorkbooksDateSystem)
{
    const struct {
        double serial;
        bool dates1904;
        QDate date;
        const char16_t* eraDate;
    } cases[] = {
        {46366, false, QDate(2026, 12, 10), u"令和8年12月10日"},
        {46366.75, false, QDate(2026, 12, 10), u"令和8年12月10日"}, // time of day dropped
        {44904, true, QDate(2026, 12, 10), u"令和8年12月10日"},
        {43585, false, QDate(2019, 4, 30), u"平成31年4月30日"},
        {43586, false, QDate(2019, 5, 1), u"令和1年5月1日"},
        {32515, false, QDate(1989, 1, 7), u"昭和64年1月7日"},
        {32516, false, QDate(1989, 1, 8), u"平成1年1月8日"},
        {1, false, QDate(1900, 1, 1), u"明治33年1月1日"},
        {59, false, QDate(1900, 2, 28), u"明治33年2月28日"},
        {61, false, QDate(1900, 3, 1), u"明治33年3月1日"}, // after the 29 February 1900 that never was
        {0, true, QDate(1904, 1, 1), u"明治37年1月1日"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImportValues::dateOfExcelSerial(c.serial, c.dates1904), c.date) << c.serial;
        EXPECT_EQ(ImportValues::eraDateOfExcelSerial(c.serial, c.dates1904), q(c.eraDate)) << c.serial;
    }
    // A negative serial, an absurdly large one and NaN give no date. Serial 0 is refused here but
    // accepted with dates1904 set, which shows that the one-argument form uses the 1900 system.
    for (const double outside : {-1.0, 0.0, 1e12, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(ImportValues::dateOfExcelSerial(outside)) << outside;
        EXPECT_FALSE(ImportValues::eraDateOfExcelSerial(outside)) << outside;
    }
}

} // namespace
