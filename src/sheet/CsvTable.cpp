#include "CsvTable.h"

#include "FileAccess.h"
#include "Failure.h"
#include "TextCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace CsvTable {
namespace {

constexpr std::array<char16_t, 3> kSeparators = {u',', u';', u'\t'};

struct DecodedText {
    QString text;
    TextCodec::Encoding encoding;
    // Whether a U+FFFD in the text stands for bytes the encoding could not
    // read; in valid UTF-8 without a mark it is a character typed as such.
    bool replacementMarksBadBytes = true;
};

// A byte-order mark names the encoding; without one, valid UTF-8 is UTF-8
// and anything else Shift_JIS.
DecodedText decodeText(const QByteArray& bytes)
{
    const TextCodec::Encoding marked = TextCodec::detectEncoding(bytes);
    if (marked != TextCodec::Encoding::ShiftJis)
        return {TextCodec::decode(bytes), marked};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {TextCodec::fromShiftJis(bytes), TextCodec::Encoding::ShiftJis};
    return {std::move(text), TextCodec::Encoding::Utf8, false};
}

QString encodingName(TextCodec::Encoding encoding)
{
    switch (encoding) {
    case TextCodec::Encoding::ShiftJis:
        return QStringLiteral("Shift_JIS");
    case TextCodec::Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextCodec::Encoding::Utf16LE:
    case TextCodec::Encoding::Utf16BE:
        break;
    }
    return QStringLiteral("UTF-16");
}

// The line (from 1) that holds the character at position.
qsizetype lineAt(QStringView text, qsizetype position)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < position; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n')))
            ++line;
    }
    return line;
}

// Control characters other than tab and line breaks never stand in a table
// someone typed, and bytes the encoding cannot read make no text: either
// refuses the file, naming the first line that holds one.
void checkIsText(const DecodedText& decoded, const QString& path)
{
    const QString& text = decoded.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // The Shift_JIS converter stands SUB (U+001A) for a byte it cannot read.
        const bool unreadable = (u == 0xFFFD && decoded.replacementMarksBadBytes)
            || (u == 0x1A && decoded.encoding == TextCodec::Encoding::ShiftJis);
        if (unreadable) {
            const qsizetype line = lineAt(text, i);
            const QString reason = decoded.encoding == TextCodec::Encoding::ShiftJis
                ? QStringLiteral("%1 行目に Shift_JIS でも UTF-8 でもないバイトがあります。").arg(line)
                : QStringLiteral("%1 行目に %2 でないバイトがあります。").arg(line).arg(encodingName(decoded.encoding));
            throw Failure(FileAccess::cannotOpenMessage(path, reason));
        }
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || u == 0x7F) {
            throw Failure(FileAccess::cannotOpenMessage(
                path, QStringLiteral("表のテキスト（CSV）ではありません。%1 行目に文字でないバイトがあります。").arg(lineAt(text, i))));
        }
    }
}

// The separator of the first lines (quotes respected): of comma, semicolon
// and tab the one that splits most of them into the same number of cells as
// the first line, comma when none splits anything.
QChar detectSeparator(QStringView text)
{
    constexpr int kLinesLooked = 10;
    std::vector<std::array<int, 3>> counts(1);
    bool quoted = false;
    for (qsizetype i = 0; i < text.size() && counts.size() <= kLinesLooked; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\n' || (c == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n'))) {
            counts.emplace_back();
        } else {
            for (size_t k = 0; k < kSeparators.size(); ++k)
                counts.back()[k] += c == kSeparators[k] ? 1 : 0;
        }
    }
    QChar best = u',';
    std::pair<qsizetype, int> bestScore{0, 0}; // lines split like the first, cells in the first
    for (size_t k = 0; k < kSeparators.size(); ++k) {
        const int first = counts.front()[k];
        if (first == 0)
            continue;
        const auto alike = std::count_if(counts.begin(), counts.end(), [&](const auto& line) { return line[k] == first; });
        const std::pair<qsizetype, int> score{alike, first};
        if (score > bestScore) {
            bestScore = score;
            best = kSeparators[k];
        }
    }
    return best;
}

// A spreadsheet takes a cell starting with one of these as a formula (CSV
// injection); written behind an apostrophe, it shows as text and runs nothing.
bool startsLikeFormula(QStringView cell)
{
    return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front());
}

// The apostrophe goes before formula starts and before a leading apostrophe
// itself, so that reading drops exactly the one written.
bool needsFormulaGuard(QStringView cell) { return startsLikeFormula(cell) || cell.startsWith(u'\''); }

// The text a written cell stood for: a guarded formula start loses its
// apostrophe.
QString withoutFormulaGuard(QString cell)
{
    if (cell.startsWith(u'\'') && needsFormulaGuard(QStringView(cell).sliced(1)))
        cell.remove(0, 1);
    return cell;
}

// A spreadsheet application may split at any of the separators parse
// knows (and the user may pick any of them when opening the file), so a
// cell holding one is quoted whichever the file uses.
bool needsQuotes(const QString& cell)
{
    if (cell.isEmpty())
        return false;
    if (needsFormulaGuard(cell))
        return true;
    for (const QChar c : cell) {
        if (QStringView(u",;\t\"\r\n").contains(c))
            return true;
    }
    return cell.front().isSpace() || cell.back().isSpace();
}

QString separatorName(QChar separator)
{
    if (separator == u';')
        return QStringLiteral("セミコロン");
    if (separator == u'\t')
        return QStringLiteral("タブ");
    return QStringLiteral("カンマ");
}

// Reads the text one row at a time (RFC 4180 quoting: a quote that opens a
// cell quotes up to the next lone quote, line breaks included). A quote left
// open to the end, or text right after a closing quote, would run rows into
// one another: either refuses the file, naming the line where it began.
class RecordReader {
public:
    struct Position {
        qsizetype index = 0;
        qint64 line = 1;
    };

    RecordReader(const QString& text, const QString& path) : text_(text), path_(path) {}

    bool atEnd() const { return at_.index >= text_.size(); }
    Position position() const { return at_; }
    void rewind(Position position) { at_ = position; }
    // Whether the last row read was one cell in quotes.
    bool lastWasQuoted() const { return lastQuoted_; }

    std::vector<QString> read(QChar separator)
    {
        std::vector<QString> cells(1);
        bool cellBegun = false;
        lastQuoted_ = false;
        const qsizetype size = text_.size();
        while (at_.index < size) {
            const QChar c = text_[at_.index];
            if (c == u'"' && !cellBegun) {
                readQuoted(cells.back());
                cellBegun = true;
                lastQuoted_ = cells.size() == 1;
                continue;
            }
            ++at_.index;
            if (c == separator) {
                cells.emplace_back();
                cellBegun = false;
                lastQuoted_ = false;
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && at_.index < size && text_[at_.index] == u'\n')
                    ++at_.index;
                ++at_.line;
                return cells;
            } else {
                cells.back() += c;
                cellBegun = true;
            }
        }
        return cells;
    }

private:
    void readQuoted(QString& cell)
    {
        const qint64 openedOn = at_.line;
        const qsizetype size = text_.size();
        ++at_.index; // the opening quote
        while (at_.index < size) {
            const QChar c = text_[at_.index++];
            if (c == u'"') {
                if (at_.index < size && text_[at_.index] == u'"') {
                    cell += u'"';
                    ++at_.index;
                    continue;
                }
                const QChar next = at_.index < size ? text_[at_.index] : QChar(u'\n');
                if (next != u'\r' && next != u'\n' && !QStringView(kSeparators.data(), kSeparators.size()).contains(next))
                    fail(openedOn, QStringLiteral("%1 行目の引用符（\"）で囲んだセルのあとに、区切りのない文字があります。"));
                return;
            }
            if (c == u'\n' || (c == u'\r' && !(at_.index < size && text_[at_.index] == u'\n')))
                ++at_.line;
            cell += c;
        }
        fail(openedOn, QStringLiteral("%1 行目の引用符（\"）が閉じていません。"));
    }

    [[noreturn]] void fail(qint64 line, const QString& reason) const
    {
        throw Failure(FileAccess::cannotOpenMessage(path_, reason.arg(line)));
    }

    const QString& text_;
    const QString& path_;
    Position at_;
    bool lastQuoted_ = false;
};

} // namespace

ImportedTable parse(const QByteArray& bytes, const QString& path)
{
    const DecodedText decoded = decodeText(bytes);
    checkIsText(decoded, path);
    const QString& text = decoded.text;
    const QChar separator = detectSeparator(text);

    TableCollector collector;
    RecordReader reader(text, path);
    // Rows split by another separator than the file's, by that separator: lines
    // where each one was found.
    std::map<QChar, QStringList> otherSeparatorLines;
    for (qint64 row = 0; !reader.atEnd(); ++row) {
        const RecordReader::Position start = reader.position();
        std::vector<QString> cells = reader.read(separator);
        // A row pasted from another program may keep its own separator: it is
        // split by that one rather than taken as one cell.
        if (cells.size() == 1 && !reader.lastWasQuoted()) {
            for (const char16_t other : kSeparators) {
                if (other == separator || !cells.front().contains(other))
                    continue;
                otherSeparatorLines[other] << QString::number(start.line);
                reader.rewind(start);
                cells = reader.read(other);
                break;
            }
        }
        for (size_t column = 0; column < cells.size(); ++column)
            collector.put(row, static_cast<qint64>(column), withoutFormulaGuard(std::move(cells[column])));
    }
    ImportedTable table = collector.finish();
    for (const auto& [other, lines] : otherSeparatorLines) {
        table.notes << QStringLiteral("%1 行目は%2でなく%3で区切られていたので、%3で分けて読みました。")
                           .arg(lines.join(QStringLiteral("、")), separatorName(separator), separatorName(other));
    }
    return table;
}

TextFormat formatOf(const QByteArray& bytes, const QString& path)
{
    const DecodedText decoded = decodeText(bytes);
    checkIsText(decoded, path);
    return {encodingName(decoded.encoding), detectSeparator(decoded.text)};
}

QByteArray encode(const std::vector<Record>& rows)
{
    QString text;
    for (const Record& row : rows) {
        for (int column = 0; column < kColumnCount; ++column) {
            if (column > 0)
                text += u',';
            const QString& cell = row[static_cast<size_t>(column)];
            const QString guard = needsFormulaGuard(cell) ? QStringLiteral("'") : QString();
            if (needsQuotes(cell))
                text += u'"' + guard + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
            else
                text += cell;
        }
        text += u"\r\n";
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace CsvTable
