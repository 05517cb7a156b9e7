#pragma once

#include "RecordSheet.h"

#include <QString>
#include <QStringView>

#include <vector>

// Column headings of cable lists as people type them: the record sheet's own
// heading texts in any width or case (ｹｰﾌﾞﾙ種類 = ケーブル種類, NO. = No.)
// and the words real lists use for the same columns (番号, 行先(自), 自 盤名,
// 施工業者, 敷設年月日, 線種, ...), kept as a table of words in
// TableHeadingWords.cpp.
namespace TableHeadings {

inline constexpr int kNoColumn = -1;

// The text with width and case folded (NFKC, case folding) and blanks,
// brackets, dots and dashes left out: the key a heading is looked up by.
QString fold(QStringView heading);

// The record columns a heading may name, in the order they are claimed when
// the same heading stands twice ("自", "自" are from names 1 and 2); empty for
// a text that names no record column.
std::vector<int> candidatesFor(QStringView heading);

// Whether the heading may name columns of different meanings (盤名 without
// 自 or 至), so that the column taken for it is a guess the user should see.
bool isAmbiguous(QStringView heading);

// For each cell of a heading row, the record column it names, or kNoColumn.
// Each heading claims the first of its candidates not claimed yet; when all
// are, its last one, so that a third 至 column lands beside the second
// instead of being lost.
std::vector<int> recordColumnsOf(const std::vector<QString>& headings);

// How many cells of a row are headings.
int headingCount(const std::vector<QString>& cells);

} // namespace TableHeadings
