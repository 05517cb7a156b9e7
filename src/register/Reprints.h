#pragma once

#include "ListRegister.h"

#include <optional>

// Plates printed again from the cables' present texts: a whole job, or the
// plates of some cables (a damaged plate on site). A reprint prints the
// plates as they were laid out: the kind, the route's text order and, for a
// job, its copies.
namespace Reprints {

struct Reprint {
    RegisterPlate kind = RegisterPlate::TypeA;
    TextOrder order = TextOrder::Standard;
    int copies = 1;
    std::vector<int> rows; // sheet rows, in the order printed
};

// The job's cables that are still in the list, at their rows now, in the
// job's order; none when the job is unknown or none of its cables is left.
std::optional<Reprint> ofJob(const ListRegister& list, int job);

// The rows whose cable has a plate of `kind` on site, in the text order that
// plate was printed in (that of the first, should they differ); none when no
// row has one.
std::optional<Reprint> ofRows(const ListRegister& list, RegisterPlate kind, const std::vector<int>& rows);

// The sheet row of a cable, or 0 when the list no longer holds it.
int rowOf(const ListRegister& list, qint64 cable);

} // namespace Reprints
