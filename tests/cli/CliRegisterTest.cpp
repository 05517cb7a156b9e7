/*
 * Tests tagrio-cli's register, the .tagrio.json file kept beside a .kav cable list that holds each
 * cable's status, the print jobs and the next free label position on each label stock. Each test
 * copies the sample list into a fresh temporary folder through ListCopy, runs the CLI as a child
 * process through CliRun, and checks the tab-separated lines on standard output, the exit codes
 * and which files exist afterwards. Status output puts a heading line first, so record N sits on
 * line N. Usage mistakes exit with 2, refusals and failures exit with 1, and a refused command
 * must leave the register unwritten.
 */
#include "../TestFiles.h"
#include "CliRun.h"
#include "sheet/ListLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder holding a copy of the sample list, and the register path
// is the list's name with .tagrio.json in place of .kav. Members are initialised in declaration
// order, so dir exists before list and registerFile are built from it.
struct ListCopy {
    QTemporaryDir dir;
    QString list = dir.filePath(u"工事.kav"_qs);
    QString registerFile = dir.filePath(u"工事.tagrio.json"_qs);
    // The result of QFile::copy is ignored. The folder is new, so the destination cannot already
    // exist.
    ListCopy() { QFile::copy(QStringLiteral(TAGRIO_SAMPLE), list); }
};

// SkipEmptyParts drops the empty piece after the final newline, so the size counts printed lines
// only and the last element is the last line printed.
QStringList linesOf(const QString& text) { return text.split(u'\n', Qt::SkipEmptyParts); }

// A list with no register reports every record as in use, with its A, 幹線 and 分岐 plates all
// unprinted. Asking for status must not create the register.
TEST(CliRegister, StatusOfAListWithoutRegisterIsEveryCableInUseAndUnprinted)
{
    ListCopy copy;
    const CliRun run = CliRun::of({u"status"_qs, copy.list});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], u"No.\t状態\tA\t幹線\t分岐"_qs);
    EXPECT_EQ(lines[1], u"1\t使用中\t未印刷\t未印刷\t未印刷"_qs);
    EXPECT_FALSE(QFile::exists(copy.registerFile)) << "looking writes nothing";
}

TEST(CliRegister, SetWritesTheRegisterAndLeavesTheListAlone)
{
    ListCopy copy;
    const QByteArray listBefore = readFile(copy.list);
    // Records 3 and 4 are marked 不要 with a note and a fixed --today value. The list file must stay
    // byte for byte the same, and the register must hold format 1, the note and the date.
    const CliRun set = CliRun::of({u"status"_qs, copy.list, u"--set"_qs, u"不要"_qs, u"--records"_qs, u"3-4"_qs,
                                   u"--note"_qs, u"改修で撤去予定"_qs, u"--today"_qs, u"2026-12-11"_qs});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(readFile(copy.list), listBefore);
    const QByteArray registerText = readFile(copy.registerFile);
    EXPECT_TRUE(registerText.contains("\"format\":1"));
    EXPECT_TRUE(registerText.contains("改修で撤去予定"));
    EXPECT_TRUE(registerText.contains("2026-12-11"));

    const QStringList lines = linesOf(CliRun::of({u"status"_qs, copy.list}).out);
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[2].startsWith(u"2\t使用中\t"_qs));
    EXPECT_TRUE(lines[3].startsWith(u"3\t不要\t"_qs));
    EXPECT_TRUE(lines[4].startsWith(u"4\t不要\t"_qs));
    EXPECT_TRUE(lines[5].startsWith(u"5\t使用中\t"_qs));
}

// Bad arguments exit with 2 and name the mistake, and a record number past the end of the list
// exits with 1. None of these cases may create the register.
TEST(CliRegister, MistakesAndADamagedRegisterAreRefusedWithoutWriting)
{
    ListCopy copy;
    struct Case {
        QStringList args;
        int exitCode;
        const char* says;
    };
    // Each case holds the arguments that follow "status <list>", the expected exit code, and a
    // fragment that stderr must contain. 廃止 is refused as a status, --set and --records each need
    // the other, and the sample has no record 999.
    const std::vector<Case> cases = {
        {{u"--set"_qs, u"廃止"_qs, u"--records"_qs, u"3"_qs}, 2, "--set takes"},
        {{u"--set"_qs, u"不要"_qs}, 2, "--set needs --records"},
        {{u"--records"_qs, u"3"_qs}, 2, "go with --set"},
        {{u"--set"_qs, u"不要"_qs, u"--records"_qs, u"999"_qs}, 1, "の記録がありません"},
    };
    for (const Case& c : cases) {
        const CliRun run = CliRun::of(QStringList{u"status"_qs, copy.list} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.says;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(copy.registerFile)) << c.says;
    }

    {
        // Another program editing the list: its register is not written either.
        QLockFile other(ListLock::lockPathFor(copy.list));
        // Holding the list's lock file, as another editing program would, makes the CLI refuse
        // with exit 1 and an 編集中 message. The QLockFile unlocks when this block ends, so the steps
        // after it are not blocked.
        ASSERT_TRUE(other.tryLock());
        const CliRun run = CliRun::of({u"status"_qs, copy.list, u"--set"_qs, u"不要"_qs, u"--records"_qs, u"3"_qs});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(u"編集中"_qs)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(copy.registerFile));
    }

    // A register cut off mid-JSON makes both status and history fail with exit 1 and name the
    // register's path. The damaged bytes must be left exactly as they were written.
    writeFile(copy.registerFile, "{\"format\":1,\"cables\":[");
    for (const QString& command : {u"status"_qs, u"history"_qs}) {
        const CliRun run = CliRun::of({command, copy.list});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(copy.registerFile)) << run.err.toStdString();
    }
    EXPECT_EQ(readFile(copy.registerFile), QByteArray("{\"format\":1,\"cables\":["));
}

} // namespace

namespace {

// A b-trunk PDF marks the 幹線 plate of record 1 as printed. Changing one cable type in the list
// text then flags record 2 as 変更あり. A --changed run prints only that plate and reports the old and
// new cable type on stderr.
TEST(CliRegister, PrintsAreRecordedAndOnlyWhatChangedPrintsAgain)
{
    ListCopy copy;
    const QString first = copy.dir.filePath(u"first.pdf"_qs);
    ASSERT_EQ(CliRun::of({u"pdf"_qs, u"b-trunk"_qs, copy.list, u"-o"_qs, first}).exitCode, 0);
    EXPECT_TRUE(linesOf(CliRun::of({u"status"_qs, copy.list}).out).value(1).startsWith(u"1\t使用中\t未印刷\t印刷済\t未印刷"_qs));

    // Another program changes one cable type: only that plate is due again.
    QByteArray list = readFile(copy.list);
    // The cable type is replaced in the list's raw bytes, so the list differs from what was
    // printed in exactly this one value.
    ASSERT_TRUE(list.contains("CV 38sq-3C"));
    writeFile(copy.list, list.replace("CV 38sq-3C", "CV 60sq-3C"));
    EXPECT_TRUE(linesOf(CliRun::of({u"status"_qs, copy.list}).out).value(2).startsWith(u"2\t使用中\t未印刷\t変更あり\t"_qs));

    const QString changed = copy.dir.filePath(u"changed.pdf"_qs);
    const CliRun run = CliRun::of({u"pdf"_qs, u"b-trunk"_qs, copy.list, u"-o"_qs, changed, u"--changed"_qs});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"No. 2: ケーブル種類 「CV 38sq-3C」 → 「CV 60sq-3C」"_qs)) << run.err.toStdString();
    // With "-" as the output name, pdftotext writes the extracted text to standard output. The
    // unchanged 14sq plate must not appear in it.
    QProcess text;
    text.start(u"pdftotext"_qs, {changed, u"-"_qs});
    text.waitForFinished(60000);
    const QString plates = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(plates.contains(u"CV 60sq-3C"_qs));
    EXPECT_FALSE(plates.contains(u"CV 14sq-3C"_qs)) << "an unchanged plate is not printed again";

    const QStringList history = linesOf(CliRun::of({u"history"_qs, copy.list}).out);
    ASSERT_EQ(history.size(), 1 + 8 + 1 + 1) << history.join(u'\n').toStdString();
    EXPECT_TRUE(history[0].startsWith(u"ジョブ 1\t"_qs));
    EXPECT_TRUE(history[0].contains(u"\t幹線\t印刷\t"_qs + QFileInfo(first).absoluteFilePath()));
    EXPECT_EQ(history[1], u"\tNo. 1\t新規\tケーブル 1"_qs);
    EXPECT_TRUE(history[9].startsWith(u"ジョブ 2\t"_qs));
    EXPECT_EQ(history[10], u"\tNo. 2\t変更\tケーブル 2"_qs);

    // Nothing left to print: told, and no job recorded.
    const CliRun nothing = CliRun::of({u"pdf"_qs, u"b-trunk"_qs, copy.list, u"-o"_qs, changed, u"--changed"_qs});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_TRUE(nothing.err.contains(u"未印刷の記録も"_qs)) << nothing.err.toStdString();
    // Equal lengths prove that no third job heading or record line was appended.
    EXPECT_EQ(linesOf(CliRun::of({u"history"_qs, copy.list}).out).size(), history.size());
}

// --start chooses the label on the stock where printing begins. The register keeps the position
// after the last run's final label for each stock, but a run without --start still begins at label
// 1.
TEST(CliRegister, TheNextFreeLabelIsKeptPerStockAndNeverTakenForStart)
{
    ListCopy copy;
    // The user's printer settings, in the test's own folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME points the child's QSettings at the test folder. printers.ini is therefore
    // written under config/tagrio there, and the user's own settings are untouched.
    environment.insert(u"XDG_CONFIG_HOME"_qs, copy.dir.filePath(u"config"_qs));
    const QString out = copy.dir.filePath(u"plates.pdf"_qs);
    const auto pdf = [&](const QStringList& args) {
        const CliRun run = CliRun::of(QStringList{u"pdf"_qs} + args + QStringList{u"-o"_qs, out}, environment);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    };
    pdf({u"b-trunk"_qs, copy.list, u"--start"_qs, u"20"_qs, u"--records"_qs, u"1-3"_qs});
    pdf({u"b-trunk"_qs, copy.list, u"--records"_qs, u"4-5"_qs}); // no --start: label 1, as always
    // Starting at 5 with two records fills labels 5 and 6. That is the sheet's last label, so the
    // A stock's next position wraps back to 1.
    pdf({u"a"_qs, copy.list, u"--start"_qs, u"5"_qs, u"--records"_qs, u"1-2"_qs}); // ends on the sheet's last label

    // The filter keeps the job 2 heading. Its 開始位置 1 shows that the run without --start did not
    // take position 21, which the first run left behind.
    const QStringList jobs = linesOf(CliRun::of({u"history"_qs, copy.list}).out).filter(u"ジョブ 2\t"_qs);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains(u"\t開始位置 1\t"_qs)) << jobs[0].toStdString();

    const CliRun status = CliRun::of({u"status"_qs, copy.list, u"--next-label"_qs});
    ASSERT_EQ(status.exitCode, 0) << status.err.toStdString();
    // The second trunk run printed records 4 and 5 on labels 1 and 2, so the trunk's next position
    // is 3. A wrapped to 1, and 分岐 was never printed.
    EXPECT_EQ(linesOf(status.out), (QStringList{u"用紙\t次の開始位置"_qs, u"A\t1"_qs, u"幹線\t3"_qs, u"分岐\t1"_qs}));

    const QSettings printers(copy.dir.filePath(u"config/tagrio/printers.ini"_qs), QSettings::IniFormat);
    // The same positions are stored per printer under printers/<name>/nextLabel/<stock>, and PDF
    // output counts as the printer named PDF.
    EXPECT_EQ(printers.value(u"printers/PDF/nextLabel/trunk"_qs).toInt(), 3);
    EXPECT_EQ(printers.value(u"printers/PDF/nextLabel/A"_qs).toInt(), 1);
}

// Numbers two records share are named before anything is made, and the
// output goes on as before.
TEST(CliRegister, OutputsNameDuplicateNumbersFirst)
{
    ListCopy copy;
    const QByteArray unique = readFile(copy.list);
    QByteArray shared = unique;
    ASSERT_TRUE(shared.contains("\n5,"));
    // The record whose line begins "5," is renumbered 3, so two records share number 3. Both pdf
    // and xlsx must name the number and its two rows on stderr and still exit with 0.
    writeFile(copy.list, shared.replace("\n5,", "\n3,"));
    const QString out = copy.dir.filePath(u"out"_qs);
    for (const QString& command : {u"pdf"_qs, u"xlsx"_qs}) {
        const CliRun run = CliRun::of({command, u"a"_qs, copy.list, u"-o"_qs, out});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"番号が重複している記録があります。\n番号 3 が 2 行（3 行目, 5 行目）にあります。"_qs))
            << command.toStdString() << ": " << run.err.toStdString();
    }
    writeFile(copy.list, unique);
    // Putting back the original bytes shows that the warning comes from the duplicate alone.
    EXPECT_FALSE(CliRun::of({u"pdf"_qs, u"a"_qs, copy.list, u"-o"_qs, out}).err.contains(u"重複"_qs));
}

// A nameplate workbook leaves the removed cable out and is recorded as a
// workbook job, so its plates count as printed.
TEST(CliRegister, AWorkbookIsRecordedAsAWorkbookJob)
{
    ListCopy copy;
    // Record 3 is marked 不要 and record 4 撤去済 before the trunk workbook is made.
    for (const auto& [status, records] : {std::pair{u"不要"_qs, u"3"_qs}, {u"撤去済"_qs, u"4"_qs}})
        ASSERT_EQ(CliRun::of({u"status"_qs, copy.list, u"--set"_qs, status, u"--records"_qs, records}).exitCode, 0);
    const QString workbook = copy.dir.filePath(u"plates.xlsx"_qs);
    const CliRun run = CliRun::of({u"xlsx"_qs, u"b-trunk"_qs, copy.list, u"-o"_qs, workbook});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QStringList history = linesOf(CliRun::of({u"history"_qs, copy.list}).out);
    // One heading plus seven record lines, with record 4 left out. The heading names the job as a
    // ブック job together with the workbook's absolute path.
    ASSERT_EQ(history.size(), 1 + 7) << history.join(u'\n').toStdString();
    EXPECT_TRUE(history[0].contains(u"\t幹線\tブック\t"_qs + QFileInfo(workbook).absoluteFilePath())) << history[0].toStdString();
    EXPECT_FALSE(history.join(u'\n').contains(u"No. 4\t"_qs));
    const QStringList status = linesOf(CliRun::of({u"status"_qs, copy.list}).out);
    // Record 3, though 不要, is still made and counts as printed on its 幹線 plate. The removed record
    // 4 stays unprinted.
    EXPECT_EQ(status.value(3), u"3\t不要\t未印刷\t印刷済\t未印刷"_qs);
    EXPECT_EQ(status.value(4), u"4\t撤去済\t未印刷\t未印刷\t未印刷"_qs);

    // A template holds no plates: no job.
    ASSERT_EQ(CliRun::of({u"xlsx"_qs, u"template"_qs, copy.list, u"-o"_qs, workbook}).exitCode, 0);
    EXPECT_EQ(linesOf(CliRun::of({u"history"_qs, copy.list}).out).size(), history.size());
}

} // namespace
