/*
 * Names, writes, removes and finds the recovery copies of one folder. copyFor derives a copy's
 * three file paths from the folder and a process id. write puts the record file and the register
 * down before the description, and remove deletes the description first. leftBehind lists the
 * descriptions in a folder and keeps those whose record file exists and whose process has ended.
 * leftBehind finds a copy only through its description, so the order of writes and removals keeps
 * a half-written or half-removed copy from being offered.
 */
#include "RecoveryFiles.h"

#include "Failure.h"
#include "FileAccess.h"
#include "FileWrite.h"
#include "FileReading.h"
#include "RecordFile.h"
#include "RunningProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace RecoveryFiles {

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

Copy copyFor(const QString& folder, qint64 pid)
{
    // For folder /r and pid 4711 the base is /r/tagrio-4711, giving tagrio-4711.kav,
    // tagrio-4711.json and tagrio-4711.tagrio.json; the original path and the written time stay
    // empty until write or leftBehind fills them.
    const QString base = QStringLiteral("%1/tagrio-%2").arg(folder).arg(pid);
    return {base + QStringLiteral(".kav"), base + QStringLiteral(".json"), base + QStringLiteral(".tagrio.json"), {},
            pid, {}};
}

void write(const Copy& copy, const QString& companyName, const RecordSheet& sheet, const QByteArray& registerJson)
{
    const QString folder = QFileInfo(copy.recordPath).absolutePath();
    // mkpath also succeeds when the folder already exists, so this throws only when the folder
    // cannot be created.
    if (!QDir().mkpath(folder))
        throw Failure(FileAccess::cannotCreateMessage(folder, QStringLiteral("フォルダーを作れません。")));
    RecordFile::save(copy.recordPath, companyName, sheet);
    // An empty register deletes any register file that an earlier write of this copy left, so a
    // restored copy never carries a register it no longer has.
    if (registerJson.isEmpty())
        QFile::remove(copy.registerPath);
    else
        FileWrite::writeAtomically(copy.registerPath, FileWrite::Contents::Output, {registerJson});
    // The start mark is stored beside the pid so that leftBehind can hand both to
    // RunningProcess::isRunning.
    const QJsonObject info{
        // Absolute: the program that restores the copy may start in another folder.
        {QStringLiteral("original"), copy.originalPath.isEmpty() ? QString() : QFileInfo(copy.originalPath).absoluteFilePath()},
        {QStringLiteral("pid"), copy.pid},
        {QStringLiteral("started"), RunningProcess::startMarkOf(copy.pid)},
        {QStringLiteral("written"), copy.writtenAt.toString(Qt::ISODate)},
    };
    // Until this file exists leftBehind cannot see the copy, so a failure or crash during the
    // earlier writes leaves nothing to offer.
    FileWrite::writeAtomically(copy.infoPath, FileWrite::Contents::Output, {QJsonDocument(info).toJson()});
}

void remove(const Copy& copy)
{
    // The description first: a record file alone is never offered.
    QFile::remove(copy.infoPath);
    QFile::remove(copy.recordPath);
    QFile::remove(copy.registerPath);
}

std::vector<Copy> leftBehind(const QString& folder)
{
    std::vector<Copy> copies;
    // The pattern also matches the tagrio-<pid>.tagrio.json register files; those are read as well
    // but fail the path check below.
    const QStringList infos = QDir(folder).entryList({QStringLiteral("tagrio-*.json")}, QDir::Files);
    for (const QString& name : infos) {
        const QString infoPath = QDir(folder).filePath(name);
        QByteArray description;
        try {
            description = FileReading::readAll(infoPath, kMaxDescriptionSize);
        } catch (const Failure&) {
            continue;
        }
        // Invalid JSON or a non-object document gives an empty object, so the pid reads as 0 and
        // the path check below drops the file.
        const QJsonObject info = QJsonDocument::fromJson(description).object();
        const qint64 pid = info.value(QStringLiteral("pid")).toInteger();
        Copy copy = copyFor(folder, pid);
        // The path rebuilt from the stored pid must equal the file that was found, which ties each
        // description to its own name. For example, tagrio-4711.tagrio.json rebuilds as
        // tagrio-4711.json or tagrio-0.json and is skipped.
        if (copy.infoPath != infoPath || !QFile::exists(copy.recordPath)
            || RunningProcess::isRunning(pid, info.value(QStringLiteral("started")).toString()))
            continue;
        copy.originalPath = info.value(QStringLiteral("original")).toString();
        copy.writtenAt = QDateTime::fromString(info.value(QStringLiteral("written")).toString(), Qt::ISODate);
        copies.push_back(std::move(copy));
    }
    // std::sort is not stable, so copies with equal times come back in no fixed order.
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.writtenAt < b.writtenAt; });
    return copies;
}

} // namespace RecoveryFiles
