#pragma once

#include <functional>

namespace pictureboard {

/// A number from 0 up to, but not including, 1.
double randomUnit();

/// A number from `least` up to, but not including, `most`.
double randomBetween(double least, double most);

/// One of 0 to count − 1, each equally likely.
int randomIndex(int count);

/// Makes the numbers that follow repeatable.
void seedRandom(unsigned seed);

/// Takes the numbers from the given source instead, until the next seedRandom().
void setRandomSource(std::function<double()> source);

}  // namespace pictureboard
