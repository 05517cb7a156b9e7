#pragma once

#include "CableRegister.h"

#include <QByteArray>
#include <QString>

// The register's file: JSON in UTF-8 beside the record file, NAME.kav ->
// NAME.tagrio.json. Other programs that read the record file never need it.
namespace RegisterFile {

// Where the register of the record file at listPath lives.
QString pathFor(const QString& listPath);

QByteArray toJson(const CableRegister& cableRegister);
// Throws Failure naming `path` and what is wrong when the text is not a
// register this program can read (another format number included).
CableRegister fromJson(const QByteArray& json, const QString& path);

// An absent file is an empty register; a damaged one throws Failure.
CableRegister read(const QString& path);
// Written through the one atomic write path.
void write(const QString& path, const CableRegister& cableRegister);

} // namespace RegisterFile
