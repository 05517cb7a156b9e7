/*
 * Turns dates and years typed or exported by other programs into the era style the entry form
 * writes, and turns spreadsheet date serials into days. Text is first folded to plain ASCII-like
 * form. It is then matched against anchored expressions built once per thread from the list of
 * modern eras. The first expression that matches decides how the date or year is read. EraDate
 * then writes the result, and a note is added when the era named in the text differs from the era
 * of the day itself.
 */
#include "ImportValues.h"

#include "EraDate.h"
#include "RecordSheet.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace ImportValues {
namespace {

// Full-width digits and signs folded, blanks and a time of day dropped (the
// way lists exported as CSV write dates: "2024/6/10 0:00:00").
QString folded(const QString& text)
{
    // Anchored at the end, so only a trailing time is dropped; it runs before the blanks are
    // removed because it needs the blank before the hour.
    static thread_local const QRegularExpression timeOfDay(QStringLiteral(R"(\s+\d{1,2}:\d{2}(:\d{2})?$)"));
    static thread_local const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    // NFKC folds full-width digits, letters and slashes to their ASCII forms, so "２０２４／６／１０"
    // matches the same expressions as "2024/6/10".
    QString result = text.normalized(QString::NormalizationForm_KC).trimmed();
    result.remove(timeOfDay);
    result.remove(blanks);
    result.replace(QChar(0x2212), u'-'); // minus sign
    result.replace(QChar(0x2010), u'-'); // hyphen
    return result;
}

// Accepts the era's full name, or a single letter compared with the era letter after upper-casing,
// so "r" and "R" both match; anything else gives nullptr.
const Era* eraNamed(const QString& nameOrLetter)
{
    for (const Era& era : modernEras()) {
        if (nameOrLetter == era.name || (nameOrLetter.size() == 1 && nameOrLetter[0].toUpper() == era.letter))
            return &era;
    }
    return nullptr;
}

bool isModernEra(const QString& name) { return eraNamed(name) != nullptr; }

// The forms of dates and years, compiled once per thread (a compiled
// expression is not shared between threads).
struct Patterns {
    QRegularExpression dates[4];
    QRegularExpression eraYear;
    QRegularExpression gregorianYear;
};

const Patterns& patterns()
{
    // Built from modernEras() so the letter class and the name alternation follow the same list
    // that eraNamed searches. The four date forms are tried in the order listed here.
    static thread_local const Patterns compiled = [] {
        // "(?<era>R|r|H|…|令和|平成|…)(?<year>\d{1,2}|元)", from the eras ICU knows.
        QStringList names;
        QString letters;
        for (const Era& era : modernEras()) {
            names << era.name;
            letters += era.letter;
            letters += era.letter.toLower();
        }
        const QString era = QStringLiteral(R"((?<era>[%1]|%2)(?<year>\d{1,2}|元))").arg(letters, names.join(u'|'));
        const QString gregorian = QStringLiteral(R"((?<y>\d{4}))");
        // The backreference \k<sep> makes both separators the same: "2024/6/10" matches, but
        // "2024/6-10" does not.
        const QString separated = QStringLiteral(R"((?<sep>[/.\-])(?<m>\d{1,2})\k<sep>(?<d>\d{1,2}))");
        const QString inKanji = QStringLiteral(R"(年(?<m>\d{1,2})月(?<d>\d{1,2})日)");
        const auto whole = [](const QString& pattern) { return QRegularExpression(u'^' + pattern + u'$'); };
        return Patterns{{whole(gregorian + separated), whole(gregorian + inKanji), whole(era + separated), whole(era + inKanji)},
                        whole(era + QStringLiteral("年?")),
                        whole(gregorian + QStringLiteral("年?"))};
    }();
    return compiled;
}

int numberIn(const QRegularExpressionMatch& match, const QString& group)
{
    const QString text = match.captured(group);
    // "元" counts as year 1. Any other text goes through toInt, so an empty capture gives 0.
    return text == u"元" ? 1 : text.toInt();
}

// The Gregorian year of an era year, if the era lasted into it.
std::optional<int> gregorianYear(const QRegularExpressionMatch& match)
{
    const Era* era = eraNamed(match.captured(u"era"));
    const int eraYear = numberIn(match, QStringLiteral("year"));
    // Rejects year 0 and years past the era's end. For an era with firstYear 2019, year 6 gives
    // 2019 + 6 - 1 = 2024.
    if (era == nullptr || eraYear < 1 || era->firstYear + eraYear - 1 > era->lastYear)
        return std::nullopt;
    return era->firstYear + eraYear - 1;
}

ImportedValue unchanged(const QString& text) { return {text, {}, false}; }

ImportedValue result(const QString& text, const QString& styled, const QString& note = {})
{
    // changed compares with the caller's original text, not the folded one, so folding alone
    // (full-width to half-width) still counts as a change whenever the styled text differs.
    return {styled, note, styled != text};
}

ImportedValue dateInEraStyle(const QString& text)
{
    const QString plain = folded(text);
    std::optional<QDate> date;
    QString writtenEra;
    for (const QRegularExpression& pattern : patterns().dates) {
        const QRegularExpressionMatch match = pattern.match(plain);
        if (!match.hasMatch())
            continue;
        const int month = numberIn(match, QStringLiteral("m"));
        const int day = numberIn(match, QStringLiteral("d"));
        // A Gregorian form has a non-empty y capture; otherwise the match came from an era form,
        // and the era year must fall inside its era.
        if (match.capturedLength(u"y") > 0) {
            date = QDate(numberIn(match, QStringLiteral("y")), month, day);
        } else if (const std::optional<int> year = gregorianYear(match)) {
            date = QDate(*year, month, day);
            writtenEra = eraNamed(match.captured(u"era"))->name;
        }
        // Stops at the first matching form even when its era year was out of range, leaving date
        // empty so the text comes back unchanged.
        break;
    }
    // QDate rejects impossible days such as 2024/2/30, which then stay as typed.
    if (!date || !date->isValid())
        return unchanged(text);
    const EraDate eraDate = EraDate::forDate(*date);
    if (!isModernEra(eraDate.gengou))
        return unchanged(text);
    // 平成31年5月1日 was written on forms printed before the era changed.
    const QString note = writtenEra.isEmpty() || writtenEra == eraDate.gengou
        ? QString()
        : QStringLiteral("「%1」は%2の日付のため「%3」としました。").arg(text, eraDate.gengou, eraDate.hizuke1);
    return result(text, eraDate.hizuke1, note);
}

ImportedValue yearInEraStyle(const QString& text)
{
    const QString plain = folded(text);
    if (const QRegularExpressionMatch match = patterns().eraYear.match(plain); match.hasMatch()) {
        // An era year past the era's end is left as typed rather than moved into the next era.
        if (!gregorianYear(match))
            return unchanged(text);
        const Era* era = eraNamed(match.captured(u"era"));
        // Writes the era's full name and the number, so "R1" and "令和元年" both become the era name
        // followed by "1年".
        return result(text, era->name + QString::number(numberIn(match, QStringLiteral("year"))) + QStringLiteral("年"));
    }
    const QRegularExpressionMatch match = patterns().gregorianYear.match(plain);
    // Text that is not a Gregorian year gives 0, which falls below the first listed era's first
    // year and is returned unchanged.
    const int year = match.hasMatch() ? numberIn(match, QStringLiteral("y")) : 0;
    if (year < modernEras().front().firstYear)
        return unchanged(text);
    const EraDate start = EraDate::forDate(QDate(year, 1, 1));
    const EraDate end = EraDate::forDate(QDate(year, 12, 31));
    // A year in which the era changed has different eras on 1 January and 31 December. The result
    // then takes the December era, and the note names both.
    const QString note = start.gengou == end.gengou
        ? QString()
        : QStringLiteral("「%1」は%2と%3にまたがる年のため、年末の元号で「%3」としました。")
              .arg(text, start.manufactureYear(), end.manufactureYear());
    return result(text, end.manufactureYear(), note);
}

} // namespace

ImportedValue inEntryFormStyle(int recordColumn, const QString& text)
{
    switch (recordColumn) {
    case ColConstructionDate:
        return dateInEraStyle(text);
    case ColManufactureYear:
        return yearInEraStyle(text);
    default:
        return unchanged(text);
    }
}

std::optional<QDate> dateOfExcelSerial(double serial, bool dates1904)
{
    // The negated test also refuses NaN, since every comparison with NaN is false.
    if (!(serial >= 0 && serial < 2958466)) // up to 9999-12-31; NaN fails too
        return std::nullopt;
    const auto days = static_cast<qint64>(std::floor(serial));
    if (dates1904)
        return QDate(1904, 1, 1).addDays(days);
    // The 1900 system counts a 29 February 1900 that never was: serials from
    // 61 on are one day ahead of a plain count.
    if (days < 1)
        return std::nullopt;
    // Traced: serial 1 gives 1899-12-31 + 1 = 1900-01-01; serial 61 gives 1899-12-30 + 61 =
    // 1900-03-01; serial 60 gives 1899-12-31 + 60, also 1900-03-01.
    return days < 61 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
}

std::optional<QString> eraDateOfExcelSerial(double serial, bool dates1904)
{
    const std::optional<QDate> date = dateOfExcelSerial(serial, dates1904);
    if (!date)
        return std::nullopt;
    return EraDate::forDate(*date).hizuke1;
}

} // namespace ImportValues
