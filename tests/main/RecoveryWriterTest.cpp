/*
 * Tests the background writer of recovery copies and the helpers that find and remove them. While
 * the watched document differs from its saved state, a copy exists in the recovery folder. It
 * disappears when the content matches the save again or when the writer is destroyed. A folder
 * that cannot be created is reported by one failure signal, and editing still goes on. A copy
 * written while edits continue never mixes two edits, and only copies of processes that have ended
 * are offered. Writing happens off the interface thread, so each test waits on the settled signal
 * or polls the disk within kStateTimeoutMs.
 */
#include "WindowTestSupport.h"
#include "../StateTimeout.h"

#include "sheet/RecordFile.h"
#include "sheet/RecoveryWriter.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

#include <optional>
#include <set>

namespace {

// Loads a copy back with the record file reader. Any exception, such as a missing or half-written
// file, becomes an empty optional, so a caller polling the disk simply tries again. The company
// name read with it is discarded.
std::optional<RecordSheet> readCopy(const QString& path)
{
    QString company;
    RecordSheet sheet;
    try {
        RecordFile::load(path, company, sheet);
    } catch (...) {
        return std::nullopt;
    }
    return sheet;
}

// True only when the copy loads and the ColFrom1 cell of row 1 equals from1. It serves as a
// polling condition because the copy is written asynchronously.
bool copyHolds(const QString& path, const QString& from1)
{
    const std::optional<RecordSheet> sheet = readCopy(path);
    return sheet && sheet->cell(ColFrom1, 1) == from1;
}

// A saved list, and where this process's recovery copy of it goes.
struct SavedList {
    // Saving once at construction gives the document a saved state on disk. The first test returns
    // to that state to see the copy removed.
    SavedList() { document.save(dir.filePath(u"list.kav"_qs)); }

    QTemporaryDir dir;
    RecordDocument document;
    // Declaration order matters here: folder and copy are initialised from dir, which is declared
    // before them.
    const QString folder = dir.filePath(u"recovery"_qs);
    // The copy's paths are keyed by this process's id, so every process writing into one folder
    // has its own files.
    const RecoveryFiles::Copy copy = RecoveryFiles::copyFor(folder, QCoreApplication::applicationPid());
};

} // namespace

class RecoveryWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCopyExistsExactlyWhileTheListIsUnsaved();
    void aFailingFolderIsReportedOnceAndEditingGoesOn();
    void editsDuringAWriteNeverMixIntoTheCopy();
    void onlyCopiesOfEndedProcessesAreOffered();
};

void RecoveryWriterTest::theCopyExistsExactlyWhileTheListIsUnsaved()
{
    SavedList list;
    auto& [dir, document, folder, copy] = list;
    {
        RecoveryWriter writer(document, folder);
        editList(document, [](RecordSheet& s) { s.setCell(ColFrom1, 1, u"盤A"_qs); });
        QTRY_VERIFY_WITH_TIMEOUT(copyHolds(copy.recordPath, u"盤A"_qs), kStateTimeoutMs);
        // leftBehind only offers copies of processes that have ended, so the copy of this running
        // process is not counted.
        QCOMPARE(RecoveryFiles::leftBehind(folder).size(), 0u); // this process is running

        // Clearing the cell makes the content equal to the saved list again. The writer then
        // deletes both the copy and its info file instead of writing another copy.
        editList(document, [](RecordSheet& s) { s.setCell(ColFrom1, 1, QString()); }); // back to the saved list
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(copy.recordPath), kStateTimeoutMs);
        QVERIFY(!QFile::exists(copy.infoPath));

        editList(document, [](RecordSheet& s) { s.setCell(ColFrom1, 1, u"盤B"_qs); });
        QTRY_VERIFY_WITH_TIMEOUT(copyHolds(copy.recordPath, u"盤B"_qs), kStateTimeoutMs);
    }
    // Leaving the block destroys the writer, and the copy must be gone with it.
    QVERIFY2(!QFile::exists(copy.recordPath), "a normal exit removes the copy");
}

void RecoveryWriterTest::aFailingFolderIsReportedOnceAndEditingGoesOn()
{
    QTemporaryDir dir;
    // A regular file is created under this name, so the recovery folder inside it can never be
    // created, and every write fails.
    const QString blocked = dir.filePath(u"blocked"_qs);
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly)); // a file where the folder should be
    file.close();
    RecordDocument document;
    RecoveryWriter writer(document, blocked + u"/recovery"_qs);
    QSignalSpy failures(&writer, &RecoveryWriter::failed);
    QSignalSpy attempts(&writer, &RecoveryWriter::settled);
    // Each edit is awaited until its attempt settles, so the three attempts are counted one at a
    // time.
    for (int i = 1; i <= 3; ++i) {
        editList(document, [i](RecordSheet& s) { s.setCell(ColFrom1, i, u"盤"_qs); });
        QTRY_COMPARE_WITH_TIMEOUT(attempts.size(), i, kStateTimeoutMs);
    }
    // Three failed attempts must give exactly one failed signal, carrying a non-empty message.
    QCOMPARE(failures.size(), 1);
    QVERIFY(!failures.first().first().toString().isEmpty());
    // The last edit reached the document even though the writer fails.
    QCOMPARE(document.sheet().cell(ColFrom1, 3), u"盤"_qs);
}

// The worker writes a snapshot that shares its rows with the list the
// interface thread goes on editing. Every edit here rewrites all rows with
// one marker, so a copy holding two markers was torn by an edit.
void RecoveryWriterTest::editsDuringAWriteNeverMixIntoTheCopy()
{
    // 20000 rows make each write long enough for edits to land while it is still running.
    constexpr int kRows = 20000;
    SavedList list;
    auto& [dir, document, folder, copy] = list;
    RecoveryWriter writer(document, folder);
    int copiesRead = 0;
    QStringList tornCopies;
    // On each settled signal, the copy is read and its distinct ColFrom1 values from row 1 are
    // counted. An unreadable copy gives 0 markers, and any count other than 1 is recorded as torn.
    connect(&writer, &RecoveryWriter::settled, this, [&] {
        const std::optional<RecordSheet> written = readCopy(copy.recordPath);
        std::set<QString> markers;
        for (int r = 1; written && r < written->rowCount(); ++r)
            markers.insert(written->cell(ColFrom1, r));
        if (markers.size() != 1)
            tornCopies << QString::number(markers.size());
        ++copiesRead;
    });

    const auto marker = [](int step) { return u"盤%1"_qs.arg(step); };
    // Edits go on without pause until the worker has written a few copies
    // under them, however long that takes on this machine.
    int step = 0;
    QElapsedTimer clock;
    clock.start();
    // The loop is bounded both by copies read and by time, so a slow machine fails on the
    // assertion below instead of hanging.
    while (copiesRead < 3 && clock.elapsed() < kStateTimeoutMs) {
        ++step;
        editList(document, [&](RecordSheet& s) {
            // Rows are written from 1 to kRows, so the sheet needs kRows + 1 rows.
            s.setRowCount(kRows + 1);
            for (int r = 1; r <= kRows; ++r)
                s.setCell(ColFrom1, r, marker(step));
        });
        // Without this call, the queued settled signal would not reach the lambda while the loop
        // keeps the event loop busy.
        QCoreApplication::processEvents();
    }
    // Once the edits stop, the final copy must carry the last step's marker.
    QTRY_VERIFY_WITH_TIMEOUT(copyHolds(copy.recordPath, marker(step)), kStateTimeoutMs);
    QVERIFY2(copiesRead >= 3, qPrintable(QString::number(copiesRead)));
    QVERIFY2(tornCopies.isEmpty(), qPrintable(tornCopies.join(u' ')));
}

void RecoveryWriterTest::onlyCopiesOfEndedProcessesAreOffered()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Starting a process and waiting for it to finish yields a pid that is known to belong to an
    // ended process.
    QProcess ended;
    ended.start(u"true"_qs);
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QVERIFY(endedPid > 0);

    RecordSheet sheet;
    sheet.setCell(ColFrom1, 1, u"盤"_qs);
    // The copy for the ended pid carries an original path and a write time, which leftBehind must
    // read back unchanged.
    RecoveryFiles::Copy dead = RecoveryFiles::copyFor(folder, endedPid);
    dead.originalPath = u"/home/user/list.kav"_qs;
    dead.writtenAt = QDateTime(QDate(2024, 6, 1), QTime(10, 0));
    // Its register beside it is no copy of its own, and goes with it.
    RecoveryFiles::write(dead, u"甲"_qs, sheet, QByteArrayLiteral("{\"format\":1}"));
    QVERIFY(QFile::exists(dead.registerPath));
    // A second copy is written under this running process's id and must not be offered.
    RecoveryFiles::Copy alive = RecoveryFiles::copyFor(folder, QCoreApplication::applicationPid());
    RecoveryFiles::write(alive, u"乙"_qs, sheet);

    const std::vector<RecoveryFiles::Copy> offered = RecoveryFiles::leftBehind(folder);
    QCOMPARE(offered.size(), 1u);
    QCOMPARE(offered[0].pid, endedPid);
    QCOMPARE(offered[0].originalPath, dead.originalPath);
    QCOMPARE(offered[0].writtenAt, dead.writtenAt);
    // Removing the offered copy also deletes the register written beside it, and it leaves the
    // running process's copy in place.
    RecoveryFiles::remove(offered[0]);
    QVERIFY(!QFile::exists(dead.registerPath));
    QVERIFY(RecoveryFiles::leftBehind(folder).empty());
    QVERIFY(QFile::exists(alive.recordPath));
}

int runRecoveryWriterTests(int argc, char** argv)
{
    RecoveryWriterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecoveryWriterTest.moc"
