/*
 * Builds the same benchmark data on every run from fixed word lists. realisticRecord(n) takes each
 * column from a list at an index derived from n, and each column divides n by a different number,
 * so the columns cycle at different rates and the combined records keep changing. realisticSheet
 * fills sheet rows from 1 upward with these records, and realisticListSheet rewrites their date
 * and year columns in other formats. realisticClipboard joins the same records into tab-separated
 * lines, starting from the highest number.
 */
#include "RealisticRecords.h"

#include <array>

namespace {

// Words of real installations, combined by a fixed pattern so that every
// record differs and the texts have realistic lengths and character mixes.
const std::array kPlaces = {u"キュービクル", u"電気室", u"屋上", u"1F 電灯分電盤", u"EPS-3F", u"機械室", u"受電盤",
                            u"B1F ポンプ室", u"中央監視室", u"厨房", u"駐車場", u"発電機室"};
const std::array kPanels = {u"L-1", u"P-2", u"LV-3", u"AC-4", u"動力盤5", u"MCC-6", u"盤7", u"HV-8"};
const std::array kTargets = {u"電灯分電盤 ", u"動力分電盤 ", u"空調室外機", u"エレベーター", u"給水ポンプ", u"非常照明",
                             u"情報盤", u"防災盤"};
const std::array kCables = {u"CV 14sq-3C", u"CVT 60sq", u"VVF 2.0-3C", u"FP  2sq-4C", u"CV 5.5sq-2C", u"6600V CVT 38sq",
                            u"AE 0.9-10P", u"EM-CE 8sq-3C"};
const std::array kPurposes = {u"電灯幹線", u"動力幹線", u"照明", u"空調", u"非常用", u"弱電", u"コンセント"};
const std::array kDates = {u"令和8年4月1日", u"令和7年12月20日", u"令和6年6月15日", u"平成31年3月31日"};
const std::array kCompanies = {u"タグリオ電設株式会社", u"〇〇〇〇株式会社", u"㈱北斗電工", u"髙橋電気工事"};
const std::array kYears = {u"令和8年", u"令和7年", u"令和5年", u"平成30年"};
// The same dates and years as other programs' lists write them.
const std::array kListDates = {u"2026/4/1", u"R7.12.20", u"2024-06-15", u"２０１９／３／３１", u"令和6年6月15日"};
const std::array kListYears = {u"2026", u"R7", u"2023年", u"H30", u"2019"};

template <typename Words>
QString pick(const Words& words, int i)
{
    // The index wraps around the list. For example, kPanels has 8 entries, so i = 12 gives 12 % 8
    // = 4, which is "AC-4".
    return QString::fromUtf16(words[static_cast<size_t>(i) % words.size()]);
}

Record realisticRecord(int n)
{
    // Worked case n = 22: place 22 % 12 = 10 gives 駐車場; panel 22/3 = 7 gives HV-8; target 11 gives
    // エレベーター; the fifth column is "AC-4-22"; then 回路22; cable 22/5 = 4 gives CV 5.5sq-2C; purpose
    // 3 gives 空調; date 2 gives 令和6年6月15日.
    return Record{
        QString::number(n),
        pick(kPlaces, n),
        pick(kPanels, n / 3),
        pick(kTargets, n / 2),
        pick(kPanels, n + 5) + u'-' + QString::number(n % 40),
        u"回路"_qs + QString::number(n % 97),
        pick(kCables, n / 5),
        pick(kPurposes, n / 7),
        pick(kDates, n / 11),
        pick(kCompanies, n / 13),
        pick(kYears, n / 17),
    };
}

} // namespace

RecordSheet realisticSheet(int records, int rowCount)
{
    RecordSheet sheet;
    sheet.setRowCount(rowCount);
    // Row 0 is left untouched. Records that would fall past the last row are skipped.
    for (int n = 1; n <= records && n < rowCount; ++n)
        sheet.editRow(n) = realisticRecord(n);
    // recordCount is set to the requested count even when fewer rows could be filled.
    sheet.recordCount = records;
    return sheet;
}

RecordSheet realisticListSheet(int records)
{
    // One extra row makes room for every record, because records start at row 1.
    RecordSheet sheet = realisticSheet(records, records + 1);
    for (int n = 1; n <= records; ++n) {
        Record& record = sheet.editRow(n);
        // This uses the same divisors as realisticRecord, but these lists hold 5 entries rather
        // than 4, so they cycle differently.
        record[ColConstructionDate] = pick(kListDates, n / 11);
        record[ColManufactureYear] = pick(kListYears, n / 17);
    }
    return sheet;
}

QString realisticClipboard(int records)
{
    QString text;
    // The records run from n = records down to 1.
    for (int n = records; n >= 1; --n) {
        const Record record = realisticRecord(n);
        for (size_t c = 0; c < record.size(); ++c) {
            if (c > 0)
                text += u'\t';
            text += record[c];
        }
        // Every line ends in CRLF, the last one included.
        text += u"\r\n"_qs;
    }
    return text;
}
