/*
 * Reads tagrio-cli's arguments with QCommandLineParser against a fixed set of value and flag
 * options, keeping only the options given in a map keyed by their long name. Commands then read
 * that map through typed readers that turn texts into numbers, dates and enums or throw UsageError
 * with a one-line reason. document opens a record file the way the window does and registers it
 * through keep.
 */
#include "CliCommandLine.h"

#include "sheet/Failure.h"
#include "sheet/SettingsFile.h"
#include "spreadsheet/DocumentFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <array>

namespace {

// Every option takes one value; "-o" is the short name of "--output".
const QStringList kValueOptions = {
    QStringLiteral("order"), QStringLiteral("no-box"), QStringLiteral("settings"),
    QStringLiteral("today"), QStringLiteral("dpi"),    QStringLiteral("output"),
    // printing on label stock
    QStringLiteral("start"), QStringLiteral("records"), QStringLiteral("copies"),
    QStringLiteral("offset"), QStringLiteral("scale"),
    // print and check: the printer
    QStringLiteral("printer"),
    // import: the sheet, the heading row, each table column's record column, rows taken or left out
    QStringLiteral("sheet"), QStringLiteral("heading-row"), QStringLiteral("columns"),
    QStringLiteral("rows"), QStringLiteral("skip-rows"),
    // the register: a cable's status and its note
    QStringLiteral("set"), QStringLiteral("note"),
};
// Options without a value.
const QStringList kFlagOptions = {QStringLiteral("no-heading"), QStringLiteral("keep-texts"), QStringLiteral("changed"),
                                   QStringLiteral("next-label")};

// Pairs each output kind with the word that names it on the command line; outputKind reads this
// table both to match a word and to list the allowed words.
struct KindName {
    OutputKind kind;
    const char16_t* name;
};
constexpr std::array kKindNames = {
    KindName{OutputKind::Template, u"template"},
    KindName{OutputKind::TypeA, u"a"},
    KindName{OutputKind::TypeBTrunk, u"b-trunk"},
    KindName{OutputKind::TypeBBranch, u"b-branch"},
};

// A one-letter name gets one dash, any longer name two: "o" becomes "-o", "dpi" becomes "--dpi".
QString dashed(const QString& name) { return (name.size() == 1 ? u"-"_qs : u"--"_qs) + name; }

} // namespace

CliCommandLine CliCommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // A word after a single dash is read as a long option, so "-dpi" means "--dpi".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : kValueOptions) {
        QStringList names{name};
        if (name == u"output")
            names.prepend(QStringLiteral("o"));
        // Giving a value name makes the option take a value; no description is needed because the
        // usage text is written by hand.
        parser.addOption(QCommandLineOption(names, {}, QStringLiteral("value")));
    }
    for (const QString& name : kFlagOptions)
        parser.addOption(QCommandLineOption(name));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    if (!parser.parse(arguments)) {
        // Only the first unknown option is reported, spelled back with its dashes.
        if (!parser.unknownOptionNames().isEmpty())
            throw UsageError("unknown option " + dashed(parser.unknownOptionNames().first()).toStdString());
        throw UsageError(parser.errorText().toStdString());
    }

    CliCommandLine line;
    line.helpAsked = parser.isSet(QStringLiteral("help"));
    line.positional = parser.positionalArguments();
    // The first positional argument is the command and the rest shift down: for "check a
    // list.kav", positional[0] is "a".
    if (!line.positional.isEmpty())
        line.command = line.positional.takeFirst();
    for (const QString& name : kValueOptions) {
        // isSet and value also answer to the short name, so "-o" ends up under "output".
        if (parser.isSet(name))
            line.options_.insert(name, parser.value(name));
    }
    for (const QString& name : kFlagOptions) {
        if (parser.isSet(name))
            line.options_.insert(name, QString());
    }
    return line;
}

void CliCommandLine::requirePositional(int min, int max) const
{
    const auto n = positional.size();
    // Both bounds are inclusive.
    if (n < min || n > max)
        throw UsageError("wrong number of arguments for " + command.toStdString());
}

OutputKind CliCommandLine::outputKind(int index, std::initializer_list<OutputKind> allowed) const
{
    // Past the end, value gives an empty text that matches no name, so a missing kind fails like a
    // wrong one.
    const QString text = positional.value(index);
    for (const KindName& known : kKindNames) {
        if (text == QStringView(known.name) && std::find(allowed.begin(), allowed.end(), known.kind) != allowed.end())
            return known.kind;
    }
    QStringList names;
    for (const KindName& known : kKindNames) {
        if (std::find(allowed.begin(), allowed.end(), known.kind) != allowed.end())
            names << QString::fromUtf16(known.name);
    }
    // The error lists the allowed words in table order: {a, b-trunk, b-branch} gives "a, b-trunk
    // or b-branch", and a single kind gives just its word. At least one kind must be allowed,
    // since takeLast needs a name.
    const QString last = names.takeLast();
    const QString choices = names.isEmpty() ? last : names.join(u", "_qs) + u" or "_qs + last;
    throw UsageError((command + u" KIND must be "_qs + choices).toStdString());
}

void CliCommandLine::requireOptionsAmong(const QStringList& names) const
{
    // QMap keys run in sorted order, so the option reported is the alphabetically first one that
    // is not allowed.
    for (auto option = options_.keyBegin(); option != options_.keyEnd(); ++option) {
        if (!names.contains(*option))
            throw UsageError(dashed(*option).toStdString() + " does not apply to " + command.toStdString());
    }
}

QString CliCommandLine::output() const
{
    if (!has(QStringLiteral("output")))
        throw UsageError(command.toStdString() + " needs -o OUT");
    return option(QStringLiteral("output"));
}

QString CliCommandLine::noBoxText() const { return option(QStringLiteral("no-box"), QStringLiteral("No.")); }

TextOrder CliCommandLine::textOrder() const
{
    // Matching is exact and case-sensitive.
    const QString order = option(QStringLiteral("order"), QStringLiteral("standard"));
    if (order == u"standard")
        return TextOrder::Standard;
    if (order == u"from-to")
        return TextOrder::FromTo;
    if (order == u"to-from")
        return TextOrder::ToFrom;
    throw UsageError("--order must be standard, from-to or to-from");
}

EraDate CliCommandLine::today() const { return EraDate::forDate(todayDate()); }

QDate CliCommandLine::todayDate() const
{
    if (!has(QStringLiteral("today")))
        return QDate::currentDate();
    // Only the ISO form is accepted; a day that does not exist parses as invalid.
    const QDate date = QDate::fromString(option(QStringLiteral("today")), Qt::ISODate);
    if (!date.isValid())
        throw UsageError("--today needs a date as YYYY-MM-DD");
    return date;
}

int CliCommandLine::dpi() const { return positiveNumber(QStringLiteral("dpi"), 1200); }

std::optional<QString> CliCommandLine::value(const QString& name) const
{
    return has(name) ? std::optional(option(name)) : std::nullopt;
}

int CliCommandLine::positiveNumber(const QString& name, int fallback) const
{
    if (!has(name))
        return fallback;
    bool ok = false;
    const int value = option(name).toInt(&ok);
    // toInt fails on any trailing or non-digit text; zero and negatives are refused, so "--dpi 0"
    // is an error while an absent --dpi gives the fallback.
    if (!ok || value <= 0)
        throw UsageError("--" + name.toStdString() + " needs a positive whole number");
    return value;
}

void CliCommandLine::keep(const QString& path, FileWrite::KeptAs role) const
{
    // kept_ is mutable so that const readers such as document can register files.
    kept_.emplace_back(path, role);
}

QString CliCommandLine::settingsFile() const
{
    // The default settings file is located from the directory of the running program.
    return has(QStringLiteral("settings")) ? option(QStringLiteral("settings"))
                                           : SettingsFile::pathFor(QCoreApplication::applicationDirPath());
}

std::unique_ptr<RecordDocument> CliCommandLine::document(const QString& recordFile, FileWrite::KeptAs role) const
{
    // The file is registered before it is opened, so it is kept even when opening fails.
    if (!recordFile.isEmpty())
        keep(recordFile, role);
    // Opened as the window's 開く opens it: a record file, or a cable list kept as .xlsx or .csv.
    auto document = RecordDocument::fromFiles(QString(), settingsFile());
    // With no record file the document holds only what the settings give it.
    if (recordFile.isEmpty())
        return document;
    const QStringList notes = DocumentFiles::open(*document, recordFile);
    if (!notes.isEmpty()) {
        // Notes from opening are written to stderr one per line, separately from the command's
        // output.
        QTextStream err(stderr);
        err << notes.join(u'\n') << '\n';
    }
    return document;
}
