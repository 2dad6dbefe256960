#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <algorithm>
#include <iterator>

#include "shell/puzzles/puzzlecodebox.h"
#include "version.h"

namespace shell {

namespace {

const QString kProgram = QStringLiteral("tolvakokeilu");

QString versionText()
{
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(kProgram)
        .arg(TOLVA_VERSION_MAJOR)
        .arg(TOLVA_VERSION_MINOR)
        .arg(TOLVA_VERSION_PATCH);
}

// The options QApplication reads for itself, with one dash or two; the
// parser only has to know them to let them by.  They stay out of the help.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    // the X11 platform's own
    "display", "geometry", "name", "title", "visual",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

CommandLine stop(int exitCode, QString output)
{
    CommandLine line;
    line.exit = true;
    line.exitCode = exitCode;
    line.output = std::move(output);
    return line;
}

// The arguments less the game's own options and their values; called on a
// line the parser has taken, so every value is where the parser found it.
QStringList withoutOwnOptions(const QStringList& arguments)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-')) {
            rest.append(argument);
            continue;
        }
        QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool joined = equals >= 0;
        if (joined)
            name = name.left(equals);
        const bool own = std::any_of(std::begin(kValueOptions), std::end(kValueOptions),
                                     [&](const ValueOption& row) { return name == QLatin1String(row.name); });
        if (!own)
            rest.append(argument);
        else if (!joined)
            ++i;  // its value
    }
    return rest;
}

CommandLine mistake(const QString& what)
{
    return stop(2, QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(kProgram, what));
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QString& dataFolderVariable)
{
    QCommandLineParser parser;
    // Qt's own options are single words after one dash (-platform), so the
    // game's are read the same way: no bundled single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Tolvakokeilu, a sliding-block puzzle: bring the big square out through the gate.\n"
        "The options every Qt program takes (-platform, -style, ...) are accepted too.\n"
        "Environment: %1=DIR does what --data-folder DIR does.")
                                         .arg(QLatin1String(kDataFolderVariable)));
    // Qt's own help option would also offer --help-all, for Qt's options,
    // which only its own processing prints.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    for (const ValueOption& row : kValueOptions)
        parser.addOption({QString::fromLatin1(row.name), QString::fromLatin1(row.description),
                          QString::fromLatin1(row.valueName)});
    for (const char* name : kQtValueOptions) {
        QCommandLineOption qt(QString::fromLatin1(name), {}, QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption qt(QString::fromLatin1(name));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started with, or not at
        // all before the application object exists: the usage line is ours.
        const QString text = parser.helpText();
        return stop(0, QStringLiteral("Usage: %1 [options]").arg(kProgram) + text.mid(text.indexOf(u'\n')));
    }
    if (parser.isSet(version))
        return stop(0, versionText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    line.qtArguments = withoutOwnOptions(arguments);
    for (const ValueOption& row : kValueOptions) {
        const QString name = QString::fromLatin1(row.name);
        // Given twice, the last one counts, as in most programs.
        if (parser.isSet(name))
            line.*row.field = parser.values(name).constLast();
    }
    if (parser.isSet(QStringLiteral("data-folder")) && line.dataFolder.isEmpty())
        return mistake(QStringLiteral("--data-folder needs a folder."));
    if (parser.isSet(QStringLiteral("puzzle"))) {
        if (line.puzzle.isEmpty())
            return mistake(QStringLiteral("--puzzle needs a code."));
        // Read as the code box reads it, and refused with its words: a text
        // that is no code, a layout won already or one that cannot be won.
        board::Layout layout;
        if (const QString problem = PuzzleCodeBox::readCode(line.puzzle, layout); !problem.isEmpty())
            return mistake(QStringLiteral("--puzzle %1: %2").arg(line.puzzle, problem));
    }
    if (line.dataFolder.isEmpty())
        line.dataFolder = dataFolderVariable;
    // Only ever a path for file operations: made absolute and tidied, never
    // handed to a shell.
    if (!line.dataFolder.isEmpty())
        line.dataFolder = QDir::cleanPath(QDir::current().absoluteFilePath(line.dataFolder));
    return line;
}

}  // namespace shell
