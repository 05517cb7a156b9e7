/*
 * Implements the cable register: text conversions for its enums, a fixed digest of plate texts,
 * lookups by binary search, and the bookkeeping for recording a print job or taking jobs from
 * another register. recordJob numbers a job after the last one, refreshes each cable's texts
 * through updateTexts, and stores a PrintedPlate holding the digest of what was printed. stateOf
 * and changesSincePrint rebuild a plate's fields in the text order of the job that printed it and
 * compare them with the present texts. find relies on cables_ staying in ascending id, which
 * restore keeps by sorting and addCable by issuing ids above the last. job relies on jobs_ staying
 * in ascending number, which recordJob keeps by numbering after the last.
 */
#include "CableRegister.h"

#include "PlateFieldTexts.h"


#include <algorithm>
#include <cstdint>

namespace {

// A text's index in the array is cast to the enum, so each array must list its texts in enumerator
// order; an unknown text gives nullopt.
template <typename Enum, size_t N>
std::optional<Enum> fromText(const std::array<const char*, N>& texts, const QString& text)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == QString::fromUtf8(texts[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

constexpr std::array<const char*, 4> kStatusTexts = {"使用中", "計画", "不要", "撤去済"};
constexpr std::array<const char*, 3> kPlateTexts = {"A", "幹線", "分岐"};
// These keys are what the register file stores, so changing one would stop existing files from
// matching.
constexpr std::array<const char*, 3> kPlateKeys = {"A", "trunk", "branch"};
constexpr std::array<const char*, 3> kStateTexts = {"未印刷", "変更あり", "印刷済"};
constexpr std::array<const char*, 3> kReasonTexts = {"新規", "変更", "再印刷"};

bool sameEntry(const CableEntry& a, const CableEntry& b)
{
    return a.id == b.id && a.texts == b.texts && a.status == b.status && a.statusDate == b.statusDate
        && a.note == b.note && a.printed == b.printed;
}

bool sameJob(const PrintJobEntry& a, const PrintJobEntry& b)
{
    return a.number == b.number && a.time == b.time && a.kind == b.kind && a.workbook == b.workbook
        && a.target == b.target && a.startLabel == b.startLabel && a.copies == b.copies && a.plates == b.plates;
}

} // namespace

QString statusText(CableStatus status) { return QString::fromUtf8(kStatusTexts[size_t(status)]); }
std::optional<CableStatus> statusFromText(const QString& text) { return fromText<CableStatus>(kStatusTexts, text); }
QString plateKindText(RegisterPlate kind) { return QString::fromUtf8(kPlateTexts[size_t(kind)]); }
std::optional<RegisterPlate> plateKindFromText(const QString& text) { return fromText<RegisterPlate>(kPlateTexts, text); }
const char* plateKindKey(RegisterPlate kind) { return kPlateKeys[size_t(kind)]; }
QString printStateText(PrintState state) { return QString::fromUtf8(kStateTexts[size_t(state)]); }
QString printReasonText(PrintReason reason) { return QString::fromUtf8(kReasonTexts[size_t(reason)]); }
std::optional<PrintReason> printReasonFromText(const QString& text) { return fromText<PrintReason>(kReasonTexts, text); }

QString plateDigest(const PlateFields& fields)
{
    // 64-bit FNV-1a over the UTF-16 code units of names and texts, each
    // followed by a separator no cell holds, so that moving text from one
    // field to the next changes the digest. Written into register files, so
    // it must never change: no library hash, whose seed or method may.
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    // Each UTF-16 unit is fed low byte first, then high byte, so the digest does not depend on the
    // machine's byte order.
    const auto add = [&digest](QStringView text, char16_t end) {
        const auto addUnit = [&digest](char16_t unit) {
            for (const std::uint8_t byte : {std::uint8_t(unit & 0xff), std::uint8_t(unit >> 8)}) {
                digest ^= byte;
                digest *= 0x100000001b3ULL;
            }
        };
        for (const QChar c : text)
            addUnit(c.unicode());
        addUnit(end);
    };
    for (const PlateField& field : fields) {
        // Names end in 0x1f and texts in 0x1e, so a name can never read as a text, and the reverse
        // holds too.
        add(field.name, 0x1f);
        add(field.text, 0x1e);
    }
    // Zero-padding to 16 hex digits gives every digest the same length; a digest of 0xabc is
    // written 0000000000000abc.
    return QString::number(digest, 16).rightJustified(16, u'0');
}

std::vector<PlateFieldChange> fieldChanges(const PlateFields& printed, const PlateFields& now)
{
    std::vector<PlateFieldChange> changes;
    // Fields are paired by position up to the longer list, and the missing side takes the other
    // side's name with an empty text. If the printed plate had 3 fields and the present one has 4,
    // the fourth shows as a change from empty.
    for (size_t i = 0; i < std::max(printed.size(), now.size()); ++i) {
        const PlateField before = i < printed.size() ? printed[i] : PlateField{now[i].name, {}};
        const PlateField after = i < now.size() ? now[i] : PlateField{printed[i].name, {}};
        if (before.text != after.text)
            changes.push_back({after.name, before.text, after.text});
    }
    return changes;
}

const Record& CableEntry::printedTexts(RegisterPlate kind) const
{
    const auto& plate = printedAs(kind);
    // Falls back to the present texts when none were kept, because texts are kept only once they
    // differ from the present ones.
    return plate && plate->texts ? *plate->texts : texts;
}

const CableEntry* CableRegister::find(qint64 id) const
{
    const auto it = std::lower_bound(cables_.begin(), cables_.end(), id,
                                     [](const CableEntry& entry, qint64 key) { return entry.id < key; });
    return it != cables_.end() && it->id == id ? &*it : nullptr;
}

CableEntry* CableRegister::find(qint64 id)
{
    // The non-const overload reuses the const search so both share one lookup.
    return const_cast<CableEntry*>(std::as_const(*this).find(id));
}

qint64 CableRegister::addCable(const Record& texts)
{
    CableEntry entry;
    // nextId_ only ever grows, here by one and in restore to at least one past the largest id, so
    // ids are never reused.
    entry.id = nextId_++;
    entry.texts = texts;
    cables_.push_back(std::move(entry));
    return cables_.back().id;
}

void CableRegister::updateTexts(CableEntry& entry, const Record& texts)
{
    if (entry.texts == texts)
        return;
    // Before the present texts are overwritten, a plate printed from them (no texts of its own)
    // takes a copy of them, and a plate whose kept texts equal the new present texts drops its
    // copy. This keeps kept texts only where they differ.
    for (auto& plate : entry.printed) {
        if (plate && !plate->texts)
            plate->texts = entry.texts;
        else if (plate && plate->texts == texts)
            plate->texts.reset();
    }
    entry.texts = texts;
}

void CableRegister::setStatus(qint64 id, CableStatus status, QDate date, const QString& note)
{
    // An unknown id is ignored.
    if (CableEntry* entry = find(id)) {
        entry->status = status;
        entry->statusDate = date;
        entry->note = note;
    }
}

const PrintJobEntry* CableRegister::job(int number) const
{
    const auto it = std::lower_bound(jobs_.begin(), jobs_.end(), number,
                                     [](const PrintJobEntry& entry, int key) { return entry.number < key; });
    return it != jobs_.end() && it->number == number ? &*it : nullptr;
}

TextOrder CableRegister::orderPrinted(const PrintedPlate& plate) const
{
    const PrintJobEntry* printedBy = job(plate.job);
    // A plate whose job is not in the register is compared in Standard order.
    return printedBy ? printedBy->order : TextOrder::Standard;
}

PrintState CableRegister::stateOf(const CableEntry& entry, RegisterPlate kind) const
{
    const auto& plate = entry.printedAs(kind);
    if (!plate)
        return PrintState::Unprinted;
    // The present texts are compared in the order the plate was printed in, with the present
    // unneeded mark, so a status change to Unneeded can alone move a plate from Printed to
    // Changed.
    const PlateFields now = plateFieldTexts(entry.texts, kind, orderPrinted(*plate), entry.marksUnneeded());
    return plate->digest == plateDigest(now) ? PrintState::Printed : PrintState::Changed;
}

std::vector<PlateFieldChange> CableRegister::changesSincePrint(const CableEntry& entry,
                                                                        RegisterPlate kind) const
{
    const auto& plate = entry.printedAs(kind);
    if (!plate)
        return {};
    const TextOrder order = orderPrinted(*plate);
    // The printed side uses the texts and mark stored at print time and the present side uses
    // today's, both in the order of the job that printed the plate.
    return fieldChanges(plateFieldTexts(entry.printedTexts(kind), kind, order, plate->unneededMark),
                        plateFieldTexts(entry.texts, kind, order, entry.marksUnneeded()));
}

int CableRegister::recordJob(PrintJobEntry job, const std::vector<PlateToRecord>& plates, bool reprint)
{
    // The incoming number and plate list are replaced; numbering continues one past the last job,
    // starting at 1 in an empty register.
    job.number = jobs_.empty() ? 1 : jobs_.back().number + 1;
    job.plates.clear();
    jobs_.push_back(std::move(job));
    // This reference stays valid through the loop because jobs_ is not modified inside it.
    PrintJobEntry& recorded = jobs_.back();
    for (const PlateToRecord& plate : plates) {
        // Plates for cables not in the register are skipped, but the job itself is still recorded.
        CableEntry* entry = find(plate.id);
        if (!entry)
            continue;
        // Updating the texts first means they now equal the printed texts, so the new PrintedPlate
        // below rightly keeps none of its own.
        updateTexts(*entry, plate.texts);
        const bool marked = entry->marksUnneeded();
        const QString digest = plateDigest(plateFieldTexts(plate.texts, recorded.kind, recorded.order, marked));
        auto& printed = entry->printed[size_t(recorded.kind)];
        // The reason compares the new plate with the one it replaces on site.
        const PrintReason reason = reprint ? PrintReason::Reprint
            : !printed                     ? PrintReason::New
            : printed->digest == digest    ? PrintReason::Reprint
                                           : PrintReason::Changed;
        printed = PrintedPlate{recorded.number, digest, std::nullopt, marked};
        // The number column of the printed texts is kept with the job, so it still reads correctly
        // after the cable is later edited.
        recorded.plates.push_back({plate.id, plate.texts[ColNumber], digest, reason});
    }
    return recorded.number;
}

void CableRegister::takeLaterJobs(const CableRegister& later)
{
    const int last = jobs_.empty() ? 0 : jobs_.back().number;
    bool took = false;
    for (const PrintJobEntry& job : later.jobs_) {
        // Only jobs numbered above this register's last one are taken.
        if (job.number <= last)
            continue;
        took = true;
        jobs_.push_back(job);
        for (const JobPlate& plate : job.plates) {
            CableEntry* entry = find(plate.id);
            const CableEntry* laterEntry = later.find(plate.id);
            // Cables missing from either register are skipped.
            if (!entry || !laterEntry)
                continue;
            const auto& laterPlate = laterEntry->printedAs(job.kind);
            // A still later job may have replaced this plate: only the last one stands.
            if (!laterPlate || laterPlate->job != job.number)
                continue;
            PrintedPlate taken = *laterPlate;
            const Record& printedTexts = laterEntry->printedTexts(job.kind);
            // Texts are kept only when they differ from this register's present texts, which keeps
            // the rule stated on PrintedPlate.
            taken.texts = printedTexts == entry->texts ? std::nullopt : std::optional<Record>(printedTexts);
            entry->printed[size_t(job.kind)] = std::move(taken);
        }
    }
    // The later register's next labels were kept with those jobs.
    if (took)
        for (const auto& [stock, label] : later.nextLabel_)
            nextLabel_[stock] = label;
}

std::optional<int> CableRegister::nextLabel(const QString& stock) const
{
    const auto it = nextLabel_.find(stock);
    return it == nextLabel_.end() ? std::nullopt : std::optional<int>(it->second);
}

void CableRegister::restore(std::vector<CableEntry> cables, std::vector<PrintJobEntry> jobs, qint64 nextId,
                            std::map<QString, int> nextLabels)
{
    // Sorting by id keeps find's binary search valid whatever order the file held the entries in.
    std::sort(cables.begin(), cables.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    cables_ = std::move(cables);
    jobs_ = std::move(jobs);
    // A stored nextId of 5 with a largest id of 9 becomes 10, so addCable never reissues an id.
    nextId_ = std::max(nextId, cables_.empty() ? qint64(1) : cables_.back().id + 1);
    nextLabel_ = std::move(nextLabels);
}

bool operator==(const CableRegister& a, const CableRegister& b)
{
    // Entries and jobs are compared field by field through sameEntry and sameJob; the
    // four-iterator std::equal also requires the same counts.
    return a.nextId_ == b.nextId_ && a.nextLabel_ == b.nextLabel_
        && std::equal(a.cables_.begin(), a.cables_.end(), b.cables_.begin(), b.cables_.end(), sameEntry)
        && std::equal(a.jobs_.begin(), a.jobs_.end(), b.jobs_.begin(), b.jobs_.end(), sameJob);
}
