/*
 * Turns fit-check findings into the text the user reads, one paragraph per plate kind. For each
 * kind the check runs with the start moved to the first label. When a printer's area is given, the
 * pages placed with the options' real start are checked against it, and that result is appended to
 * the same kind's paragraph.
 */
#include "FitCheckReport.h"

#include "PrintableAreaCheck.h"

#include <QStringList>

QString overlongReport(const std::vector<OverlongText>& overlong)
{
    QStringList lines;
    for (const OverlongText& text : overlong) {
        if (text.leftOut.isEmpty()) {
            // The overhang is shown to one decimal, so 1.26 mm reads 1.3.
            lines << u"No.%1　%2　%3mm はみ出し"_qs.arg(text.recordNumber, text.lineName)
                         .arg(QString::number(text.mmTooLong, 'f', 1));
        } else {
            lines << u"No.%1　%2　「%3」が印刷されません"_qs.arg(text.recordNumber, text.lineName, text.leftOut);
        }
    }
    return lines.join(u'\n');
}

QString fitCheckReport(const OutputOptions& options, const RecordSheet& sheet, const std::vector<PlateKind>& kinds,
                       const std::optional<PrintableArea>& area)
{
    // A start past a kind's sheet would make plateSelectionFor refuse the choice; start 1 lets the
    // fit check run, since where a plate lands does not change what fits.
    OutputOptions checked = options;
    checked.stock.startPosition = 1;
    QStringList findings;
    for (const PlateKind kind : kinds) {
        auto plates = platesFor(checked, sheet, kind);
        if (const ChoiceProblem* problem = std::get_if<ChoiceProblem>(&plates))
            return problem->message;
        const std::vector<OverlongText> overlong = std::get<std::unique_ptr<PlatePrint>>(plates)->overlongTexts();
        findings << (overlong.empty() ? QStringLiteral("%1: すべての文字が枠に収まっています。").arg(plateKindName(kind))
                                      : QStringLiteral("%1: 枠からはみ出す文字があります。\n").arg(plateKindName(kind))
                                            + overlongReport(overlong));
        if (area) {
            // Where the plates land does depend on the start: the printer's area is checked as printed.
            if (auto placed = platesFor(options, sheet, kind); std::holds_alternative<std::unique_ptr<PlatePrint>>(placed)) {
                const auto& plates = *std::get<std::unique_ptr<PlatePrint>>(placed);
                const QString outside = printableAreaReport(plates.pages(), kind, *area, options.adjustment());
                findings.last() += u'\n'
                                   + (outside.isEmpty()
                                          ? QStringLiteral("プリンター %1 の印刷範囲に収まっています。").arg(area->printerName)
                                          : outside);
            }
        }
    }
    return findings.join(QStringLiteral("\n\n"));
}
