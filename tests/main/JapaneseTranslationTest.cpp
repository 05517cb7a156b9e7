// The program's Japanese for Qt's own texts: Qt's translation, and ours for
// what it leaves in English in the print dialog.
#include "main/JapaneseTranslation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(JapaneseTranslation, PrintDialogSpeaksJapaneseWhereQtLeavesEnglish)
{
    static int argc = 1;
    static char name[] = "japanese_translation_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    ASSERT_TRUE(installJapaneseTranslation(app));
    const struct {
        const char* context;
        const char* source;
        const char16_t* japanese;
    } cases[] = {
        {"QPrintSettingsOutput", "Pages", u"ページ指定"},
        {"QPrintSettingsOutput", "Double Sided Printing", u"両面印刷"},
        {"QPrintSettingsOutput", "Off", u"しない"},
        {"QPrintSettingsOutput", "Long side binding", u"長辺綴じ"},
        {"QPrintSettingsOutput", "Short side binding", u"短辺綴じ"},
        {"QPrintPropertiesWidget", "Advanced", u"詳細設定"},
        // Qt's own translation still answers for the rest.
        {"QPrintDialog", "&Print", u"印刷(&P)"},
        {"QPrintPropertiesDialog", "Job Options", u"ジョブオプション"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source).toStdU16String(), std::u16string(c.japanese))
            << c.context << " " << c.source;
}

} // namespace
