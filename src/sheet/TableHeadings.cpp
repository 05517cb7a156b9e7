#include "TableHeadings.h"

#include "TableHeadingWords.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace TableHeadings {
namespace {

struct Meaning {
    std::vector<int> columns;
    bool ambiguous = false;
};

// Folded spellings (see fold) of each column's headings.
const QHash<QString, Meaning>& headingTable()
{
    static const QHash<QString, Meaning> table = [] {
        QHash<QString, Meaning> result;
        const auto add = [&](const QString& word, const Meaning& meaning) {
            const QString key = fold(word);
            const auto known = result.constFind(key);
            // Two entries for one word would make the table's order decide.
            if (known != result.constEnd() && known->columns != meaning.columns)
                throw std::logic_error("TableHeadingWords: a word stands in two entries: " + word.toStdString());
            result.insert(key, meaning);
        };
        // The record sheet's own headings always name their own column.
        for (int column = 0; column < kColumnCount; ++column)
            add(RecordSheet::headerTexts()[static_cast<size_t>(column)], {{column}});
        for (const TableHeadingWords::Entry& entry : TableHeadingWords::entries()) {
            for (const char16_t* word : entry.words)
                add(QString::fromUtf16(word), {std::vector<int>(entry.columns), entry.ambiguous});
        }
        return result;
    }();
    return table;
}

bool isLeftOut(QChar c)
{
    // Not the katakana long-vowel mark ー, which is part of words (ケーブル).
    static const QString marks = QStringLiteral("()[]{}【】「」<>〈〉《》.-_‐−―・:/");
    return c.isSpace() || marks.contains(c);
}

} // namespace

QString fold(QStringView heading)
{
    // NFKC turns half-width katakana and full-width letters into their
    // ordinary forms and № into "No".
    const QString normal = heading.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
    QString key;
    key.reserve(normal.size());
    for (const QChar c : normal) {
        if (!isLeftOut(c))
            key += c;
    }
    return key;
}

std::vector<int> candidatesFor(QStringView heading)
{
    if (heading.isEmpty())
        return {};
    return headingTable().value(fold(heading)).columns;
}

bool isAmbiguous(QStringView heading)
{
    return !heading.isEmpty() && headingTable().value(fold(heading)).ambiguous;
}

std::vector<int> recordColumnsOf(const std::vector<QString>& headings)
{
    std::vector<int> result(headings.size(), kNoColumn);
    std::array<bool, kColumnCount> claimed{};
    // Headings that name one column exactly claim first, so that an ambiguous
    // 盤名 left of 自 takes the other end rather than 自's column.
    for (const bool ambiguousPass : {false, true}) {
        for (size_t column = 0; column < headings.size(); ++column) {
            if (isAmbiguous(headings[column]) != ambiguousPass)
                continue;
            const std::vector<int> candidates = candidatesFor(headings[column]);
            if (candidates.empty())
                continue;
            const auto free = std::find_if(candidates.begin(), candidates.end(),
                                           [&](int c) { return !claimed[static_cast<size_t>(c)]; });
            const int chosen = free == candidates.end() ? candidates.back() : *free;
            claimed[static_cast<size_t>(chosen)] = true;
            result[column] = chosen;
        }
    }
    return result;
}

int headingCount(const std::vector<QString>& cells)
{
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const QString& cell) { return !candidatesFor(cell).empty(); }));
}

} // namespace TableHeadings
