/*
 * Draws every number from one replaceable source, so that seeding or replacing it affects all the
 * functions here.
 */
#include "display/time/Random.h"

#include <QRandomGenerator>

namespace pictureboard {
namespace {

std::function<double()>& currentSource()
{
    static std::function<double()> source = [] { return QRandomGenerator::global()->generateDouble(); };
    return source;
}

}  // namespace

double randomUnit()
{
    return currentSource()();
}

double randomBetween(double least, double most)
{
    return least + randomUnit() * (most - least);
}

int randomIndex(int count)
{
    // Cutting off the fraction keeps the result below the count: 0.99 of 6 is 5.94, giving 5. A
    // count of 0 also gives 0, so check for an empty list first.
    return static_cast<int>(randomUnit() * count);
}

void seedRandom(unsigned seed)
{
    setRandomSource([generator = QRandomGenerator(seed)]() mutable { return generator.generateDouble(); });
}

void setRandomSource(std::function<double()> source)
{
    currentSource() = std::move(source);
}

}  // namespace pictureboard
