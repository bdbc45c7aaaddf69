#pragma once

#include <QStringList>

// Relative paths are relative to content/. Whatever is missing stops the build and is named.
namespace pictureboard::content {

/// Prints the message and ends the tool with a failure, from any thread.
[[noreturn]] void fail(const QString& message);

QByteArray readFile(const QString& path);

/// The paths of the files in a folder that match a pattern such as "*.svg", sorted by name.
QStringList listFiles(const QString& folder, const QString& pattern);

/// A file's name without its folder and its last extension.
QString stemOf(const QString& path);

/// A text that changes whenever the file does, found without reading the file.
QString stampOf(const QString& path);

}  // namespace pictureboard::content
