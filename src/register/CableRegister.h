#pragma once

#include "sheet/NameplateTexts.h"
#include "sheet/RecordSheet.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

// What the program keeps about each cable beyond its eleven texts, in a file
// beside the record file: a stable identity, a status, the last plate printed
// of each kind, and every print job. The record file stays the authority for
// the texts; a list without this file is a list whose cables were never printed.

enum class CableStatus { InUse, Planned, Unneeded, Removed };
QString statusText(CableStatus status); // 使用中, 計画, 不要, 撤去済
std::optional<CableStatus> statusFromText(const QString& text);

// The plate kinds a print is recorded for.
enum class RegisterPlate { TypeA = 0, Trunk = 1, Branch = 2 };
inline constexpr int kRegisterPlateCount = 3;
inline constexpr std::array<RegisterPlate, kRegisterPlateCount> kRegisterPlates = {
    RegisterPlate::TypeA, RegisterPlate::Trunk, RegisterPlate::Branch};
QString plateKindText(RegisterPlate kind); // A, 幹線, 分岐
// The key a plate kind is stored under in the register file: A, trunk, branch.
const char* plateKindKey(RegisterPlate kind);
std::optional<RegisterPlate> plateKindFromText(const QString& text);

// The texts one plate shows, field by field, in the order they are drawn.
struct PlateField {
    QString name;
    QString text;
    friend bool operator==(const PlateField&, const PlateField&) = default;
};
using PlateFields = std::vector<PlateField>;
// A short digest of exactly these texts: equal texts, equal digest.
QString plateDigest(const PlateFields& fields);

// One field of a plate as printed and as it would print now.
struct PlateFieldChange {
    QString name, printed, now;
};
// The fields that differ; a field only one side has (the 不要 mark) counts as empty on the other.
std::vector<PlateFieldChange> fieldChanges(const PlateFields& printed, const PlateFields& now);

enum class PrintState { Unprinted, Changed, Printed };
QString printStateText(PrintState state); // 未印刷, 変更あり, 印刷済

enum class PrintReason { New, Changed, Reprint };
QString printReasonText(PrintReason reason); // 新規, 変更, 再印刷
std::optional<PrintReason> printReasonFromText(const QString& text);

// The last plate of one kind printed for a cable.
struct PrintedPlate {
    int job = 0;
    QString digest;
    // The record's texts when it was printed, kept only once they differ from
    // the cable's present texts (so an unchanged register stays small).
    std::optional<Record> texts;
    bool unneededMark = false; // printed with the 不要 mark
    friend bool operator==(const PrintedPlate&, const PrintedPlate&) = default;
};

struct CableEntry {
    qint64 id = 0;
    Record texts; // the row as last seen, to find it again after edits elsewhere
    CableStatus status = CableStatus::InUse;
    QDate statusDate;
    QString note;
    std::array<std::optional<PrintedPlate>, kRegisterPlateCount> printed;

    const std::optional<PrintedPlate>& printedAs(RegisterPlate kind) const { return printed[size_t(kind)]; }
    // The texts the last plate of this kind was printed from.
    const Record& printedTexts(RegisterPlate kind) const;
    // Whether a plate printed now carries the 不要 mark.
    bool marksUnneeded() const { return status == CableStatus::Unneeded; }
};

struct JobPlate {
    qint64 id = 0;
    QString number;
    QString digest;
    PrintReason reason = PrintReason::New;
    friend bool operator==(const JobPlate&, const JobPlate&) = default;
};

struct PrintJobEntry {
    int number = 0;
    QDateTime time;
    RegisterPlate kind = RegisterPlate::TypeA;
    TextOrder order = TextOrder::Standard; // of a type A print's route texts
    bool workbook = false; // a nameplate workbook made for the user to print
    QString target;        // the printer's name, or the PDF's or workbook's path
    int startLabel = 1;
    int copies = 1;
    std::vector<JobPlate> plates;
};

// One plate to record: the cable and its record texts as printed.
struct PlateToRecord {
    qint64 id = 0;
    Record texts;
};

class CableRegister {
public:
    static constexpr int kFormat = 1;

    const std::vector<CableEntry>& cables() const { return cables_; }
    const std::vector<PrintJobEntry>& jobs() const { return jobs_; }
    qint64 nextId() const { return nextId_; }

    const CableEntry* find(qint64 id) const;
    CableEntry* find(qint64 id);

    // A new cable seen for the first time, with a new identity.
    qint64 addCable(const Record& texts);
    // The cable's present texts; keeps the texts each kind was printed from.
    void updateTexts(CableEntry& entry, const Record& texts);
    void setStatus(qint64 id, CableStatus status, QDate date, const QString& note);

    const PrintJobEntry* job(int number) const;

    // Whether the cable's last plate of this kind still shows its present
    // texts. A type A plate is compared in the text order it was printed in,
    // so the state tells whether the plate on site is right, whatever order
    // the next print is set to.
    PrintState stateOf(const CableEntry& entry, RegisterPlate kind) const;
    // What the plate on site shows and what a new plate would show, field by
    // field (only the fields that differ); empty for an unprinted plate.
    std::vector<PlateFieldChange> changesSincePrint(const CableEntry& entry, RegisterPlate kind) const;

    // Appends a job with the next number and marks its plates printed.
    // `reprint` gives every plate the reason 再印刷.
    int recordJob(PrintJobEntry job, const std::vector<PlateToRecord>& plates, bool reprint);
    // Takes the jobs `later` recorded after this register's last one, and the
    // plates they left on site, so that prints recorded after this register was
    // copied survive a restore of the copy (the history only ever grows).
    void takeLaterJobs(const CableRegister& later);

    // The next free label of a label stock, kept per stock kind: the stock
    // of each plate kind, under the kind's key.
    std::optional<int> nextLabel(const QString& stock) const;
    std::optional<int> nextLabel(RegisterPlate stock) const { return nextLabel(QString::fromLatin1(plateKindKey(stock))); }
    void setNextLabel(const QString& stock, int label) { nextLabel_[stock] = label; }
    void setNextLabel(RegisterPlate stock, int label) { setNextLabel(QString::fromLatin1(plateKindKey(stock)), label); }
    const std::map<QString, int>& nextLabels() const { return nextLabel_; }

    // For the file reader: entries as stored, in ascending identity.
    void restore(std::vector<CableEntry> cables, std::vector<PrintJobEntry> jobs, qint64 nextId,
                 std::map<QString, int> nextLabels);

    friend bool operator==(const CableRegister&, const CableRegister&);

private:
    TextOrder orderPrinted(const PrintedPlate& plate) const;

    std::vector<CableEntry> cables_; // ascending id
    std::vector<PrintJobEntry> jobs_;
    qint64 nextId_ = 1;
    std::map<QString, int> nextLabel_;
};
