/*
 * Converts a CableRegister to and from compact JSON and reads or writes that file beside the
 * record file. Writing gives each cable only the fields that differ from an in-use cable with
 * nothing printed, each job with its plates as four-element arrays, plus the format number, nextId
 * and each stock's next label. Reading goes through Reader, which checks every value's type and
 * range and throws Failure at the first fault, naming the spot through a Where chain built on the
 * stack; the values read are handed to CableRegister::restore together. A missing file reads as an
 * empty register.
 */
#include "RegisterFile.h"

#include "sheet/FileReading.h"
#include "sheet/FileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace RegisterFile {

namespace {

// Ten thousand cables and a long history stay far below this.
constexpr qint64 kMaxRegisterSize = qint64(64) * 1024 * 1024;

// Indexed by TextOrder's value both ways: jobJson writes kOrderNames[int(order)] and readJob turns
// a name's position back into a TextOrder, so this array must follow the enum's order.
const QString kOrderNames[] = {QStringLiteral("standard"), QStringLiteral("from-to"), QStringLiteral("to-from")};

// Ids stay at or below 2^50 so they pass exactly through JSON numbers, which are doubles exact
// only up to 2^53; job numbers and the format stay at or below 2^30, which keeps the int casts in
// range.
constexpr qint64 kMaxId = qint64(1) << 50;
constexpr qint64 kMaxJob = qint64(1) << 30;

// Where in the file a value sits, as a chain on the stack ("jobs[3].plates[7]"),
// spelled out only when the value is wrong: reading stays free of text work.
struct Where {
    // Each Where points at the Where it was made from, so a chain lives only as long as the frames
    // that built it.
    const Where* parent = nullptr;
    const char* name = nullptr; // a key, or the array's name before [index]
    int index = -1;

    // key names a member of this value and at an element of it; both return a new Where whose
    // parent is this.
    Where key(const char* key) const { return {this, key, -1}; }
    Where at(int i) const { return {this, nullptr, i}; }

    QString text() const
    {
        // The root has an empty path, which reads as 全体.
        const QString spelled = path();
        return spelled.isEmpty() ? u"全体"_qs : spelled;
    }

private:
    QString path() const
    {
        // Spelled from the root down: a name adds a dot unless it comes first, an index adds [i].
        // Example: top.key("jobs").at(3).key("plates").at(7) gives jobs[3].plates[7], since at
        // carries no name.
        QString spelled = parent ? parent->path() : QString();
        if (name)
            spelled += (spelled.isEmpty() ? QString() : u"."_qs) + QString::fromUtf8(name);
        if (index >= 0)
            spelled += u"[%1]"_qs.arg(index);
        return spelled;
    }
};

// Reading stops at the first thing out of place, and says what and where.
class Reader {
public:
    explicit Reader(QString path) : path_(std::move(path)) {}

    // Every check ends here; the message names the file, the place and the fault, and the throw
    // abandons the whole read.
    [[noreturn]] void fail(const Where& where, const QString& what) const
    {
        throw Failure(QStringLiteral("台帳ファイル \"%1\" を読めません。%2 %3").arg(path_, where.text(), what));
    }

    QJsonObject object(const QJsonValue& value, const Where& where) const
    {
        if (!value.isObject())
            fail(where, u"がオブジェクトではありません。"_qs);
        return value.toObject();
    }
    QJsonArray array(const QJsonValue& value, const Where& where) const
    {
        if (!value.isArray())
            fail(where, u"が配列ではありません。"_qs);
        return value.toArray();
    }
    QString text(const QJsonValue& value, const Where& where) const
    {
        if (!value.isString())
            fail(where, u"が文字列ではありません。"_qs);
        return value.toString();
    }
    qint64 number(const QJsonValue& value, const Where& where, qint64 low, qint64 high) const
    {
        // isDouble is tested before the -1 default could pass; a value with a fraction fails the
        // round trip through qint64, e.g. 2.5 becomes 2, which differs.
        const double n = value.toDouble(-1.0);
        if (!value.isDouble() || n != double(qint64(n)) || n < double(low) || n > double(high))
            fail(where, u"が %1 から %2 の整数ではありません。"_qs.arg(low).arg(high));
        return qint64(n);
    }
    Record record(const QJsonValue& value, const Where& where) const
    {
        const QJsonArray cells = array(value, where);
        // The array must hold exactly kColumnCount cells, each a string, so a register written
        // with another column count does not read.
        if (cells.size() != kColumnCount)
            fail(where, u"の列数が %1 ではありません。"_qs.arg(kColumnCount));
        Record texts;
        for (int column = 0; column < kColumnCount; ++column)
            texts[size_t(column)] = text(cells[column], where.at(column));
        return texts;
    }
    template <typename T>
    T known(std::optional<T> value, const Where& where) const
    {
        if (!value)
            fail(where, u"の値が分かりません。"_qs);
        return *value;
    }

private:
    QString path_;
};

QJsonArray recordJson(const Record& texts)
{
    QJsonArray cells;
    for (const QString& text : texts)
        cells.append(text);
    return cells;
}

QJsonObject cableJson(const CableEntry& entry)
{
    QJsonObject cable{{u"id"_qs, entry.id}, {u"texts"_qs, recordJson(entry.texts)}};
    // The status block is written only when the status, date or note differs from an in-use cable
    // with no date and no note, so a plain cable is just id and texts; once written, status
    // appears even if it is InUse.
    if (entry.status != CableStatus::InUse || entry.statusDate.isValid() || !entry.note.isEmpty()) {
        cable.insert(u"status"_qs, statusText(entry.status));
        if (entry.statusDate.isValid())
            cable.insert(u"statusDate"_qs, entry.statusDate.toString(Qt::ISODate));
        if (!entry.note.isEmpty())
            cable.insert(u"note"_qs, entry.note);
    }
    QJsonObject printed;
    for (RegisterPlate kind : kRegisterPlates) {
        const auto& plate = entry.printedAs(kind);
        if (!plate)
            continue;
        // A plate's texts are optional in the file, and its unneeded mark is written only when
        // true.
        QJsonObject plateJson{{u"job"_qs, plate->job}, {u"digest"_qs, plate->digest}};
        if (plate->texts)
            plateJson.insert(u"texts"_qs, recordJson(*plate->texts));
        if (plate->unneededMark)
            plateJson.insert(u"unneeded"_qs, true);
        printed.insert(QLatin1String(plateKindKey(kind)), plateJson);
    }
    // A cable with no printed plate gets no printed key at all.
    if (!printed.isEmpty())
        cable.insert(u"printed"_qs, printed);
    return cable;
}

// Times are kept with their offset from UTC, so a time read back writes the same text.
QDateTime withOffset(const QDateTime& time) { return time.toOffsetFromUtc(time.offsetFromUtc()); }

QJsonObject jobJson(const PrintJobEntry& job)
{
    QJsonArray plates;
    for (const JobPlate& plate : job.plates)
        plates.append(QJsonArray{plate.id, plate.number, plate.digest, printReasonText(plate.reason)});
    QJsonObject object{{u"job"_qs, job.number},
                       {u"time"_qs, withOffset(job.time).toString(Qt::ISODate)},
                       {u"kind"_qs, plateKindText(job.kind)},
                       {u"output"_qs, job.workbook ? QStringLiteral("workbook") : QStringLiteral("print")},
                       {u"target"_qs, job.target},
                       {u"start"_qs, job.startLabel},
                       {u"copies"_qs, job.copies},
                       {u"plates"_qs, plates}};
    // Only TypeA jobs carry an order, so any other job reads back with the default order.
    if (job.kind == RegisterPlate::TypeA)
        object.insert(u"order"_qs, kOrderNames[int(job.order)]);
    return object;
}

CableEntry readCable(const Reader& reader, const QJsonValue& value, const Where& where)
{
    const QJsonObject cable = reader.object(value, where);
    CableEntry entry;
    entry.id = reader.number(cable[u"id"], where.key("id"), 1, kMaxId);
    entry.texts = reader.record(cable[u"texts"], where.key("texts"));
    // Each optional key left absent keeps CableEntry's default; a present key of the wrong type or
    // with unknown text fails.
    if (const QJsonValue status = cable[u"status"]; !status.isUndefined())
        entry.status = reader.known(statusFromText(reader.text(status, where.key("status"))), where.key("status"));
    if (const QJsonValue date = cable[u"statusDate"]; !date.isUndefined()) {
        entry.statusDate = QDate::fromString(reader.text(date, where.key("statusDate")), Qt::ISODate);
        if (!entry.statusDate.isValid())
            reader.fail(where.key("statusDate"), u"が日付ではありません。"_qs);
    }
    if (const QJsonValue note = cable[u"note"]; !note.isUndefined())
        entry.note = reader.text(note, where.key("note"));
    if (const QJsonValue printedValue = cable[u"printed"]; !printedValue.isUndefined()) {
        const Where printedWhere = where.key("printed");
        const QJsonObject printed = reader.object(printedValue, printedWhere);
        for (RegisterPlate kind : kRegisterPlates) {
            // Kinds are looked up by plateKindKey, so a key under printed that names no kind is
            // passed over rather than failing.
            const QJsonValue plateValue = printed[QLatin1String(plateKindKey(kind))];
            if (plateValue.isUndefined())
                continue;
            const Where plateWhere = printedWhere.key(plateKindKey(kind));
            const QJsonObject plate = reader.object(plateValue, plateWhere);
            PrintedPlate printedPlate;
            printedPlate.job = int(reader.number(plate[u"job"], plateWhere.key("job"), 1, kMaxJob));
            printedPlate.digest = reader.text(plate[u"digest"], plateWhere.key("digest"));
            if (const QJsonValue texts = plate[u"texts"]; !texts.isUndefined())
                printedPlate.texts = reader.record(texts, plateWhere.key("texts"));
            if (const QJsonValue mark = plate[u"unneeded"]; !mark.isUndefined()) {
                if (!mark.isBool())
                    reader.fail(plateWhere.key("unneeded"), u"が true/false ではありません。"_qs);
                printedPlate.unneededMark = mark.toBool();
            }
            entry.printed[size_t(kind)] = std::move(printedPlate);
        }
    }
    return entry;
}

PrintJobEntry readJob(const Reader& reader, const QJsonValue& value, const Where& where)
{
    const QJsonObject object = reader.object(value, where);
    PrintJobEntry job;
    job.number = int(reader.number(object[u"job"], where.key("job"), 1, kMaxJob));
    // Qt::ISODate reads the offset that jobJson wrote, so the time keeps it.
    job.time = QDateTime::fromString(reader.text(object[u"time"], where.key("time")), Qt::ISODate);
    if (!job.time.isValid())
        reader.fail(where.key("time"), u"が日時ではありません。"_qs);
    job.kind = reader.known(plateKindFromText(reader.text(object[u"kind"], where.key("kind"))), where.key("kind"));
    if (const QJsonValue orderValue = object[u"order"]; !orderValue.isUndefined()) {
        const QString order = reader.text(orderValue, where.key("order"));
        const auto it = std::find(std::begin(kOrderNames), std::end(kOrderNames), order);
        if (it == std::end(kOrderNames))
            reader.fail(where.key("order"), u"の値が分かりません。"_qs);
        job.order = TextOrder(it - std::begin(kOrderNames));
    }
    // Any output text other than workbook reads as a print, without failing.
    job.workbook = reader.text(object[u"output"], where.key("output")) == u"workbook";
    job.target = reader.text(object[u"target"], where.key("target"));
    // The start label must be 1 to 1000 and the copies 1 to a million, or the read fails.
    job.startLabel = int(reader.number(object[u"start"], where.key("start"), 1, 1000));
    job.copies = int(reader.number(object[u"copies"], where.key("copies"), 1, 1000000));
    const Where platesWhere = where.key("plates");
    const QJsonArray plates = reader.array(object[u"plates"], platesWhere);
    job.plates.reserve(size_t(plates.size()));
    for (int i = 0; i < plates.size(); ++i) {
        const Where plateWhere = platesWhere.at(i);
        const QJsonArray plate = reader.array(plates[i], plateWhere);
        if (plate.size() != 4)
            reader.fail(plateWhere, u"の要素数が 4 ではありません。"_qs);
        job.plates.push_back({reader.number(plate[0], plateWhere.at(0), 1, kMaxId), reader.text(plate[1], plateWhere.at(1)),
                              reader.text(plate[2], plateWhere.at(2)),
                              reader.known(printReasonFromText(reader.text(plate[3], plateWhere.at(3))), plateWhere.at(3))});
    }
    return job;
}

} // namespace

QString pathFor(const QString& listPath)
{
    const QFileInfo list(listPath);
    // completeBaseName keeps everything before the last dot, so list.v2.kav gives
    // list.v2.tagrio.json in the same folder.
    return list.dir().filePath(list.completeBaseName() + QStringLiteral(".tagrio.json"));
}

QByteArray toJson(const CableRegister& cableRegister)
{
    QJsonArray cables;
    for (const CableEntry& entry : cableRegister.cables())
        cables.append(cableJson(entry));
    QJsonArray jobs;
    for (const PrintJobEntry& job : cableRegister.jobs())
        jobs.append(jobJson(job));
    QJsonObject nextLabels;
    // Each stock name becomes one key of nextLabel, with its label as the value.
    for (const auto& [stock, label] : cableRegister.nextLabels())
        nextLabels.insert(stock, label);
    const QJsonObject root{{u"format"_qs, CableRegister::kFormat},
                           {u"nextId"_qs, cableRegister.nextId()},
                           {u"nextLabel"_qs, nextLabels},
                           {u"cables"_qs, cables},
                           {u"jobs"_qs, jobs}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

CableRegister fromJson(const QByteArray& json, const QString& path)
{
    const Reader reader(path);
    const Where top;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error reports the byte offset Qt gives and Qt's own message.
    if (error.error != QJsonParseError::NoError)
        reader.fail(top, u"%1 バイト目: %2"_qs.arg(error.offset).arg(error.errorString()));
    // Valid JSON that is not an object is passed as an undefined value, so it fails as not an
    // object at 全体.
    const QJsonObject root = reader.object(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), top);
    // Any format other than kFormat fails, and the message calls it newer.
    const qint64 format = reader.number(root[u"format"], top.key("format"), 1, kMaxJob);
    if (format != CableRegister::kFormat)
        reader.fail(top.key("format"), u"%1 はこのプログラムより新しい形式です。"_qs.arg(format));

    std::vector<CableEntry> cables;
    const Where cablesWhere = top.key("cables");
    const QJsonArray cableArray = reader.array(root[u"cables"], cablesWhere);
    cables.reserve(size_t(cableArray.size()));
    QSet<qint64> ids;
    ids.reserve(cableArray.size());
    for (int i = 0; i < cableArray.size(); ++i) {
        cables.push_back(readCable(reader, cableArray[i], cablesWhere.at(i)));
        // Ids must be unique across cables; the later copy fails, under its own index.
        if (ids.contains(cables.back().id))
            reader.fail(cablesWhere.at(i).key("id"), u"%1 が重複しています。"_qs.arg(cables.back().id));
        ids.insert(cables.back().id);
    }
    std::vector<PrintJobEntry> jobs;
    const Where jobsWhere = top.key("jobs");
    const QJsonArray jobArray = reader.array(root[u"jobs"], jobsWhere);
    for (int i = 0; i < jobArray.size(); ++i) {
        jobs.push_back(readJob(reader, jobArray[i], jobsWhere.at(i)));
        // Job numbers must strictly increase in file order: 1, 2, 5 reads, but 3 followed by 3
        // fails.
        if (i > 0 && jobs.back().number <= jobs[size_t(i) - 1].number)
            reader.fail(jobsWhere.at(i).key("job"), u"が前のジョブ番号より大きくありません。"_qs);
    }
    std::map<QString, int> nextLabels;
    if (const QJsonValue labelsValue = root[u"nextLabel"]; !labelsValue.isUndefined()) {
        const QJsonObject labels = reader.object(labelsValue, top.key("nextLabel"));
        for (auto it = labels.begin(); it != labels.end(); ++it)
            nextLabels[it.key()] = int(reader.number(it.value(), top.key("nextLabel"), 1, 1000));
    }
    CableRegister cableRegister;
    cableRegister.restore(std::move(cables), std::move(jobs), reader.number(root[u"nextId"], top.key("nextId"), 1, kMaxId),
                          std::move(nextLabels));
    return cableRegister;
}

CableRegister read(const QString& path)
{
    // A missing file gives a default register without error; an existing one is read up to
    // kMaxRegisterSize and parsed by fromJson.
    if (!QFileInfo::exists(path))
        return {};
    return fromJson(FileReading::readAll(path, kMaxRegisterSize), path);
}

void write(const QString& path, const CableRegister& cableRegister)
{
    // The whole JSON is handed to FileWrite in one atomic write.
    FileWrite::writeAtomically(path, FileWrite::Contents::Output, {toJson(cableRegister)});
}

} // namespace RegisterFile
