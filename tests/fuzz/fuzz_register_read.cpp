// The register reader: any bytes are a register or a Failure, never a crash;
// a register read writes back to text that reads as the same register, and
// its cables can be matched to a list and their print states computed.
#include "FuzzCheck.h"
#include "register/RegisterFile.h"
#include "register/RowMatching.h"
#include "sheet/Failure.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CableRegister cableRegister;
    try {
        cableRegister = RegisterFile::fromJson(bytes, QStringLiteral("fuzz.tagrio.json"));
    } catch (const Failure&) {
        return 0;
    }
    const QByteArray written = RegisterFile::toJson(cableRegister);
    const CableRegister back = RegisterFile::fromJson(written, QStringLiteral("fuzz.tagrio.json"));
    FUZZ_CHECK(back == cableRegister);

    RecordSheet sheet;
    sheet.setRowCount(4);
    sheet.editRow(1) = Record{QStringLiteral("1"), QStringLiteral("東棟")};
    sheet.editRow(2) = Record{QStringLiteral("2")};
    sheet.recordCount = 3;
    const std::vector<qint64> ids = matchRows(cableRegister, sheet, MatchMode::Reopened);
    for (size_t row = 1; row < ids.size(); ++row) {
        const CableEntry* cable = cableRegister.find(ids[row]);
        FUZZ_CHECK(cable != nullptr);
        for (RegisterPlate kind : kRegisterPlates)
            (void)cableRegister.stateOf(*cable, kind);
    }
    return 0;
}
