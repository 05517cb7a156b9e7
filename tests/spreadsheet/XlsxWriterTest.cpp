/*
 * Writes workbooks with XlsxWriter into a temporary folder and reads them back through XlsxFile to
 * check cell types, sheet layout, borders, page set-up and the Japanese failure messages. The
 * WorkbookFaults tests run each write in a child process that drops root and may cap the file
 * size, so disk and permission faults really happen. The child's exit status carries the result: 0
 * when the expected message came, other small numbers naming what went wrong instead. The
 * WorkbookHandOff tests cover building into a fresh private folder and choosing the command that
 * opens the file.
 */
#include "SpreadsheetTestSupport.h"
#include "XlsxReadBack.h"
#include "sheet/Failure.h"
#include "spreadsheet/TypeASheet.h"
#include "spreadsheet/TypeBSheet.h"
#include "spreadsheet/WorkbookHandOff.h"
#include "spreadsheet/XlsxWriter.h"
#include "../FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class XlsxWriterTest : public ::testing::Test {
protected:
    // Always writes to out.xlsx in the fixture's folder, so a second call in one test replaces the
    // first file.
    XlsxFile writeAndRead(const Workbook& workbook)
    {
        const QString path = folder.filePath(QStringLiteral("out.xlsx"));
        XlsxWriter::write(workbook, path);
        return XlsxFile::read(path);
    }

    QTemporaryDir folder;
};

// Widths are written with the application's padding added (3 -> 3.71...).
int characters(double writtenWidth) { return int(std::floor(writtenWidth)); }

} // namespace

// Only the cell set with setNumber may become a number; "001", "=1+1", a lone space and text with
// XML special characters must come back as text.
TEST_F(XlsxWriterTest, TextsStayTextsAndOnlyNumbersAreNumbers)
{
    Workbook workbook;
    Worksheet& sheet = workbook.sheet(1);
    sheet.setValue(at("A1"), QStringLiteral("001"));
    sheet.setValue(at("A2"), QStringLiteral("=1+1"));
    sheet.setValue(at("A3"), QStringLiteral(" "));
    sheet.setValue(at("A4"), QStringLiteral("令和5年4月1日 <&>"));
    sheet.setNumber(at("A5"), 100);
    const XlsxFile file = writeAndRead(workbook);
    const XlsxSheet& written = file.sheets.at(0);

    struct Case {
        const char* cell;
        QString text;
        bool number;
    };
    for (const Case& c : {Case{"A1", QStringLiteral("001"), false}, Case{"A2", QStringLiteral("=1+1"), false},
                          Case{"A3", QStringLiteral(" "), false},
                          Case{"A4", QStringLiteral("令和5年4月1日 <&>"), false}, Case{"A5", QStringLiteral("100"), true}}) {
        const XlsxCell* cell = written.cell(QString::fromLatin1(c.cell));
        ASSERT_NE(cell, nullptr) << c.cell;
        EXPECT_EQ(cell->text, c.text) << c.cell;
        // A cell of type "n" or with no type counts as a number.
        EXPECT_EQ(cell->type == u"n" || cell->type.isEmpty(), c.number) << c.cell << " type " << cell->type.toStdString();
    }
    const QByteArray xml = unzipPart(folder.filePath(QStringLiteral("out.xlsx")), QStringLiteral("xl/worksheets/sheet1.xml"));
    // "=1+1" is stored as text, never as a formula element.
    EXPECT_FALSE(xml.contains("<f>")) << "no formulas";
    // Numbers stored as text are ignored over the whole sheet, A1:XFD1048576, so texts like "001"
    // are not flagged by the spreadsheet application.
    EXPECT_EQ(written.ignoredNumberAsText, u"A1:XFD1048576");
}

TEST_F(XlsxWriterTest, TypeAWorkbookKeepsSheetsMergesFormatsAndSizes)
{
    const XlsxFile file = writeAndRead([] {
        Workbook workbook;
        TypeASheet::build(workbook, numberedRecords(7), Settings::defaults(), [] {});
        return workbook;
    }());
    ASSERT_EQ(file.sheets.size(), 3u);
    EXPECT_EQ(file.sheets[0].name, u"ケーブル名板【 標準 】");
    EXPECT_EQ(file.sheets[1].name, u"ケーブル名板【 自→至 】");
    EXPECT_EQ(file.sheets[2].name, u"ケーブル名板【 至→自 】");

    const XlsxSheet& sheet = file.sheets[1];
    EXPECT_EQ(sheet.text(QStringLiteral("Q1")), u"No.1～No.7");
    EXPECT_EQ(sheet.text(QStringLiteral("I4")), u"(自)r1c1 r1c2 ～ (至)r1c3 r1c4");
    EXPECT_EQ(sheet.text(QStringLiteral("V4")), u"No.1");
    EXPECT_EQ(sheet.text(QStringLiteral("C9")), u"ｹｰﾌﾞﾙ製造年");
    // The merges cover twelve plate frames of nine merges each across both page blocks, though
    // only seven records fill them.
    EXPECT_EQ(sheet.merges.size(), size_t(9 * 12));
    for (const char* merged : {"C4:F4", "I4:S4", "I6:S6", "I7:S7", "C99:F99"})
        EXPECT_TRUE(sheet.merges.contains(QString::fromLatin1(merged))) << merged;

    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("C4")).horizontal, u"distributed");
    EXPECT_TRUE(file.styleOf(sheet, QStringLiteral("I4")).shrinkToFit);
    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("I6")).horizontal, u"justify");
    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("V4")).fontSize, 9);
    // The column style for V carries the 9-point font too, so cells of V without a style of their
    // own keep it.
    EXPECT_EQ(file.styles.at(size_t(sheet.columnStyles.at(22))).fontSize, 9);

    // B4 is the top-left corner of a frame: a medium top and left, and no bottom.
    const XlsxStyle& corner = file.styleOf(sheet, QStringLiteral("B4"));
    EXPECT_EQ(corner.top, u"medium");
    EXPECT_EQ(corner.left, u"medium");
    EXPECT_EQ(corner.bottom, QString());
    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("T9")).right, u"medium");
    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("K9")).bottom, u"medium");
    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("K7")).bottom, QString());

    EXPECT_DOUBLE_EQ(sheet.rowHeights.at(1), 18.6);
    EXPECT_DOUBLE_EQ(sheet.rowHeights.at(2), 3);
    EXPECT_DOUBLE_EQ(sheet.rowHeights.at(102), 3);
    // Heights are keyed by 1-based row, and each of rows 1 to 102 has one.
    EXPECT_EQ(sheet.rowHeights.size(), 102u);
    EXPECT_EQ(characters(sheet.columnWidths.at(1)), 3);
    EXPECT_EQ(characters(sheet.columnWidths.at(21)), 1);
    EXPECT_EQ(characters(sheet.columnWidths.at(22)), 5);
    // Two page blocks, one to a sheet of paper; every font is Arial.
    EXPECT_EQ(sheet.rowBreaks, std::vector<int>{51});
    // The print area spans both page blocks, and fitting to two pages high keeps one block to a
    // page.
    EXPECT_EQ(sheet.printArea, u"$B$1:$V$102");
    EXPECT_TRUE(sheet.fitToPage);
    EXPECT_EQ(sheet.fitToHeight, u"2");
    EXPECT_TRUE(sheet.centredHorizontally);
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("left")), 0.3);
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("top")), 0.87);
    // Two font entries, both Arial.
    EXPECT_EQ(file.fontNames, (QStringList{QStringLiteral("Arial"), QStringLiteral("Arial")}));
}

TEST_F(XlsxWriterTest, TypeBWorkbookKeepsBordersBreaksAndPageSetup)
{
    const XlsxFile file = writeAndRead([] {
        Workbook workbook;
        TypeBSheet::build(workbook, numberedRecords(9), QStringLiteral("No."), PlateSize::Branch, [] {});
        return workbook;
    }());
    ASSERT_EQ(file.sheets.size(), 3u);
    const XlsxSheet& sheet = file.sheet(QStringLiteral("【ケーブル名板】"));
    // Sheets the build does not set up keep their default names.
    EXPECT_EQ(file.sheets[1].name, u"Sheet2");

    EXPECT_EQ(sheet.text(QStringLiteral("R1")), u" ");
    EXPECT_EQ(sheet.text(QStringLiteral("D2")), u"No.");
    EXPECT_EQ(sheet.text(QStringLiteral("E3")), u"r1c1");
    EXPECT_EQ(sheet.text(QStringLiteral("D5")), u"r1c8 / r1c9");
    // A plate with no record still gets the separator between its two empty texts.
    EXPECT_EQ(sheet.text(QStringLiteral("D65")), u" / ");
    EXPECT_EQ(sheet.merges.size(), 72u);
    EXPECT_TRUE(sheet.merges.contains(QStringLiteral("N115:P115")));

    // Between Y and Z a thin line on row g and hairlines below it; the
    // losing side of each shared edge carries no line of its own.
    const auto style = [&](const char* cell) { return file.styleOf(sheet, QString::fromLatin1(cell)); };
    EXPECT_EQ(style("F2").left, u"thin");
    EXPECT_EQ(style("F3").left, u"hair");
    // F3 carries the hairline on the edge it shares with E3, so E3 has no right border.
    EXPECT_EQ(style("E3").right, QString());
    EXPECT_EQ(style("E2").left, u"hair");
    EXPECT_EQ(style("E3").top, u"thin");
    EXPECT_EQ(style("D2").top, u"medium");
    EXPECT_EQ(style("D2").left, u"medium");
    EXPECT_TRUE(style("D2").shrinkToFit);
    EXPECT_EQ(style("D3").horizontal, u"center");
    EXPECT_FALSE(style("D3").shrinkToFit);
    EXPECT_EQ(style("A1").top, u"hair");
    EXPECT_EQ(style("Q5").right, u"hair");
    EXPECT_EQ(style("Q5").bottom, u"hair");

    // Nine records fill the first of the two laid-out pages: only it prints.
    EXPECT_EQ(sheet.rowBreaks, (std::vector<int>{60, 120}));
    // The branch size breaks at column 20, as the CLI test also expects.
    EXPECT_EQ(sheet.columnBreaks, std::vector<int>{20});
    EXPECT_EQ(sheet.printArea, u"$C$1:$Q$60");
    EXPECT_TRUE(sheet.fitToPage);
    // A missing value and 1 both fit to one page.
    EXPECT_TRUE(sheet.fitToHeight.isEmpty() || sheet.fitToHeight == u"1") << "1 is the default";
    EXPECT_TRUE(sheet.fitToWidth.isEmpty() || sheet.fitToWidth == u"1");
    EXPECT_EQ(sheet.paperSize, u"9");
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("top")), 0.9);
    EXPECT_TRUE(file.sheets[1].printArea.isEmpty()) << "sheets left as made keep no page set-up";
    // A height of 15 is written as an explicit height, not left to the default.
    EXPECT_NEAR(sheet.rowHeights.at(1), 15, 1e-6) << "a set height of 15 stays a set height";
    EXPECT_DOUBLE_EQ(sheet.rowHeights.at(120), 18);
    EXPECT_EQ(characters(sheet.columnWidths.at(5)), 13);
    EXPECT_EQ(characters(sheet.columnWidths.at(18)), 23);
}

// A bottom border set over the merged B2:C3 must stay on the bottom-row cells only, and a cell
// written after the merge on its last row must keep its value.
TEST_F(XlsxWriterTest, AMergeOverSeveralRowsKeepsEachCellsOwnBorder)
{
    Workbook workbook;
    Worksheet& sheet = workbook.sheet(1);
    sheet.merge(CellRange::parse(u"B2:C3"));
    sheet.setValue(CellRange::parse(u"B2:C3"), QStringLiteral("merged"));
    sheet.setBorder(CellRange::parse(u"B2:C3"), Edge::Bottom, BorderWeight::Thin);
    sheet.setValue(at("D3"), QStringLiteral("after"));
    const XlsxFile file = writeAndRead(workbook);
    const XlsxSheet& written = file.sheets.at(0);
    EXPECT_EQ(written.merges, QStringList{QStringLiteral("B2:C3")});
    EXPECT_EQ(written.text(QStringLiteral("B2")), u"merged");
    EXPECT_EQ(written.text(QStringLiteral("D3")), u"after");
    EXPECT_EQ(file.styleOf(written, QStringLiteral("C3")).bottom, u"thin");
    EXPECT_EQ(file.styleOf(written, QStringLiteral("B2")).bottom, QString());
}

// The message starts with the path in quotes and contains the clause saying the file cannot be
// created.
TEST_F(XlsxWriterTest, AFailedWriteSaysWhereAndLeavesNothingBehind)
{
    Workbook workbook;
    workbook.sheet(1).setValue(at("A1"), QStringLiteral("x"));
    const QString missingFolder = folder.filePath(QStringLiteral("missing/out.xlsx"));
    try {
        XlsxWriter::write(workbook, missingFolder);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("ファイル \"") + missingFolder + u'"'))
            << failure.message().toStdString();
        EXPECT_TRUE(failure.message().contains(QStringLiteral("を作成できません。")));
    }

    // A folder in the way: the workbook is complete but cannot take its name.
    const QString occupied = folder.filePath(QStringLiteral("occupied.xlsx"));
    // A folder now holds the name the workbook should take.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("occupied.xlsx/inside")));
    EXPECT_THROW(XlsxWriter::write(workbook, occupied), Failure);
    EXPECT_TRUE(QFileInfo(occupied).isDir());
    // Files and hidden files are counted but folders are not, so any file left behind by the write
    // fails this.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no partial file left";
}

// The writer refuses the sheet name, and the existing file at the target path must keep its old
// bytes.
TEST_F(XlsxWriterTest, AFailedWriteLeavesTheOldFileAsItWas)
{
    const QString path = folder.filePath(QStringLiteral("kept.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    Workbook workbook;
    workbook.sheet(1).setName(QStringLiteral("bad/name")); // refused by the writer
    EXPECT_THROW(XlsxWriter::write(workbook, path), Failure);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old contents");
}

TEST(WorkbookFaults, AFullDiskOrARefusedFolderIsToldInJapanese)
{
    Workbook workbook;
    // Twenty thousand rows whose second number varies from row to row make a file well over the 16
    // KiB cap below.
    for (int row = 1; row <= 20000; ++row)
        workbook.sheet(1).setValue(CellAddress{row, 1}, QStringLiteral("盤%1-%2").arg(row).arg(row * 7919 % 10007));
    FileFaults::ReadOnlyFolder locked;
    QTemporaryDir open;
    ::chmod(QFile::encodeName(open.path()).constData(), 0777); // writable to the unprivileged user
    const struct {
        const char* name;
        QString path;
        rlim_t sizeLimit; // 0: none
        QString reason;
    } cases[] = {
        {"full disk", open.filePath(QStringLiteral("big.xlsx")), 16 * 1024, QStringLiteral("ディスクの空き容量が足りません。")},
        {"read-only folder", locked.filePath(QStringLiteral("out.xlsx")), 0, QStringLiteral("アクセスが拒否されました。")},
        {"missing folder", open.filePath(QStringLiteral("gone/out.xlsx")), 0, QStringLiteral("フォルダーが見つかりません。")},
    };
    for (const auto& c : cases) {
        // The child returns 4 if it cannot drop root, 2 if the write succeeded, 3 for the wrong
        // message and 0 for the expected one.
        const int status = FileFaults::inChild([&] {
            if (!FileFaults::dropRoot())
                return 4;
            if (c.sizeLimit)
                FileFaults::limitFileSize(c.sizeLimit);
            try {
                XlsxWriter::write(workbook, c.path);
            } catch (const Failure& failure) {
                // The expected message is the clause naming the path followed directly by the
                // reason for the case.
                const QString expected = QStringLiteral("ファイル \"%1\" を作成できません。%2").arg(c.path, c.reason);
                if (failure.message() == expected)
                    return 0;
                // Shows the message actually received in the test log.
                fprintf(stdout, "got: %s\n", failure.what());
                return 3;
            }
            return 2;
        });
        EXPECT_EQ(status, 0) << c.name;
    }
}

// libxlsxwriter prints English "[ERROR]" lines when its close fails; the user
// reads the Japanese message only. The close fails here because the partial
// file it writes has been made read-only after the rows went out.
TEST(WorkbookFaults, TheLibrarysOwnErrorLinesStayOffStandardError)
{
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777); // writable to the unprivileged user
    const QString target = dir.filePath(QStringLiteral("out.xlsx"));
    const QByteArray errorsFile = QFile::encodeName(dir.filePath(QStringLiteral("stderr.txt")));
    const int status = FileFaults::inChild([&] {
        if (!FileFaults::dropRoot())
            return 4;
        // Standard error goes to a file in the folder so the library's lines can be checked
        // afterwards; 6 if it cannot be opened.
        if (!std::freopen(errorsFile.constData(), "w", stderr))
            return 6;
        Workbook workbook;
        workbook.sheet(1).setValue(at("A1"), QStringLiteral("盤"));
        // Constructing the write sends the rows out; the partial files in the folder are then made
        // owner-read-only, leaving the stderr file writable.
        XlsxWriter::StreamingWrite file(workbook, target);
        for (const QFileInfo& partial : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (!partial.fileName().startsWith(u"stderr"))
                QFile::setPermissions(partial.filePath(), QFileDevice::ReadOwner);
        }
        try {
            file.finish();
        } catch (const Failure& failure) {
            // Flushes so every line written to stderr is in the file before it is read.
            std::fflush(stderr);
            QFile errors(QString::fromLocal8Bit(errorsFile));
            if (!errors.open(QIODevice::ReadOnly))
                return 5;
            const QByteArray written = errors.readAll();
            if (written.contains("[ERROR]")) {
                fprintf(stdout, "on stderr: %s\n", written.constData());
                return 7;
            }
            // With no "[ERROR]" line written, the message must also name the target path.
            return failure.message().contains(target) ? 0 : 3;
        }
        return 2;
    });
    EXPECT_EQ(status, 0);
}

TEST(WorkbookFaults, AnUnwritableTemporaryFolderIsToldInJapanese)
{
    FileFaults::ReadOnlyFolder locked;
    const int status = FileFaults::inChild([&] {
        if (!FileFaults::dropRoot())
            return 4;
        // TMPDIR points at a read-only folder, so the private folder cannot be created there.
        qputenv("TMPDIR", QFile::encodeName(locked.path));
        try {
            WorkbookHandOff::buildInPrivateFolder(QStringLiteral("x.xlsx"), [](Workbook&) {});
        } catch (const Failure& failure) {
            if (failure.message() == QStringLiteral("一時フォルダーを作成できません。アクセスが拒否されました。"))
                return 0;
            fprintf(stderr, "got: %s\n", failure.what());
            return 3;
        }
        return 2;
    });
    EXPECT_EQ(status, 0);
}

TEST(WorkbookHandOff, EachWorkbookGetsAFreshPrivateFolder)
{
    // Two builds with the same file name must land in two different folders.
    const auto build = [](Workbook& workbook) { workbook.sheet(1).setValue(at("A1"), QStringLiteral("x")); };
    const QString first = WorkbookHandOff::buildInPrivateFolder(QStringLiteral("ケーブル名板A.xlsx"), build);
    const QString second = WorkbookHandOff::buildInPrivateFolder(QStringLiteral("ケーブル名板A.xlsx"), build);
    const QFileInfo file(first);
    EXPECT_TRUE(file.isFile());
    EXPECT_EQ(file.fileName(), u"ケーブル名板A.xlsx");
    EXPECT_NE(QFileInfo(second).absolutePath(), file.absolutePath());
    // The folder must have no group-read, other-read or other-write bit set.
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions{});
    EXPECT_EQ(XlsxFile::read(first).sheets.at(0).text(QStringLiteral("A1")), u"x");
    // Removes both folders, since each build leaves its own behind.
    QDir(QFileInfo(first).absolutePath()).removeRecursively();
    QDir(QFileInfo(second).absolutePath()).removeRecursively();
}

TEST(WorkbookHandOff, LibreOfficeOpensTheFileAsANewDocument)
{
    const QString path = QStringLiteral("/tmp/x/ケーブル名板B.xlsx");
    const auto installed = [](QStringList names) {
        return [names](const QString& name) { return names.contains(name) ? u"/usr/bin/"_qs + name : QString(); };
    };
    // With only soffice found, the command is soffice with -n before the path.
    EXPECT_EQ(WorkbookHandOff::spreadsheetCommandFor(path, installed({QStringLiteral("soffice")})),
              (WorkbookHandOff::Command{QStringLiteral("/usr/bin/soffice"), {QStringLiteral("-n"), path}}));
    EXPECT_EQ(WorkbookHandOff::spreadsheetCommandFor(
                  path, installed({QStringLiteral("soffice"), QStringLiteral("libreoffice")}))->program,
              u"/usr/bin/libreoffice");
    // With neither program found, no command is returned.
    EXPECT_FALSE(WorkbookHandOff::spreadsheetCommandFor(path, installed({})).has_value());
}
