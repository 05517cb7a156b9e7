#include "register/CableRegister.h"

#include <gtest/gtest.h>

namespace {

PlateFields fieldsOf(const Record& texts)
{
    return {{u"ケーブル種類"_qs, texts[ColCableType]}, {u"行き先"_qs, texts[ColFrom1] + u" ～ "_qs + texts[ColTo1]}};
}

PrintJobEntry jobOf(RegisterPlate kind)
{
    PrintJobEntry job;
    job.kind = kind;
    job.time = QDateTime(QDate(2026, 12, 11), QTime(9, 0));
    job.target = u"/tmp/a.pdf"_qs;
    return job;
}

TEST(CableRegister, PrintStateFollowsThePrintedTextsPerKind)
{
    CableRegister cableRegister;
    Record texts{u"1"_qs, u"東棟"_qs, {}, u"西棟"_qs, {}, {}, u"CV 3C"_qs};
    const qint64 id = cableRegister.addCable(texts);
    const CableEntry& entry = *cableRegister.find(id);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA, fieldsOf(texts)), PrintState::Unprinted);

    EXPECT_EQ(cableRegister.recordJob(jobOf(RegisterPlate::TypeA), {{id, texts, fieldsOf(texts)}}, false), 1);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA, fieldsOf(texts)), PrintState::Printed);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::Trunk, fieldsOf(texts)), PrintState::Unprinted);
    EXPECT_EQ(cableRegister.jobs().back().plates.front().reason, PrintReason::New);

    Record changed = texts;
    changed[ColCableType] = u"CV 5.5-3C"_qs;
    cableRegister.updateTexts(*cableRegister.find(id), changed);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA, fieldsOf(changed)), PrintState::Changed);
    // What the plate on site says stays known for the list of changes.
    EXPECT_EQ(entry.printedTexts(RegisterPlate::TypeA), texts);
    EXPECT_EQ(entry.printedTexts(RegisterPlate::Trunk), changed);

    // Changed back: the plate on site is right again, and nothing extra is kept.
    cableRegister.updateTexts(*cableRegister.find(id), texts);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA, fieldsOf(texts)), PrintState::Printed);
    EXPECT_FALSE(entry.printedAs(RegisterPlate::TypeA)->texts.has_value());
}

TEST(CableRegister, JobsNumberOnAndGiveEachPlateItsReason)
{
    CableRegister cableRegister;
    const Record a{u"1"_qs, u"東棟"_qs};
    const Record b{u"2"_qs, u"西棟"_qs};
    const qint64 idA = cableRegister.addCable(a);
    const qint64 idB = cableRegister.addCable(b);
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idA, a, fieldsOf(a)}}, false);

    Record b2 = b;
    b2[ColCableType] = u"IV 2.0"_qs;
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idA, a, fieldsOf(a)}, {idB, b, fieldsOf(b)}}, false);
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idB, b2, fieldsOf(b2)}}, false);
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idB, b2, fieldsOf(b2)}}, true);

    const auto& jobs = cableRegister.jobs();
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(jobs[3].number, 4);
    EXPECT_EQ(jobs[1].plates[0].reason, PrintReason::Reprint); // unchanged since job 1
    EXPECT_EQ(jobs[1].plates[1].reason, PrintReason::New);
    EXPECT_EQ(jobs[2].plates[0].reason, PrintReason::Changed);
    EXPECT_EQ(jobs[3].plates[0].reason, PrintReason::Reprint);
    EXPECT_EQ(jobs[2].plates[0].number, u"2"_qs);
    EXPECT_EQ(cableRegister.find(idB)->texts, b2);
}

TEST(CableRegister, DigestTellsFieldsApart)
{
    const PlateFields one{{u"a"_qs, u"xy"_qs}, {u"b"_qs, u""_qs}};
    const PlateFields moved{{u"a"_qs, u"x"_qs}, {u"b"_qs, u"y"_qs}};
    EXPECT_EQ(plateDigest(one), plateDigest(PlateFields(one)));
    EXPECT_NE(plateDigest(one), plateDigest(moved));
    EXPECT_EQ(plateDigest(one).size(), 16);
}

} // namespace
