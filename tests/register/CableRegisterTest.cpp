/*
 * Checks how CableRegister keeps track of printed plates. Recording a job stores each cable's
 * texts for that plate kind, and stateOf compares the cable's current texts with them to give
 * Unprinted, Printed or Changed. Jobs are numbered in the order they are recorded, and each plate
 * in a job gets a reason (New, Reprint or Changed) from how its texts compare with that cable's
 * last print of the same kind. changesSincePrint lists only the fields a plate kind shows,
 * formatted in the printing job's text order.
 */
#include "register/CableRegister.h"

#include <gtest/gtest.h>

namespace {

// Gives every job the same fixed time and target, so only the plate kind varies; tests that need
// another text order set it on the returned copy.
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
    // The record lists cells in column order, with empty braces for empty cells, so index
    // positions such as ColCableType pick out single fields.
    Record texts{u"1"_qs, u"東棟"_qs, {}, u"西棟"_qs, {}, {}, u"CV 3C"_qs};
    const qint64 id = cableRegister.addCable(texts);
    // This reference is used after later recordJob and updateTexts calls, so the test relies on
    // those calls updating the entry where it is.
    const CableEntry& entry = *cableRegister.find(id);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA), PrintState::Unprinted);

    // The first recorded job returns number 1. With false as the last argument, the plate's reason
    // comes from comparing with earlier prints.
    EXPECT_EQ(cableRegister.recordJob(jobOf(RegisterPlate::TypeA), {{id, texts}}, false), 1);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA), PrintState::Printed);
    // State is kept per kind: printing a type A plate leaves the trunk kind Unprinted.
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::Trunk), PrintState::Unprinted);
    // A cable printed for the first time gets the reason New.
    EXPECT_EQ(cableRegister.jobs().back().plates.front().reason, PrintReason::New);

    Record changed = texts;
    changed[ColCableType] = u"CV 5.5-3C"_qs;
    cableRegister.updateTexts(*cableRegister.find(id), changed);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA), PrintState::Changed);
    // What the plate on site says stays known for the list of changes.
    EXPECT_EQ(entry.printedTexts(RegisterPlate::TypeA), texts);
    // For a kind never printed, printedTexts gives the current texts.
    EXPECT_EQ(entry.printedTexts(RegisterPlate::Trunk), changed);

    // Changed back: the plate on site is right again, and nothing extra is kept.
    cableRegister.updateTexts(*cableRegister.find(id), texts);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA), PrintState::Printed);
    // Printed texts are stored only while they differ from the current ones; once they match again
    // the optional is emptied.
    EXPECT_FALSE(entry.printedAs(RegisterPlate::TypeA)->texts.has_value());
}

TEST(CableRegister, JobsNumberOnAndGiveEachPlateItsReason)
{
    CableRegister cableRegister;
    const Record a{u"1"_qs, u"東棟"_qs};
    const Record b{u"2"_qs, u"西棟"_qs};
    const qint64 idA = cableRegister.addCable(a);
    const qint64 idB = cableRegister.addCable(b);
    // Job 1 prints only cable A.
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idA, a}}, false);

    Record b2 = b;
    b2[ColCableType] = u"IV 2.0"_qs;
    // In job 2, A is unchanged since job 1, so it is a Reprint, and B is printed for the first
    // time, so it is New; plates keep the order given.
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idA, a}, {idB, b}}, false);
    // In job 3, b2 differs from the b printed in job 2, so its reason is Changed, and b2 becomes
    // the cable's current texts.
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idB, b2}}, false);
    // In job 4, b2 is the same as in job 3 and the last argument is true, so its reason is
    // Reprint.
    cableRegister.recordJob(jobOf(RegisterPlate::Branch), {{idB, b2}}, true);

    const auto& jobs = cableRegister.jobs();
    ASSERT_EQ(jobs.size(), 4u);
    // Job numbers start at 1 and go up by one, so index 3 holds job 4.
    EXPECT_EQ(jobs[3].number, 4);
    EXPECT_EQ(jobs[1].plates[0].reason, PrintReason::Reprint); // unchanged since job 1
    EXPECT_EQ(jobs[1].plates[1].reason, PrintReason::New);
    EXPECT_EQ(jobs[2].plates[0].reason, PrintReason::Changed);
    EXPECT_EQ(jobs[3].plates[0].reason, PrintReason::Reprint);
    // A plate carries the cable's number cell, here "2".
    EXPECT_EQ(jobs[2].plates[0].number, u"2"_qs);
    EXPECT_EQ(cableRegister.find(idB)->texts, b2);
}

TEST(CableRegister, ChangesListOnlyTheFieldsThePlateShowsAndTheOrderItWasPrintedIn)
{
    CableRegister cableRegister;
    const Record texts{u"1"_qs, u"東棟"_qs, {}, u"西棟"_qs, {}, u"L-1"_qs, u"CV 3C"_qs, u"照明"_qs};
    const qint64 id = cableRegister.addCable(texts);
    PrintJobEntry job = jobOf(RegisterPlate::TypeA);
    // FromTo order makes the type A destination read "(自)from ～ (至)to", as checked below.
    job.order = TextOrder::FromTo;
    cableRegister.recordJob(job, {{id, texts}}, false);
    cableRegister.recordJob(jobOf(RegisterPlate::Trunk), {{id, texts}}, false);

    Record changed = texts;
    changed[ColPurpose] = u"動力"_qs;     // on type A plates only
    changed[ColFrom1] = u"機械室"_qs;      // on both
    cableRegister.updateTexts(*cableRegister.find(id), changed);
    const CableEntry& entry = *cableRegister.find(id);

    // Type A plates show one combined destination field. From changes from 東棟 to 機械室, which gives
    // printed "(自)東棟 ～ (至)西棟" and now "(自)機械室 ～ (至)西棟". Purpose 照明 → 動力 comes second, following
    // the plate's field order.
    const auto typeA = cableRegister.changesSincePrint(entry, RegisterPlate::TypeA);
    ASSERT_EQ(typeA.size(), 2u);
    EXPECT_EQ(typeA[0].name, u"行き先"_qs);
    EXPECT_EQ(typeA[0].printed, u"(自)東棟 ～ (至)西棟"_qs);
    EXPECT_EQ(typeA[0].now, u"(自)機械室 ～ (至)西棟"_qs);
    EXPECT_EQ(typeA[1].printed, u"照明"_qs);
    // Trunk plates show the from field alone and no purpose, so there is one change, reported as
    // the raw value.
    const auto trunk = cableRegister.changesSincePrint(entry, RegisterPlate::Trunk);
    ASSERT_EQ(trunk.size(), 1u);
    EXPECT_EQ(trunk[0].now, u"機械室"_qs);
    // A kind never printed reports no changes, not every field.
    EXPECT_TRUE(cableRegister.changesSincePrint(entry, RegisterPlate::Branch).empty());

    // Only 用途 changed back: the trunk plate is still out of date, the A plate too.
    changed[ColPurpose] = u"照明"_qs;
    cableRegister.updateTexts(*cableRegister.find(id), changed);
    // Purpose is back to what was printed, but the from field still differs, so both kinds stay
    // Changed.
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA), PrintState::Changed);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::Trunk), PrintState::Changed);
    changed[ColFrom1] = u"東棟"_qs;
    cableRegister.updateTexts(*cableRegister.find(id), changed);
    EXPECT_EQ(cableRegister.stateOf(entry, RegisterPlate::TypeA), PrintState::Printed);
}

TEST(CableRegister, DigestTellsFieldsApart)
{
    // "xy" followed by "" and "x" followed by "y" join to the same characters. The digests must
    // still differ, so the digest has to mark where each field ends; its length is always 16.
    const PlateFields one{{u"a"_qs, u"xy"_qs}, {u"b"_qs, u""_qs}};
    const PlateFields moved{{u"a"_qs, u"x"_qs}, {u"b"_qs, u"y"_qs}};
    EXPECT_EQ(plateDigest(one), plateDigest(PlateFields(one)));
    EXPECT_NE(plateDigest(one), plateDigest(moved));
    EXPECT_EQ(plateDigest(one).size(), 16);
}

} // namespace
