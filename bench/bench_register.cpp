// The register beside a list: what opening a list with a long history costs.
//   bench_register generate FILE   writes FILE's register: 100 print jobs
//                                  (90 of 100 plates, 10 of 1,000), 1,000
//                                  cables changed since, 100 marked 不要
//   bench_register open FILE       the time to read the register, match it to
//                                  the list and compute every print state,
//                                  over the time the list alone takes to load
#include "BenchSupport.h"
#include "register/ListRegister.h"
#include "register/RegisterFile.h"
#include "register/RowMatching.h"
#include "sheet/RecordFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include "sheet/FileReading.h"
#include "sheet/FileStamp.h"

#include <cstdio>

namespace {

// The company name that load fills in is discarded. Only the sheet is needed here.
RecordSheet loaded(const QString& path)
{
    QString company;
    RecordSheet sheet;
    RecordFile::load(path, company, sheet);
    return sheet;
}

// This rewrites both the list and its register. The list must already hold at least one record,
// because rows are chosen modulo the record count.
int generate(const QString& listPath)
{
    RecordSheet sheet = loaded(listPath);
    ListRegister list = ListRegister::open(listPath, sheet);
    // rowIds is indexed by sheet row with slot 0 unused, so rows run from 1 to records.
    const int records = int(list.rowIds.size()) - 1;
    // A fixed start time keeps the generated register the same on every run.
    const QDateTime start(QDate(2024, 4, 1), QTime(9, 0));
    for (int job = 0; job < 100; ++job) {
        // Jobs 9, 19, …, 99 print 1,000 plates each, and the other 90 jobs print 100 each.
        const int plates = job % 10 == 9 ? 1000 : 100;
        std::vector<PlateToRecord> printed;
        for (int i = 0; i < plates; ++i) {
            // The stride of 97 moves each job's first row. For example, job 3 with 500 records
            // starts at 291 % 500 + 1 = 292. When a job has more plates than there are records, it
            // wraps and prints rows again.
            const int row = 1 + (job * 97 + i) % records;
            printed.push_back({list.rowIds[size_t(row)], sheet.row(row)});
        }
        PrintJobEntry entry;
        // The plate kinds are taken in turn by job number.
        entry.kind = kRegisterPlates[size_t(job % kRegisterPlateCount)];
        // Each job is dated one day after the previous one.
        entry.time = start.addDays(job);
        entry.target = u"/home/user/名板/工事-%1.pdf"_qs.arg(job);
        list.cables.recordJob(entry, printed, false);
    }
    // Rows 1, 11, 21, … get an edited cable type, so about one record in ten no longer matches
    // what was printed.
    for (int row = 1; row <= records; row += 10) {
        sheet.editRow(row)[ColCableType] += u" 改"_qs;
        // Only rows 1, 101, 201, … satisfy this test, so one record in a hundred is marked 不要.
        if (row % 100 == 1)
            list.cables.setStatus(list.rowIds[size_t(row)], CableStatus::Unneeded, QDate(2026, 12, 1), u"改修"_qs);
    }
    // The list is saved before matching, so the register is matched against the edited sheet as it
    // is stored.
    RecordFile::save(listPath, u"タグリオ電設株式会社"_qs, sheet);
    // Edited mode receives the old ids, so the existing rows keep their register entries through
    // the type edits.
    list.rowIds = matchRows(list.cables, sheet, MatchMode::Edited, list.rowIds);
    list.write();
    std::printf("register_kb=%lld\n", QFileInfo(list.path).size() / 1024);
    return 0;
}

int open(const QString& listPath)
{
    // This is the baseline: the list load alone, measured on its own.
    const double listMs = millisecondsOf([&] { (void)loaded(listPath); });
    const RecordSheet sheet = loaded(listPath);
    const QByteArray json = FileReading::readAll(RegisterFile::pathFor(listPath));
    // The bare JSON parse is timed separately, as a floor to compare read_ms against.
    const double parseMs = millisecondsOf([&] { (void)QJsonDocument::fromJson(json); });
    int changed = 0;
    double readMs = 0, matchMs = 0, stampMs = 0;
    // registerMs spans the stamp, the read, the matching and the state loop together, and this is
    // the figure that report prints.
    const double registerMs = millisecondsOf([&] {
        CableRegister cables;
        // ListRegister::open stamps the file to tell a later write by another program.
        stampMs = millisecondsOf([&] { (void)FileStamp::of(RegisterFile::pathFor(listPath)); });
        readMs = millisecondsOf([&] { cables = RegisterFile::read(RegisterFile::pathFor(listPath)); });
        std::vector<qint64> ids;
        matchMs = millisecondsOf([&] { ids = matchRows(cables, sheet, MatchMode::Reopened); });
        // Row 0 has no record, so the loop starts at row 1.
        for (size_t row = 1; row < ids.size(); ++row) {
            for (RegisterPlate kind : kRegisterPlates)
                changed += cables.stateOf(*cables.find(ids[row]), kind) == PrintState::Changed;
        }
    });
    std::printf("list_ms=%.1f parse_ms=%.1f stamp_ms=%.1f read_ms=%.1f match_ms=%.1f changed_plates=%d register_kb=%lld\n",
                listMs, parseMs, stampMs, readMs, matchMs, changed, QFileInfo(RegisterFile::pathFor(listPath)).size() / 1024);
    report(registerMs);
    // Exit code 1 means no plate was found in the Changed state, for example when generate has not
    // been run on this list.
    return changed > 0 ? 0 : 1;
}

} // namespace

// Each subcommand needs exactly one file argument. Anything else prints the usage and returns 2.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == u"generate")
        return generate(args[1]);
    if (args.size() == 2 && args[0] == u"open")
        return open(args[1]);
    std::fprintf(stderr, "usage: bench_register generate|open FILE\n");
    return 2;
}
