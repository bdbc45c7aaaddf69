#pragma once

#include <QStringList>

// The arguments of the project's small programs, read before they open a display, so that `--help` and a
// mistake are answered anywhere.

namespace pictureboard {

/// What a program says about itself on `--help`.
struct Usage {
    QString synopsis;     ///< What follows the program's name, such as "FOLDER [en|ru]...".
    QString description;  ///< What it does, and what each word of the synopsis means.
};

class ToolArguments {
public:
    /// `--help` prints the usage and ends the program with success; an option that the program does not know
    /// is a mistake. Words after `--` are never options.
    ToolArguments(int argc, char** argv, const Usage& usage);

    /// The arguments that are not options, in their order.
    const QStringList& words() const { return m_words; }
    /// Prints one line that names the program and the mistake, and ends the program with failure.
    [[noreturn]] void fail(const QString& mistake) const;

private:
    QString m_program;
    QStringList m_words;
};

}  // namespace pictureboard
