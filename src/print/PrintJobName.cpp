/*
 * Builds print-queue job names from the program name and the plate kind, adding the list's bare
 * file name to print jobs.
 */
#include "PrintJobName.h"

#include <QFileInfo>

namespace {
const QString kProgramName = QStringLiteral("タグリオ");
}

QString printJobName(PlateKind kind, const QString& listFile)
{
    QString name = kProgramName + u' ' + plateKindName(kind);
    const QString fileName = QFileInfo(listFile).fileName();
    // The file name is skipped when the path is empty or ends in a separator.
    if (!fileName.isEmpty())
        name += u' ' + fileName;
    return name;
}

QString calibrationJobName(PlateKind kind)
{
    return kProgramName + QStringLiteral(" 位置調整 ") + plateKindName(kind);
}
