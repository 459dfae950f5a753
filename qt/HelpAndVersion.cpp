#include "HelpAndVersion.h"

#include "ProgramIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

const char* const kDescription =
    "Linear static analysis of plane steel frames by the direct stiffness method.\n"
    "Without options it opens the problem file given, or a new problem.\n"
    "-RegServer or -UnregServer as the last argument (also after \"/\", any case) ends the\n"
    "program at once.";

// Only for the help text and for telling the two questions apart: the switches the program
// acts on are read by CCommandLineInfo. Single-dash words stay whole, so "-RegServer" is one
// unknown switch and not a string of letters.
void Describe(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"p", "Prints <file> on the default printer, without a window.", "file"});
    parser.addOption({"print-to-pdf",
                      "Prints the problem file that follows <out> into the PDF file <out>, "
                      "without a window.",
                      "out"});
    parser.addOption({"report",
                      "Writes the calculation report of the problem file that follows <out> into "
                      "the PDF file <out>, without a window or a display, headed by the title "
                      "block last typed for that file in the Report... dialog.",
                      "out"});
    parser.addPositionalArgument("file", "The problem file to open.", "[file]");
}

} // namespace

std::optional<int> CHelpAndVersion::Answer(int& argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    Describe(parser);
    // Unknown switches are no error here: they belong to the program's own reading.
    parser.parse(args);
    if (parser.isSet("version")) {
        std::cout << "trabex " << CProgramIdentity::Version().toStdString() << '\n';
        return 0;
    }
    if (parser.isSet("help") || parser.isSet("help-all")) {
        // The help names the program as it was started; that takes an application object, but
        // one without a display.
        QCoreApplication application(argc, argv);
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    return std::nullopt;
}
