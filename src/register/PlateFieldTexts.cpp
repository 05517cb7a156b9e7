/*
 * Lists, as name and text pairs, the fields one cable shows on a plate, for digesting a plate and
 * for naming its changes field by field. TypeA takes the route built in the given text order; any
 * other kind takes the seven trunk and branch fields, where order plays no part. The 不要 field is
 * appended last and only when the mark is asked for, so an unmarked plate's fields are exactly the
 * cable's texts.
 */
#include "PlateFieldTexts.h"

namespace {

PlateFields cableFields(const Record& record, RegisterPlate kind, TextOrder order)
{
    if (kind == RegisterPlate::TypeA) {
        return {
            {u"行き先"_qs, NameplateTexts::routeText(record, order)},
            {u"ケーブル種類"_qs, NameplateTexts::circuitText(record)},
            {u"用途"_qs, record[ColPurpose]},
            {u"施工年月日"_qs, record[ColConstructionDate]},
            {u"施工者名"_qs, record[ColConstructor]},
            {u"ケーブル製造年"_qs, record[ColManufactureYear]},
        };
    }
    return {
        {u"回路番号"_qs, record[ColCircuit]},
        {u"ケーブル種類"_qs, record[ColCableType]},
        {u"行先(自)"_qs, record[ColFrom1]},
        {u"行先(自) 2"_qs, record[ColFrom2]},
        {u"行先(至)"_qs, record[ColTo1]},
        {u"行先(至) 2"_qs, record[ColTo2]},
        {u"施工年月日 / 施工者名"_qs, NameplateTexts::dateLine(record)},
    };
}

} // namespace

PlateFields plateFieldTexts(const Record& record, RegisterPlate kind, TextOrder order, bool unneededMark)
{
    PlateFields fields = cableFields(record, kind, order);
    // Only a marked plate has the field: an unmarked plate's digest is that of its texts.
    if (unneededMark)
        fields.push_back({u"表示"_qs, u"不要"_qs});
    return fields;
}
