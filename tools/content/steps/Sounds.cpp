#include "sound/Instruments.h"
#include "sound/Mp3.h"
#include "sound/Music.h"
#include "steps/Steps.h"

#include <QRandomGenerator>

namespace pictureboard::content {

namespace {

/// One peg of the wheel and the silence before the next. The wheel loops it, ever slower and so ever lower,
/// which is why it is pitched high.
Signal tick()
{
    Signal signal(0.1);
    signal.mix(knock(1500), 0.004, 1);
    signal.mix(burst(6000, 0.002), 0.004, 0.8);
    signal.normalise(0.55);
    return signal;
}

/// A bubble that bursts into two bright notes.
Signal pop()
{
    Signal signal(0.7);
    signal.mix(glide(280, 1300, 0.03), 0, 1);
    signal.mix(chime(1175), 0.04, 0.12, -0.3);
    signal.mix(chime(1760), 0.11, 0.12, 0.3);
    signal.fadeOut(0.55);
    signal.normalise(0.7);
    return signal;
}

/// Two soft, sinking notes.
Signal miss()
{
    Signal signal(0.55);
    signal.mix(glide(370, 290, 0.05), 0, 1);
    signal.mix(glide(290, 190, 0.06), 0.12, 1);
    signal.normalise(0.5);
    return signal;
}

void launchRocket(Signal& signal, double start, double pan)
{
    constexpr double kFlight = 0.5;
    constexpr int kSparks = 45;

    const double bang = start + kFlight;
    signal.mix(glide(900, 2600, 0.22), start, 0.08, pan);
    signal.mix(glide(150, 45, 0.12), bang, 0.7, pan / 2);
    signal.mix(burst(450, 0.25), bang, 1.4, pan);
    signal.mix(burst(4000, 0.04), bang, 0.8, pan);

    QRandomGenerator random(quint32(samplesIn(bang)));
    for (int spark = 0; spark < kSparks; ++spark) {
        const double age = random.generateDouble();
        const double side = random.bounded(2.0) - 1;
        signal.mix(burst(9000, 0.003), bang + 0.25 + 1.1 * age, 0.4 * (1 - age), side);
    }
}

Signal firework()
{
    Signal signal(4.5);
    launchRocket(signal, 0, -0.5);
    launchRocket(signal, 0.8, 0.6);
    launchRocket(signal, 1.35, 0);
    signal.reverberate(0.5);
    signal.fadeOut(1.2);
    signal.normalise(0.75);
    return signal;
}

}  // namespace

void planSounds(Plan& plan)
{
    plan.add("assets/sound/music.mp3", music("music.table").then(encodedAsMp3));
    plan.add("assets/sound/wheel1.mp3", recipe(tick).then(encodedAsMp3));
    plan.add("assets/sound/pop.mp3", recipe(pop).then(encodedAsMp3));
    plan.add("assets/sound/miss.mp3", recipe(miss).then(encodedAsMp3));
    plan.add("assets/sound/firework.mp3", recipe(firework).then(encodedAsMp3));
}

}  // namespace pictureboard::content
