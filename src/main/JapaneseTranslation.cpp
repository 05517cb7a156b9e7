/*
 * Sets Japanese as the default locale and installs Qt's own qtbase translation for it, then
 * QtTranslationGaps on top, returning false when any step fails.
 */
#include "JapaneseTranslation.h"

#include "QtTranslationGaps.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installJapaneseTranslation(QCoreApplication& app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that fails to load is freed at once; the default locale stays Japanese all
        // the same.
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    // Asked before Qt's own, for the texts it leaves in English.
    return QCoreApplication::installTranslator(new QtTranslationGaps(&app));
}
