// tagrio-cli xlsx end to end: the command line, the written workbook read
// back, and the workbook opened by a real spreadsheet application.
#include "XlsxReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

// Lets gtest print QString values in failure messages as quoted UTF-8 text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Ends with a slash, so file names are appended directly.
const QString kData = QStringLiteral(TAGRIO_TEST_DATA "/spreadsheet/");

struct CliRun {
    // Stays -1 unless runCli fills it in from the finished process.
    int exitCode = -1;
    QString out, err;
};

// Starts the CLI, waits up to 120 seconds and returns its exit code with both output streams
// decoded as UTF-8.
CliRun runCli(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(TAGRIO_CLI), arguments);
    cli.waitForFinished(120000);
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()), QString::fromUtf8(cli.readAllStandardError())};
}

class XlsxCommandTest : public ::testing::Test {
protected:
    // Runs "xlsx KIND FILE -o OUT" with the fixture settings; returns OUT read back.
    XlsxFile written(const QString& kind, const QString& recordFile, QStringList more = {})
    {
        // The output is named after the kind, so each kind gets its own file in the test's folder.
        const QString out = folder.filePath(kind + QStringLiteral(".xlsx"));
        QStringList arguments{QStringLiteral("xlsx"), kind};
        // The template takes no record file, so an empty name leaves the argument out.
        if (!recordFile.isEmpty())
            arguments << localCopy(recordFile);
        // Settings always come from the kiroku.ggs fixture; extra options go last.
        arguments << QStringLiteral("-o") << out << QStringLiteral("--settings") << kData + QStringLiteral("kiroku.ggs")
                  << more;
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // On success the CLI prints the output path and a newline on standard output, nothing
        // more.
        EXPECT_EQ(run.out, out + u'\n');
        return XlsxFile::read(out);
    }

    // A test file copied into the folder: an output records itself in a
    // register beside its list, which stays out of the sources.
    QString localCopy(const QString& name)
    {
        const QString copy = folder.filePath(QFileInfo(name).fileName());
        // The copy is made only once; later calls return the existing copy, keeping any register
        // changes made to it, such as those from the status command below.
        if (!QFile::exists(copy))
            QFile::copy(QFileInfo(name).isAbsolute() ? name : kData + name, copy);
        return copy;
    }

    // Each test gets its own temporary folder, removed with the fixture.
    QTemporaryDir folder;
};

} // namespace

TEST_F(XlsxCommandTest, TypeAKeepsRecordTextsAsTexts)
{
    // The record file holds texts such as "=1+1", "2023/4/1" and "1E3" that would change if stored
    // as formulas, dates or numbers.
    const XlsxFile file = written(QStringLiteral("a"), QStringLiteral("texts.kav"));
    ASSERT_EQ(file.sheets.size(), 3u);
    const XlsxSheet& sheet = file.sheet(QStringLiteral("ケーブル名板【 標準 】"));
    struct Case {
        const char* cell;
        QString text;
    };
    const Case cases[] = {
        {"Q1", QStringLiteral("No.1～No.2")},         {"C4", QStringLiteral("行き先")},
        {"C9", QStringLiteral("製造年")},             {"V4", QStringLiteral("No.1")},
        {"I4", QStringLiteral("東棟 1F ～ 西棟")},    {"I5", QStringLiteral("【 001 】 CV 3C")},
        {"I6", QStringLiteral("=1+1")},               {"I7", QStringLiteral("2023/4/1")},
        {"I12", QStringLiteral("電気室 ～ 分電盤 L-2")},  {"I13", QStringLiteral("【 1E3 】 ")},
        {"V12", QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet.text(QString::fromLatin1(c.cell)), c.text) << c.cell;
        // Only cells that hold text are checked; a type of "n" would mean the text had become a
        // number.
        if (const XlsxCell* cell = sheet.cell(QString::fromLatin1(c.cell)); cell && !c.text.isEmpty()) {
            EXPECT_NE(cell->type, u"n") << c.cell;
        }
    }
    // The third sheet puts both ends of the route under their own markers, in its own order.
    EXPECT_EQ(file.sheets[2].text(QStringLiteral("I4")), u"(至)東棟 1F ～ (自)西棟");
}

TEST_F(XlsxCommandTest, TypeBTakesTheNoBoxTextAndTheSize)
{
    // --no-box with an empty value leaves D2 empty.
    const XlsxFile trunk = written(QStringLiteral("b-trunk"), QStringLiteral("texts.kav"),
                                   {QStringLiteral("--no-box"), QString()});
    const XlsxSheet& sheet = trunk.sheets.at(0);
    EXPECT_EQ(sheet.name, u"【ケーブル名板】");
    EXPECT_EQ(sheet.text(QStringLiteral("D2")), QString());
    EXPECT_EQ(sheet.text(QStringLiteral("E2")), u"001");
    EXPECT_EQ(sheet.text(QStringLiteral("J2")), u"1E3");
    // "1E3" must not become the number 1000.
    EXPECT_EQ(sheet.cell(QStringLiteral("J2"))->type == u"n", false);
    EXPECT_EQ(sheet.text(QStringLiteral("D5")), u"2023/4/1 / テスト電設");
    EXPECT_EQ(sheet.columnBreaks, std::vector<int>{17});

    // Without --no-box, D2 takes "No."; the branch size breaks at column 20 where the trunk size
    // breaks at 17.
    const XlsxFile branch = written(QStringLiteral("b-branch"), QStringLiteral("texts.kav"));
    EXPECT_EQ(branch.sheets.at(0).text(QStringLiteral("D2")), u"No.");
    EXPECT_EQ(branch.sheets.at(0).text(QStringLiteral("R1")), u" ");
    EXPECT_EQ(branch.sheets.at(0).columnBreaks, std::vector<int>{20});
}

TEST_F(XlsxCommandTest, TemplateTakesTheCompanyNameAndTheDate)
{
    // --today fixes the day, so I2 and K2 hold a known era date and era year.
    const XlsxFile file =
        written(QStringLiteral("template"), QString(), {QStringLiteral("--today"), QStringLiteral("2023-04-01")});
    ASSERT_EQ(file.sheets.size(), 2u);
    const XlsxSheet& sheet = file.sheet(QStringLiteral("ｹｰﾌﾞﾙ一覧表"));
    EXPECT_EQ(sheet.text(QStringLiteral("I2")), u"令和5年4月1日");
    EXPECT_EQ(sheet.text(QStringLiteral("J2")), u"テスト電設株式会社");
    EXPECT_EQ(sheet.text(QStringLiteral("K2")), u"令和5年");
    EXPECT_EQ(sheet.text(QStringLiteral("A101")), u"100");
    EXPECT_EQ(sheet.cell(QStringLiteral("A101"))->type, QString()) << "a number";
    EXPECT_EQ(file.styleOf(sheet, QStringLiteral("A101")).horizontal, u"center");
}

// Usage errors exit with 2 and failures during the run with 1; each message goes to standard
// error.
TEST_F(XlsxCommandTest, UsageErrorsAndFailures)
{
    const QString out = folder.filePath(QStringLiteral("x.xlsx"));
    struct Case {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    // An unknown kind, a missing record file, a missing -o, a list with no records, and an output
    // folder that does not exist.
    const Case cases[] = {
        {{QStringLiteral("xlsx"), QStringLiteral("c"), kData + QStringLiteral("texts.kav"), QStringLiteral("-o"), out},
         2, QStringLiteral("template, a, b-trunk or b-branch")},
        {{QStringLiteral("xlsx"), QStringLiteral("a"), QStringLiteral("-o"), out}, 2, QStringLiteral("record file")},
        {{QStringLiteral("xlsx"), QStringLiteral("template")}, 2, QStringLiteral("-o OUT")},
        {{QStringLiteral("xlsx"), QStringLiteral("a"), kData + QStringLiteral("empty.kav"), QStringLiteral("-o"), out},
         1, QStringLiteral("出力するレコードがありません。")},
        {{QStringLiteral("xlsx"), QStringLiteral("b-trunk"), kData + QStringLiteral("texts.kav"), QStringLiteral("-o"),
          folder.filePath(QStringLiteral("missing/x.xlsx"))},
         1, QStringLiteral("ファイル \"%1\" を作成できません。").arg(folder.filePath(QStringLiteral("missing/x.xlsx")))},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // The missing-folder case writes to another path, so this checks that no case created
        // x.xlsx.
        EXPECT_FALSE(QFile::exists(out));
    }
}

// The written workbooks open in LibreOffice: converted to PDF there, the
// record texts are on the pages.
TEST_F(XlsxCommandTest, WorkbooksOpenInASpreadsheetApplication)
{
    // Skipped when either LibreOffice or pdftotext cannot be found.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    written(QStringLiteral("a"), QStringLiteral("texts.kav"));
    written(QStringLiteral("b-trunk"), QStringLiteral("texts.kav"));

    // A profile inside the temporary folder keeps the conversion away from any existing user
    // profile.
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    QProcess convert;
    convert.setWorkingDirectory(folder.path());
    convert.start(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                           folder.path(), QStringLiteral("a.xlsx"), QStringLiteral("b-trunk.xlsx")});
    ASSERT_TRUE(convert.waitForFinished(180000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();

    // pdftotext writes the text to standard output when given "-" as its output file.
    const auto pdfText = [&](const QString& name) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {folder.filePath(name), QStringLiteral("-")});
        pdftotext.waitForFinished(60000);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    const QString typeA = pdfText(QStringLiteral("a.pdf"));
    // The PDF holds every sheet of the workbook, so the expected texts may come from any of them.
    for (const QString& expected : {QStringLiteral("【 001 】 CV 3C"), QStringLiteral("=1+1"), QStringLiteral("(自)東棟 1F"),
                                    QStringLiteral("No.1"), QStringLiteral("【ケーブル名板】")})
        EXPECT_TRUE(typeA.contains(expected)) << expected.toStdString();
    const QString typeB = pdfText(QStringLiteral("b-trunk.pdf"));
    for (const QString& expected : {QStringLiteral("001"), QStringLiteral("1E3"), QStringLiteral("分電盤"),
                                    QStringLiteral("2023/4/1 / テスト電設"), QStringLiteral("自")})
        EXPECT_TRUE(typeB.contains(expected)) << expected.toStdString();
}

// The list's register in the written workbook: the removed No. 4 on no plate,
// the unneeded No. 3 marked beside its plate, right-aligned above a type B frame.
TEST_F(XlsxCommandTest, TheRegisterLeavesRemovedCablesOutAndMarksUnneededOnes)
{
    // The sample list is copied so the status command below changes only the copy.
    const QString list = localCopy(QStringLiteral(TAGRIO_SAMPLES "/sample.kav"));
    // Through the CLI, record 3 is set unneeded and record 4 removed; each run must exit with 0.
    for (const auto& [status, records] : {std::pair{u"不要", u"3"}, {u"撤去済", u"4"}}) {
        ASSERT_EQ(runCli({QStringLiteral("status"), list, QStringLiteral("--set"), QString::fromUtf16(status),
                          QStringLiteral("--records"), QString::fromUtf16(records)})
                      .exitCode,
                  0);
    }
    const XlsxFile typeA = written(QStringLiteral("a"), list);
    const XlsxSheet& standard = typeA.sheet(QStringLiteral("ケーブル名板【 標準 】"));
    // With No. 4 removed, No. 5 moves up to the plate at row 28; the mark beside No. 3 is in B22
    // and B23, and No. 5's plate gets none.
    for (const auto& [cell, expected] : {std::pair{"V20", u"No.3"}, {"B22", u"不"}, {"B23", u"要"}, {"V28", u"No.5"},
                                         {"B30", u""}, {"V55", u"No.8"}})
        EXPECT_EQ(standard.text(QString::fromLatin1(cell)), QString::fromUtf16(expected)) << cell;

    const XlsxFile typeB = written(QStringLiteral("b-trunk"), list);
    const XlsxSheet& plates = typeB.sheets.at(0);
    // No. 3 is the third plate of the first band, so the mark sits in P1 over that plate's right
    // end, while F1 over No. 1 stays empty.
    EXPECT_EQ(plates.text(QStringLiteral("P1")), u"不要");
    EXPECT_EQ(plates.text(QStringLiteral("F1")), QString());
    EXPECT_EQ(typeB.styleOf(plates, QStringLiteral("P1")).horizontal, u"right");
    EXPECT_EQ(plates.text(QStringLiteral("E7")), u"5") << "No. 5 follows No. 3 on the next band";
}
