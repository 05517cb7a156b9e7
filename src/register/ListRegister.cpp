/*
 * Opens and writes the register kept beside a list's record file, matching its cables to the
 * sheet's rows on open. A register that fails to read sets problem and leaves cables
 * default-constructed; the next write then moves the damaged file aside before saving.
 */
#include "ListRegister.h"

#include "RegisterFile.h"
#include "RowMatching.h"
#include "sheet/Failure.h"

#include <QDateTime>
#include <QFile>

ListRegister ListRegister::open(const QString& listPath, const RecordSheet& sheet)
{
    ListRegister opened;
    opened.path = RegisterFile::pathFor(listPath);
    // Stamped before reading: a change made meanwhile shows as a change.
    opened.stamp = FileStamp::of(opened.path);
    try {
        opened.cables = RegisterFile::read(opened.path);
    } catch (const Failure& failure) {
        // cables stays default-constructed here, so the rows are matched against an empty
        // register.
        opened.problem = failure.message() + u"\n印刷の記録のない台帳として開きます。"_qs;
    }
    opened.rowIds = matchRows(opened.cables, sheet, MatchMode::Reopened);
    return opened;
}

void ListRegister::write()
{
    if (problem && QFile::exists(path)) {
        // The suffix is the current time to the second, so two damaged files moved aside in the
        // same second would get the same name.
        const QString aside = path + u".damaged-"_qs + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_qs);
        if (!QFile::rename(path, aside))
            throw Failure(u"台帳ファイル \"%1\" を \"%2\" に移せません。"_qs.arg(path, aside));
    }
    RegisterFile::write(path, cables);
    // Restamping keeps changedOnDisk from reporting this program's own write; a throw from the
    // write skips both lines, so problem stays set.
    stamp = FileStamp::of(path);
    problem.reset();
}
