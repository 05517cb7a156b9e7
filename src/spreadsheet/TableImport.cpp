/*
 * TableImport holds a TableBook and an ImportChoices value: the chosen sheet, the heading row, the
 * record column each table column feeds, and per-row overrides. From these it turns the chosen
 * sheet into records. The constructor picks the visible sheet with the best heading score, then
 * proposes a heading row and a column map. Choosing another sheet or heading row proposes the map
 * again and clears the row overrides, while chooseColumn and switchRow change only their own
 * entry. rows classifies the rows below the heading with TableRowKinds and applies the overrides;
 * result builds the records and the user's notes from them.
 */
#include "TableImport.h"

#include "CellAddress.h"
#include "sheet/FileAccess.h"
#include "sheet/Failure.h"
#include "sheet/SingleLineText.h"
#include "sheet/TableHeadings.h"

#include <algorithm>
#include <numeric>

namespace {

using TableRowKinds::Kind;

// A note names the first few cells, rows or columns and counts the rest.
constexpr qsizetype kNamedInNote = 10;

// count may exceed named's size; e.g. 14 left-out rows with 10 named gives the ten names, then "ほか
// 4 か所".
QString namedList(const QStringList& named, qsizetype count)
{
    QString text = named.mid(0, kNamedInNote).join(QStringLiteral("、"));
    if (count > kNamedInNote)
        text += QStringLiteral("、ほか %1 か所").arg(count - kNamedInNote);
    return text;
}

// recordColumn must be a valid record index; callers pass only non-negative mapped columns.
QString recordHeading(int recordColumn) { return RecordSheet::headerTexts()[static_cast<size_t>(recordColumn)]; }

// Table columns count from 0 and columnLetters is given a number from 1, so column 0 is passed as
// 1.
QString letterOf(int tableColumn) { return columnLetters(tableColumn + 1); }

// A heading row's texts are headings: at least two of them (or its only
// text) name record columns, and they outnumber the other texts.
int headingScore(const TableRow& row)
{
    const int named = TableHeadings::headingCount(row.cells);
    const auto filled = std::count_if(row.cells.begin(), row.cells.end(), [](const QString& c) { return !c.isEmpty(); });
    // E.g. 6 filled cells with 4 named score 4; 3 named out of 6 score 0, since 3*2 is not more
    // than 6; a row whose single text is named scores 1.
    const bool heading = named > 0 && (named == filled || (named >= 2 && named * 2 > filled));
    return heading ? named : 0;
}

// The best heading row among the first rows of a table: its index and score.
std::pair<std::optional<size_t>, int> bestHeading(const ImportedTable& table)
{
    std::pair<std::optional<size_t>, int> best{std::nullopt, 0};
    // Only the first kTableImport::kRowsSearchedForHeading rows are searched, and the strict >
    // keeps the earliest row on a tie.
    const size_t searched = std::min<size_t>(table.rows.size(), TableImport::kRowsSearchedForHeading);
    for (size_t r = 0; r < searched; ++r) {
        const int score = headingScore(table.rows[r]);
        if (score > best.second)
            best = {r, score};
    }
    return best;
}

bool holdsLineBreak(const QString& text) { return std::any_of(text.begin(), text.end(), isLineBreak); }

} // namespace

ImportValues::ImportedValue recordTextOf(const QString& cell, int recordColumn, bool eraStyle)
{
    // Line breaks are flattened first; without the era style the text passes through unchanged,
    // with no note and not counted as changed.
    const QString line = toSingleLine(cell);
    if (!eraStyle)
        return {line, {}, false};
    return ImportValues::inEntryFormStyle(recordColumn, line);
}

TableImport::TableImport(TableBook book) : book_(std::move(book))
{
    // An empty book gets one empty sheet, so the fallback choice of sheet 0 names a real sheet.
    if (book_.sheets.empty())
        book_.sheets.emplace_back();
    // The visible sheet whose headings match the record columns best; on a
    // tie the one the workbook was saved on, else the first.
    std::optional<size_t> chosen;
    // Starting at -1 lets a visible sheet scoring 0 still be chosen; when every sheet is hidden,
    // value_or falls back to sheet 0.
    int bestScore = -1;
    for (size_t s = 0; s < book_.sheets.size(); ++s) {
        if (book_.sheets[s].hidden)
            continue;
        const int score = bestHeading(book_.sheets[s].table).second;
        if (score > bestScore || (score == bestScore && s == book_.activeSheet)) {
            bestScore = score;
            chosen = s;
        }
    }
    choices_.sheet = chosen.value_or(0);
    proposeHeadingAndColumns();
}

void TableImport::chooseSheet(size_t sheet)
{
    // An out-of-range or unchanged choice is ignored, so selecting the current sheet again keeps
    // the user's column and row choices.
    if (sheet >= book_.sheets.size() || sheet == choices_.sheet)
        return;
    choices_.sheet = sheet;
    choices_.switchedRows.clear();
    proposeHeadingAndColumns();
}

void TableImport::chooseHeadingRow(std::optional<qint64> number)
{
    choices_.headingRow = number;
    // Overrides are cleared because the rows below a new heading are a different set; a number
    // that matches no row leaves headingCells empty.
    choices_.switchedRows.clear();
    proposeColumns();
}

void TableImport::chooseColumn(int tableColumn, int recordColumn)
{
    // Growing the map pads the new entries with kSkip, and a record column outside 0 to
    // kColumnCount - 1 also means skip.
    if (tableColumn < 0 || tableColumn >= columnCount())
        return;
    if (tableColumn >= static_cast<int>(choices_.recordColumnOf.size()))
        choices_.recordColumnOf.resize(static_cast<size_t>(tableColumn + 1), ImportChoices::kSkip);
    choices_.recordColumnOf[static_cast<size_t>(tableColumn)] =
        recordColumn >= 0 && recordColumn < kColumnCount ? recordColumn : ImportChoices::kSkip;
}

// Keyed by the table's row number rather than the index; the override stands until the sheet or
// the heading row changes.
void TableImport::switchRow(qint64 number, bool taken) { choices_.switchedRows[number] = taken; }

void TableImport::proposeHeadingAndColumns()
{
    const std::optional<size_t> heading = bestHeading(table()).first;
    // The heading is kept as a row number, as every other choice that names a row is.
    choices_.headingRow = heading ? std::optional(table().rows[*heading].number) : std::nullopt;
    proposeColumns();
}

void TableImport::proposeColumns()
{
    const int count = columnCount();
    choices_.recordColumnOf.assign(static_cast<size_t>(count), ImportChoices::kSkip);
    // Without a heading, the first min(count, kColumnCount) table columns map straight across,
    // each to the record column with the same index.
    if (!choices_.headingRow) {
        for (int c = 0; c < std::min(count, kColumnCount); ++c)
            choices_.recordColumnOf[static_cast<size_t>(c)] = c;
        return;
    }
    const std::vector<QString> heading = headingCells();
    const std::vector<int> named = TableHeadings::recordColumnsOf(heading);
    std::array<bool, kColumnCount> claimed{};
    // Each heading cell's record column is taken as given, negative or not, so a record column
    // named by two headings is filled from both.
    for (size_t c = 0; c < named.size(); ++c) {
        choices_.recordColumnOf[c] = named[c];
        if (named[c] >= 0)
            claimed[static_cast<size_t>(named[c])] = true;
    }
    // A column without a heading that holds texts keeps its place as long as
    // no heading claimed that record column ("No." over A and blanks beside it).
    std::vector<bool> holdsText(static_cast<size_t>(count), false);
    // Only rows below the heading decide whether a column holds text.
    for (size_t r = firstRowBelowHeading(); r < table().rows.size(); ++r) {
        const std::vector<QString>& cells = table().rows[r].cells;
        for (size_t c = 0; c < cells.size(); ++c)
            holdsText[c] = holdsText[c] || !cells[c].isEmpty();
    }
    // Only the first kColumnCount table columns can keep their place; any column beyond them stays
    // skipped.
    for (int c = 0; c < std::min(count, kColumnCount); ++c) {
        const size_t at = static_cast<size_t>(c);
        if ((heading.size() <= at || heading[at].isEmpty()) && holdsText[at] && !claimed[at])
            choices_.recordColumnOf[at] = c;
    }
}

std::vector<QString> TableImport::headingCells() const
{
    if (!choices_.headingRow)
        return {};
    const auto& rows = table().rows;
    // The row is found by its number, and a number that is not in the table gives no heading
    // cells.
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const TableRow& row) { return row.number == *choices_.headingRow; });
    return it == rows.end() ? std::vector<QString>{} : it->cells;
}

size_t TableImport::firstRowBelowHeading() const
{
    // Without a heading, every row from index 0 on is data.
    if (!choices_.headingRow)
        return 0;
    const auto& rows = table().rows;
    // upper_bound relies on rows being sorted by number; e.g. heading 3 with rows numbered 1, 2,
    // 3, 5 gives index 3, the row numbered 5.
    return static_cast<size_t>(std::upper_bound(rows.begin(), rows.end(), *choices_.headingRow,
                                                [](qint64 number, const TableRow& row) { return number < row.number; })
                               - rows.begin());
}

std::vector<size_t> TableImport::sheetOrder() const
{
    // The chosen sheet comes first, then the others in book order.
    std::vector<size_t> order{choices_.sheet};
    for (size_t s = 0; s < book_.sheets.size(); ++s) {
        if (s != choices_.sheet)
            order.push_back(s);
    }
    return order;
}

QString TableImport::sheetLabel(size_t sheet) const
{
    const TableSheet& s = book_.sheets.at(sheet);
    return s.hidden ? QStringLiteral("%1（非表示のシート）").arg(s.name) : s.name;
}

std::vector<qint64> TableImport::headingCandidates() const
{
    std::vector<qint64> numbers;
    const auto& rows = table().rows;
    // The candidates are the same rows that bestHeading searches.
    for (size_t r = 0; r < rows.size() && r < kRowsSearchedForHeading; ++r)
        numbers.push_back(rows[r].number);
    return numbers;
}

// At least 1, so an empty table still offers one column to map.
int TableImport::columnCount() const { return std::max(table().columnCount(), 1); }

QString TableImport::headingOf(int tableColumn) const
{
    const std::vector<QString> heading = headingCells();
    // The heading is flattened to one line and trimmed for use in labels and notes.
    return tableColumn >= 0 && tableColumn < static_cast<int>(heading.size())
        ? toSingleLine(heading[static_cast<size_t>(tableColumn)]).trimmed()
        : QString();
}

QString TableImport::columnLabel(int tableColumn) const
{
    const QString heading = headingOf(tableColumn);
    return heading.isEmpty() ? letterOf(tableColumn) : QStringLiteral("%1: %2").arg(letterOf(tableColumn), heading);
}

QString TableImport::columnWarning(int tableColumn) const
{
    const auto& columns = choices_.recordColumnOf;
    if (tableColumn < 0 || tableColumn >= static_cast<int>(columns.size()))
        return {};
    const int target = columns[static_cast<size_t>(tableColumn)];
    // A skipped column needs no warning.
    if (target < 0)
        return {};
    QStringList sources;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] == target)
            sources << letterOf(static_cast<int>(c));
    }
    // Several source columns are listed in table order, which is the order in which result joins
    // their texts.
    if (sources.size() > 1) {
        return QStringLiteral("%1 には %2をこの順に空白でつないで入れます。")
            .arg(recordHeading(target), sources.join(QStringLiteral(" 列と ")) + QStringLiteral(" 列"));
    }
    const QString heading = headingOf(tableColumn);
    // Only a single-source column can get the ambiguity warning, naming every reading and the one
    // chosen.
    if (TableHeadings::isAmbiguous(heading)) {
        QStringList meanings;
        for (const int candidate : TableHeadings::candidatesFor(heading))
            meanings << recordHeading(candidate);
        return QStringLiteral("%1 列「%2」は %3 のどれとも読めます。%4 にしました。")
            .arg(letterOf(tableColumn), heading, meanings.join(QStringLiteral("、")), recordHeading(target));
    }
    return {};
}

std::vector<ImportRow> TableImport::rows() const
{
    const size_t first = firstRowBelowHeading();
    // kinds[i] belongs to table().rows[first + i].
    const std::vector<Kind> kinds = TableRowKinds::kindsOf(table(), first, choices_.recordColumnOf, headingCells());
    std::vector<ImportRow> result;
    result.reserve(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        const qint64 number = table().rows[first + i].number;
        const auto switched = choices_.switchedRows.find(number);
        // An override wins; otherwise only a row of kind Record is taken.
        result.push_back({number, kinds[i], switched != choices_.switchedRows.end() ? switched->second : kinds[i] == Kind::Record});
    }
    return result;
}

TableImport::Result TableImport::result() const
{
    Result result;
    // The notes the table reader left come first.
    result.notes = table().notes;
    const auto& columns = choices_.recordColumnOf;
    const std::vector<ImportRow> importRows = rows();
    const size_t first = firstRowBelowHeading();

    if (book_.sheets.size() > 1)
        result.notes << QStringLiteral("%1 枚のシートのうち「%2」を読みました。").arg(book_.sheets.size()).arg(sheet().name);
    if (!choices_.headingRow && !table().rows.empty())
        result.notes << QStringLiteral("見出しの行が見つからないため、A 列から K 列を No. から製造年までの順に読みました。");
    // first is one past the heading's index, so first - 1 rows lie above it; e.g. a heading at
    // index 2 gives first = 3 and a note for 2 rows, while a heading at index 0 gives no note.
    if (first > 0 && choices_.headingRow && first > 1)
        result.notes << QStringLiteral("見出しの行より上の %1 行は読み込みませんでした。").arg(first - 1);

    // Columns whose record column needs a word: a guessed heading, or one
    // record column filled from several table columns (named once).
    std::vector<bool> joinedNamed(kColumnCount, false);
    // joinedNamed makes a record column fed by several columns warn once, from its leftmost
    // source; an ambiguous heading warns for each of its columns.
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const QString warning = columnWarning(c);
        if (warning.isEmpty())
            continue;
        const size_t target = static_cast<size_t>(columns[static_cast<size_t>(c)]);
        if (std::count(columns.begin(), columns.end(), columns[static_cast<size_t>(c)]) > 1) {
            if (joinedNamed[target])
                continue;
            joinedNamed[target] = true;
        }
        result.notes << warning;
    }

    // Renumbering earns a note only when some table column feeds No.
    const bool numbered = std::find(columns.begin(), columns.end(), int(ColNumber)) != columns.end();
    bool renumbered = false;
    // One slot per mapped column, plus a shared last slot for cells lying past the map's end.
    std::vector<qsizetype> leftOutCells(columns.size() + 1, 0);
    QStringList leftOutRows;
    qsizetype leftOutRowCount = 0;
    QStringList brokenCells;
    qsizetype brokenCount = 0;
    qsizetype eraChanges = 0;
    QStringList eraNotes;
    const int count = columnCount();
    for (size_t i = 0; i < importRows.size(); ++i) {
        const ImportRow& row = importRows[i];
        const TableRow& cells = table().rows[first + i];
        if (!row.taken) {
            // Blank and template rows are dropped without a word; other left-out rows are counted
            // in full, but only the first kNamedInNote are named.
            if (row.kind != Kind::Blank && row.kind != Kind::TemplateDefaults && leftOutRowCount++ < kNamedInNote) {
                const QString why = row.kind == Kind::Record ? QStringLiteral("外しました") : TableRowKinds::reason(row.kind);
                leftOutRows << QStringLiteral("%1 行目（%2）").arg(row.number).arg(why);
            }
            continue;
        }
        Record record;
        std::vector<int> brokenColumns;
        // Cells past count or past this row's length are not read.
        for (int c = 0; c < count && c < static_cast<int>(cells.cells.size()); ++c) {
            const QString& cell = cells.cells[static_cast<size_t>(c)];
            if (cell.isEmpty())
                continue;
            const int target = c < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(c)] : ImportChoices::kSkip;
            if (target < 0) {
                ++leftOutCells[static_cast<size_t>(std::min<int>(c, static_cast<int>(columns.size())))];
                continue;
            }
            const ImportValues::ImportedValue value = recordTextOf(cell, target, choices_.eraStyle);
            const QString& text = value.text;
            eraChanges += value.changed ? 1 : 0;
            if (!value.note.isEmpty() && !eraNotes.contains(value.note))
                eraNotes << value.note;
            if (holdsLineBreak(cell) && target != ColNumber)
                brokenColumns.push_back(target);
            QString& into = record[static_cast<size_t>(target)];
            // Several table columns feeding one record column join with a space in table order;
            // e.g. "North" and "Wing" give "North Wing".
            into = into.isEmpty() ? text : into + u' ' + text;
        }
        // Records are numbered 1, 2, … in the order taken, replacing any No. from the file; a
        // difference from a mapped No. sets renumbered.
        const QString number = QString::number(result.records.size() + 1);
        renumbered = renumbered || (numbered && record[ColNumber] != number);
        record[ColNumber] = number;
        // One break note per record column, even when several joined cells held breaks.
        std::sort(brokenColumns.begin(), brokenColumns.end());
        brokenColumns.erase(std::unique(brokenColumns.begin(), brokenColumns.end()), brokenColumns.end());
        for (const int column : brokenColumns) {
            // Every broken cell is counted, but only the first kNamedInNote are named.
            if (++brokenCount <= kNamedInNote)
                brokenCells << QStringLiteral("No.%1 の %2").arg(number, recordHeading(column));
        }
        result.records.push_back(std::move(record));
    }

    QStringList leftOutColumns;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (leftOutCells[c] == 0)
            continue;
        const QString heading = headingOf(static_cast<int>(c));
        // A column with a heading is named by its heading; one without a heading is named by its
        // letter and the number of cells it held.
        leftOutColumns << (heading.isEmpty()
                               ? QStringLiteral("%1 列（見出しなし、%2 行にセル）").arg(letterOf(static_cast<int>(c))).arg(leftOutCells[c])
                               : QStringLiteral("%1 列「%2」").arg(letterOf(static_cast<int>(c)), heading));
    }
    if (!leftOutColumns.isEmpty())
        result.notes << QStringLiteral("取り込まない列: %1。").arg(leftOutColumns.join(QStringLiteral("、")));
    if (leftOutRowCount > 0)
        result.notes << QStringLiteral("取り込まない行: %1。").arg(namedList(leftOutRows, leftOutRowCount));
    if (renumbered)
        result.notes << QStringLiteral("ファイルの No. とは違う、1 から %1 までの番号を付けました。").arg(result.records.size());
    if (brokenCount > 0) {
        QString named = brokenCells.join(QStringLiteral("、"));
        // "ほか" marks that more cells were counted than named.
        if (brokenCount > brokenCells.size())
            named += QStringLiteral("、ほか");
        result.notes << QStringLiteral("改行を含むセル %1 か所は、改行を空白にしました（%2）。").arg(brokenCount).arg(named);
    }
    if (eraChanges > 0)
        result.notes << QStringLiteral("施行年月日とケーブル製造年の %1 か所を和暦にそろえました。")
                            .arg(eraChanges);
    // Each distinct era note is added once, after the counts.
    result.notes << eraNotes;
    return result;
}

QString TableImport::summary() const
{
    // Counts come from the same rows as result, so taken plus left out equals every row below the
    // heading.
    const std::vector<ImportRow> all = rows();
    const auto taken = std::count_if(all.begin(), all.end(), [](const ImportRow& row) { return row.taken; });
    return QStringLiteral("%1 行を記録にします。%2 行は取り込みません。").arg(taken).arg(static_cast<qsizetype>(all.size()) - taken);
}

void TableImport::requireRecords(const QString& path) const
{
    // The whole result is built only to test for records; any record returns at once.
    if (!result().records.empty())
        return;
    // The reason says no row lies below the heading when the heading is the last row; otherwise it
    // says no row was taken.
    const QString reason = choices_.headingRow && firstRowBelowHeading() >= table().rows.size()
        ? QStringLiteral("見出しの行（%1 行目）の下に行がありません。").arg(*choices_.headingRow)
        : QStringLiteral("記録にする行がありません。");
    throw Failure(FileAccess::cannotOpenMessage(path, reason));
}
