/*
 * Checks RegisterFile, which writes a CableRegister as JSON, reads it back, places it beside a
 * list file and refuses damaged files. sampleRegister puts into one register everything a round
 * trip must keep: two jobs of different kinds and orders, a workbook job, a cable whose printed
 * texts differ from its current ones, a status with a date and a note, and a next label. Each
 * damage case changes one token of good JSON and expects a Failure whose message names the file
 * and the place that is wrong.
 */
#include "register/RegisterFile.h"

#include "../TestFiles.h"
#include "sheet/Failure.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

CableRegister sampleRegister()
{
    CableRegister cableRegister;
    const Record a{u"1"_qs, u"東棟"_qs, u"1F"_qs, u"西棟"_qs, {}, u"L-1"_qs, u"CV 3C"_qs};
    // A quote and a line break inside a cell test JSON escaping.
    const Record b{u"2"_qs, u"\"引用\"\n改行"_qs};
    const qint64 idA = cableRegister.addCable(a);
    const qint64 idB = cableRegister.addCable(b);
    PrintJobEntry job;
    job.kind = RegisterPlate::Trunk;
    // UTC time, so the written text does not depend on the machine's time zone.
    job.time = QDateTime(QDate(2026, 12, 11), QTime(9, 30), QTimeZone::utc());
    job.target = u"PCL プリンター"_qs;
    // Start label 17 is the value that one damage case replaces with 0.
    job.startLabel = 17;
    job.copies = 2;
    cableRegister.recordJob(job, {{idA, a}, {idB, b}}, false);
    // The job object is reused; only the fields set below differ for the second job.
    job.workbook = true;
    job.kind = RegisterPlate::TypeA;
    job.order = TextOrder::ToFrom;
    Record a2 = a;
    a2[ColCableType] = u"CV 8-3C"_qs;
    cableRegister.recordJob(job, {{idA, a2}}, false);
    // recordJob made a2 the current texts; setting them back to a leaves the type A plate's
    // printed texts different from the current ones, so those texts must be written too.
    cableRegister.updateTexts(*cableRegister.find(idA), a);
    // The Unneeded status is written as 不要, which the round-trip test checks appears as readable
    // text.
    cableRegister.setStatus(idB, CableStatus::Unneeded, QDate(2026, 12, 1), u"改修で不要"_qs);
    cableRegister.setNextLabel(u"trunk"_qs, 9);
    return cableRegister;
}

TEST(RegisterFile, RoundTripKeepsEverything)
{
    const CableRegister original = sampleRegister();
    const QByteArray json = RegisterFile::toJson(original);
    // Format 1 is the only format accepted; a damage case changes it to 2.
    EXPECT_TRUE(json.contains("\"format\":1"));
    EXPECT_TRUE(json.contains("不要")) << "readable texts, not escapes";
    const CableRegister read = RegisterFile::fromJson(json, u"x.tagrio.json"_qs);
    EXPECT_TRUE(read == original);
    // Writing the read register gives the same bytes, so the output depends on nothing but the
    // register.
    EXPECT_EQ(RegisterFile::toJson(read).toStdString(), json.toStdString());
}

TEST(RegisterFile, LivesBesideTheListAndIsOptional)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(u"工事.kav"_qs);
    // The register sits in the list's folder, with .kav replaced by .tagrio.json.
    EXPECT_EQ(RegisterFile::pathFor(list), dir.filePath(u"工事.tagrio.json"_qs));
    // A missing register file reads as an empty register rather than failing.
    EXPECT_TRUE(RegisterFile::read(RegisterFile::pathFor(list)) == CableRegister());

    RegisterFile::write(RegisterFile::pathFor(list), sampleRegister());
    EXPECT_TRUE(RegisterFile::read(RegisterFile::pathFor(list)) == sampleRegister());
}

TEST(RegisterFile, DamagedFilesAreRefusedWithTheirNameAndPlace)
{
    const QByteArray good = RegisterFile::toJson(sampleRegister());
    // Each pair is the damaged JSON and a text its message must contain: half a file (byte
    // position), a top-level array, a duplicate id, an unknown status, a start of 0, a repeated
    // job number, an unknown reason, a string nextId and an unknown order.
    const std::vector<std::pair<QByteArray, const char*>> cases = {
        {good.left(good.size() / 2), "バイト目"},
        {"[]", "全体"},
        {QByteArray(good).replace("\"format\":1", "\"format\":2"), "format 2"},
        {QByteArray(good).replace("\"id\":2", "\"id\":1"), "重複"},
        {QByteArray(good).replace("\"不要\"", "\"廃止\""), "cables[1].status"},
        {QByteArray(good).replace("\"start\":17", "\"start\":0"), "jobs[0].start"},
        {QByteArray(good).replace("\"job\":2", "\"job\":1"), "jobs[1].job"},
        {QByteArray(good).replace("\"新規\"", "\"新\""), "jobs[0].plates[0]"},
        {QByteArray(good).replace("\"nextId\":3", "\"nextId\":\"3\""), "nextId"},
        {QByteArray(good).replace("\"to-from\"", "\"up\""), "jobs[1].order"},
    };
    for (const auto& [json, where] : cases) {
        // If a replace found nothing, the case would test the good file, so this stops it.
        ASSERT_NE(json, good) << where << ": the case must change the file";
        try {
            RegisterFile::fromJson(json, u"/x/工事.tagrio.json"_qs);
            ADD_FAILURE() << where << " was accepted";
        } catch (const Failure& failure) {
            // The message must carry the path passed in, not just the reason.
            EXPECT_TRUE(failure.message().contains(u"/x/工事.tagrio.json"_qs)) << failure.what();
            EXPECT_TRUE(failure.message().contains(QString::fromUtf8(where))) << failure.what();
        }
    }
}

} // namespace
