/*
 * Builds plate prints from output options. plateSelectionOf checks the stock choice and applies
 * the register's rules, and platesFor wraps the result in a PlatePrint. A PlatePrint holds the
 * sequence, the kind's page painter drawing in that sequence, and the adjusted pages, built in
 * that order.
 */
#include "OutputOptions.h"

#include "TypeAPlates.h"
#include "TypeBPlates.h"

namespace {

// The page painter of `kind`, drawing the plates in the print's sequence.
std::unique_ptr<PageSource> painterFor(const RecordSheet& sheet, const OutputOptions& options, PlateKind kind,
                                      const PlateSequence& sequence)
{
    if (kind == PlateKind::TypeA)
        return std::make_unique<TypeAPlates>(sheet, options.captions, options.order, sequence, options.unneeded);
    // Any kind other than TypeA and TypeBTrunk gets branch-size type B plates.
    const PlateSize size = kind == PlateKind::TypeBTrunk ? PlateSize::Trunk : PlateSize::Branch;
    return std::make_unique<TypeBPlates>(sheet, size, options.noBoxText, sequence, options.unneeded);
}

} // namespace

PlateKind typeBKindOf(PlateSize size)
{
    return size == PlateSize::Trunk ? PlateKind::TypeBTrunk : PlateKind::TypeBBranch;
}

PlatePrint::PlatePrint(const RecordSheet& sheet, const OutputOptions& options, PlateKind kind,
                       const PlateSelection& selection)
    : sheet_(sheet), kind_(kind), selection_(selection), captions_(options.captions), order_(options.order),
      noBoxText_(options.noBoxText), sequence_(sheet, platesPerPage(kind), selection),
      plates_(painterFor(sheet, options, kind, sequence_)),
      adjusted_(*plates_, options.adjustment)
{
}

std::vector<OverlongText> PlatePrint::overlongTexts() const
{
    // The captions are passed by the address of this object's own copy, so they stay valid for the
    // whole check.
    return findOverlongTexts(sheet_, rows(), {kind_, &captions_, order_, noBoxText_});
}

std::variant<PlateSelection, ChoiceProblem> plateSelectionOf(const OutputOptions& options, const RecordSheet& sheet,
                                                             PlateKind kind)
{
    LabelStockChoice stock = options.stock;
    // Without rowsNeedingPlates, the choice's own changedRows is used as given.
    if (stock.records == LabelStockChoice::Records::Changed && options.rowsNeedingPlates)
        stock.changedRows = options.rowsNeedingPlates(kind);
    auto chosen = plateSelectionFor(stock, sheet, kind);
    if (std::holds_alternative<ChoiceProblem>(chosen))
        return chosen;
    PlateSelection selection = std::get<PlateSelection>(chosen);
    if (options.leftOut) {
        std::vector<int> rows = rowsOf(selection, sheet);
        const auto removed = std::remove_if(rows.begin(), rows.end(), options.leftOut);
        // When nothing is removed the selection is left untouched, so a print of every record
        // keeps rows unset and stays default for PlateSequence.
        if (removed != rows.end()) {
            rows.erase(removed, rows.end());
            if (rows.empty())
                return ChoiceProblem{ChoiceProblem::Part::Records, u"印刷する記録がありません（撤去済の記録は印刷しません）。"_qs};
            selection.rows = std::move(rows);
        }
    }
    return selection;
}

std::variant<std::unique_ptr<PlatePrint>, ChoiceProblem> platesFor(const OutputOptions& options,
                                                                    const RecordSheet& sheet, PlateKind kind)
{
    auto chosen = plateSelectionOf(options, sheet, kind);
    if (auto* problem = std::get_if<ChoiceProblem>(&chosen))
        return std::move(*problem);
    return std::make_unique<PlatePrint>(sheet, options, kind, std::get<PlateSelection>(chosen));
}
