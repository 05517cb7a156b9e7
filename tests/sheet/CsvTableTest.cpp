/*
 * Tests how CsvTable reads, detects, refuses and writes delimited text. Each test runs a table of
 * cases through CsvTable::parse or CsvTable::formatOf, always with the file name list.csv. It then
 * compares the cells (via cellsOf), the notes, or the message of the thrown Failure. The refusal
 * cases go through both entry points, so detection alone must already give the same message as a
 * full parse. The encoding test ends by parsing its own output, so writing and reading must agree
 * on quoting and on the apostrophe guard.
 */
#include "TableCells.h"
#include "TestSupport.h"

#include "sheet/CsvTable.h"
#include "sheet/Failure.h"
#include "sheet/TextCodec.h"

#include <QStringEncoder>

#include <vector>

namespace {

// Wraps a null-terminated UTF-16 literal in a QString so test texts can hold Japanese characters
// directly.
QString q(const char16_t* text) { return QString::fromUtf16(text); }

// Encodes the text in the given UTF-16 byte order with a leading byte-order mark, because WriteBom
// is set. The mark is what the UTF-16 cases rely on to be told apart from UTF-8 and Shift_JIS.
QByteArray utf16(QStringConverter::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// One read case: the raw bytes fed to parse, the rows of cells expected back, and a name that
// SCOPED_TRACE attaches to any failure.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    TableCells expected;
};

// Mixes halfwidth katakana with kanji, which the UTF-16 and Shift_JIS cases must carry through
// unchanged.
const std::u16string kJapanese = u"ｹｰﾌﾞﾙ種類";

TEST(CsvTableTest, ReadsEachEncodingSeparatorQuotingAndLineEnd)
{
    // The expected rows show the rules parse keeps. A cell that opens with a quote runs to its
    // closing quote across separators and line breaks, and a doubled quote inside it reads as one
    // quote. A quote inside an unquoted cell is plain text. CR, LF and CR LF each end a line. An
    // empty line in the middle stays as an empty row, but trailing rows of empty cells are
    // dropped. Spaces are kept. A leading apostrophe is removed only before a formula start or
    // another apostrophe, so 'abc keeps it and ''x becomes 'x.
    const std::vector<ReadCase> cases = {
        {"UTF-8 with mark, CR LF", QByteArray("\xEF\xBB\xBF") + (q(u"1,電灯\r\n2,動力\r\n")).toUtf8(),
         {{u"1", u"電灯"}, {u"2", u"動力"}}},
        {"UTF-8 without mark, LF", (q(u"1,電灯\n2,動力")).toUtf8(), {{u"1", u"電灯"}, {u"2", u"動力"}}},
        {"UTF-16 LE with mark", utf16(QStringConverter::Utf16LE, q(u"1,") + QString::fromStdU16String(kJapanese) + q(u"\r\n")),
         {{u"1", kJapanese}}},
        {"UTF-16 BE with mark", utf16(QStringConverter::Utf16BE, q(u"1,") + QString::fromStdU16String(kJapanese) + q(u"\r\n")),
         {{u"1", kJapanese}}},
        {"Shift_JIS (not valid UTF-8)", TextCodec::toShiftJis(q(u"1,") + QString::fromStdU16String(kJapanese) + q(u",〇〇株式会社\r\n")),
         {{u"1", kJapanese, u"〇〇株式会社"}}},
        {"tab separated, commas are text", "1\ta,b\tc\r\n2\t\td\r\n", {{u"1", u"a,b", u"c"}, {u"2", u"", u"d"}}},
        {"quoted comma, doubled quote, line break", "1,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n",
         {{u"1", u"a,b", u"say \"hi\"", u"two\r\nlines"}}},
        {"quoted tab in a tab-separated row", "1\t\"x\ty\"\tz\n", {{u"1", u"x\ty", u"z"}}},
        {"quote inside an unquoted cell is text", "1,5\" pipe,x\r\n", {{u"1", u"5\" pipe", u"x"}}},
        {"lone CR line ends", "1,a\r2,b\r", {{u"1", u"a"}, {u"2", u"b"}}},
        {"empty cells and an empty line in the middle", "1,,c\r\n\r\n3,d\r\n", {{u"1", u"", u"c"}, {}, {u"3", u"d"}}},
        {"blank rows at the end are dropped", "1,a\r\n,,,\r\n\r\n", {{u"1", u"a"}}},
        {"blanks around texts kept", "1, a ,\"b \"\r\n", {{u"1", u" a ", u"b "}}},
        {"semicolons, quoted ones are text", "No.;a;b\r\n1;\"x;y\";c,d\r\n", {{u"No.", u"a", u"b"}, {u"1", u"x;y", u"c,d"}}},
        {"semicolons with a comma in every line", "1;a,b;c\n2;d,e;f\n", {{u"1", u"a,b", u"c"}, {u"2", u"d,e", u"f"}}},
        {"tabs with semicolons inside texts", "1\ta;b\tc\n2\td\te;f\n", {{u"1", u"a;b", u"c"}, {u"2", u"d", u"e;f"}}},
        {"a guarded formula start loses its apostrophe", "'=1+1,\"'-2\",''x,'abc,it's\r\n",
         {{u"=1+1", u"-2", u"'x", u"'abc", u"it's"}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedTable table = CsvTable::parse(c.bytes, q(u"list.csv"));
        EXPECT_EQ(cellsOf(table), c.expected);
        // None of these inputs mixes separators, so none may produce a note.
        EXPECT_TRUE(table.notes.isEmpty());
    }
}

TEST(CsvTableTest, FormatNamesTheEncodingAndSeparatorParseUses)
{
    // The UTF-16 LE input is reported as plain UTF-16, without its byte order. In a,b;c,d the two
    // commas beat the one semicolon, so the comma is chosen.
    const struct {
        QByteArray bytes;
        const char16_t* encoding;
        QChar separator;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBF") + "a;b\r\n", u"UTF-8", u';'},
        {TextCodec::toShiftJis(q(u"盤\tｹｰﾌﾞﾙ\r\n")), u"Shift_JIS", u'\t'},
        {utf16(QStringConverter::Utf16LE, q(u"a,b;c,d\r\n")), u"UTF-16", u','},
        {q(u"電灯,1\n").toUtf8(), u"UTF-8", u','},
    };
    for (const auto& c : cases) {
        const CsvTable::TextFormat format = CsvTable::formatOf(c.bytes, q(u"list.csv"));
        EXPECT_EQ(format.encoding, QString::fromUtf16(c.encoding));
        // The encoding name is streamed on failure to show which case picked the wrong separator.
        EXPECT_EQ(format.separator, c.separator) << format.encoding.toStdString();
    }
}

// Rows as hand-edited files hold them: wider than the others, or pasted from
// a program with another separator. Every cell is kept in its place.
TEST(CsvTableTest, WideRowsAndRowsOfAnotherSeparatorKeepEveryCell)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        TableCells expected;
        // The expected notes, which name the 1-based lines that were split by a separator other
        // than the file's own.
        QStringList notes;
    };
    const std::vector<Case> cases = {
        {"cells past column K", "1,b,c,d,e,f,g,h,i,j,k,L,M\r\n2\r\n3,,,,,,,,,,,x\r\n",
         {{u"1", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"L", u"M"}, {u"2"},
          {u"3", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"x"}},
         {}},
        {"a tab-separated row in a comma file", q(u"No.,自,至\r\n1,a\r\n2\t盤B\t盤C\r\n3,盤D,盤E\r\n").toUtf8(),
         {{u"No.", u"自", u"至"}, {u"1", u"a"}, {u"2", u"盤B", u"盤C"}, {u"3", u"盤D", u"盤E"}},
         {q(u"3 行目はカンマでなくタブで区切られていたので、タブで分けて読みました。")}},
        {"semicolon rows in a comma file, a quoted cell left whole",
         q(u"No.,自\r\n1;盤A\r\n\"2;x\"\r\n3;盤B\r\n").toUtf8(),
         {{u"No.", u"自"}, {u"1", u"盤A"}, {u"2;x"}, {u"3", u"盤B"}},
         {q(u"2、4 行目はカンマでなくセミコロンで区切られていたので、セミコロンで分けて読みました。")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedTable table = CsvTable::parse(c.bytes, q(u"list.csv"));
        EXPECT_EQ(cellsOf(table), c.expected);
        EXPECT_EQ(table.notes, c.notes);
    }
}

TEST(CsvTableTest, RefusesBytesThatAreNoTextNamingTheFileAndTheLine)
{
    const QString notText = q(u"ファイル list.csv は開けません。 表のテキスト（CSV）ではありません。%1 行目に文字でないバイトがあります。 ");
    const QString notShiftJis = q(u"ファイル list.csv は開けません。 %1 行目に Shift_JIS でも UTF-8 でもないバイトがあります。 ");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"a picture", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), notText.arg(2)},
        {"control bytes in UTF-8", "1,a\r\n2,\x01\x02\x03\r\n", notText.arg(2)},
        {"NUL after lone CR and LF line ends", QByteArray("a\rb\nc,\0", 7), notText.arg(3)},
        {"a Shift_JIS byte pair no character has",
         TextCodec::toShiftJis(u"番号,自\r\n1,盤A\r\n\"2\r\n3\",") + "\x85\x40\r\n", notShiftJis.arg(4)},
        {"a byte Shift_JIS never uses", TextCodec::toShiftJis(u"番号,自\r\n") + "1,\x80\r\n", notShiftJis.arg(2)},
        {"invalid UTF-8 after its byte-order mark", "\xEF\xBB\xBFNo.\r\n1,\xC3\x28\r\n",
         q(u"ファイル list.csv は開けません。 2 行目に UTF-8 でないバイトがあります。 ")},
    };
    for (const Case& c : cases) {
        // Each case runs through formatOf as well as parse, so format detection alone must already
        // refuse the bytes with the same message.
        for (const bool formatOnly : {false, true}) {
            try {
                if (formatOnly)
                    CsvTable::formatOf(c.bytes, q(u"list.csv"));
                else
                    CsvTable::parse(c.bytes, q(u"list.csv"));
                // Reached only when nothing was thrown; an exception of any type other than
                // Failure escapes the test.
                ADD_FAILURE() << c.name << ": no failure";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.message(), c.message) << c.name;
            }
        }
    }
    // A U+FFFD typed as such in UTF-8 is a character like any other.
    EXPECT_EQ(CsvTable::parse(q(u"1,\uFFFD\r\n").toUtf8(), q(u"list.csv")).rows.at(0).cell(1), q(u"\uFFFD"));
}

TEST(CsvTableTest, EncodesUtf8WithMarkCrLfAndQuotesWhereNeeded)
{
    // The first row shows which plain cells get quotes: a comma, a quote, a line break, a CR, a
    // leading space, and a semicolon or tab. Text such as 電灯, a=b and a- is written bare. The
    // second row shows that cells starting with =, +, -, @, a tab, a CR or an apostrophe gain an
    // apostrophe and quotes.
    const std::vector<Record> rows = {
        {q(u"1"), q(u"a,b"), q(u"say \"hi\""), q(u"two\nlines"), q(u" lead"), q(u"電灯"), q(u"a;=1+1"), q(u"a\t=1+1"), q(u"cr\rx")},
        // Formula starts go behind an apostrophe, and so does an apostrophe.
        {q(u"=1+1"), q(u"+1"), q(u"-"), q(u"@SUM(A1)"), q(u"\tx"), q(u"\rx"), q(u"'a"), q(u"''=b"), q(u"a=b"), q(u"a-")},
    };
    const QByteArray bytes = CsvTable::encode(rows);
    // Every row comes out as 11 fields, so the 9-cell row ends in two empty fields and the 10-cell
    // row in one, each line closed by CR LF after the UTF-8 mark.
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF")
                         + (q(u"1,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" lead\",電灯,\"a;=1+1\",\"a\t=1+1\",\"cr\rx\",,\r\n"
                              u"\"'=1+1\",\"'+1\",\"'-\",\"'@SUM(A1)\",\"'\tx\",\"'\rx\",\"''a\",\"'''=b\",a=b,a-,\r\n"))
                               .toUtf8());
    // Parsing the written bytes must give back the original cells, so each apostrophe that encode
    // adds is one that parse takes away.
    EXPECT_EQ(cellsOf(CsvTable::parse(bytes, q(u"list.csv"))), cellsOf(rows));
}

} // namespace
