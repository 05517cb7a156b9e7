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

const QString kOrderNames[] = {QStringLiteral("standard"), QStringLiteral("from-to"), QStringLiteral("to-from")};

const QString kPrintedKeys[kRegisterPlateCount] = {QStringLiteral("A"), QStringLiteral("trunk"),
                                                   QStringLiteral("branch")};

// Reading stops at the first thing out of place, and says what and where.
class Reader {
public:
    explicit Reader(QString path) : path_(std::move(path)) {}

    [[noreturn]] void fail(const QString& what) const
    {
        throw Failure(QStringLiteral("台帳ファイル \"%1\" を読めません。%2").arg(path_, what));
    }

    QJsonObject object(const QJsonValue& value, const QString& where) const
    {
        if (!value.isObject())
            fail(where + QStringLiteral(" がオブジェクトではありません。"));
        return value.toObject();
    }
    QJsonArray array(const QJsonValue& value, const QString& where) const
    {
        if (!value.isArray())
            fail(where + QStringLiteral(" が配列ではありません。"));
        return value.toArray();
    }
    QString text(const QJsonValue& value, const QString& where) const
    {
        if (!value.isString())
            fail(where + QStringLiteral(" が文字列ではありません。"));
        return value.toString();
    }
    qint64 number(const QJsonValue& value, const QString& where, qint64 low, qint64 high) const
    {
        const double n = value.toDouble(-1.0);
        if (!value.isDouble() || n != double(qint64(n)) || n < double(low) || n > double(high))
            fail(where + QStringLiteral(" が %1 から %2 の整数ではありません。").arg(low).arg(high));
        return qint64(n);
    }
    Record record(const QJsonValue& value, const QString& where) const
    {
        const QJsonArray cells = array(value, where);
        if (cells.size() != kColumnCount)
            fail(where + QStringLiteral(" の列数が %1 ではありません。").arg(kColumnCount));
        Record texts;
        for (int column = 0; column < kColumnCount; ++column)
            texts[size_t(column)] = text(cells[column], where);
        return texts;
    }
    template <typename T>
    T known(std::optional<T> value, const QString& where) const
    {
        if (!value)
            fail(where + QStringLiteral(" の値が分かりません。"));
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
        QJsonObject plateJson{{u"job"_qs, plate->job}, {u"digest"_qs, plate->digest}};
        if (plate->texts)
            plateJson.insert(u"texts"_qs, recordJson(*plate->texts));
        printed.insert(kPrintedKeys[size_t(kind)], plateJson);
    }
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
    if (job.kind == RegisterPlate::TypeA)
        object.insert(u"order"_qs, kOrderNames[int(job.order)]);
    return object;
}

CableEntry readCable(const Reader& reader, const QJsonValue& value, int index)
{
    const QString where = QStringLiteral("cables[%1]").arg(index);
    const QJsonObject cable = reader.object(value, where);
    CableEntry entry;
    entry.id = reader.number(cable[u"id"_qs], where + u".id"_qs, 1, qint64(1) << 50);
    entry.texts = reader.record(cable[u"texts"_qs], where + u".texts"_qs);
    if (cable.contains(u"status"_qs))
        entry.status = reader.known(statusFromText(reader.text(cable[u"status"_qs], where + u".status"_qs)), where + u".status"_qs);
    if (cable.contains(u"statusDate"_qs)) {
        entry.statusDate = QDate::fromString(reader.text(cable[u"statusDate"_qs], where + u".statusDate"_qs), Qt::ISODate);
        if (!entry.statusDate.isValid())
            reader.fail(where + QStringLiteral(".statusDate が日付ではありません。"));
    }
    if (cable.contains(u"note"_qs))
        entry.note = reader.text(cable[u"note"_qs], where + u".note"_qs);
    if (cable.contains(u"printed"_qs)) {
        const QJsonObject printed = reader.object(cable[u"printed"_qs], where + u".printed"_qs);
        for (RegisterPlate kind : kRegisterPlates) {
            const QString key = kPrintedKeys[size_t(kind)];
            if (!printed.contains(key))
                continue;
            const QString plateWhere = where + u".printed."_qs + key;
            const QJsonObject plate = reader.object(printed[key], plateWhere);
            PrintedPlate printedPlate;
            printedPlate.job = int(reader.number(plate[u"job"_qs], plateWhere + u".job"_qs, 1, 1 << 30));
            printedPlate.digest = reader.text(plate[u"digest"_qs], plateWhere + u".digest"_qs);
            if (plate.contains(u"texts"_qs))
                printedPlate.texts = reader.record(plate[u"texts"_qs], plateWhere + u".texts"_qs);
            entry.printed[size_t(kind)] = std::move(printedPlate);
        }
    }
    return entry;
}

PrintJobEntry readJob(const Reader& reader, const QJsonValue& value, int index)
{
    const QString where = QStringLiteral("jobs[%1]").arg(index);
    const QJsonObject object = reader.object(value, where);
    PrintJobEntry job;
    job.number = int(reader.number(object[u"job"_qs], where + u".job"_qs, 1, 1 << 30));
    job.time = QDateTime::fromString(reader.text(object[u"time"_qs], where + u".time"_qs), Qt::ISODate);
    if (!job.time.isValid())
        reader.fail(where + QStringLiteral(".time が日時ではありません。"));
    job.kind = reader.known(plateKindFromText(reader.text(object[u"kind"_qs], where + u".kind"_qs)), where + u".kind"_qs);
    if (object.contains(u"order"_qs)) {
        const QString order = reader.text(object[u"order"_qs], where + u".order"_qs);
        const auto it = std::find(std::begin(kOrderNames), std::end(kOrderNames), order);
        if (it == std::end(kOrderNames))
            reader.fail(where + u".order の値が分かりません。"_qs);
        job.order = TextOrder(it - std::begin(kOrderNames));
    }
    job.workbook = reader.text(object[u"output"_qs], where + u".output"_qs) == QStringLiteral("workbook");
    job.target = reader.text(object[u"target"_qs], where + u".target"_qs);
    job.startLabel = int(reader.number(object[u"start"_qs], where + u".start"_qs, 1, 1000));
    job.copies = int(reader.number(object[u"copies"_qs], where + u".copies"_qs, 1, 1000000));
    const QJsonArray plates = reader.array(object[u"plates"_qs], where + u".plates"_qs);
    job.plates.reserve(size_t(plates.size()));
    for (int i = 0; i < plates.size(); ++i) {
        const QString plateWhere = where + QStringLiteral(".plates[%1]").arg(i);
        const QJsonArray plate = reader.array(plates[i], plateWhere);
        if (plate.size() != 4)
            reader.fail(plateWhere + QStringLiteral(" の要素数が 4 ではありません。"));
        job.plates.push_back({reader.number(plate[0], plateWhere, 1, qint64(1) << 50), reader.text(plate[1], plateWhere),
                              reader.text(plate[2], plateWhere),
                              reader.known(printReasonFromText(reader.text(plate[3], plateWhere)), plateWhere)});
    }
    return job;
}

} // namespace

QString pathFor(const QString& listPath)
{
    const QFileInfo list(listPath);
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
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        reader.fail(QStringLiteral("%1 バイト目: %2").arg(error.offset).arg(error.errorString()));
    const QJsonObject root = reader.object(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), u"全体"_qs);
    const qint64 format = reader.number(root[u"format"_qs], u"format"_qs, 1, 1 << 30);
    if (format != CableRegister::kFormat)
        reader.fail(QStringLiteral("形式 %1 はこのプログラムより新しい形式です。").arg(format));

    std::vector<CableEntry> cables;
    const QJsonArray cableArray = reader.array(root[u"cables"_qs], u"cables"_qs);
    cables.reserve(size_t(cableArray.size()));
    QSet<qint64> ids;
    for (int i = 0; i < cableArray.size(); ++i) {
        cables.push_back(readCable(reader, cableArray[i], i));
        if (ids.contains(cables.back().id))
            reader.fail(QStringLiteral("cables[%1].id %2 が重複しています。").arg(i).arg(cables.back().id));
        ids.insert(cables.back().id);
    }
    std::vector<PrintJobEntry> jobs;
    const QJsonArray jobArray = reader.array(root[u"jobs"_qs], u"jobs"_qs);
    for (int i = 0; i < jobArray.size(); ++i) {
        jobs.push_back(readJob(reader, jobArray[i], i));
        if (i > 0 && jobs.back().number <= jobs[size_t(i) - 1].number)
            reader.fail(QStringLiteral("jobs[%1].job が前のジョブ番号より大きくありません。").arg(i));
    }
    std::map<QString, int> nextLabels;
    if (root.contains(u"nextLabel"_qs)) {
        const QJsonObject labels = reader.object(root[u"nextLabel"_qs], u"nextLabel"_qs);
        for (auto it = labels.begin(); it != labels.end(); ++it)
            nextLabels[it.key()] = int(reader.number(it.value(), u"nextLabel."_qs + it.key(), 1, 1000));
    }
    CableRegister cableRegister;
    cableRegister.restore(std::move(cables), std::move(jobs),
                          reader.number(root[u"nextId"_qs], u"nextId"_qs, 1, qint64(1) << 50), std::move(nextLabels));
    return cableRegister;
}

CableRegister read(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    return fromJson(FileReading::readAll(path, kMaxRegisterSize), path);
}

void write(const QString& path, const CableRegister& cableRegister)
{
    FileWrite::writeAtomically(path, FileWrite::Contents::Output, {toJson(cableRegister)});
}

} // namespace RegisterFile
