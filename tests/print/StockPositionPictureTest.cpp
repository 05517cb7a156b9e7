// The label-stock sheet picture: which labels a print uses up, fills and
// leaves free, where the next print starts, and how many sheets it takes.
#include "print/ui/StockPositionPicture.h"

#include <QTest>

class StockPositionPictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsLabelsAndSheets_data()
    {
        QTest::addColumn<PlateKind>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("plates");
        QTest::addColumn<int>("printedOnFirstSheet");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("freeOnLastSheet");
        QTest::addColumn<bool>("fillsLastSheet");
        QTest::addColumn<int>("nextFree");
        QTest::addColumn<int>("nextFreeDrawn"); // 0: on a later sheet, or a fresh one
        QTest::newRow("type A, start 5, three records twice") << PlateKind::TypeA << 5 << 6 << 2 << 2 << 2 << false << 5 << 0;
        QTest::newRow("trunk, start 5, three records twice") << PlateKind::TypeBTrunk << 5 << 6 << 6 << 1 << 14 << false << 11 << 11;
        QTest::newRow("branch fills its sheet exactly") << PlateKind::TypeBBranch << 31 << 6 << 6 << 1 << 0 << false << 1 << 0;
        QTest::newRow("branch, one past a sheet") << PlateKind::TypeBBranch << 1 << 37 << 36 << 2 << 35 << false << 2 << 0;
        QTest::newRow("nothing to print") << PlateKind::TypeA << 3 << 0 << 0 << 0 << 0 << false << 3 << 3;
        QTest::newRow("every record, numbered to the sheet's end") << PlateKind::TypeA << 1 << 4 << 6 << 1 << 0 << true << 1 << 0;
    }

    void countsLabelsAndSheets()
    {
        QFETCH(PlateKind, kind);
        QFETCH(int, start);
        QFETCH(int, plates);
        QFETCH(bool, fillsLastSheet);
        StockPositionPicture picture;
        picture.resize(76, 106);
        picture.showSheet(kind, start, plates, fillsLastSheet);
        QCOMPARE(picture.usedUp(), start - 1);
        QTEST(picture.printedOnFirstSheet(), "printedOnFirstSheet");
        QTEST(picture.sheetCount(), "sheets");
        QTEST(picture.freeOnLastSheet(), "freeOnLastSheet");
        QFETCH(int, sheets);
        QVERIFY(picture.toolTip().contains(u"用紙 %1 枚"_qs.arg(sheets)));
        QTEST(picture.nextFree(), "nextFree");
        QTEST(picture.nextFreeDrawn().value_or(0), "nextFreeDrawn");
        QFETCH(int, nextFreeDrawn);
        // The next free label has a fill of its own, drawn only when it is on the sheet shown.
        const QImage image = picture.grab().toImage();
        int nextFreePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                nextFreePixels += image.pixelColor(x, y) == StockPositionPicture::kNextFreeColour;
        }
        QCOMPARE(nextFreePixels > 0, nextFreeDrawn > 0);
    }
};

QTEST_MAIN(StockPositionPictureTest)
#include "StockPositionPictureTest.moc"
