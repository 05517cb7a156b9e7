/*
 * Sorts each row of an imported table, from a given first index on, into a record or into one of
 * several kinds that an import leaves out. kindsOf runs the tests in a fixed order: repeated
 * heading, totals, entry-sheet note, remark, group heading, blank, then entry-sheet defaults. The
 * first test that matches decides, so a row holding both a totals word and a remark mark counts as
 * totals. Whether the table is the entry sheet template is decided once per call, from the heading
 * and any note row. reason turns a kind into the text the user reads.
 */
#include "TableRowKinds.h"

#include "EntrySheetNotes.h"
#include "TableHeadings.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace TableRowKinds {
namespace {

// Whole-number text after trimming, such as " 12 ", passes; "1.5", "12a" and an empty cell fail.
bool isPlainNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

int recordColumnAt(const std::vector<int>& recordColumnOf, size_t column)
{
    // A table column past the map's end, as in a row longer than the map, counts as not taken
    // (-1).
    return column < recordColumnOf.size() ? recordColumnOf[column] : -1;
}

// The record columns that hold text in the row, the number column left out.
bool holdsTextBesides(const TableRow& row, const std::vector<int>& recordColumnOf, std::initializer_list<int> besides)
{
    for (size_t c = 0; c < row.cells.size(); ++c) {
        // Only cells in a taken table column whose record column is not in besides count, so a row
        // whose only text is its number holds none.
        const int target = recordColumnAt(recordColumnOf, c);
        // Blanks and line breaks alone become no text in a record.
        if (target >= 0 && !row.cells[c].trimmed().isEmpty()
            && std::find(besides.begin(), besides.end(), target) == besides.end())
            return true;
    }
    return false;
}

bool isTotals(const TableRow& row)
{
    // A cell matches only when its whole text, as TableHeadings::fold gives it, equals one of
    // these words, so a longer text that merely contains one does not make the row totals.
    static const std::array<QString, 7> kWords = {u"合計"_qs, u"小計"_qs, u"計"_qs, u"総計"_qs, u"総合計"_qs,
                                                   u"total"_qs, u"subtotal"_qs};
    return std::any_of(row.cells.begin(), row.cells.end(), [](const QString& cell) {
        return !cell.isEmpty() && std::find(kWords.begin(), kWords.end(), TableHeadings::fold(cell)) != kWords.end();
    });
}

bool isRemark(const TableRow& row)
{
    // Matches a leading ※, or 注 followed by a half- or full-width digit, a colon or a closing
    // bracket, or 注 in brackets; 注意 alone does not match.
    static const QRegularExpression kRemark(QStringLiteral("^\\s*(※|注\\s*[0-9０-９:：)）]|[(（]注[)）])"));
    // Empty cells and plain numbers such as a row number are passed over, so the first real text
    // is what the pattern tests.
    const auto first = std::find_if(row.cells.begin(), row.cells.end(),
                                    [](const QString& cell) { return !cell.isEmpty() && !isPlainNumber(cell); });
    return first != row.cells.end() && kRemark.match(*first).hasMatch();
}

bool isGroupHeading(const TableRow& row, const std::vector<int>& recordColumnOf)
{
    // at == size() means no text found yet.
    size_t at = row.cells.size();
    for (size_t c = 0; c < row.cells.size(); ++c) {
        if (row.cells[c].isEmpty())
            continue;
        if (at != row.cells.size())
            return false; // a second text
        at = c;
    }
    // A row with no text, or whose lone text is a number, is not a group heading.
    if (at == row.cells.size() || isPlainNumber(row.cells[at]))
        return false;
    static const QRegularExpression kMarked(QStringLiteral("^\\s*[■□◆◇●○▼▽▲△★☆◎【\\[［〔<＜《]"));
    // The lone text is a heading when its table column is the one taken as No., or when it starts
    // with one of the marks, e.g. 【1階】 alone in column C.
    return recordColumnAt(recordColumnOf, at) == ColNumber || kMarked.match(row.cells[at]).hasMatch();
}

bool isRepeatedHeading(const TableRow& row, const std::vector<QString>& heading)
{
    // Without a heading row no row can repeat it.
    if (heading.empty())
        return false;
    if (row.cells == heading)
        return true;
    const int headings = TableHeadings::headingCount(row.cells);
    // Otherwise the row must name at least two headings and no fewer than the heading row does;
    // e.g. against a heading row naming 5, a row naming 5 or more repeats it and a row naming 1
    // never does.
    return headings >= 2 && headings >= TableHeadings::headingCount(heading);
}

bool isEntrySheetNote(const TableRow& row)
{
    // A note row has some cell that, trimmed, equals one of the EntrySheetNotes texts exactly.
    return std::any_of(row.cells.begin(), row.cells.end(), [](const QString& cell) {
        const QString text = cell.trimmed();
        return std::any_of(EntrySheetNotes::kTexts.begin(), EntrySheetNotes::kTexts.end(),
                           [&](const char16_t* note) { return text == QStringView(note); });
    });
}

// The entry sheet template is told by its heading and its notes; its first
// record row comes with today's date, the company and the year filled in,
// which alone are no record (an exported list has no notes and keeps it).
bool isEntrySheet(const ImportedTable& table, size_t first, const std::vector<QString>& heading)
{
    // The heading must equal the record headers cell for cell and in count; a note row anywhere
    // from first on then confirms the template.
    const Record header = RecordSheet::headerTexts();
    return std::equal(header.begin(), header.end(), heading.begin(), heading.end())
        && std::any_of(table.rows.begin() + static_cast<qsizetype>(first), table.rows.end(), isEntrySheetNote);
}

} // namespace

QString reason(Kind kind)
{
    switch (kind) {
    case Kind::Record:
        return {};
    case Kind::Blank:
        return QStringLiteral("空の行");
    case Kind::Remark:
        return QStringLiteral("注記（※）");
    case Kind::GroupHeading:
        return QStringLiteral("区切りの見出し");
    case Kind::Totals:
        return QStringLiteral("合計の行");
    case Kind::RepeatedHeading:
        return QStringLiteral("見出しの繰り返し");
    case Kind::TemplateDefaults:
        return QStringLiteral("入力用帳票の既定値・注記");
    }
    return {};
}

std::vector<Kind> kindsOf(const ImportedTable& table, size_t first, const std::vector<int>& recordColumnOf,
                          const std::vector<QString>& heading)
{
    // The bounds check keeps isEntrySheet from starting its search past the end of the rows.
    const bool entrySheet = first < table.rows.size() && isEntrySheet(table, first, heading);
    std::vector<Kind> kinds;
    // The min keeps the reserve count from wrapping when first lies past the end.
    kinds.reserve(table.rows.size() - std::min(first, table.rows.size()));
    for (size_t r = first; r < table.rows.size(); ++r) {
        const TableRow& row = table.rows[r];
        // The last branch applies only to the template's first row: when its text lies only in
        // No., the construction date, the constructor and the year, it is left out as the
        // template's defaults.
        Kind kind = Kind::Record;
        if (isRepeatedHeading(row, heading))
            kind = Kind::RepeatedHeading;
        else if (isTotals(row))
            kind = Kind::Totals;
        else if (entrySheet && isEntrySheetNote(row))
            kind = Kind::TemplateDefaults;
        else if (isRemark(row))
            kind = Kind::Remark;
        else if (isGroupHeading(row, recordColumnOf))
            kind = Kind::GroupHeading;
        else if (!holdsTextBesides(row, recordColumnOf, {ColNumber}))
            kind = Kind::Blank;
        else if (entrySheet && r == first && row.number == table.rows[first].number
                 && !holdsTextBesides(row, recordColumnOf, {ColNumber, ColConstructionDate, ColConstructor, ColManufactureYear}))
            kind = Kind::TemplateDefaults;
        kinds.push_back(kind);
    }
    // One kind per row from first on, so kinds[i] belongs to table.rows[first + i].
    return kinds;
}

} // namespace TableRowKinds
