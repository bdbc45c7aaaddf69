#pragma once

#include "sound/Signal.h"

// Pitches are in hertz. A decay is the time, in seconds, in which a sound falls to about a third.
namespace pictureboard::content {

/// A soft, long-ringing bell.
Samples chime(double pitch);

/// A plucked string.
Samples harp(double pitch);

/// A wooden block, struck.
Samples knock(double pitch);

/// A warm tone that swells, and dies away after `seconds` while the next one swells.
Samples pad(double pitch, double seconds);

/// A pure tone that slides from one pitch towards another as it decays.
Samples glide(double fromPitch, double toPitch, double decay);

/// A burst of noise, dulled above `cutoff`.
Samples burst(double cutoff, double decay);

}  // namespace pictureboard::content
