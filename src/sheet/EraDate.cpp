/*
 * Converts Gregorian dates to Japanese era dates and lists the modern eras, taking era numbers and
 * era years from ICU's Japanese calendar and era names and letters from ICU's era symbols. The
 * locale and the symbols are built once and shared; forDate keeps one calendar per thread, and
 * modernEras builds its table once, with its own calendar, on first use.
 */
#include "EraDate.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <stdexcept>

namespace {

const icu::Locale& japaneseLocale()
{
    static const icu::Locale locale("ja_JP@calendar=japanese");
    return locale;
}

std::unique_ptr<icu::Calendar> japaneseCalendar()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Asia/Tokyo"), japaneseLocale(), status));
    if (U_FAILURE(status))
        throw std::runtime_error("Japanese calendar unavailable");
    return calendar;
}

// Era names come from the symbols: any ICU pattern with 年 writes year 1 as 元.
const icu::DateFormatSymbols& eraSymbols()
{
    static const icu::DateFormatSymbols symbols = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::DateFormatSymbols made(japaneseLocale(), "japanese", status);
        if (U_FAILURE(status))
            throw std::runtime_error("Japanese era names unavailable");
        return made;
    }();
    return symbols;
}

QString toQString(const icu::UnicodeString& text)
{
    // ICU strings are UTF-16 like QString, so the buffer is copied code unit for code unit.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString eraName(int32_t era)
{
    int32_t eraCount = 0;
    const icu::UnicodeString* names = eraSymbols().getEraNames(eraCount);
    if (era < 0 || era >= eraCount)
        throw std::runtime_error("era out of range");
    return toQString(names[era]);
}

} // namespace

EraDate EraDate::forDate(const QDate& date)
{
    UErrorCode status = U_ZERO_ERROR;
    // Made once per thread: an import asks for thousands of dates, and a
    // calendar is not safe to share between threads.
    static thread_local const std::unique_ptr<icu::Calendar> calendar = japaneseCalendar();
    // Cleared so that fields left from the previous date on this thread do not carry over.
    calendar->clear();
    // The extended year is the Gregorian year and ICU months count from 0: 2019-05-01 gives era
    // 令和, year 1 and hizuke1 令和1年5月1日, while 2019-04-30 gives 平成31年.
    calendar->set(UCAL_EXTENDED_YEAR, date.year());
    calendar->set(UCAL_MONTH, date.month() - 1);
    calendar->set(UCAL_DATE, date.day());
    const int32_t era = calendar->get(UCAL_ERA, status);
    const int32_t year = calendar->get(UCAL_YEAR, status);

    EraDate result;
    result.gengou = eraName(era);
    result.nen = QString::number(year);
    result.hizuke1 = result.gengou + result.nen + QStringLiteral("年") + QString::number(date.month())
        + QStringLiteral("月") + QString::number(date.day()) + QStringLiteral("日");
    return result;
}

const std::vector<Era>& modernEras()
{
    static const std::vector<Era> eras = [] {
        std::vector<Era> found;
        int32_t count = 0;
        const icu::UnicodeString* letters = eraSymbols().getNarrowEras(count);
        const std::unique_ptr<icu::Calendar> calendar = japaneseCalendar();
        // Of all the eras ICU knows, only those whose narrow name is a single ASCII letter, such
        // as R, are kept.
        for (int32_t era = 0; era < count; ++era) {
            const QString letter = toQString(letters[era]);
            if (letter.size() != 1 || letter[0].unicode() >= 0x80 || !letter[0].isLetter())
                continue;
            UErrorCode status = U_ZERO_ERROR;
            calendar->clear();
            // Setting year 1 of the era and reading UCAL_EXTENDED_YEAR gives the Gregorian year in
            // which the era began.
            calendar->set(UCAL_ERA, era);
            calendar->set(UCAL_YEAR, 1);
            const int32_t firstYear = calendar->get(UCAL_EXTENDED_YEAR, status);
            if (U_FAILURE(status))
                throw std::runtime_error("Japanese era start unavailable");
            // An era ends in the year the next begins, so that year belongs to both: 平成 ends in
            // 2019, the year 令和 begins.
            if (!found.empty())
                found.back().lastYear = firstYear;
            // 9999 marks the present era until a later era in the loop replaces it.
            found.push_back({eraName(era), letter[0], firstYear, 9999});
        }
        return found;
    }();
    return eras;
}
