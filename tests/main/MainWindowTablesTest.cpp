/*
 * Checks that the main window saves record lists as xlsx or csv tables and opens such tables back.
 * Saving under a table name is treated as an export that leaves the window's file name and unsaved
 * state alone. Opening a table passes through an import confirmation that may be declined or may
 * skip a column, and it reports reader notes as one notice. On an unreadable workbook it shows one
 * error and keeps the current list, company and file name. Each test drives a WindowFixture whose
 * prompts record what would have been shown and answer opens and saves with set paths.
 */
#include "WindowTestSupport.h"

#include "sheet/RecordFile.h"
#include "spreadsheet/TableFile.h"

#include <QFile>
#include <QLineEdit>

namespace {

// Path of the sample record file under the TAGRIO_SAMPLES directory; several tests open it first,
// so the window holds a saved list with a known file name.
const QString kSample = QStringLiteral(TAGRIO_SAMPLES "/sample.kav");

// Loads the sample record file into a fresh sheet, dropping the company name and the load result,
// so a workbook of known content can be written from it.
RecordSheet sampleSheet()
{
    RecordSheet sheet;
    QString company;
    RecordFile::load(kSample, company, sheet);
    return sheet;
}

} // namespace

class MainWindowTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedTablesOpenBackAsTheSameList_data();
    void savedTablesOpenBackAsTheSameList();
    void readerNotesAreShownAfterTheOpen();
    void aTableIsShownBeforeItReplacesTheList();
    void aHostileTableIsShownAndTheListStaysWhole();
};

void MainWindowTablesTest::savedTablesOpenBackAsTheSameList_data()
{
    QTest::addColumn<QString>("name");
    // Both names are non-ASCII, so each round trip also goes through such paths, once per table
    // format.
    QTest::newRow("xlsx") << u"一覧.xlsx"_qs;
    QTest::newRow("csv") << u"一覧.csv"_qs;
}

void MainWindowTablesTest::savedTablesOpenBackAsTheSameList()
{
    QFETCH(QString, name);
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.prompts.openAnswer = kSample;
    w.openRecordFile();
    // The unsaved edit makes the document modified, so the export can be shown to leave that state
    // as it was.
    fx.makeUnsavedEdit();
    const RecordSheet edited = w.document().sheet();

    // Saving as a table is an export: the record file and its unsaved edit stay.
    fx.prompts.saveAnswer = fx.path(name);
    QVERIFY(w.saveRecordFile());
    QVERIFY(QFile::exists(fx.path(name)));
    QCOMPARE(w.fileName(), kSample);
    QVERIFY(w.document().isModified());

    // A second fixture plays a separate reader, so nothing of the first window's state can carry
    // into the open.
    WindowFixture other;
    MainWindow& reader = other.show(); // the company box holds the settings' 〇〇〇〇株式会社
    other.prompts.openAnswer = fx.path(name);
    reader.openRecordFile();
    QCOMPARE(other.prompts.importsShown, 1);
    QVERIFY2(other.prompts.errors.isEmpty(), qPrintable(other.prompts.errors.join(u'\n')));
    QVERIFY(other.prompts.notices.isEmpty());
    QVERIFY(reader.document().sheet() == edited);
    // Model row 0 is sheet row 1: the grid must show the imported first record, not only the
    // document.
    QCOMPARE(other.grid()->model()->index(0, ColFrom1).data().toString(), edited.cell(ColFrom1, 1));
    QCOMPARE(other.child<QLineEdit>("companyNameEdit")->text(), u"〇〇〇〇株式会社"_qs);
    QVERIFY(reader.document().isModified());

    // The next save proposes a record file beside the table, never the table.
    QCOMPARE(reader.fileName(), fx.path(u"一覧.kav"_qs));
    other.prompts.saveAnswer = reader.fileName();
    QVERIFY(reader.saveRecordFile());
    // saveStarts records where each save prompt started; the last entry must be the .kav path
    // derived from the table's name.
    QCOMPARE(other.prompts.saveStarts.last(), fx.path(u"一覧.kav"_qs));
    RecordSheet reread;
    QString company;
    RecordFile::load(fx.path(u"一覧.kav"_qs), company, reread);
    QVERIFY(reread == edited);
    // The company saved is the one the reader's box held before the open, untouched by the import.
    QCOMPARE(company, u"〇〇〇〇株式会社"_qs);
    QVERIFY(!reader.document().isModified());
}

void MainWindowTablesTest::aTableIsShownBeforeItReplacesTheList()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.prompts.openAnswer = kSample;
    w.openRecordFile();
    const RecordSheet sample = w.document().sheet();
    const QString table = fx.path(u"一覧.csv"_qs);
    // A CSV of the unchanged sample, written directly, so a declined import can be compared with
    // the list it would replace.
    TableFile::writeCsv(table, sample);

    // Declined: the list, its file name and its saved state stay.
    fx.prompts.declineImport = true;
    fx.prompts.openAnswer = table;
    w.openRecordFile();
    // The confirmation is still shown once before the decline takes effect.
    QCOMPARE(fx.prompts.importsShown, 1);
    QVERIFY(fx.prompts.errors.isEmpty());
    QVERIFY(w.document().sheet() == sample);
    QCOMPARE(w.fileName(), kSample);
    QVERIFY(!w.document().isModified());

    // Taken under the user's choice of columns: the column left out arrives empty.
    QStringList formatsShown;
    // A copy of the fixture's prompts with confirmImport replaced is installed on the window, so
    // this open is answered by the lambda and not by the declineImport flag.
    MainWindowPrompts prompts = fx.prompts.prompts();
    prompts.confirmImport = [&](TableImport& shown, const std::optional<CsvTable::TextFormat>& format) {
        // A CSV comes with its text format, recorded here as encoding, a space and the separator;
        // a workbook comes with none and would be recorded as workbook.
        formatsShown << (format ? format->encoding + u' ' + format->separator : u"workbook"_qs);
        const auto& columns = shown.choices().recordColumnOf;
        // The table column whose record column is ColFrom1 is found by its position in
        // recordColumnOf and set to kSkip, so that record column receives no data.
        shown.chooseColumn(static_cast<int>(std::ranges::find(columns, int(ColFrom1)) - columns.begin()), ImportChoices::kSkip);
        return true;
    };
    w.setPrompts(prompts);
    w.openRecordFile();
    QCOMPARE(formatsShown, QStringList{u"UTF-8 ,"_qs});
    QCOMPARE(w.fileName(), fx.path(u"一覧.kav"_qs));
    QCOMPARE(w.document().sheet().rowCount(), sample.rowCount());
    // The sample's first ColFrom1 cell is not empty, so finding it empty after the import shows
    // the skip took effect, while ColTo1 still came through.
    QVERIFY(!sample.cell(ColFrom1, 1).isEmpty());
    QVERIFY(w.document().sheet().cell(ColFrom1, 1).isEmpty());
    QCOMPARE(w.document().sheet().cell(ColTo1, 1), sample.cell(ColTo1, 1));
}

void MainWindowTablesTest::readerNotesAreShownAfterTheOpen()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    const QString path = fx.path(u"wide.csv"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header names two columns while the first data row runs to a twelfth field, column L in
    // spreadsheet lettering; the open must succeed and report that in exactly one notice.
    file.write(u"No.,(自) NAME-1\r\n1,盤A,,,,,,,,,,余分\r\n2,盤B\r\n"_qs.toUtf8());
    file.close();

    fx.prompts.openAnswer = path;
    w.openRecordFile();
    QVERIFY(fx.prompts.errors.isEmpty());
    QCOMPARE(fx.prompts.notices.size(), 1);
    QVERIFY2(fx.prompts.notices.first().contains(u"L 列"_qs), qPrintable(fx.prompts.notices.first()));
    // Both data rows become records, the short second row included.
    QCOMPARE(w.document().sheet().recordCount, 2);
    QCOMPARE(w.document().sheet().cell(ColFrom1, 2), u"盤B"_qs);
}

void MainWindowTablesTest::aHostileTableIsShownAndTheListStaysWhole()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.prompts.openAnswer = kSample;
    w.openRecordFile();
    // An unsaved company name, so the test can check that the failed open discards no pending
    // edit.
    fx.child<QLineEdit>("companyNameEdit")->setText(u"未保存の名"_qs);
    TableFile::writeXlsx(fx.path(u"good.xlsx"_qs), sampleSheet());
    QFile good(fx.path(u"good.xlsx"_qs));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray workbook = good.readAll();
    QFile truncated(fx.path(u"truncated.xlsx"_qs));
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    // The first half of a valid workbook's bytes, so the file begins like a workbook but cannot be
    // read to its end.
    truncated.write(workbook.left(workbook.size() / 2));
    truncated.close();
    const RecordSheet before = w.document().sheet();

    fx.prompts.openAnswer = truncated.fileName();
    w.openRecordFile();
    QCOMPARE(fx.prompts.errors.size(), 1);
    QVERIFY2(fx.prompts.errors.first().startsWith(u"ファイル "_qs + truncated.fileName() + u" は開けません。"_qs),
             qPrintable(fx.prompts.errors.first()));
    // After the error, the sheet, its record count, the company box, the file name and the
    // modified state must all be as before the open.
    QVERIFY(w.document().sheet() == before);
    QCOMPARE(w.document().sheet().recordCount, sampleSheet().recordCount);
    QCOMPARE(fx.child<QLineEdit>("companyNameEdit")->text(), u"未保存の名"_qs);
    QCOMPARE(w.fileName(), kSample);
    QVERIFY(w.document().isModified());
}

int runMainWindowTableTests(int argc, char** argv)
{
    MainWindowTablesTest test;
    // Runs this object's slots through QTest and returns QTest::qExec's result, zero when every
    // slot passes.
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTablesTest.moc"
