/*
 * Reads an .xlsx package into a TableBook. findParts follows the relationship parts from the
 * package root to the workbook part, and from there to the shared strings part, the styles part
 * and each worksheet part; it also lists the sheets and takes the saved tab. readDateStyles turns
 * the styles part into one date flag per cell format. read then passes that flag list, the 1904
 * setting and the shared strings part name to XlsxSheetCells::read, once for each listed sheet in
 * workbook order.
 */
#include "XlsxTableReader.h"

#include "XlsxCellText.h"
#include "XlsxPartXml.h"
#include "XlsxSheetCells.h"
#include "ZipParts.h"

#include <QDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <vector>

namespace XlsxTableReader {
namespace {

using XlsxXml::attribute;
using XlsxXml::isStart;

using Relationships = std::map<QString, QString>; // id or type → part name

// name is the tab's name, target the resolved part path, and hidden covers both the hidden and
// veryHidden states.
struct SheetPart {
    QString name;
    QString target;
    bool hidden = false;
};

// activeSheet indexes sheets; it stays 0 when the workbook's activeTab is missing or out of range.
struct Parts {
    QString workbook;
    std::vector<SheetPart> sheets;
    size_t activeSheet = 0;
    QString sharedStrings;
    QString styles;
    bool dates1904 = false;
};

// A relationship target is relative to the folder of the part it belongs to,
// or absolute from the container's root.
QString resolveTarget(const QString& sourcePart, const QString& target)
{
    // Zip entry names carry no leading slash, so an absolute target only loses its slash.
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    // A root-level source (no slash, e.g. the empty name) gives -1, so left(0) is empty and the
    // target is used as it stands. For example, "xl/workbook.xml" with "worksheets/sheet1.xml"
    // gives "xl/worksheets/sheet1.xml".
    const qsizetype slash = sourcePart.lastIndexOf(u'/');
    return QDir::cleanPath(sourcePart.left(slash + 1) + target);
}

// The relationships of a part, by id and by the last word of their type
// ("officeDocument", "sharedStrings", ...).
Relationships relationshipsOf(ZipParts& zip, const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    // "xl/workbook.xml" maps to "xl/_rels/workbook.xml.rels", and the empty name maps to
    // "_rels/.rels".
    PartXml rels(zip, part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels"));
    Relationships result;
    // With no rels part the map is empty, so every lookUp returns an empty name.
    if (!rels.exists())
        return result;
    while (!rels.xml().atEnd()) {
        rels.xml().readNext();
        if (!isStart(rels.xml(), u"Relationship"))
            continue;
        const QString target = resolveTarget(part, attribute(rels.xml().attributes(), u"Target"));
        const QString type = attribute(rels.xml().attributes(), u"Type");
        // A repeated Id keeps its last target, while try_emplace keeps the first target of each
        // type.
        result[attribute(rels.xml().attributes(), u"Id")] = target;
        result.try_emplace(type.mid(type.lastIndexOf(u'/') + 1), target);
    }
    rels.check();
    return result;
}

QString lookUp(const Relationships& relationships, const QString& key)
{
    const auto it = relationships.find(key);
    return it == relationships.end() ? QString() : it->second;
}

Parts findParts(ZipParts& zip)
{
    Parts parts;
    parts.workbook = lookUp(relationshipsOf(zip, QString()), QStringLiteral("officeDocument"));
    // When the root names no officeDocument, the usual part name is tried; if that is also
    // missing, the read fails just below.
    if (parts.workbook.isEmpty())
        parts.workbook = QStringLiteral("xl/workbook.xml");
    const Relationships relationships = relationshipsOf(zip, parts.workbook);
    parts.sharedStrings = lookUp(relationships, QStringLiteral("sharedStrings"));
    parts.styles = lookUp(relationships, QStringLiteral("styles"));

    PartXml workbook(zip, parts.workbook);
    if (!workbook.exists())
        workbook.fail(QStringLiteral("ブックの部品がありません"));
    qsizetype activeTab = 0;
    QXmlStreamReader& xml = workbook.xml();
    while (!xml.atEnd()) {
        xml.readNext();
        if (isStart(xml, u"workbookPr")) {
            const QString value = attribute(xml.attributes(), u"date1904");
            parts.dates1904 = value == u"1" || value == u"true";
        } else if (isStart(xml, u"workbookView")) {
            // A missing or unreadable activeTab reads as 0, the first sheet.
            activeTab = attribute(xml.attributes(), u"activeTab").toLongLong();
        } else if (isStart(xml, u"sheet")) {
            const QString state = attribute(xml.attributes(), u"state");
            const QString target = lookUp(relationships, attribute(xml.attributes(), u"id"));
            // Chart sheets and dialog sheets hold no cells.
            if (!target.isEmpty())
                parts.sheets.push_back({attribute(xml.attributes(), u"name"), target, state == u"hidden" || state == u"veryHidden"});
        }
    }
    workbook.check();
    // This also fails when the list is empty, which happens when no sheet resolved to a target.
    if (std::none_of(parts.sheets.begin(), parts.sheets.end(), [](const SheetPart& sheet) { return !sheet.hidden; }))
        workbook.fail(QStringLiteral("ワークシートがありません"));
    if (activeTab >= 0 && activeTab < static_cast<qsizetype>(parts.sheets.size()))
        parts.activeSheet = static_cast<size_t>(activeTab);
    return parts;
}

// For each cell format (the s attribute of a cell), whether it shows a date.
std::vector<bool> readDateStyles(ZipParts& zip, const QString& part)
{
    std::vector<bool> isDate;
    // Without a styles part the list is empty, so no cell format counts as a date.
    if (part.isEmpty())
        return isDate;
    PartXml styles(zip, part);
    QXmlStreamReader& xml = styles.xml();
    std::map<int, QString> formatCodes;
    // Each number format is judged once, however many cell formats use it.
    std::map<int, bool> isDateFormat;
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isStart(xml, u"numFmt")) {
            const int id = attribute(xml.attributes(), u"numFmtId").toInt();
            formatCodes[id] = attribute(xml.attributes(), u"formatCode");
            // If a code is redefined, the judgment cached for its id is dropped, so later formats
            // see the new code.
            isDateFormat.erase(id);
        } else if (xml.name() == u"cellXfs") {
            // Only xf elements inside cellXfs are counted. Skipping those of cellStyleXfs keeps
            // each position equal to a cell's s attribute.
            inCellFormats = xml.tokenType() == QXmlStreamReader::StartElement;
        } else if (inCellFormats && isStart(xml, u"xf")) {
            const int id = attribute(xml.attributes(), u"numFmtId").toInt();
            auto known = isDateFormat.find(id);
            if (known == isDateFormat.end()) {
                const auto code = formatCodes.find(id);
                // An id with no numFmt of its own is judged on its built-in number alone, with an
                // empty code.
                known = isDateFormat.emplace(id, XlsxCellText::isDateFormat(id, code == formatCodes.end() ? QString() : code->second))
                            .first;
            }
            isDate.push_back(known->second);
        }
    }
    styles.check();
    return isDate;
}

} // namespace

TableBook read(const QString& path)
{
    ZipParts zip(path);
    const Parts parts = findParts(zip);
    XlsxSheetCells::Context context;
    context.dateStyles = readDateStyles(zip, parts.styles);
    context.dates1904 = parts.dates1904;
    TableBook book;
    book.activeSheet = parts.activeSheet;
    for (const SheetPart& sheet : parts.sheets)
        book.sheets.push_back({sheet.name, sheet.hidden, XlsxSheetCells::read(zip, sheet.target, parts.sharedStrings, context)});
    return book;
}

} // namespace XlsxTableReader
