#pragma once

#include "print/PlateFrames.h"

#include <QWidget>

#include <optional>

// A small picture of the first sheet of label stock a print uses: labels
// before the start position are shown used up (grey), the ones this print
// fills in navy, the label the next print starts at in amber when it is on
// this sheet, the others it leaves free white; and, in the corner, how many
// sheets the print takes.
class StockPositionPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor kNextFreeColour{0xf0, 0xb8, 0x20};

    explicit StockPositionPicture(QWidget* parent = nullptr);

    // fillsLastSheet: the print fills its last sheet with numbered plates.
    void showSheet(PlateKind kind, int startPosition, int platesPrinted, bool fillsLastSheet = false);

    // The label positions drawn as used up and as printed, for tests.
    int usedUp() const { return startPosition_ - 1; }
    int printedOnFirstSheet() const;
    int sheetCount() const;
    // Labels left free on the print's last sheet, for the next print.
    int freeOnLastSheet() const;
    // The label the next print starts at, on the print's last sheet.
    int nextFree() const;
    // The label drawn as the next free one: none when it is on a later sheet.
    std::optional<int> nextFreeDrawn() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlateKind kind_ = PlateKind::TypeA;
    int startPosition_ = 1;
    int platesPrinted_ = 0;
    bool fillsLastSheet_ = false;
};
