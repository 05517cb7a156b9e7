/*
 * Reads the output options of a print command from its command line into one OutputOptions value,
 * and turns each unreadable value or plate refusal into a Failure that names its option.
 * wholeNumberOf and pairIn parse a single integer or an "X,Y" pair, or report that the option is
 * absent. outputOptionsOf and pageAdjustmentOf assemble those pieces with the document's settings.
 * platesOrFailure unwraps the result of platesFor, and optionOf maps a refused part back to its
 * option. Everything that can fail throws while the options are read or the plates are made,
 * before the callers write any output.
 */
#include "CliOutputOptions.h"

#include "sheet/Failure.h"

#include <array>
#include <cmath>

namespace {

// An absent option gives the fallback. A present value that is not an integer throws, naming the
// option and the given text; "1.5" and an empty value both fail toInt.
int wholeNumberOf(const CliCommandLine& line, const QString& name, int fallback)
{
    const auto text = line.value(name);
    if (!text)
        return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    if (!ok)
        throw Failure(u"--%1 には整数を指定してください（指定: %2）"_qs.arg(name, *text));
    return value;
}

// The two numbers of an "X,Y" option, in the order they were written.
struct Pair {
    double first = 0;
    double second = 0;
};

// "X,Y" with both in [low, high], rounded to tenths (the steps the window offers).
std::optional<Pair> pairIn(const CliCommandLine& line, const QString& name, double low, double high, const QString& unit)
{
    const auto text = line.value(name);
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(u',');
    // One message serves every way the text can be wrong: the wrong count of parts, a part that is
    // not a number, or a number out of range.
    const auto fail = [&] {
        return Failure(u"--%1 には %2 から %3 までの数（%4）をコンマで二つ指定してください（指定: %5）"_qs.arg(name)
                           .arg(low)
                           .arg(high)
                           .arg(unit, *text));
    };
    if (parts.size() != 2)
        throw fail();
    std::array<double, 2> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        bool ok = false;
        const double value = parts[static_cast<qsizetype>(i)].trimmed().toDouble(&ok);
        // The range test is negated so that a NaN, which fails every comparison, is refused as
        // well.
        if (!ok || !(value >= low && value <= high))
            throw fail();
        // Rounded only after the range check: 1.26 becomes 12.6, rounds to 13 and ends as 1.3;
        // -0.25 becomes -2.5, and std::round takes halves away from zero, giving -0.3.
        values[i] = std::round(value * 10) / 10;
    }
    return Pair{values[0], values[1]};
}

// A Part value outside the three cases gives an empty option name.
QString optionOf(ChoiceProblem::Part part)
{
    switch (part) {
    case ChoiceProblem::Part::Start:
        return QStringLiteral("--start");
    case ChoiceProblem::Part::Records:
        return QStringLiteral("--records");
    case ChoiceProblem::Part::Copies:
        return QStringLiteral("--copies");
    }
    return {};
}

} // namespace

// --start and --copies default to 1. The record choice is left at its default unless --records is
// given.
OutputOptions outputOptionsOf(const CliCommandLine& line, const RecordDocument& document)
{
    OutputOptions options;
    options.order = line.textOrder();
    options.captions = document.settings();
    options.noBoxText = line.noBoxText();
    options.stock.startPosition = wholeNumberOf(line, QStringLiteral("start"), 1);
    options.stock.copies = wholeNumberOf(line, QStringLiteral("copies"), 1);
    if (const auto list = line.value(QStringLiteral("records"))) {
        options.stock.records = LabelStockChoice::Records::Listed;
        options.stock.list = *list;
    }
    // pageAdjustmentOf runs now, so a bad --offset or --scale throws here. The lambda returns that
    // one captured value on every call.
    options.adjustment = [adjustment = pageAdjustmentOf(line)] { return adjustment; };
    return options;
}

PageAdjustment pageAdjustmentOf(const CliCommandLine& line)
{
    PageAdjustment adjustment;
    const double maxOffset = PageAdjustment::kMaxOffsetMm;
    if (const auto offset = pairIn(line, QStringLiteral("offset"), -maxOffset, maxOffset, u"mm"_qs)) {
        adjustment.offsetXMm = offset->first;
        adjustment.offsetYMm = offset->second;
    }
    if (const auto scale = pairIn(line, QStringLiteral("scale"), PageAdjustment::kMinScalePercent,
                                  PageAdjustment::kMaxScalePercent, u"%"_qs)) {
        adjustment.scaleXPercent = scale->first;
        adjustment.scaleYPercent = scale->second;
    }
    return adjustment;
}

// The thrown message is the option, a colon and the refusal, e.g. "--start: …".
std::unique_ptr<PlatePrint> platesOrFailure(const OutputOptions& options, const RecordSheet& sheet, PlateKind kind)
{
    auto plates = platesFor(options, sheet, kind);
    if (const ChoiceProblem* problem = std::get_if<ChoiceProblem>(&plates))
        throw Failure(optionOf(problem->part) + u": "_qs + problem->message);
    return std::move(std::get<std::unique_ptr<PlatePrint>>(plates));
}

PlateKind plateKindOf(OutputKind kind)
{
    if (kind == OutputKind::TypeA)
        return PlateKind::TypeA;
    // Every kind other than TypeA and TypeBTrunk, including any non-print kind, maps to
    // TypeBBranch.
    return kind == OutputKind::TypeBTrunk ? PlateKind::TypeBTrunk : PlateKind::TypeBBranch;
}
