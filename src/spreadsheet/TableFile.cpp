/*
 * Reads table files into a TableBook and writes record sheets back as .xlsx or .csv. read looks
 * only at the first bytes to choose a reader: a zip goes to the workbook reader, an OLE compound
 * file is refused, and anything else is parsed as CSV text. Reader failures are rewrapped so every
 * message names the file. open chains read, a TableImport with its proposed choices and
 * TableRows::toSheet, so the sheet is touched only after requireRecords passes. write picks the
 * format by the path's extension.
 */
#include "TableFile.h"

#include "TableImport.h"
#include "TemplateSheet.h"
#include "Workbook.h"
#include "XlsxTableReader.h"
#include "XlsxWriter.h"
#include "sheet/CsvTable.h"
#include "sheet/Failure.h"
#include "sheet/FileAccess.h"
#include "sheet/FileReading.h"
#include "sheet/FileWrite.h"

#include <algorithm>

namespace TableFile {
namespace {

// Eight bytes are enough for both signature tests below.
QByteArray firstBytes(const QString& path) { return FileReading::readHead(path, 8); }

bool isZip(QByteArrayView head) { return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06"); }

bool isOleCompoundFile(QByteArrayView head) { return head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"); }

// A record number written back as a number reads back as the same text.
bool isPlainWholeNumber(const QString& text, int& value)
{
    // The round trip turns away texts that toInt accepts but would rewrite, such as "007" or "+7";
    // those stay text and are saved as typed.
    bool ok = false;
    value = text.toInt(&ok);
    return ok && QString::number(value) == text;
}

TableBook readText(const QString& path, QByteArrayView head)
{
    // read sends every non-zip file here, so this signature must be caught before the bytes are
    // parsed as text.
    if (isOleCompoundFile(head)) {
        throw Failure(FileAccess::cannotOpenMessage(
            path, QStringLiteral("パスワードで保護されたブックか、古い形式（.xls）のブックです。"
                                 "パスワードを外して Excel ブック（.xlsx）として保存し直してから開いてください。")));
    }
    TableBook book;
    // A text file becomes a single sheet with an empty name, not hidden.
    book.sheets.push_back({QString(), false, CsvTable::parse(FileReading::readAll(path), path)});
    return book;
}

} // namespace

bool startsLikeWorkbook(QByteArrayView head) { return isZip(head) || isOleCompoundFile(head); }

TableBook read(const QString& path)
{
    const QByteArray head = firstBytes(path);
    // Zero bytes match no signature and would otherwise be parsed as an empty table, so the empty
    // file is refused first.
    if (head.isEmpty())
        throw Failure(FileAccess::cannotOpenMessage(path, QStringLiteral("空のファイルです。")));
    TableBook book;
    try {
        book = isZip(head) ? XlsxTableReader::read(path) : readText(path, head);
    } catch (const Failure& failure) {
        // The readers name the file; a table too long for the sheet is
        // refused where no file is known.
        if (failure.message().startsWith(FileAccess::cannotOpenMessage(path, QString()).trimmed()))
            throw;
        throw Failure(FileAccess::cannotOpenMessage(path, failure.message()));
    }
    // An empty list taken from a file that held something would pass for the list itself.
    if (std::all_of(book.sheets.begin(), book.sheets.end(), [](const TableSheet& sheet) { return sheet.table.rows.empty(); }))
        throw Failure(FileAccess::cannotOpenMessage(path, QStringLiteral("表にセルがひとつもありません。")));
    return book;
}

std::optional<CsvTable::TextFormat> textFormatOf(const QString& path)
{
    // Only the first bytes are read to rule out a workbook; the whole file is then read again so
    // the text format can be inferred from it.
    if (startsLikeWorkbook(firstBytes(path)))
        return std::nullopt;
    return CsvTable::formatOf(FileReading::readAll(path), path);
}

QStringList open(const QString& path, RecordSheet& sheet, DatesAndYears values)
{
    // The proposed choices are taken as they stand, with no confirmation; requireRecords throws
    // before toSheet, which is why a failure leaves the sheet unchanged.
    TableImport import(read(path));
    import.setEraStyle(values == DatesAndYears::InEraStyle);
    import.requireRecords(path);
    TableImport::Result result = import.result();
    TableRows::toSheet(std::move(result.records), sheet);
    return result.notes;
}

void writeXlsx(const QString& path, const RecordSheet& sheet)
{
    Workbook workbook;
    Worksheet& table = workbook.sheet(1);
    TemplateSheet::layOutHeads(table);
    const std::vector<Record> rows = TableRows::forSaving(sheet);
    // rows[0] is not written, since layOutHeads lays out the head row; r = 1 lands on sheet row 2,
    // and columns are numbered from 1.
    for (size_t r = 1; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        for (int column = 0; column < kColumnCount; ++column) {
            const QString& text = rows[r][static_cast<size_t>(column)];
            const CellAddress cell{row, column + 1};
            int number = 0;
            // A No. such as "12" becomes a centred number cell; any other No. text, such as "12a",
            // is written as text.
            if (column == ColNumber && isPlainWholeNumber(text, number)) {
                table.setHorizontalAlignment(cell, HorizontalAlignment::Center);
                table.setNumber(cell, number);
            } else if (!text.isEmpty()) {
                // Empty texts leave the cell unset.
                table.setValue(cell, text);
            }
        }
    }
    XlsxWriter::write(workbook, path);
}

void writeCsv(const QString& path, const RecordSheet& sheet)
{
    FileWrite::writeAtomically(path, FileWrite::Contents::Output, {CsvTable::encode(TableRows::forSaving(sheet))});
}

void write(const QString& path, const RecordSheet& sheet)
{
    // ".csv" in any case selects CSV; any other name, including one without an extension, gets a
    // workbook.
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        writeCsv(path, sheet);
    else
        writeXlsx(path, sheet);
}

} // namespace TableFile
