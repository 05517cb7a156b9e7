#pragma once

#include "CableRegister.h"
#include "sheet/NameplateTexts.h"

// The texts of one cable that a plate of each kind shows, field by field, as
// the user compares a plate on site with the list: a type A plate shows the
// route in its text order, the circuit text, 用途, the date, the constructor
// and the year; trunk and branch plates show the circuit number, the cable
// type, the four names and the date line. Labels and the company name are the
// same on every plate and are not the cable's.
PlateFields plateFieldTexts(const Record& record, RegisterPlate kind, TextOrder order);
