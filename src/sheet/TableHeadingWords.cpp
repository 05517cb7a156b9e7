/*
 * Holds the fixed table of heading words that TableHeadings folds and indexes. Each entry pairs
 * the record columns its words name, in claiming order, with the words themselves. The last three
 * entries are marked ambiguous. Words for one end, such as 自 or 至, list both columns of that end,
 * so a repeated heading takes the second. Numbered spellings such as 自1 name a single column.
 */
#include "TableHeadingWords.h"

#include "RecordSheet.h"

#include <array>

namespace TableHeadingWords {

std::span<const Entry> entries()
{
    // A function-local static, built on the first call and kept for the program's life, so the
    // returned span stays valid. TableHeadings throws when a word folds to the same key as a word
    // with other columns, so a new word must not collide after folding. For example, No., NO and №
    // all fold to no and therefore share one entry. An order such as {ColFrom2, ColFrom1} puts a
    // place word into name 2 first and falls back to name 1.
    static const std::array table = {
        Entry{{ColNumber}, {u"No.", u"№", u"番号", u"連番", u"通し番号", u"#", u"ケーブルNo.", u"ケーブル番号", u"NO"}},

        Entry{{ColFrom1, ColFrom2}, {u"自", u"(自)", u"行先(自)", u"行先 自", u"行き先(自)", u"from", u"起点", u"発", u"自 盤", u"自 盤名", u"自 記号", u"自 機器", u"自 機器名", u"自 名称", u"送り元", u"電源元", u"電源側"}},
        Entry{{ColFrom1}, {u"(自) NAME-1", u"自 NAME1", u"自1", u"from1", u"起点1", u"行先(自)1"}},
        Entry{{ColFrom2, ColFrom1}, {u"自 場所", u"自 設置場所", u"自 階", u"自 室名"}},
        Entry{{ColFrom2}, {u"(自) NAME-2", u"自 NAME2", u"自2", u"from2", u"起点2", u"行先(自)2"}},

        Entry{{ColTo1, ColTo2}, {u"至", u"(至)", u"行先(至)", u"行先 至", u"行き先(至)", u"行き先", u"行先", u"to", u"終点", u"着", u"至 盤", u"至 盤名", u"至 記号", u"至 機器", u"至 機器名", u"至 名称", u"負荷側", u"送り先"}},
        Entry{{ColTo1}, {u"(至) NAME-1", u"至 NAME1", u"至1", u"to1", u"行き先1", u"行先1", u"終点1", u"行先(至)1"}},
        Entry{{ColTo2, ColTo1}, {u"至 場所", u"至 設置場所", u"至 階", u"至 室名"}},
        Entry{{ColTo2}, {u"(至) NAME-2", u"至 NAME2", u"至2", u"to2", u"行き先2", u"行先2", u"終点2", u"行先(至)2"}},

        Entry{{ColCircuit}, {u"回路番号", u"回路", u"回路No.", u"回路名", u"回路名称", u"circuit", u"circuit No."}},
        Entry{{ColCableType}, {u"ケーブル種類", u"ｹｰﾌﾞﾙ種類", u"種類", u"ケーブル", u"ケーブル種別", u"種別", u"電線種別", u"電線種類", u"線種", u"電線", u"品名", u"型式", u"サイズ", u"ケーブルサイズ", u"太さ", u"cable type", u"type", u"size"}},
        Entry{{ColPurpose}, {u"用途", u"負荷", u"負荷名", u"負荷名称", u"用途名", u"purpose"}},
        Entry{{ColConstructionDate}, {u"施行年月日", u"施工年月日", u"施工日", u"施行日", u"敷設年月日", u"敷設日", u"布設年月日", u"布設日", u"工事日", u"工事年月日", u"年月日", u"日付", u"date"}},
        Entry{{ColConstructor}, {u"施行者名", u"施工者名", u"施工者", u"施行者", u"施工業者", u"施工会社", u"施工業者名", u"工事業者", u"工事会社", u"業者", u"業者名", u"constructor"}},
        Entry{{ColManufactureYear}, {u"製造年", u"ケーブル製造年", u"ｹｰﾌﾞﾙ製造年", u"製造年月", u"製造年度", u"製造年月日", u"製造", u"year"}},

        // Without 自 or 至 these name either end; the first end free takes them.
        Entry{{ColFrom1, ColTo1}, {u"盤名", u"盤", u"名称", u"機器名", u"記号"}, true},
        Entry{{ColFrom2, ColTo2}, {u"場所", u"設置場所"}, true},
        Entry{{ColManufactureYear, ColConstructionDate}, {u"年", u"年度"}, true},
    };
    return table;
}

} // namespace TableHeadingWords
