/*
 * Reads a particle description and draws random numbers from its ranges. parseParticleSettings()
 * first gathers the root's child elements by name and then looks them up, so their order is free.
 * A number that is absent or unreadable becomes 0.
 */
#include "display/particles/ParticleSettings.h"

#include "display/time/Random.h"

#include <QHash>
#include <QXmlStreamReader>

namespace pictureboard {

double Varied::draw() const
{
    // With value 2 and variance 0.5, a randomUnit() of 0 gives 1.5 and one of 0.5 gives 2.
    return value + variance * (2 * randomUnit() - 1);
}

std::optional<ParticleSettings> parseParticleSettings(const QByteArray& description)
{
    QXmlStreamReader xml(description);
    if (!xml.readNextStartElement() || xml.name() != u"particles")
        return std::nullopt;
    const QXmlStreamAttributes root = xml.attributes();

    QHash<QString, QXmlStreamAttributes> elements;
    // Without the skip, the loop would stop at the first child's own end tag. Of two elements with
    // the same name, the later one counts.
    for (; xml.readNextStartElement(); xml.skipCurrentElement())
        elements.insert(xml.name().toString(), xml.attributes());

    const auto number = [&](const char* element, const char* name) {
        return elements[element].value(name).toDouble();
    };
    const auto varied = [&](const char* element, const char* name = "value") {
        return Varied{number(element, name), number(element, "variance")};
    };
    const auto color = [&](const char* element) {
        // Red, green and blue share one variance, but each draws its own offset; alpha does not
        // vary.
        return std::array{varied(element, "r"), varied(element, "g"), varied(element, "b"),
                          Varied{number(element, "a")}};
    };
    return ParticleSettings{
        .count = root.value("count").toInt(),
        .blendMode = root.value("blend") == u"add" ? BlendMode::Add : BlendMode::Normal,
        .life = varied("life"),
        .speed = varied("speed"),
        .angle = varied("angle"),
        .gravity = {number("gravity", "x"), number("gravity", "y")},
        .startSize = varied("startSize"),
        .endSize = varied("endSize"),
        .startColor = color("startColor"),
        .endColor = color("endColor"),
    };
}

}  // namespace pictureboard
