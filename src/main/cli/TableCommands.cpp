// tagrio-cli import and export: cable lists as .xlsx/.csv tables, read and
// written as the window's 開く and 保存 do.
#include "CliCommandRuns.h"
#include "print/PlateSequence.h"
#include "sheet/RecordFile.h"
#include "sheet/TableHeadings.h"
#include "spreadsheet/CellAddress.h"
#include "spreadsheet/DocumentFiles.h"
#include "spreadsheet/TableFile.h"
#include "spreadsheet/TableImport.h"

#include <algorithm>
#include <array>

namespace {

// The options that make an import's choices; they apply to tables only.
constexpr std::array<const char16_t*, 7> kTableOptions = {u"sheet",    u"heading-row", u"no-heading", u"columns",
                                                          u"rows",     u"skip-rows",   u"keep-texts"};

// Every refusal of a table choice is a UsageError carrying the message; [[noreturn]] lets callers
// go on without a return after it.
[[noreturn]] void refuse(const QString& message) { throw UsageError(message.toStdString()); }

// The column index is zero-based, so column 0 is named "A 列", with its heading in 「」 when the
// heading row gives one.
QString columnName(const TableImport& import, int column)
{
    const QString heading = import.headingOf(column);
    const QString letter = columnLetters(column + 1);
    return heading.isEmpty() ? QStringLiteral("%1 列").arg(letter) : QStringLiteral("%1 列「%2」").arg(letter, heading);
}

// The first sheet whose name matches exactly is chosen. When none matches, the loop has gathered
// every sheet's name, and all of them are listed in the refusal.
void chooseSheet(TableImport& import, const QString& name)
{
    QStringList names;
    for (size_t s = 0; s < import.book().sheets.size(); ++s) {
        if (import.book().sheets[s].name == name) {
            import.chooseSheet(s);
            return;
        }
        names << QStringLiteral("「%1」").arg(import.book().sheets[s].name);
    }
    refuse(QStringLiteral("--sheet: シート「%1」はありません。ブックのシートは %2 です。").arg(name, names.join(u"、"_qs)));
}

// Expands a range list into single row numbers in the order given: "5,8-10" gives 5, 8, 9, 10. A
// number named twice is kept twice.
std::vector<qint64> rowNumbers(const QString& option, const QString& list)
{
    const auto ranges = parseRanges(list);
    if (!ranges)
        refuse(QStringLiteral("--%1: 「%2」は行番号の並び（例: 5,8-10）ではありません。").arg(option, list));
    std::vector<qint64> numbers;
    for (const NumberRange& range : *ranges) {
        for (int n = range.first; n <= range.last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

// The number must be one of the import's heading candidates. Text that is not an integer fails
// toLongLong and gets the same refusal.
void chooseHeadingRow(TableImport& import, const QString& text)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    const std::vector<qint64> candidates = import.headingCandidates();
    if (!ok || std::find(candidates.begin(), candidates.end(), number) == candidates.end()) {
        refuse(QStringLiteral("--heading-row: 「%1」は見出しにできる行ではありません（上から %2 行までの、文字のある行の番号を指定してください）。")
                   .arg(text)
                   .arg(TableImport::kRowsSearchedForHeading));
    }
    import.chooseHeadingRow(number);
}

// One name per table column, A first: a record column's heading (any spelling
// the headings table knows) or "-" for a column left out.
void chooseColumns(TableImport& import, const QString& list)
{
    // A table of five columns needs exactly five names, e.g. "No.,-,-,(自) NAME-1,-".
    const QStringList names = list.split(u',');
    const int count = import.columnCount();
    if (names.size() != count) {
        refuse(QStringLiteral("--columns: 表は %1 列（A 列から %2 列）で、名前は %3 個でした。列の数だけ、取り込まない列は - として並べてください。")
                   .arg(count)
                   .arg(columnLetters(count))
                   .arg(names.size()));
    }
    std::vector<QString> headings;
    for (int c = 0; c < count; ++c) {
        const QString name = names[c].trimmed();
        // Names are trimmed before the check, so " No. " is taken as "No.". Only "-" may be
        // something the headings table does not know.
        if (name != u"-" && TableHeadings::candidatesFor(name).empty()) {
            refuse(QStringLiteral("--columns: %1に当てる「%2」は記録の列の名前ではありません（No.、(自) NAME-1 … ｹｰﾌﾞﾙ製造年、または -）。")
                       .arg(columnName(import, c), name));
        }
        headings.push_back(name == u"-" ? QString() : name);
    }
    // The whole list is mapped at once, giving one record column per table column at the same
    // index, which chooseColumn then applies.
    const std::vector<int> columns = TableHeadings::recordColumnsOf(headings);
    for (int c = 0; c < count; ++c)
        import.chooseColumn(c, columns[static_cast<size_t>(c)]);
}

// The rows are read once before any switching. Each number given must be one of those rows; taken
// is true for --rows and false for --skip-rows.
void switchRows(TableImport& import, const QString& option, const QString& list, bool taken)
{
    const std::vector<ImportRow> rows = import.rows();
    for (const qint64 number : rowNumbers(option, list)) {
        const bool below = std::any_of(rows.begin(), rows.end(), [&](const ImportRow& row) { return row.number == number; });
        if (!below)
            refuse(QStringLiteral("--%1: %2 行目は、見出しの行より下の文字のある行ではありません。").arg(option).arg(number));
        import.switchRow(number, taken);
    }
}

// The import's choices from the command line, in the order they build on
// one another: the sheet, its heading row, the columns under it, the rows.
void applyChoices(const CliCommandLine& line, TableImport& import)
{
    // The sheet comes first, because the heading candidates, columns and rows all belong to the
    // chosen sheet.
    if (const auto sheet = line.value(u"sheet"_qs))
        chooseSheet(import, *sheet);
    // Giving --no-heading together with --heading-row has already been refused in runImport,
    // before this runs.
    if (line.value(u"no-heading"_qs))
        import.chooseHeadingRow(std::nullopt);
    if (const auto heading = line.value(u"heading-row"_qs))
        chooseHeadingRow(import, *heading);
    // Columns follow the heading row, because their names in messages come from it.
    if (const auto columns = line.value(u"columns"_qs))
        chooseColumns(import, *columns);
    if (const auto rows = line.value(u"rows"_qs))
        switchRows(import, u"rows"_qs, *rows, true);
    // --skip-rows is applied after --rows, so a row named in both ends up skipped.
    if (const auto rows = line.value(u"skip-rows"_qs))
        switchRows(import, u"skip-rows"_qs, *rows, false);
    // --keep-texts turns the era style off for the imported texts.
    if (line.value(u"keep-texts"_qs))
        import.setEraStyle(false);
}

} // namespace

int runImport(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(1, 1);
    const QString output = line.output();
    const auto document = line.document(QString());
    const QString input = line.positional[0];
    line.keep(input);
    // True when any of the seven table options is present, whatever its value.
    const bool choicesGiven = std::any_of(kTableOptions.begin(), kTableOptions.end(),
                                          [&](const char16_t* name) { return line.value(QString::fromUtf16(name)).has_value(); });
    if (line.value(u"no-heading"_qs) && line.value(u"heading-row"_qs))
        refuse(u"--no-heading と --heading-row は一緒には使えません。"_qs);
    // Import choices are refused for an input that is not a table file.
    if (choicesGiven && !DocumentFiles::isTableFile(input))
        refuse(QStringLiteral("%1 は記録ファイルです。--columns などの取り込みの指定は表（.xlsx / .csv）にだけ使えます。").arg(input));
    // The callback applies the command-line choices to the import and returns true to accept it.
    // The notes returned are printed once the list is saved.
    const QStringList notes = *DocumentFiles::openConfirmed(*document, input, [&](TableImport& import, const auto&) {
        applyChoices(line, import);
        return true;
    });
    document->save(output);
    // The path printed is the one RecordFile::targetPath derives from --output.
    out << RecordFile::targetPath(output) << '\n';
    // Notes go to stderr after the path on stdout, and only when there are any.
    if (!notes.isEmpty()) {
        QTextStream err(stderr);
        err << notes.join(u'\n') << '\n';
    }
    return 0;
}

int runExport(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(1, 1);
    const QString output = line.output();
    // A non-table output path is refused before the record file is read.
    if (!DocumentFiles::isTablePath(output))
        throw UsageError("export writes OUT.xlsx or OUT.csv, not " + output.toStdString());
    const auto document = line.document(line.positional[0]);
    TableFile::write(output, document->sheet());
    out << output << '\n';
    return 0;
}
