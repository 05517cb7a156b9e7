/*
 * Tests RecordDocument, which holds a record sheet, a company name, a file name and settings, and
 * reports edits through the changed and modifiedChanged signals. SavedList gives each case a fresh
 * document opened from a just-saved three-record file, so isModified starts false and every case
 * shares one baseline. The tests check that modified follows content, not edit count, and that
 * failed opens and imports leave every part untouched. They also check where imports and fromFiles
 * take names from, and what saveSettings writes.
 */
#include "../TestFiles.h"
#include "TestSupport.h"
#include "../DocumentEdits.h"
#include "sheet/CsvTable.h"
#include "sheet/Failure.h"
#include "sheet/RecordDocument.h"
#include "sheet/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace {

// A saved list of three records, numbered out of order in rows 1..3.
struct SavedList {
    // Declared before document so the directory exists when the constructor saves into it; in
    // reverse destruction order, the document goes before the directory is removed.
    QTemporaryDir dir;
    RecordDocument document;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Numbers are written as 2, 1, 3, so a sort reorders the rows and a renumber changes their
    // numbers.
    SavedList()
    {
        RecordSheet sheet;
        sheet.editRow(1) = Record{u"2"_qs, u"盤B"_qs};
        sheet.editRow(2) = Record{u"1"_qs, u"盤A"_qs};
        sheet.editRow(3) = Record{u"3"_qs, u"盤C"_qs};
        sheet.recordCount = 3;
        // Saving and then opening makes this file content the baseline that isModified compares
        // with.
        RecordFile::save(path(u"list.kav"_qs), u"甲電設"_qs, sheet);
        document.open(path(u"list.kav"_qs));
    }
};

TEST(RecordDocument, ModifiedIsDecidedByContent)
{
    using Edit = std::function<void(RecordDocument&)>;
    const auto yes = [](const QString&) { return true; };
    const auto no = [](const QString&) { return false; };
    struct Case {
        const char* name;
        Edit edit;
        bool modified;
    };
    // Setting a name back, or editing a cell back, returns to unmodified, while changing the
    // record count alone or adding an empty row counts as a change. A declined one-row delete
    // still counts, because the renumbering it runs anyway turns 2, 1, 3 into 1, 2, 3. A range
    // that starts at the header row, or a paste of the same texts, changes nothing.
    const Case cases[] = {
        {"sort that reorders", [](RecordDocument& d) { d.sortRecords(); }, true},
        {"renumber that renumbers", [](RecordDocument& d) { d.renumberRecords(); }, true},
        {"sort then renumber of an already ordered list",
         [](RecordDocument& d) {
             d.sortRecords();
             d.renumberRecords();
             // Saving here moves the baseline to the sorted, renumbered list, so the second sort
             // and renumber have nothing left to change.
             d.save(d.fileName());
             d.sortRecords();
             d.renumberRecords();
         },
         false},
        {"paste", [](RecordDocument& d) { d.pasteText(4, u"4\t盤D\r\n"); }, true},
        {"paste of nothing", [](RecordDocument& d) { d.pasteText(4, u""); }, false},
        {"paste of the same texts", [](RecordDocument& d) { d.pasteText(1, u"2\t盤B\r\n"); }, false},
        {"confirmed row delete", [yes](RecordDocument& d) { d.deleteRow(2, yes); }, true},
        {"declined row delete", [no](RecordDocument& d) { d.deleteRow(2, no); }, false},
        {"range delete", [](RecordDocument& d) { d.deleteRows(2, 3, {}); }, true},
        {"declined one-row delete still renumbers",
         [no](RecordDocument& d) { d.deleteRows(2, 2, no); }, true},
        {"delete from the header row", [](RecordDocument& d) { d.deleteRows(2, 0, {}); }, false},
        {"delete all", [](RecordDocument& d) { d.deleteAllRecords(); }, true},
        {"company name", [](RecordDocument& d) { d.setCompanyName(u"乙電設"_qs); }, true},
        {"company name set back",
         [](RecordDocument& d) {
             d.setCompanyName(u"乙電設"_qs);
             d.setCompanyName(u"甲電設"_qs);
         },
         false},
        {"cell edited and edited back",
         [](RecordDocument& d) {
             editList(d, [](RecordSheet& s) { s.setCell(ColPurpose, 2, u"動力"_qs); });
             editList(d, [](RecordSheet& s) { s.setCell(ColPurpose, 2, QString()); });
         },
         false},
        {"record count alone", [](RecordDocument& d) { editList(d, [](RecordSheet& s) { s.recordCount = 4; }); },
         true},
        {"an empty row added", [](RecordDocument& d) { editList(d, [](RecordSheet& s) { s.setRowCount(101); }); },
         true},
        {"edit then save", [](RecordDocument& d) {
             d.sortRecords();
             d.save(d.fileName());
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh list per case, so one case's edits never carry into the next.
        SavedList list;
        ASSERT_FALSE(list.document.isModified()) << c.name;
        QSignalSpy flips(&list.document, &RecordDocument::modifiedChanged);
        c.edit(list.document);
        EXPECT_EQ(list.document.isModified(), c.modified) << c.name;
        // The signal reports every flip, so a view of the flag never goes stale.
        if (!flips.isEmpty())
            EXPECT_EQ(flips.last().at(0).toBool(), c.modified) << c.name;
        else
            EXPECT_FALSE(c.modified) << c.name;
    }
}

TEST(RecordDocument, EveryEditTellsTheViews)
{
    SavedList list;
    QSignalSpy changed(&list.document, &RecordDocument::changed);
    list.document.sortRecords();
    list.document.renumberRecords();
    // Two lines starting at row kMaxRowCount − 1 would need row kMaxRowCount, one past the last
    // allowed row, so the paste throws. The expected count of three shows that changed is still
    // emitted for this refused edit.
    EXPECT_THROW(list.document.pasteText(kMaxRowCount - 1, u"a\r\nb\r\n"), Failure);
    EXPECT_EQ(changed.size(), 3);
}

TEST(RecordDocument, AFailedOpenLeavesTheDocumentWhole)
{
    struct Case {
        const char* name;
        QByteArray content; // written to bad.kav; "folder": bad.kav is a folder
    };
    const Case cases[] = {
        {"PNG picture", QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000")},
        {"folder", "folder"},
        {"truncated record file", "乙電設\r\n2\r\n5\r\nNo.,a\r\n1,受電盤\r\n"},
        {"row count not a number", "乙電設\r\n2\r\nabc\r\n"},
    };
    for (const Case& c : cases) {
        SavedList list;
        // Snapshots taken after this unsaved edit must all survive the failed open, including the
        // modified flag.
        list.document.setCompanyName(u"未保存の名"_qs); // unsaved state must survive too
        const QString bad = list.path(u"bad.kav"_qs);
        if (c.content == "folder")
            ASSERT_TRUE(QDir().mkpath(bad));
        else
            writeFile(bad, c.content);
        const RecordSheet sheetBefore = list.document.sheet();
        const QString fileBefore = list.document.fileName();
        QSignalSpy changed(&list.document, &RecordDocument::changed);

        // Each bad file must throw Failure before any part of the document is replaced, and
        // without emitting changed.
        EXPECT_THROW(list.document.open(bad), Failure) << c.name;
        EXPECT_TRUE(list.document.sheet() == sheetBefore) << c.name;
        EXPECT_EQ(list.document.sheet().recordCount, 3) << c.name;
        EXPECT_EQ(list.document.companyName(), u"未保存の名"_qs) << c.name;
        EXPECT_EQ(list.document.fileName(), fileBefore) << c.name;
        EXPECT_TRUE(list.document.isModified()) << c.name;
        EXPECT_TRUE(changed.isEmpty()) << c.name;
    }
}

TEST(RecordDocument, ImportedRecordsBecomeAnUnsavedListBesideTheirSource)
{
    SavedList list;
    QSignalSpy changed(&list.document, &RecordDocument::changed);

    // Records are taken in the given order and renumbered 1..n whatever numbers they carried. Only
    // the last suffix of the source name is swapped, so 一覧.2024.xlsx becomes 一覧.2024.kav in the
    // same folder, and the company name stays the same.
    list.document.importRecords({Record{u"7"_qs, u"盤Z"_qs}, Record{u"5"_qs, u"盤Y"_qs}}, list.path(u"一覧.2024.xlsx"_qs));

    const RecordSheet& sheet = list.document.sheet();
    // In the given order, numbered 1..n.
    EXPECT_EQ(sheet.recordCount, 2);
    EXPECT_EQ(sheet.cell(ColFrom1, 1), u"盤Z"_qs);
    EXPECT_EQ(sheet.cell(ColNumber, 1), u"1"_qs);
    EXPECT_EQ(sheet.cell(ColFrom1, 2), u"盤Y"_qs);
    EXPECT_EQ(sheet.cell(ColNumber, 2), u"2"_qs);
    EXPECT_TRUE(sheet.cell(ColFrom1, 3).isEmpty());
    EXPECT_EQ(list.document.companyName(), u"甲電設"_qs);
    EXPECT_EQ(list.document.fileName(), list.path(u"一覧.2024.kav"_qs));
    EXPECT_TRUE(list.document.isModified());
    EXPECT_FALSE(changed.isEmpty());

    // The empty list is the baseline: taking the records out again leaves nothing to save.
    list.document.deleteAllRecords();
    EXPECT_FALSE(list.document.isModified());
}

TEST(RecordDocument, AnImportThatDoesNotFitLeavesTheDocumentWhole)
{
    SavedList list;
    list.document.setCompanyName(u"未保存の名"_qs);
    const RecordSheet sheetBefore = list.document.sheet();
    const QString fileBefore = list.document.fileName();
    // kMaxRowCount records would need rows 1..kMaxRowCount, but row 0 is the header, so one record
    // does not fit and the whole import is refused.
    const std::vector<Record> tooLong(kMaxRowCount, Record{u"1"_qs, u"盤"_qs});

    EXPECT_THROW(list.document.importRecords(tooLong, list.path(u"long.csv"_qs)), Failure);
    EXPECT_TRUE(list.document.sheet() == sheetBefore);
    EXPECT_EQ(list.document.companyName(), u"未保存の名"_qs);
    EXPECT_EQ(list.document.fileName(), fileBefore);
    EXPECT_TRUE(list.document.isModified());
}

TEST(RecordDocument, FromFilesTakesTheSettingsCompanyUnlessTheRecordFileHasOne)
{
    SavedList list;
    Settings settings = Settings::defaults();
    settings.lines[0] = u"設定の会社"_qs;
    SettingsFile::save(list.path(u"kiroku.ggs"_qs), settings);

    // An empty record path gives an empty, unmodified list under the company name from the
    // settings file.
    const auto withoutRecords = RecordDocument::fromFiles({}, list.path(u"kiroku.ggs"_qs));
    EXPECT_EQ(withoutRecords->companyName(), u"設定の会社"_qs);
    EXPECT_EQ(withoutRecords->sheet().recordCount, 0);
    EXPECT_FALSE(withoutRecords->isModified());

    // The company name comes from the record file, and a missing settings file falls back to the
    // default settings.
    const auto withRecords = RecordDocument::fromFiles(list.path(u"list.kav"_qs), list.path(u"missing.ggs"_qs));
    EXPECT_EQ(withRecords->companyName(), u"甲電設"_qs);
    EXPECT_EQ(withRecords->settings().lines, Settings::defaults().lines);
    EXPECT_TRUE(withRecords->sheet() == list.document.sheet());

    // A missing record file throws even when no settings path is given.
    EXPECT_THROW(RecordDocument::fromFiles(list.path(u"missing.kav"_qs), {}), Failure);
}

TEST(RecordDocument, SaveSettingsWritesTheCompanyNameAndTheCaptionsForTheNextStart)
{
    SavedList list;
    const QString path = list.path(u"kiroku.ggs"_qs);
    for (int i = 0; i < 6; ++i)
        list.document.setCaptionForNextStart(i, QString::number(i + 1));
    list.document.saveSettings(path);
    Settings written{};
    ASSERT_TRUE(SettingsFile::load(path, written));
    EXPECT_EQ(written.lines[0], u"甲電設"_qs);
    EXPECT_EQ(written.lines[6], u"6"_qs);
    // The captions in memory are not the ones written: they come from the settings file only.
    EXPECT_EQ(list.document.settings().lines[6], Settings::defaults().lines[6]);
}

} // namespace
