/*
 * Composes the texts a nameplate prints from one cable record. textOrderInfo supplies the sheet
 * name and the markers for each TextOrder. The NameplateTexts functions join columns into the
 * route, circuit and date lines. kColumnTexts pairs each one-column PlateTexts member with its
 * record column. PlateTexts::of uses that table to copy the columns, and columnHeading uses it to
 * find a heading.
 */
#include "NameplateTexts.h"

#include <array>

const TextOrderInfo& textOrderInfo(TextOrder order)
{
    static const std::array<TextOrderInfo, 3> infos = {{
        {QStringLiteral("ケーブル名板【 標準 】"), QString(), QString()},
        {QStringLiteral("ケーブル名板【 自→至 】"), QStringLiteral("(自)"), QStringLiteral("(至)")},
        {QStringLiteral("ケーブル名板【 至→自 】"), QStringLiteral("(至)"), QStringLiteral("(自)")},
    }};
    // Indexed by the enum's value, so the array must stay in the order Standard, FromTo, ToFrom.
    return infos[static_cast<size_t>(order)];
}

namespace NameplateTexts {
namespace {

QString secondPart(const QString& text)
{
    // The leading space appears only with a second name, so an empty from2 leaves no trailing
    // blank.
    return text.isEmpty() ? QString() : QStringLiteral(" ") + text;
}

} // namespace

QString routeText(const Record& record, TextOrder order)
{
    if (record[ColFrom1].isEmpty() && record[ColFrom2].isEmpty() && record[ColTo1].isEmpty()
        && record[ColTo2].isEmpty())
        return {};
    const TextOrderInfo& info = textOrderInfo(order);
    // For FromTo with from1 "盤A", to1 "盤B" and to2 "2F": "(自)盤A ～ (至)盤B 2F".
    return info.firstMarker + record[ColFrom1] + secondPart(record[ColFrom2]) + QStringLiteral(" ～ ")
        + info.secondMarker + record[ColTo1] + secondPart(record[ColTo2]);
}

TwoLineRoute twoLineRouteText(const Record& record, TextOrder order)
{
    const TextOrderInfo& info = textOrderInfo(order);
    const QString tilde = QStringLiteral(" ～ ");
    // Unlike routeText, this does not check for empty columns: an empty record still gives " ～ "
    // on the first line.
    return {info.firstMarker + record[ColFrom1] + secondPart(record[ColFrom2]) + tilde,
            (order == TextOrder::Standard ? tilde : QString()) + info.secondMarker + record[ColTo1]
                + secondPart(record[ColTo2])};
}

QString circuitText(const Record& record)
{
    if (record[ColCircuit].isEmpty())
        return record[ColCableType];
    // With circuit "3" and cable type "CV": "【 3 】 CV".
    return QStringLiteral("【 ") + record[ColCircuit] + QStringLiteral(" 】 ") + record[ColCableType];
}

QString dateLine(const Record& record)
{
    return record[ColConstructionDate] + QStringLiteral(" / ") + record[ColConstructor];
}

namespace {

struct ColumnText {
    PlateText text;
    Column column;
};

// Adding a one-column member to PlateTexts needs an entry here, both to be filled by
// PlateTexts::of and to get a heading.
constexpr std::array<ColumnText, 10> kColumnTexts = {{
    {&PlateTexts::from1, ColFrom1},
    {&PlateTexts::from2, ColFrom2},
    {&PlateTexts::to1, ColTo1},
    {&PlateTexts::to2, ColTo2},
    {&PlateTexts::circuit, ColCircuit},
    {&PlateTexts::cableType, ColCableType},
    {&PlateTexts::purpose, ColPurpose},
    {&PlateTexts::constructionDate, ColConstructionDate},
    {&PlateTexts::constructor, ColConstructor},
    {&PlateTexts::manufactureYear, ColManufactureYear},
}};

} // namespace

QString columnHeading(PlateText text)
{
    for (const ColumnText& known : kColumnTexts) {
        if (known.text == text)
            return RecordSheet::headerTexts()[known.column];
    }
    // Composed texts such as route and circuitLine are not in the table, so they get an empty
    // heading.
    return {};
}

} // namespace NameplateTexts

PlateTexts PlateTexts::of(const Record& record, TextOrder order)
{
    PlateTexts texts;
    texts.route = NameplateTexts::routeText(record, order);
    texts.twoLineRoute = NameplateTexts::twoLineRouteText(record, order);
    texts.circuitLine = NameplateTexts::circuitText(record);
    texts.dateLine = NameplateTexts::dateLine(record);
    // Each member pointer picks the PlateTexts field that receives its column's text.
    for (const auto& [text, column] : NameplateTexts::kColumnTexts)
        texts.*text = record[column];
    return texts;
}
