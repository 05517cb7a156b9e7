#pragma once

#include <QObject>
#include <QString>

// The print dialog's プロパティ starts from the driver's own defaults (US
// Letter on many printers, though plates always go out on A4) and shows the
// driver's options in its own words, most often English ("General", "Media
// Source", "Printer Default"), which no translation of Qt's reaches. While
// one of these lives, that dialog shows A4 and the common texts in Japanese
// whenever it opens.
class PrinterPropertiesAsPrinted : public QObject {
public:
    PrinterPropertiesAsPrinted();
    ~PrinterPropertiesAsPrinted() override;
    PrinterPropertiesAsPrinted(const PrinterPropertiesAsPrinted&) = delete;
    PrinterPropertiesAsPrinted& operator=(const PrinterPropertiesAsPrinted&) = delete;

    // The Japanese of a driver's text; empty when it is not a common one.
    static QString japaneseOf(const QString& driverText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
