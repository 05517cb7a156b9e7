#pragma once

#include "PlateFrames.h"

#include <QString>

// The name a print job carries in the print queue and a PDF printer's file
// name: the program, what is printed and from which list, so a queue of
// several jobs tells them apart.
QString printJobName(PlateKind kind, const QString& listFile);
QString calibrationJobName(PlateKind kind);
