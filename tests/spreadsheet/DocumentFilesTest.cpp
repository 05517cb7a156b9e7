/*
 * Checks how DocumentFiles tells a spreadsheet table from a record file, how the save dialog's
 * chosen type adds an extension, and how opening a table replaces a RecordDocument's sheet. Each
 * case builds a fresh SavedDocument: a record file saved and opened, then given an unsaved company
 * name. The tests can then show that exporting a table leaves the document alone and that a
 * refused open keeps its sheet, company name, file name and modified flag. An opened table takes a
 * .kav file name beside it, so a later save writes a record file rather than the table.
 */
#include "../TestFiles.h"
#include "SpreadsheetTestSupport.h"

#include "sheet/Failure.h"
#include "sheet/RecordFile.h"
#include "spreadsheet/DocumentFiles.h"
#include "spreadsheet/TableFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString q(const char16_t* text) { return QString::fromUtf16(text); }

// A document holding a saved record file of three records, then an unsaved
// company name: every part of its state is one a failed open must keep.
struct SavedDocument {
    // Declared before document, so the directory outlives the document when a SavedDocument is
    // destroyed.
    QTemporaryDir dir;
    RecordDocument document;

    QString path(const char16_t* name) const { return dir.filePath(q(name)); }

    SavedDocument()
    {
        // Saving and then opening makes list.kav the document's file; setCompanyName afterwards
        // leaves the document modified, as the later tests check.
        RecordFile::save(path(u"list.kav"), q(u"甲電設"),
                         recordsOf({{q(u"1"), q(u"盤A")}, {q(u"2"), q(u"盤B")}, {q(u"3"), q(u"盤C")}}));
        document.open(path(u"list.kav"));
        document.setCompanyName(q(u"未保存の名"));
    }
};

TEST(DocumentFilesTest, ContentDecidesTheKindBeforeTheName)
{
    QTemporaryDir dir;
    const QByteArray recordFile = "甲電設\r\n1\r\n2\r\nNo.,(自) NAME-1\r\n1,盤A\r\n";
    const QByteArray csv = "No.,(自) NAME-1\r\n1,盤A\r\n";
    struct Case {
        const char* name;
        QByteArray content;
        bool table;
    };
    // Content decides the kind: record-file text is never a table whatever the name; CSV text is a
    // table except under a .kav name; content starting with either of the two byte runs is a table
    // even as .kav or with no extension; an empty file is a table.
    const Case cases[] = {
        {"list.kav", recordFile, false},
        {"list.txt", recordFile, false},
        {"renamed.csv", recordFile, false},
        {"numbers.csv", "No.\r\n1\r\n2\r\n3\r\n", true},
        {"list", recordFile, false},
        {"list.CSV", csv, true},
        {"list.txt", csv, true},
        {"list.kav", csv, false}, // a .kav name keeps the record file's own messages
        {"book.kav", QByteArray("PK\x03\x04", 4) + "rest", true},
        {"book", QByteArray::fromHex("D0CF11E0A1B11AE1") + "rest", true},
        {"empty.dat", QByteArray(), true},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        writeFile(path, c.content);
        // The message names the case and its first 12 bytes, because several cases share a file
        // name.
        EXPECT_EQ(DocumentFiles::isTableFile(path), c.table) << c.name << ": " << c.content.left(12).toStdString();
    }
    // Unreadable: left to the record file's load, which says why.
    EXPECT_FALSE(DocumentFiles::isTableFile(dir.filePath(q(u"missing.csv"))));
}

TEST(DocumentFilesTest, TheSelectedTypeAddsItsExtension)
{
    const QString xlsx = QString::fromUtf16(TableFile::kXlsxFilter);
    const QString csv = QString::fromUtf16(TableFile::kCsvFilter);
    struct Case {
        QString path;
        QString filter;
        QString expected;
    };
    // The filter's extension is added only when missing, compared case-insensitively (.XLSX is
    // kept); the record-file filter leaves every path unchanged, including a .csv one.
    const Case cases[] = {
        {q(u"/d/一覧"), xlsx, q(u"/d/一覧.xlsx")},
        {q(u"/d/一覧.XLSX"), xlsx, q(u"/d/一覧.XLSX")},
        {q(u"/d/一覧"), csv, q(u"/d/一覧.csv")},
        {q(u"/d/一覧.csv"), csv, q(u"/d/一覧.csv")},
        {q(u"/d/一覧"), q(u"記録ファイル (*.kav)"), q(u"/d/一覧")}, // the save adds .kav
        {q(u"/d/一覧.csv"), q(u"記録ファイル (*.kav)"), q(u"/d/一覧.csv")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentFiles::withFilterSuffix(c.path, c.filter), c.expected) << c.path.toStdString();

    // Every type the save dialog offers is one the open dialog reads back,
    // and its default type shows them all.
    const QStringList openTypes = DocumentFiles::openFilters().split(q(u";;"));
    EXPECT_EQ(openTypes.front(), q(u"読み込めるファイル (*.kav *.xlsx *.csv)"));
    EXPECT_EQ(openTypes.back(), q(u"すべてのファイル (*)"));
    for (const QString& filter : DocumentFiles::saveFilters().split(q(u";;"))) {
        EXPECT_TRUE(openTypes.contains(filter)) << filter.toStdString();
        // Takes the text after the first '(' and drops the closing ')', e.g. "記録ファイル (*.kav)"
        // gives "*.kav", which must appear in the first open type.
        const QString pattern = filter.section(u'(', 1).chopped(1);
        EXPECT_TRUE(openTypes.front().contains(pattern)) << pattern.toStdString();
    }
}

TEST(DocumentFilesTest, SavedTablesOpenAsTheSameSheetAndLeaveTheDocumentAlone)
{
    for (const char16_t* name : {u"out.xlsx", u"out.csv"}) {
        SavedDocument saved;
        // A copy taken before the export, to compare with the sheet read back.
        const RecordSheet sheet = saved.document.sheet();
        TableFile::write(saved.path(name), saved.document.sheet());

        // An export: the record file stays the document's file, the change unsaved.
        EXPECT_EQ(saved.document.fileName(), saved.path(u"list.kav"));
        EXPECT_TRUE(saved.document.isModified());

        RecordDocument reopened;
        // A company name is set first; opening a table keeps it, because the table itself has
        // none.
        reopened.setCompanyName(q(u"乙電設"));
        // open returns its notes, and a table written by TableFile::write yields none.
        EXPECT_TRUE(DocumentFiles::open(reopened, saved.path(name)).isEmpty());
        EXPECT_TRUE(reopened.sheet() == sheet) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(reopened.companyName(), q(u"乙電設"));
        // The document's file becomes the table's path with .kav in place of its extension, e.g.
        // out.csv becomes out.kav.
        EXPECT_EQ(reopened.fileName(), saved.path(u"out.kav"));
    }
}

TEST(DocumentFilesTest, ARecordFileStillOpensAndSaves)
{
    SavedDocument saved;
    // Saving to "copy" writes copy.kav on disk, which is the file reopened below, while fileName()
    // keeps the path exactly as given.
    saved.document.save(saved.path(u"copy"));
    EXPECT_FALSE(saved.document.isModified());
    EXPECT_EQ(saved.document.fileName(), saved.path(u"copy"));

    RecordDocument reopened;
    DocumentFiles::open(reopened, saved.path(u"copy.kav"));
    // The unsaved company name was written by the save and comes back.
    EXPECT_EQ(reopened.companyName(), q(u"未保存の名"));
    EXPECT_TRUE(reopened.sheet() == saved.document.sheet());
}

TEST(DocumentFilesTest, AHostileTableIsRefusedAndTheDocumentStaysWhole)
{
    SavedDocument valid;
    TableFile::write(valid.path(u"good.xlsx"), valid.document.sheet());
    // A valid workbook read back as bytes, so that half of it can serve as a truncated case; the
    // size check keeps that half meaningful.
    const QByteArray workbook = readFile(valid.path(u"good.xlsx"));
    ASSERT_GT(workbook.size(), 200);

    struct Case {
        const char16_t* name;
        QByteArray content;
        const char16_t* reason = u""; // a part of the message past the file's name
    };
    const Case cases[] = {
        {u"truncated.xlsx", workbook.left(workbook.size() / 2)},
        {u"zip only.xlsx", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')},
        {u"encrypted.xlsx", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0')},
        {u"binary.csv", QByteArray::fromHex("00FF00FE0001")},
        // Malformed text tables: refused, never merged into fewer records.
        {u"open quote.csv", q(u"No.,自,至\r\n1,盤A,盤B\r\n2,\"盤C,盤D\r\n3,盤E,盤F\r\n").toUtf8(), u"3 行目の引用符（\"）が閉じていません"},
        {u"quote then text.csv", q(u"No.,自,至\r\n1,\"盤A,x\r\n2,\"盤B,y\r\n").toUtf8(), u"2 行目の引用符（\"）で囲んだセルのあとに"},
        {u"headings only.csv", q(u"No.,自,至,種類\r\n").toUtf8(), u"見出しの行（1 行目）の下に行がありません"},
        {u"too wide.csv", QByteArray(kMaxTableColumns, ',') + "x\r\n", u"扱える列は 128 列まで"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so a half-finished open in one case cannot affect the
        // next.
        SavedDocument saved;
        const QString bad = saved.path(c.name);
        writeFile(bad, c.content);
        const RecordSheet before = saved.document.sheet();
        QString message;
        try {
            DocumentFiles::open(saved.document, bad);
        } catch (const Failure& failure) {
            message = failure.message();
        }
        const std::string name = QString::fromUtf16(c.name).toStdString();
        // Every refusal names the file's path, along with the case's reason when one is given.
        EXPECT_TRUE(message.contains(bad)) << name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.reason))) << name << ": " << message.toStdString();
        EXPECT_TRUE(saved.document.sheet() == before) << name;
        EXPECT_EQ(saved.document.sheet().recordCount, 3) << name;
        EXPECT_EQ(saved.document.companyName(), q(u"未保存の名")) << name;
        EXPECT_EQ(saved.document.fileName(), saved.path(u"list.kav")) << name;
        EXPECT_TRUE(saved.document.isModified()) << name;
    }
}

TEST(DocumentFilesTest, AMultiLineCsvCellImportsAsOneLineAndTheListSavesAndReadsBack)
{
    SavedDocument list;
    const QString csvPath = list.path(u"一覧.csv");
    // One cell breaks its line with CRLF and the other with a bare LF.
    writeFile(csvPath, "No.,(自) NAME-1,用途\r\n1,\"盤A\r\n1階\",電灯\r\n2,盤B,\"動力\n予備\"\r\n");
    const QStringList notes = DocumentFiles::open(list.document, csvPath);
    // A line break, CRLF or LF alike, becomes a single space.
    EXPECT_EQ(list.document.sheet().cell(ColFrom1, 1), q(u"盤A 1階"));
    EXPECT_EQ(list.document.sheet().cell(ColPurpose, 2), q(u"動力 予備"));
    // The note gives the count and places each cell by its record number and the column's heading.
    EXPECT_TRUE(notes.contains(q(u"改行を含むセル 2 か所は、改行を空白にしました（No.1 の (自) NAME-1、No.2 の 用途）。")))
        << notes.join(u'\n').toStdString();

    // After the open, fileName() is 一覧.kav, so this save writes a record file, and reopening it
    // gives the same sheet with the spaces kept.
    list.document.save(list.document.fileName());
    RecordDocument reopened;
    reopened.open(list.path(u"一覧.kav"));
    EXPECT_TRUE(reopened.sheet() == list.document.sheet());
}

} // namespace
