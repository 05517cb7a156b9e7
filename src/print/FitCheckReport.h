#pragma once

#include "OutputOptions.h"
#include "PlateFrames.h"
#include "PrintableArea.h"

#include <optional>

#include <QString>

#include <vector>

// はみ出し確認 on demand: the records the options choose, checked on each of
// `kinds` (one kind, or all three). Each kind is named with its finding:
// everything fits, or the texts that do not, one line each. Where on the
// stock the plates would start does not change what fits, so a start past a
// kind's sheet does not stop its check; a record choice or copy count that
// makes no plates is told instead of any finding. Given a printer's area, each
// kind also names the labels that fall outside it (with the options' start
// and adjustment) and the adjustment that brings them in, or says that
// everything lies inside.
QString fitCheckReport(const OutputOptions& options, const RecordSheet& sheet, const std::vector<PlateKind>& kinds,
                       const std::optional<PrintableArea>& area = std::nullopt);

// The fit check's findings as the user reads them, one line each; empty when everything fits.
QString overlongReport(const std::vector<OverlongText>& overlong);
