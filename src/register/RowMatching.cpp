#include "RowMatching.h"

#include <QHash>

#include <functional>

namespace {

QString joined(const Record& texts, int firstColumn, int endColumn)
{
    QString key;
    for (int column = firstColumn; column < endColumn; ++column) {
        key += texts[size_t(column)];
        key += QChar(0x1f);
    }
    return key;
}

QString wholeKey(const Record& texts) { return joined(texts, ColNumber, kColumnCount); }
QString contentKey(const Record& texts) { return joined(texts, ColFrom1, kColumnCount); }
QString routeKey(const Record& texts)
{
    const bool noRoute = texts[ColFrom1].isEmpty() && texts[ColFrom2].isEmpty() && texts[ColTo1].isEmpty()
        && texts[ColTo2].isEmpty();
    return noRoute ? QString() : texts[ColNumber] + QChar(0x1e) + joined(texts, ColFrom1, ColTo2 + 1);
}

struct Matcher {
    CableRegister& cableRegister;
    const RecordSheet& sheet;
    std::vector<qint64> ids;      // per row; 0 while unmatched
    QHash<qint64, bool> taken;    // cables already given to a row

    // Gives each unmatched row the first free cable with the same key.
    void pass(const std::function<QString(const Record&)>& keyOf)
    {
        QHash<QString, std::vector<qint64>> free;
        for (auto it = cableRegister.cables().rbegin(); it != cableRegister.cables().rend(); ++it) {
            if (!taken.contains(it->id)) {
                const QString key = keyOf(it->texts);
                if (!key.isEmpty())
                    free[key].push_back(it->id); // reversed, so back() is the oldest
            }
        }
        if (free.isEmpty())
            return;
        for (int row = 1; row < int(ids.size()); ++row) {
            if (ids[size_t(row)] != 0)
                continue;
            const auto it = free.find(keyOf(sheet.row(row)));
            if (it == free.end() || it->empty())
                continue;
            ids[size_t(row)] = it->back();
            taken.insert(it->back(), true);
            it->pop_back();
        }
    }

    void sameRowAsBefore(const std::vector<qint64>& previous)
    {
        for (int row = 1; row < int(ids.size()) && row < int(previous.size()); ++row) {
            const qint64 id = previous[size_t(row)];
            const CableEntry* entry = id != 0 ? cableRegister.find(id) : nullptr;
            if (ids[size_t(row)] == 0 && entry && !taken.contains(id)
                && entry->texts[ColNumber] == sheet.cell(ColNumber, row)) {
                ids[size_t(row)] = id;
                taken.insert(id, true);
            }
        }
    }
};

} // namespace

std::vector<qint64> matchRows(CableRegister& cableRegister, const RecordSheet& sheet, MatchMode mode,
                              const std::vector<qint64>& previous)
{
    Matcher matcher{cableRegister, sheet, std::vector<qint64>(size_t(sheet.outputRecordCount()) + 1, 0), {}};
    matcher.pass(wholeKey);
    matcher.pass(contentKey);
    if (mode == MatchMode::Reopened)
        matcher.pass(routeKey);
    else
        matcher.sameRowAsBefore(previous);

    for (int row = 1; row < int(matcher.ids.size()); ++row) {
        qint64& id = matcher.ids[size_t(row)];
        if (id == 0)
            id = cableRegister.addCable(sheet.row(row));
        else
            cableRegister.updateTexts(*cableRegister.find(id), sheet.row(row));
    }
    return matcher.ids;
}
