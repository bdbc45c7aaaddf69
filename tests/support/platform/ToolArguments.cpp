/*
 * Sorts a program's arguments into words and options while it constructs, and ends the program
 * there on a request for help or an unknown option, so code after the constructor runs just for
 * usable options.
 */
#include "support/platform/ToolArguments.h"

#include <QFileInfo>

#include <iostream>

namespace pictureboard {
namespace {

constexpr int kBadUsage = 2;

}  // namespace

ToolArguments::ToolArguments(int argc, char** argv, const Usage& usage)
    : m_program(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName())
{
    bool optionsEnded = false;
    for (int index = 1; index < argc; ++index) {
        const QString word = QString::fromLocal8Bit(argv[index]);
        // A lone "-" counts as a word. After the first "--" the rest are words too: "a -- -b --"
        // gives "a", "-b" and "--".
        if (optionsEnded || !word.startsWith('-') || word == "-") {
            m_words << word;
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "-h" || word == "--help") {
            std::cout << "Usage: " << qPrintable(m_program) << ' ' << qPrintable(usage.synopsis) << '\n'
                      << qPrintable(usage.description) << '\n'
                      << std::flush;
            std::exit(EXIT_SUCCESS);
        } else {
            // The name of the program is already set here, as fail() prints it.
            fail(QString("Unknown option '%1'.").arg(word));
        }
    }
}

void ToolArguments::fail(const QString& mistake) const
{
    std::cerr << qPrintable(m_program) << ": " << qPrintable(mistake) << " Try --help.\n" << std::flush;
    std::exit(kBadUsage);
}

}  // namespace pictureboard
