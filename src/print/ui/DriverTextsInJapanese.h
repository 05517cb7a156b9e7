#pragma once

#include <QObject>
#include <QString>

// The print dialog's プロパティ shows the options of the printer's driver in
// the driver's own words, most often English ("General", "Media Source",
// "Printer Default"), which no translation of Qt's reaches. While one of
// these lives, the common ones are put in Japanese whenever that dialog shows.
class DriverTextsInJapanese : public QObject {
public:
    DriverTextsInJapanese();
    ~DriverTextsInJapanese() override;
    DriverTextsInJapanese(const DriverTextsInJapanese&) = delete;
    DriverTextsInJapanese& operator=(const DriverTextsInJapanese&) = delete;

    // The Japanese of a driver's text; empty when it is not a common one.
    static QString japaneseOf(const QString& driverText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
