#pragma once

#include "CableRegister.h"
#include "sheet/NameplateTexts.h"

// The texts of one cable that a plate of each kind shows, field by field, as
// the user compares a plate on site with the list: a type A plate shows the
// route in its text order, the circuit text, 用途, the date, the constructor
// and the year; trunk and branch plates show the circuit number, the cable
// type, the four names and the date line. Labels and the company name are the
// same on every plate and are not the cable's. A retired cable's plate also
// shows its 不要 mark, so that marking a cable 不要 makes its plate due again.
PlateFields plateFieldTexts(const Record& record, RegisterPlate kind, TextOrder order, bool unneededMark = false);
