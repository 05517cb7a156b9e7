#include "spreadsheet/ui/ImportPreviewDialog.h"

#include "../sheet/TableCells.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString q(const char16_t* text) { return QString::fromUtf16(text); }

class ImportPreviewDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "spreadsheet_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv); // lives for the whole test program
    }

    // A workbook: a cover sheet in front, the list (a title above its
    // heading, a column past K, a totals row) and a hidden sheet.
    static TableBook book()
    {
        TableBook book;
        book.sheets.push_back({q(u"表紙"), false, {{{1, rowOf({u"工事名"})}}, {}}});
        book.sheets.push_back({q(u"一覧"), false,
                               {{{1, rowOf({u"ケーブル一覧"})},
                                 {3, rowOf({u"番号", u"行先(自)", u"行先(至)", u"線種", u"", u"", u"", u"", u"", u"", u"",
                                            u"ケーブル製造年"})},
                                 {4, rowOf({u"1", u"盤A", u"盤B", u"CV", u"", u"", u"", u"", u"", u"", u"", u"2019"})},
                                 {5, rowOf({u"※ 盤Cは既設", u"盤C"})},
                                 {6, rowOf({u"合計", u"2本"})}},
                                {}}});
        book.sheets.push_back({q(u"旧"), true, {{{1, rowOf({u"No.", u"自"})}, {2, rowOf({u"1", u"古"})}}, {}}});
        return book;
    }

    static QStringList labelTexts(const QDialog& dialog)
    {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    QTemporaryDir dir;
    QString settings() const { return dir.filePath(q(u"dialogs.ini")); }
};

TEST_F(ImportPreviewDialogTest, ShowsTheTableAsTheFileHoldsItAndTakesTheUsersChoices)
{
    TableImport import(book());
    ImportPreviewDialog dialog(import, CsvTable::TextFormat{q(u"Shift_JIS"), u';'}, nullptr, settings());
    EXPECT_EQ(dialog.windowTitle(), q(u"取り込みの確認"));
    const QStringList labels = labelTexts(dialog);
    for (const char16_t* fact : {u"セミコロン", u"Shift_JIS"})
        EXPECT_TRUE(labels.contains(q(fact))) << labels.join(u'|').toStdString();

    // The chosen sheet first, hidden ones named so; the heading below the title.
    QStringList sheets;
    for (int i = 0; i < dialog.sheetChoice()->count(); ++i)
        sheets << dialog.sheetChoice()->itemText(i);
    EXPECT_EQ(sheets, (QStringList{q(u"一覧"), q(u"表紙"), q(u"旧（非表示のシート）")}));
    EXPECT_TRUE(dialog.headingChoice()->currentText().startsWith(q(u"3 行目: 番号 | 行先(自)")))
        << dialog.headingChoice()->currentText().toStdString();

    // Every column under its letter and heading, each with its record column.
    QTableWidget* heads = dialog.columnHeads();
    ASSERT_EQ(heads->columnCount(), 13);
    EXPECT_EQ(heads->horizontalHeaderItem(12)->text(), q(u"L: ケーブル製造年"));
    EXPECT_EQ(heads->horizontalHeaderItem(5)->text(), q(u"E"));
    EXPECT_EQ(dialog.columnChoice(1)->currentText(), q(u"(自) NAME-1"));
    EXPECT_EQ(dialog.columnChoice(11)->currentText(), q(u"ｹｰﾌﾞﾙ製造年"));
    EXPECT_EQ(dialog.columnChoice(4)->currentText(), q(u"取り込まない"));

    // The rows below the heading, each with its switch and reason.
    QTableWidget* rows = dialog.rowsTable();
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(rows->item(0, 0)->text(), q(u"4 行目"));
    EXPECT_EQ(rows->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(rows->item(1, 0)->text(), q(u"5 行目  注記（※）"));
    EXPECT_EQ(rows->item(2, 0)->text(), q(u"6 行目  合計の行"));
    EXPECT_EQ(rows->item(2, 0)->checkState(), Qt::Unchecked);
    // A year shows as it will land, the file's text in its tooltip.
    EXPECT_EQ(rows->item(0, 12)->text(), q(u"令和1年"));
    EXPECT_EQ(rows->item(0, 12)->toolTip(), q(u"ファイルでは「2019」"));
    EXPECT_EQ(dialog.summaryLabel()->text(), q(u"1 行を記録にします。2 行は取り込みません。"));
    EXPECT_TRUE(dialog.eraStyleBox()->isChecked());

    // A click on a row's switch takes it; the choices land in the import.
    dialog.show();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1, 0)).center());
    EXPECT_EQ(rows->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.summaryLabel()->text(), q(u"2 行を記録にします。1 行は取り込みません。"));
    dialog.columnChoice(3)->setCurrentText(q(u"用途"));
    dialog.eraStyleBox()->setChecked(false);
    EXPECT_EQ(rows->item(0, 12)->text(), q(u"2019"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(import.choices().eraStyle);
    EXPECT_EQ(cellsOf(import.result().records),
              (TableCells{{u"1", u"盤A", u"", u"盤B", u"", u"", u"", u"CV", u"", u"", u"2019"}, {u"2", u"盤C"}}));
}

TEST_F(ImportPreviewDialogTest, AnotherSheetOrHeadingRowShowsItsColumnsAndRows)
{
    TableImport import(book());
    ImportPreviewDialog dialog(import, std::nullopt, nullptr, settings());
    EXPECT_TRUE(labelTexts(dialog).contains(q(u"なし（ブック）")));

    dialog.sheetChoice()->setCurrentIndex(2); // 旧, hidden
    EXPECT_EQ(import.choices().sheet, 2u);
    EXPECT_EQ(dialog.sheetChoice()->itemText(0), q(u"旧（非表示のシート）"));
    EXPECT_EQ(dialog.columnHeads()->columnCount(), 3);
    EXPECT_EQ(dialog.columnHeads()->horizontalHeaderItem(2)->text(), q(u"B: 自"));
    ASSERT_EQ(dialog.rowsTable()->rowCount(), 1);

    // No heading: both rows are records, the columns A to K in order.
    dialog.headingChoice()->setCurrentIndex(0);
    EXPECT_EQ(import.choices().headingRow, std::nullopt);
    EXPECT_EQ(dialog.rowsTable()->rowCount(), 2);
    EXPECT_EQ(dialog.columnHeads()->horizontalHeaderItem(2)->text(), q(u"B"));
    EXPECT_EQ(dialog.columnChoice(1)->currentText(), q(u"(自) NAME-1"));
    EXPECT_EQ(dialog.summaryLabel()->text(), q(u"2 行を記録にします。0 行は取り込みません。"));
}

// How wide it opens on a 1366×768 screen is checked under Xvfb (tests/xvfb).
TEST_F(ImportPreviewDialogTest, RemembersItsSize)
{
    TableBook wide;
    wide.sheets.emplace_back();
    wide.sheets[0].table.rows = {{1, rowOf({u"No.", u"(自) NAME-1"})}, {2, rowOf({u"1", u"a"})}};
    {
        TableImport import(wide);
        ImportPreviewDialog dialog(import, std::nullopt, nullptr, settings());
        EXPECT_NE(dialog.size(), QSize(700, 500));
        dialog.resize(700, 500);
        dialog.reject();
    }
    TableImport again(wide);
    ImportPreviewDialog reopened(again, std::nullopt, nullptr, settings());
    EXPECT_EQ(reopened.size(), QSize(700, 500));
}

} // namespace
