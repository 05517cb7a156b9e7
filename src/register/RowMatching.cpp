/*
 * Works out which register cable each record row of the sheet is by running a Matcher through a
 * series of passes, each comparing one set of columns between still-unmatched rows and still-free
 * cables. The Matcher's per-row ids and its set of taken cables are shared by every pass, so a
 * cable goes to at most one row and an earlier, stricter pass wins over a later one. After the
 * passes, matchRows adds a new cable for each row still at 0 and writes each matched row's present
 * texts into its cable.
 */
#include "RowMatching.h"

#include <QHash>

namespace {

// The columns a pass compares: a half-open range, and whether a row whose
// columns there are all empty may match at all.
struct Columns {
    int first = 0;
    int end = 0;
    bool emptyMatches = true;
    // Also compared: the number (column 0), for a range that starts past it.
    bool withNumber = false;

    // A range with first == end counts as empty.
    bool empty(const Record& texts) const
    {
        for (int column = first; column < end; ++column) {
            if (!texts[size_t(column)].isEmpty())
                return false;
        }
        return true;
    }
    // With emptyMatches false, a row or cable whose compared columns are all blank is left out of
    // the pass, so blank routes never pair with one another.
    bool applies(const Record& texts) const { return emptyMatches || !empty(texts); }
    // Folds each compared cell's hash into the seed in column order, starting from the number's
    // hash when withNumber is set; equal columns give equal hashes, but equal hashes do not prove
    // equal columns, so every caller confirms with equal.
    size_t hash(const Record& texts) const
    {
        size_t seed = withNumber ? qHash(texts[ColNumber]) : 0;
        for (int column = first; column < end; ++column)
            seed ^= qHash(texts[size_t(column)]) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
    bool equal(const Record& a, const Record& b) const
    {
        if (withNumber && a[ColNumber] != b[ColNumber])
            return false;
        return std::equal(a.begin() + first, a.begin() + end, b.begin() + first);
    }
};

// Pass 1 compares every column, the number included; because it runs first, a row that is
// unchanged keeps its own cable rather than losing it to a same-text row under another number in
// pass 2.
constexpr Columns kWholeRow{ColNumber, kColumnCount};
constexpr Columns kContent{ColFrom1, kColumnCount};
constexpr Columns kNumberAndRoute{ColFrom1, ColTo2 + 1, false, true};
constexpr Columns kRouteAndCircuit{ColFrom1, ColCircuit + 1, false};

struct Matcher {
    CableRegister& cableRegister;
    const RecordSheet& sheet;
    // Index 0 is the header and always stays 0.
    std::vector<qint64> ids;  // per row; 0 while unmatched
    QSet<qint64> taken;       // cables already given to a row

    // Gives each unmatched row the oldest free cable with the same columns.
    void pass(const Columns& columns)
    {
        QHash<size_t, std::vector<const CableEntry*>> free;
        // Walking the register backwards leaves, in each bucket, the cable that comes first in the
        // register at the back.
        for (auto it = cableRegister.cables().rbegin(); it != cableRegister.cables().rend(); ++it) {
            if (!taken.contains(it->id) && columns.applies(it->texts))
                free[columns.hash(it->texts)].push_back(&*it); // reversed, so the oldest is last
        }
        if (free.isEmpty())
            return;
        for (int row = 1; row < int(ids.size()); ++row) {
            const Record& texts = sheet.row(row);
            if (ids[size_t(row)] != 0 || !columns.applies(texts))
                continue;
            const auto bucket = free.find(columns.hash(texts));
            if (bucket == free.end())
                continue;
            std::vector<const CableEntry*>& candidates = *bucket;
            // Tries the back first, so among equal cables the first in register order is given.
            // The equal check is needed because the bucket key is only a hash.
            for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
                if (columns.equal((*candidate)->texts, texts)) {
                    ids[size_t(row)] = (*candidate)->id;
                    taken.insert((*candidate)->id);
                    // For candidate at rbegin, std::next(candidate).base() is end() - 1, the same
                    // element, so the given cable is removed and cannot go to a second row.
                    candidates.erase(std::next(candidate).base());
                    break;
                }
            }
        }
    }

    // Gives an unmatched row the free cable with the same columns only where
    // exactly one row and one cable have them: a guess that two rows could
    // make is not made.
    void uniquePass(const Columns& columns)
    {
        QHash<size_t, std::vector<const CableEntry*>> free;
        for (const CableEntry& cable : cableRegister.cables()) {
            if (!taken.contains(cable.id) && columns.applies(cable.texts))
                free[columns.hash(cable.texts)].push_back(&cable);
        }
        // Groups the unmatched rows by the same hash, so a bucket's size tells how many rows share
        // those columns.
        QHash<size_t, std::vector<int>> rows;
        for (int row = 1; row < int(ids.size()); ++row) {
            if (ids[size_t(row)] == 0 && columns.applies(sheet.row(row)))
                rows[columns.hash(sheet.row(row))].push_back(row);
        }
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const auto cables = free.constFind(it.key());
            if (it->size() != 1 || cables == free.constEnd() || cables->size() != 1)
                continue;
            const int row = it->front();
            const CableEntry* cable = cables->front();
            if (columns.equal(cable->texts, sheet.row(row))) {
                ids[size_t(row)] = cable->id;
                taken.insert(cable->id);
            }
        }
    }

    void sameRowAsBefore(const std::vector<qint64>& previous)
    {
        for (int row = 1; row < int(ids.size()) && row < int(previous.size()); ++row) {
            const qint64 id = previous[size_t(row)];
            // A previous id of 0, or one the register no longer finds, gives nothing.
            const CableEntry* entry = id != 0 ? cableRegister.find(id) : nullptr;
            if (ids[size_t(row)] == 0 && entry && !taken.contains(id)
                && entry->texts[ColNumber] == sheet.cell(ColNumber, row)) {
                ids[size_t(row)] = id;
                taken.insert(id);
            }
        }
    }

    bool allMatched() const { return std::count(ids.begin() + 1, ids.end(), 0) == 0; }
};

} // namespace

std::vector<qint64> matchRows(CableRegister& cableRegister, const RecordSheet& sheet, MatchMode mode,
                              const std::vector<qint64>& previous)
{
    // Sized outputRecordCount() + 1 with every id 0; for an empty sheet ids is just {0},
    // allMatched is true and nothing is added.
    Matcher matcher{cableRegister, sheet, std::vector<qint64>(size_t(sheet.outputRecordCount()) + 1, 0), {}};
    matcher.pass(kWholeRow);
    if (!matcher.allMatched()) {
        matcher.pass(kContent);
        if (mode == MatchMode::Reopened) {
            matcher.pass(kNumberAndRoute);
            matcher.uniquePass(kRouteAndCircuit);
        } else
            matcher.sameRowAsBefore(previous);
    }

    for (int row = 1; row < int(matcher.ids.size()); ++row) {
        qint64& id = matcher.ids[size_t(row)];
        // A row no pass matched becomes a new cable; its new id is stored so that the returned
        // vector has no 0 past the header.
        if (id == 0)
            id = cableRegister.addCable(sheet.row(row));
        else
            cableRegister.updateTexts(*cableRegister.find(id), sheet.row(row));
    }
    return matcher.ids;
}
