/*
 * Tests tagrio-cli's table commands. export writes a record file as .xlsx or .csv, import reads a
 * table back into a .kav file, and every other command accepts a table wherever it takes a list.
 * Lists are compared through the JSON that dump prints (rows, count, rowCount, company), and PDFs
 * through pdftotext text, which is read only off Windows. Failures exit with 1 and usage errors
 * with 2, each with a stderr message and nothing on stdout.
 */
#include "../TestFiles.h"
#include "CliRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSample = QStringLiteral(TAGRIO_SAMPLE);

// An empty or invalid dump output parses to an empty object, so a failed dump shows up as
// mismatched fields after the exit-code check.
QJsonObject dump(const QString& path)
{
    const CliRun run = CliRun::of({u"dump"_qs, path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// The text of a PDF as poppler reads it.
#ifndef Q_OS_WIN
QString pdfText(const QString& pdf)
{
    QProcess process;
    // -layout keeps text in its place on the page, so the text of two PDFs matches only when their
    // plates are laid out the same.
    process.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

TEST(CliTable, ExportThenImportGivesBackTheSampleSheet)
{
    QTemporaryDir dir;
    // none.ggs is never created, so import falls back to the default company name checked below.
    const QString settings = dir.filePath(u"none.ggs"_qs); // missing: the default company name
    const QJsonObject sample = dump(kSample);
    // Both formats go through export and then import, and must give back the sample's rows, count
    // and rowCount unchanged.
    for (const QString& table : {u"list.xlsx"_qs, u"list.csv"_qs}) {
        const CliRun exported = CliRun::of({u"export"_qs, kSample, u"-o"_qs, dir.filePath(table)});
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
        // export prints the written path on stdout.
        EXPECT_EQ(exported.out.trimmed(), dir.filePath(table));

        // The -o name gets ".kav" as a save would add it.
        const CliRun imported = CliRun::of(
            {u"import"_qs, dir.filePath(table), u"-o"_qs, dir.filePath(u"back"_qs), u"--settings"_qs, settings});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        // The -o name "back" gains .kav, and stdout shows the name that was actually written.
        EXPECT_EQ(imported.out.trimmed(), dir.filePath(u"back.kav"_qs));
        // A table that maps cleanly prints no import notes.
        EXPECT_TRUE(imported.err.isEmpty()) << imported.err.toStdString();

        const QJsonObject back = dump(dir.filePath(u"back.kav"_qs));
        EXPECT_EQ(back[u"rows"_qs], sample[u"rows"_qs]) << table.toStdString();
        EXPECT_EQ(back[u"count"_qs], sample[u"count"_qs]);
        EXPECT_EQ(back[u"rowCount"_qs], sample[u"rowCount"_qs]);
        EXPECT_EQ(back[u"company"_qs].toString(), u"〇〇〇〇株式会社"_qs);
    }
    const QByteArray csv = readFile(dir.filePath(u"list.csv"_qs));
    // The CSV starts with the UTF-8 byte order mark before the No. heading and ends its lines with
    // CRLF.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFNo.,")) << csv.left(20).toStdString();
    EXPECT_TRUE(csv.endsWith("\r\n"));
}

// Every command opens a cable list kept as a table as the window's 開く does,
// so a table prints the same plates as the record file it was exported from.
TEST(CliTable, CommandsOpenTablesAsTheWindowDoes)
{
    QTemporaryDir dir;
    const QJsonObject sample = dump(kSample);
    const QString fromRecords = dir.filePath(u"records.pdf"_qs);
    // The reference PDF is printed straight from the record file.
    ASSERT_EQ(CliRun::of({u"pdf"_qs, u"a"_qs, kSample, u"-o"_qs, fromRecords}).exitCode, 0);
    // pdftotext is a Linux tool: under Wine, deps/windows/test.sh reads the
    // Windows build's PDFs with it instead.
#ifndef Q_OS_WIN
    const QString recordsText = pdfText(fromRecords);
    ASSERT_TRUE(recordsText.contains(u"No.1"_qs)) << recordsText.left(200).toStdString();
#endif
    for (const QString& table : {u"list.xlsx"_qs, u"list.csv"_qs}) {
        ASSERT_EQ(CliRun::of({u"export"_qs, kSample, u"-o"_qs, dir.filePath(table)}).exitCode, 0);
        // dump also opens a table, and must see the same rows as in the record file.
        EXPECT_EQ(dump(dir.filePath(table))[u"rows"_qs], sample[u"rows"_qs]) << table.toStdString();

        const QString out = dir.filePath(table + u".pdf"_qs);
        const CliRun printed = CliRun::of({u"pdf"_qs, u"a"_qs, dir.filePath(table), u"-o"_qs, out});
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        EXPECT_EQ(printed.out.trimmed(), out);
#ifndef Q_OS_WIN
        // Identical pdftotext output means the table printed the same plates as the record file.
        EXPECT_EQ(pdfText(out), recordsText) << table.toStdString();
#endif
    }
}

TEST(CliTable, ImportNotesGoToStandardError)
{
    QTemporaryDir dir;
    // The twelfth cell, 余分, falls in column L, beyond the columns a record holds. Import still
    // exits with 0 and keeps the one record, and notes column L on stderr.
    writeFile(dir.filePath(u"wide.csv"_qs), u"1,盤A,,,,,,,,,,余分\r\n"_qs.toUtf8());
    const CliRun run = CliRun::of({u"import"_qs, dir.filePath(u"wide.csv"_qs), u"-o"_qs, dir.filePath(u"out.kav"_qs)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"L 列"_qs)) << run.err.toStdString();
    EXPECT_EQ(dump(dir.filePath(u"out.kav"_qs))[u"count"_qs].toInt(), 1);
}

// --columns names, for each table column in order, the record column it fills, and "-" skips a
// column. --no-heading makes the first row a record, --rows and --skip-rows pick or drop rows by
// line number, and --heading-row moves the heading.
TEST(CliTable, ImportTakesTheColumnsNamedOnTheCommandLine)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString csv;
        QStringList options;
        QJsonArray records; // rows 1.. of the imported list, up to the last cell that holds text
    };
    const auto row = [](std::initializer_list<const char16_t*> cells) {
        QJsonArray array;
        for (const char16_t* cell : cells)
            array.append(QString::fromUtf16(cell));
        return array;
    };
    // In the first case, 番号 is skipped, so the record is numbered 1 rather than 7. The column
    // headed 自 is mapped to 至, so 盤A lands in cell 3 (至) and 盤B in cell 1 (自). In the fourth case,
    // 2019 under 製造年 is stored as 令和1年.
    const Case cases[] = {
        {"columns swapped, the heading row still skipped", u"番号,自,至\r\n7,盤A,盤B\r\n"_qs, {u"--columns"_qs, u"-,至,自"_qs},
         {row({u"1", u"盤B", u"", u"盤A"})}},
        {"no heading: the first row is a record", u"No.,自\r\n1,盤A\r\n"_qs, {u"--no-heading"_qs},
         {row({u"1", u"自"}), row({u"2", u"盤A"})}},
        {"both", u"盤A,盤B\r\n盤C,盤D\r\n"_qs, {u"--no-heading"_qs, u"--columns"_qs, u"ｹｰﾌﾞﾙ種類,用途"_qs},
         {row({u"1", u"", u"", u"", u"", u"", u"盤A", u"盤B"}), row({u"2", u"", u"", u"", u"", u"", u"盤C", u"盤D"})}},
        {"a column past K", u"番号,自,至,種類,長さ(m),備考,,,,,,ケーブル製造年\r\n1,盤A,盤B,CV,10,予備,,,,,,2019\r\n"_qs,
         {u"--columns"_qs, u"no,自,至,種類,-,用途,-,-,-,-,-,製造年"_qs},
         {row({u"1", u"盤A", u"", u"盤B", u"", u"", u"CV", u"予備", u"", u"", u"令和1年"})}},
        {"a totals row taken, a record left out", u"No.,自,至\r\n1,盤A,盤B\r\n2,盤C,盤D\r\n合計,2本\r\n"_qs,
         {u"--rows"_qs, u"4"_qs, u"--skip-rows"_qs, u"2"_qs},
         {row({u"1", u"盤C", u"", u"盤D"}), row({u"2", u"2本"})}},
        {"another heading row", u"No.,自\r\n自,至\r\n盤A,盤B\r\n"_qs, {u"--heading-row"_qs, u"2"_qs},
         {row({u"1", u"盤A", u"", u"盤B"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString csv = dir.filePath(u"in.csv"_qs);
        const QString out = dir.filePath(u"out.kav"_qs);
        writeFile(csv, c.csv.toUtf8());
        const CliRun run = CliRun::of(QStringList{u"import"_qs, csv, u"-o"_qs, out} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject list = dump(out);
        EXPECT_EQ(list[u"count"_qs].toInt(), c.records.size());
        const QJsonArray rows = list[u"rows"_qs].toArray();
        // Row 0 of the dump is the heading row, so record r is at r + 1. Trailing empty cells are
        // trimmed because each expectation stops at its last cell with text.
        for (qsizetype r = 0; r < c.records.size(); ++r) {
            QJsonArray cells = rows.at(r + 1).toArray();
            while (!cells.isEmpty() && cells.last().toString().isEmpty())
                cells.removeLast();
            EXPECT_EQ(cells, c.records.at(r).toArray()) << QJsonDocument(cells).toJson().toStdString();
        }
    }
}

TEST(CliTable, FailuresAndUsageErrorsHaveTheirExitCodes)
{
    QTemporaryDir dir;
    const QString truncated = dir.filePath(u"truncated.xlsx"_qs);
    ASSERT_EQ(CliRun::of({u"export"_qs, kSample, u"-o"_qs, truncated}).exitCode, 0);
    const QByteArray workbook = readFile(truncated);
    // Half of an exported workbook's bytes makes an .xlsx that cannot be opened.
    writeFile(truncated, workbook.left(workbook.size() / 2));
    const QString out = dir.filePath(u"out.kav"_qs);

    struct Case {
        QStringList args;
        int exitCode;
        QString errStart;
    };
    const QString csv = dir.filePath(u"list.csv"_qs);
    writeFile(csv, u"No.,自,至\r\n1,盤A,盤B\r\n"_qs.toUtf8());
    const QStringList importCsv = {u"import"_qs, csv, u"-o"_qs, out};
    // Exit 1 covers files that cannot be opened or written. Exit 2 covers a wrong output
    // extension, a missing input or -o, a record file given to import, and import options that do
    // not fit the table, and each of these messages starts with "tagrio-cli:".
    const Case cases[] = {
        {{u"import"_qs, truncated, u"-o"_qs, out}, 1, u"ファイル "_qs + truncated + u" は開けません。"_qs},
        {{u"export"_qs, kSample, u"-o"_qs, dir.filePath(u"nofolder/x.csv"_qs)}, 1, u"ファイル \""_qs},
        {{u"export"_qs, u"/nonexistent.kav"_qs, u"-o"_qs, dir.filePath(u"x.csv"_qs)}, 1,
         u"ファイル /nonexistent.kav は開けません。"_qs},
        {{u"export"_qs, kSample, u"-o"_qs, dir.filePath(u"x.txt"_qs)}, 2, u"tagrio-cli: export writes"_qs},
        {{u"import"_qs, truncated}, 2, u"tagrio-cli:"_qs},
        {{u"export"_qs, u"-o"_qs, dir.filePath(u"x.csv"_qs)}, 2, u"tagrio-cli:"_qs},
        {{u"import"_qs, kSample, u"-o"_qs, out, u"--no-heading"_qs}, 2, u"tagrio-cli: "_qs + kSample + u" は記録ファイルです。"_qs},
        // The import's choices name what they could not place, in Japanese.
        {importCsv + QStringList{u"--columns"_qs, u"no,自"_qs}, 2,
         u"tagrio-cli: --columns: 表は 3 列（A 列から C 列）で、名前は 2 個でした。"_qs},
        {importCsv + QStringList{u"--columns"_qs, u"no,自,謎"_qs}, 2,
         u"tagrio-cli: --columns: C 列「至」に当てる「謎」は記録の列の名前ではありません"_qs},
        {importCsv + QStringList{u"--sheet"_qs, u"一覧"_qs}, 2, u"tagrio-cli: --sheet: シート「一覧」はありません。"_qs},
        {importCsv + QStringList{u"--rows"_qs, u"1"_qs}, 2,
         u"tagrio-cli: --rows: 1 行目は、見出しの行より下の文字のある行ではありません。"_qs},
        {importCsv + QStringList{u"--skip-rows"_qs, u"2-x"_qs}, 2, u"tagrio-cli: --skip-rows: 「2-x」は行番号の並び"_qs},
        {importCsv + QStringList{u"--heading-row"_qs, u"9"_qs}, 2, u"tagrio-cli: --heading-row: 「9」は見出しにできる行ではありません"_qs},
    };
    for (const Case& c : cases) {
        const CliRun run = CliRun::of(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.errStart)) << run.err.toStdString();
        // No case may print to stdout, and out.kav must never appear.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
