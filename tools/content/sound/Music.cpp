/*
 * Plays a score, one table row to a bar, into a signal and closes that into a loop. Each row
 * supplies chord, bass and melody notes, which pitches turns into frequencies for the instruments.
 * Bars overlap freely, because mixing only adds to what is there.
 */
#include "sound/Music.h"

#include "core/Sources.h"
#include "core/Table.h"
#include "sound/Instruments.h"

#include <QRegularExpression>

#include <cmath>

namespace pictureboard::content {

namespace {

// In seconds, so the eight plucks of a bar are about 0.47 apart.
constexpr double kBar = 3.75;
constexpr double kLead =
    0.8;  ///< Held tones start this much before the beat, because they take a while to swell.
// Seconds kept after the last bar for notes and echoes to fade, later folded onto the start.
constexpr double kRingOut = 8;
constexpr double kHall = 0.9;
constexpr double kPeak = 0.6;

/// The harp climbs the chord and comes back, leaning on the beat.
struct Pluck {
    int chordNote;
    double gain;
};
// The first numbers index the chord, so they must stay below kChordNotes.
constexpr std::array<Pluck, 8> kArpeggio{
    {{0, 0.34}, {1, 0.22}, {2, 0.26}, {3, 0.22}, {4, 0.3}, {3, 0.2}, {2, 0.24}, {1, 0.18}}};
constexpr std::size_t kChordNotes = 5;

constexpr double kBassGain = 0.2;
constexpr double kPadGain = 0.06;
constexpr double kMelodyGain = 0.42;
constexpr double kRest = 0;

/// The pitches of notes such as "A4 F#5 .", in which a dot is a rest.
std::vector<double> pitches(const Row& bar, const QString& column)
{
    static const QRegularExpression form("^([A-G])(#?)([0-8])$");
    // A note's position is its semitone, with spaces where the sharps lie: C is 0, F is 5, A is 9.
    // The length, 12, is used as the octave's size.
    static const QString octave = "C D EF G A B";
    constexpr double kConcertPitch = 440;
    // A4 is 12 * 4 + 9.
    constexpr int kSemitonesToConcertPitch = 57;

    std::vector<double> result;
    for (const QString& note : bar[column].split(' ', Qt::SkipEmptyParts)) {
        const auto parts = form.match(note);
        if (!parts.hasMatch() && note != ".")
            bar.reject(note + " is not a note");
        // F#5 gives 60 + 5 + 1 = 66, which is 9 semitones or 0.75 octaves above A4, so about 740
        // Hz. For a rest the outcome is not used.
        const qsizetype semitones = octave.size() * parts.captured(3).toInt() +
                                    octave.indexOf(parts.captured(1)) + parts.capturedLength(2);
        const double octaves = double(semitones - kSemitonesToConcertPitch) / double(octave.size());
        result.push_back(parts.hasMatch() ? kConcertPitch * std::exp2(octaves) : kRest);
    }
    return result;
}

/// Low notes sound from the left and high ones from the right, as on a keyboard.
double panOf(int chordNote)
{
    // Notes 0, 2 and 4 land at -0.6, 0 and 0.6.
    return std::lerp(-0.6, 0.6, chordNote / double(kChordNotes - 1));
}

void playAccompaniment(const Row& bar, double start, Signal& signal)
{
    const std::vector<double> chord = pitches(bar, "chord");
    if (chord.size() != kChordNotes)
        bar.reject(QString("a chord has %1 notes").arg(kChordNotes));

    for (const double pitch : pitches(bar, "bass"))
        signal.mix(pad(pitch, kBar), start, kBassGain);
    // Leaves out the lowest chord note, and pans each of the others opposite to its harp note.
    for (int note = 1; note < std::ssize(chord); ++note)
        signal.mix(pad(chord[note], kBar), start, kPadGain, -panOf(note));

    for (int i = 0; const auto& [note, gain] : kArpeggio)
        signal.mix(harp(chord[note]), start + kLead + kBar * i++ / kArpeggio.size(), gain, panOf(note));
}

void playMelody(const Row& bar, double start, Signal& signal)
{
    const std::vector<double> melody = pitches(bar, "melody");
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // The notes share the bar evenly: four of them start 0.94 seconds apart. A rest takes up
        // its share in silence.
        if (melody[i] != kRest)
            signal.mix(chime(melody[i]), start + kLead + kBar * double(i) / double(melody.size()),
                       kMelodyGain);
    }
}

Signal perform(const Table& score)
{
    // Four bars make a loop of 15 seconds in a signal of 23.
    const double length = kBar * double(score.size());
    Signal signal(length + kRingOut);
    double start = 0;
    for (const Row& bar : score) {
        playAccompaniment(bar, start, signal);
        playMelody(bar, start, signal);
        start += kBar;
    }
    // The order matters. Echoes must exist before the tail is folded over, the loop must be closed
    // before its start can move, and the peak is final only once the tail has been added.
    signal.reverberate(kHall);
    signal.wrapAround(length);
    signal.startQuietly(kLead);
    signal.normalise(kPeak);
    return signal;
}

}  // namespace

Recipe<Signal> music(const QString& scorePath)
{
    // The score's contents are the fingerprint, so editing it makes the music anew. Playing waits
    // until the recipe is made.
    return {fingerprintOf(readFile(scorePath)), [scorePath] { return perform(readTable(scorePath)); }};
}

}  // namespace pictureboard::content
