// Prints through a real CUPS of the test's own: what each queue received is
// read back from the spool and compared word by word with the direct PDF of
// the same plates, which must come out shifted by exactly the chosen
// printer's hardware margin (and the printer's own adjustment).
#include "PrivateCups.h"
#include "ShiftedWords.h"
#include "print/OutputOptions.h"
#include "print/PdfReadBack.h"
#include "print/PrinterAdjustments.h"
#include "print/PrinterOutput.h"
#include "print/ui/PrintJob.h"
#include "sheet/RecordFile.h"

#include <QApplication>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kCli = QStringLiteral(TAGRIO_CLI);
const QString kSample = QStringLiteral(TAGRIO_SAMPLE);

struct Margins {
    double leftPt;
    double topPt;
};

// The queues private-cups.sh sets up, with their left and top margins.
Margins marginsOf(const QString& queue)
{
    if (queue == u"PSQ")
        return {12, 12};
    if (queue == u"PCLQ")
        return {18, 36};
    if (queue == u"ESCPQ")
        return {18, 18};
    return {0, 0};
}

PdfReadBack::ProcessRun cli(const QStringList& args) { return PdfReadBack::run(kCli, args); }

// Every word of `received` is the same word of `direct` moved by (dx, dy)
// points, within the tolerance.
void expectShifted(const QString& direct, const QString& received, double dx, double dy)
{
    const QString mismatch = ShiftedWords::mismatch(direct, received, dx, dy);
    EXPECT_TRUE(mismatch.isEmpty()) << mismatch.toStdString();
}

// IPP as CUPS keeps a job's attributes: an integer attribute is its tag,
// name and the four-byte value.
QByteArray integerAttribute(const QByteArray& name, int value)
{
    QByteArray bytes;
    bytes.append(char(0x21)).append(char(0)).append(char(name.size())).append(name);
    bytes.append(char(0)).append(char(4));
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
    return bytes;
}

class CupsPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The window's print shows a progress dialog: a widgets application.
        static int argc = 1;
        static char name[] = "print_system_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv); // lives until the test binary ends
        cups_ = new PrivateCups;
    }
    static void TearDownTestSuite()
    {
        delete cups_;
        cups_ = nullptr;
    }
    void SetUp() override
    {
        // Never skipped: a print system that cannot start is a failure of the set-up.
        ASSERT_TRUE(cups_->started()) << cups_->startLog().toStdString();
    }

    // The job the queue received last, after checking that there is a new one.
    int newJob(const QString& queue, std::optional<int> before)
    {
        const auto job = cups_->lastJob(queue);
        EXPECT_TRUE(job && job != before) << "no new job on " << queue.toStdString();
        return job.value_or(-1);
    }

    static PrivateCups* cups_;
    QTemporaryDir scratch_;
};

PrivateCups* CupsPrintTest::cups_ = nullptr;

TEST_F(CupsPrintTest, CliPrintLandsAtEachPrintersPrintableAreaWithItsAdjustment)
{
    // One queue keeps an adjustment in the user's settings: print applies it.
    PrinterAdjustments(cups_->configFolder() + u"/tagrio/printers.ini"_qs).store(u"ESCPQ"_qs, {1.5, -0.5, 100, 100});
    struct Case {
        const char* queue;
        const char* kind;
        QStringList options;
        QStringList directOptions; // what the direct PDF needs besides
    };
    const Case cases[] = {
        {"PDFQ", "a", {}, {}},
        {"PSQ", "b-trunk", {u"--start"_qs, u"3"_qs}, {}},
        {"PCLQ", "b-branch", {u"--records"_qs, u"2-5"_qs, u"--copies"_qs, u"2"_qs}, {}},
        {"ESCPQ", "a", {}, {u"--offset"_qs, u"1.5,-0.5"_qs}},
        {"PSQ", "a", {u"--offset"_qs, u"-2,3"_qs}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + " " + c.kind);
        const QString queue = QString::fromLatin1(c.queue);
        const QString direct = scratch_.filePath(queue + u'-' + QLatin1String(c.kind) + u".pdf"_qs);
        const auto pdf = cli(QStringList{u"pdf"_qs, QLatin1String(c.kind), kSample, u"-o"_qs, direct} + c.options
                             + c.directOptions);
        ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
        const auto before = cups_->lastJob(queue);
        const auto print = cli(QStringList{u"print"_qs, QLatin1String(c.kind), kSample, u"--printer"_qs, queue} + c.options);
        ASSERT_EQ(print.exitCode, 0) << print.err.toStdString();
        const int job = newJob(queue, before);
        const Margins margins = marginsOf(queue);
        expectShifted(direct, cups_->documentOf(job), margins.leftPt, margins.topPt);
        const QByteArray attributes = cups_->attributesOf(job);
        EXPECT_TRUE(attributes.contains(integerAttribute("number-up", 1)));
    }
}

TEST_F(CupsPrintTest, CliJobCarriesItsNameAndGoesToTheDefaultPrinter)
{
    const auto before = cups_->lastJob(u"PCLQ"_qs);
    const auto print = cli({u"print"_qs, u"b-trunk"_qs, kSample});
    ASSERT_EQ(print.exitCode, 0) << print.err.toStdString();
    EXPECT_EQ(print.out.trimmed(), u"PCLQ");
    const int job = newJob(u"PCLQ"_qs, before);
    EXPECT_TRUE(cups_->attributesOf(job).contains(u"タグリオ Ｂ種（幹線） sample.kav"_qs.toUtf8()));
}

TEST_F(CupsPrintTest, PrintersListTheirPrintableArea)
{
    const auto printers = cli({u"printers"_qs});
    ASSERT_EQ(printers.exitCode, 0) << printers.err.toStdString();
    const QStringList lines = printers.out.trimmed().split(u'\n');
    EXPECT_EQ(lines.value(0), u"PCLQ\t6.35,12.70,6.35,12.70\t197.30x271.60\t300");
    EXPECT_TRUE(lines.contains(u"ESCPQ\t6.35,6.35,6.35,6.35\t197.30x284.30\t360"));
    EXPECT_TRUE(lines.contains(u"PSQ\t4.23,4.23,4.23,4.23\t201.54x288.54\t600"));
}

// The window's print after the dialog switched from the system default (12.7 mm
// margins) to another printer, with a margin typed in its プロパティ and two
// pages per sheet asked for: the plates land at the chosen printer's
// printable area, one page per sheet.
TEST_F(CupsPrintTest, WindowPrintFollowsThePrinterChosenInTheDialog)
{
    RecordSheet sheet;
    QString company;
    RecordFile::load(kSample, company, sheet);
    const auto plates = platesFor(OutputOptions{}, sheet, PlateKind::TypeBBranch);
    const PageSource& pages = std::get<std::unique_ptr<PlatePrint>>(plates)->pages();

    const QString direct = scratch_.filePath(u"direct.pdf"_qs);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(direct);
    PrinterOutput::setUpPage(pdf);
    ASSERT_EQ(PrinterOutput::drawDocument(pdf, pages), PrinterOutput::Outcome::Printed);

    for (const QString queue : {u"ESCPQ"_qs, u"PSQ"_qs, u"PDFQ"_qs}) {
        SCOPED_TRACE(queue.toStdString());
        PrintJobHooks hooks;
        QStringList warnings;
        hooks.warn = [&](const QString& message) { warnings << message; };
        hooks.choosePrinter = [&](QPrinter& printer) {
            // What the dialog does to the printer it was given.
            EXPECT_EQ(printer.printerName(), u"PCLQ");
            printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
            printer.setPrinterName(queue);
            printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                               QStringList{u"number-up"_qs, u"2"_qs});
            return true;
        };
        const auto before = cups_->lastJob(queue);
        EXPECT_TRUE(PrintJob(nullptr, hooks).print(pages, u"タグリオ 窓から"_qs));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        const int job = newJob(queue, before);
        const Margins margins = marginsOf(queue);
        expectShifted(direct, cups_->documentOf(job), margins.leftPt, margins.topPt);
        EXPECT_TRUE(cups_->attributesOf(job).contains(integerAttribute("number-up", 1)));
    }
}

TEST_F(CupsPrintTest, CheckNamesWhatThePrintersAreaCuts)
{
    const QStringList trunkFrom17{u"check"_qs, u"b-trunk"_qs, kSample, u"--start"_qs, u"17"_qs, u"--printer"_qs};
    const QStringList cut{u"プリンター PCLQ の印刷範囲からはみ出します:"_qs, u"1ページ ラベル 22〜24: 下に 5.9 mm"_qs,
                          u"1ページ 切り取り線: 下に 7.0 mm"_qs,
                          u"位置調整を X 0.0 mm、Y -7.0 mm にすると収まります（いまは X 0.0 mm、Y 0.0 mm）。"_qs};
    const QString settings = cups_->configFolder() + u"/tagrio/printers.ini"_qs;
    struct Case {
        const char* name;
        QStringList args;
        PageAdjustment stored; // the queue's adjustment in the user's settings
        QStringList out;
    };
    const Case cases[] = {
        {"12.7 mm margins", trunkFrom17 + QStringList{u"PCLQ"_qs}, {}, cut},
        {"6.35 mm margins", trunkFrom17 + QStringList{u"ESCPQ"_qs}, {}, {}},
        {"the adjustment the check names", trunkFrom17 + QStringList{u"PCLQ"_qs, u"--offset"_qs, u"0,-7"_qs}, {}, {}},
        {"the printer's own adjustment", trunkFrom17 + QStringList{u"PCLQ"_qs}, {0, -12.7, 100, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterAdjustments(settings).store(u"PCLQ"_qs, c.stored);
        const auto check = cli(c.args);
        EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
        EXPECT_EQ(check.out.split(u'\n', Qt::SkipEmptyParts), c.out) << check.out.toStdString();
    }
    PrinterAdjustments(settings).store(u"PCLQ"_qs, {});
}

// Refusals the check before the job cannot see: a queue whose policy forbids
// the job once it is handed over, and a queue that stops taking jobs while
// the pages are drawn.
TEST_F(CupsPrintTest, JobsRefusedOnSubmissionGiveTheReason)
{
    const auto forbidden = cli({u"print"_qs, u"a"_qs, kSample, u"--printer"_qs, u"DENYQ"_qs});
    EXPECT_EQ(forbidden.exitCode, 1);
    EXPECT_EQ(forbidden.err.trimmed(),
              u"情報不足で印刷出来ませんでした。\n印刷できませんでした: プリンター DENYQ はこの利用者の印刷を許可していません"_qs);
    EXPECT_FALSE(cups_->lastJob(u"DENYQ"_qs));

    RecordSheet sheet;
    QString company;
    RecordFile::load(kSample, company, sheet);
    const auto plates = platesFor(OutputOptions{}, sheet, PlateKind::TypeBBranch);
    const PageSource& pages = std::get<std::unique_ptr<PlatePrint>>(plates)->pages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(u"PSQ"_qs);
    const auto rejectOnFirstPage = [](int drawn, int) {
        if (drawn == 1)
            EXPECT_EQ(QProcess::execute(u"cupsreject"_qs, {u"PSQ"_qs}), 0);
        return true;
    };
    const auto before = cups_->lastJob(u"PSQ"_qs);
    try {
        PrinterOutput::printDocument(printer, pages, u"タグリオ 拒否"_qs, {}, rejectOnFirstPage);
        ADD_FAILURE() << "the refused job was reported as printed";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(),
                  u"情報不足で印刷出来ませんでした。\n印刷できませんでした: プリンター PSQ はジョブを受け付けていません"_qs);
    }
    EXPECT_EQ(QProcess::execute(u"cupsaccept"_qs, {u"PSQ"_qs}), 0);
    EXPECT_EQ(cups_->lastJob(u"PSQ"_qs), before);
}

TEST_F(CupsPrintTest, RefusedJobsGiveTheReasonAndExitOne)
{
    const auto rejecting = cli({u"print"_qs, u"a"_qs, kSample, u"--printer"_qs, u"SHUTQ"_qs});
    EXPECT_EQ(rejecting.exitCode, 1);
    EXPECT_EQ(rejecting.err.trimmed(), u"情報不足で印刷出来ませんでした。\n印刷できませんでした: プリンター SHUTQ はジョブを受け付けていません");
    EXPECT_FALSE(cups_->lastJob(u"SHUTQ"_qs));

    const auto unknown = cli({u"print"_qs, u"a"_qs, kSample, u"--printer"_qs, u"NOSUCHQ"_qs});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(u"プリンター NOSUCHQ が見つかりません")) << unknown.err.toStdString();

    // The window's print to a queue that rejects jobs says so.
    PrintJobHooks hooks;
    QStringList warnings;
    hooks.warn = [&](const QString& message) { warnings << message; };
    hooks.choosePrinter = [](QPrinter& printer) {
        printer.setPrinterName(u"SHUTQ"_qs);
        return true;
    };
    RecordSheet sheet;
    QString company;
    RecordFile::load(kSample, company, sheet);
    const auto plates = platesFor(OutputOptions{}, sheet, PlateKind::TypeA);
    EXPECT_FALSE(PrintJob(nullptr, hooks).print(std::get<std::unique_ptr<PlatePrint>>(plates)->pages()));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].endsWith(u"プリンター SHUTQ はジョブを受け付けていません")) << warnings[0].toStdString();

    // The print system stopped while the pages are drawn: the job cannot be handed over.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(u"PSQ"_qs);
    const auto stopOnFirstPage = [](int drawn, int) {
        if (drawn == 1)
            cups_->stop();
        return true;
    };
    try {
        PrinterOutput::printDocument(printer, std::get<std::unique_ptr<PlatePrint>>(plates)->pages(), u"タグリオ 停止"_qs,
                                     {}, stopOnFirstPage);
        ADD_FAILURE() << "the job was reported as printed with the print system stopped";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(),
                  u"情報不足で印刷出来ませんでした。\n印刷できませんでした: 印刷システム（CUPS）に接続できません（プリンター PSQ）"_qs);
    }

    // With the print system stopped, a print fails and says so.
    cups_->stop();
    const auto stopped = cli({u"print"_qs, u"a"_qs, kSample, u"--printer"_qs, u"PSQ"_qs});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_TRUE(stopped.err.contains(u"印刷システム（CUPS）に接続できません")) << stopped.err.toStdString();
    const auto none = cli({u"printers"_qs});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(u"印刷システム（CUPS）に接続できません")) << none.err.toStdString();
}

} // namespace
