#pragma once

#include <QDate>
#include <QString>

#include <vector>

// A date in the Japanese era calendar: era name (gengou), era year (nen) and
// the full date (hizuke1). The era year is a plain number: 令和1年, never 元年.
struct EraDate {
    QString gengou;
    QString nen;
    QString hizuke1;

    static EraDate forDate(const QDate& date);
    // The default cable manufacture year: era name, era year and 年.
    QString manufactureYear() const { return gengou + nen + QStringLiteral("年"); }
};

// An era of the calendar used since 1868 (明治 on), as ICU knows it.
struct Era {
    QString name;    // 令和
    QChar letter;    // R
    int firstYear;   // the Gregorian year of its year 1: 2019
    int lastYear;    // the Gregorian year it ended in; 9999 for the present era
};

// The eras from 明治 on, oldest first: those ICU names by one Latin letter.
const std::vector<Era>& modernEras();
