#pragma once

#include <QSizeF>
#include <QString>

namespace pictureboard {

// Anyone can publish, so nothing that comes from the site is believed. It may name catalogue symbols, the
// application's own assets and addresses on the web, but never the user's files: a downloaded board could
// otherwise make the next publish upload them. A text that is refused comes back empty.

/// An http or https address with a host.
QString safeWebAddress(const QString& text);
/// That, or the path of one of the application's assets.
QString safeAddress(const QString& text);
/// That, or a catalogue symbol's stem.
QString safePictureSource(const QString& text);
/// The texture list of a catalogue badge.
QString safeStemList(const QString& text);
QString safeBackground(const QString& text);

/// A badge's lists, cut to a few entries that each lie in range.
QString safeColorList(const QString& text);
QString safeGradientList(const QString& text);

/// Titles, names and tokens, and texts that go on the board, cut to a length that lays out at once.
QString safeLabel(const QString& text);
QString safeText(const QString& text);

/// The size of a stage that a board was made on; that of the built-in templates if it is no size at all.
QSizeF safeStageSize(const QString& width, const QString& height);

}  // namespace pictureboard
