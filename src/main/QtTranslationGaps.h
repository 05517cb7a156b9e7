#pragma once

#include <QTranslator>

// Japanese for the texts Qt's own Japanese translation leaves in English:
// the print dialog's page list and two-sided printing, and the tab of
// driver options in its プロパティ. Installed after Qt's translation, so it is
// asked first and answers only for these.
class QtTranslationGaps : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
