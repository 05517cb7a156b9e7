#pragma once

// What a print system received, compared word by word with the direct PDF of
// the same plates: every word must be there, moved by the printer's margin.
#include "print/PdfReadBack.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ShiftedWords {

inline constexpr double kPointsPerMm = 72 / 25.4;
inline constexpr double kToleranceMm = 0.2;

// A page's words by text, then top to bottom and left to right: an order that
// a shift of the whole page keeps, unlike the reading order pdftotext finds.
inline std::vector<PdfReadBack::Page> sortedWords(const QString& pdf)
{
    auto pages = PdfReadBack::words(pdf);
    for (auto& page : pages) {
        std::sort(page.begin(), page.end(), [](const PdfReadBack::Word& a, const PdfReadBack::Word& b) {
            if (a.text != b.text)
                return a.text < b.text;
            if (std::abs(a.y - b.y) > 0.05)
                return a.y < b.y;
            return a.x < b.x;
        });
    }
    return pages;
}

// The first way `received` is not `direct` moved by (dx, dy) points within
// the tolerance; empty when every word of every page is.
inline QString mismatch(const QString& direct, const QString& received, double dx, double dy)
{
    const auto directPages = sortedWords(direct);
    const auto receivedPages = sortedWords(received);
    if (directPages.empty())
        return QStringLiteral("the direct PDF has no pages");
    if (receivedPages.size() != directPages.size())
        return QStringLiteral("%1 pages received, %2 direct").arg(receivedPages.size()).arg(directPages.size());
    const double tolerance = kToleranceMm * kPointsPerMm;
    for (size_t page = 0; page < directPages.size(); ++page) {
        const auto& want = directPages[page];
        const auto& got = receivedPages[page];
        if (want.empty() || got.size() != want.size())
            return QStringLiteral("page %1: %2 words received, %3 direct").arg(page + 1).arg(got.size()).arg(want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            if (got[i].text != want[i].text)
                return QStringLiteral("page %1: %2 received for %3").arg(page + 1).arg(got[i].text, want[i].text);
            const double offX = got[i].x - want[i].x - dx, offY = got[i].y - want[i].y - dy;
            if (std::abs(offX) > tolerance || std::abs(offY) > tolerance)
                return QStringLiteral("page %1: %2 off by %3, %4 pt")
                    .arg(page + 1)
                    .arg(want[i].text)
                    .arg(offX, 0, 'f', 2)
                    .arg(offY, 0, 'f', 2);
        }
    }
    return {};
}

} // namespace ShiftedWords
