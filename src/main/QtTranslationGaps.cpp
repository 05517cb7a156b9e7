/*
 * Answers Qt's translation lookups from a fixed table of print-dialog texts. translate scans kGaps
 * for an entry whose context and source both match and returns its Japanese. Otherwise it returns
 * a null string, which Qt treats as "not translated here" and so passes the lookup on to the next
 * translator.
 */
#include "QtTranslationGaps.h"

#include <QByteArrayView>

namespace {

// One entry: the Qt class context and the English source text to match, and the UTF-16 Japanese to
// return.
struct Gap {
    const char* context;
    const char* source;
    const char16_t* japanese;
};

// As Qt 6.4's print dialog names them.
constexpr Gap kGaps[] = {
    {"QPrintSettingsOutput", "Pages", u"ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"ページまたは範囲をカンマで区切って指定します。範囲は二つの番号をハイフンでつなぎます。例: 3,5-7,9 は 3、5、6、7、9 "
     u"ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", u"両面印刷"},
    {"QPrintSettingsOutput", "Off", u"しない"},
    {"QPrintSettingsOutput", "Long side binding", u"長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", u"短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", u"詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"両立しないオプションがあります。選び直してください。"},
};

} // namespace

QString QtTranslationGaps::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                     int /*n*/) const
{
    // A linear scan that compares contexts and sources as byte strings, so the English must match
    // exactly, punctuation included; disambiguation and plural count play no part.
    for (const Gap& gap : kGaps) {
        if (QByteArrayView(gap.context) == QByteArrayView(context) && QByteArrayView(gap.source) == QByteArrayView(sourceText))
            return QString::fromUtf16(gap.japanese);
    }
    return {};
}
