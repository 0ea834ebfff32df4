/*
 * Judges a student's guess at the mystery neuron against its true radius and centre sign. Two
 * helpers write the radius half and the centre half of the verdict sentence. judgeGuess joins them
 * with a semicolon and scores closeness from the radius' relative error, halved when the centre is
 * wrong.
 */
#include "MysteryGuess.h"

#include "NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

std::string centreName(bool onCentre)
{
    return onCentre ? "ON" : "OFF";
}

std::string radiusSentence(double guessed, double trueRadius)
{
    const std::string guessedText = numberText(guessed);
    const std::string trueText = numberText(trueRadius);
    // Rounded to whole percent, so a guess under half a percent off reads as a match: 90 against
    // 102 gives 11.76, rounded to 12, hence "12 % below".
    const double percent = std::round(100.0 * std::abs(guessed - trueRadius) / trueRadius);
    if (!(percent >= 1.0))
        return "Your radius " + guessedText + " matches the true " + trueText;
    return "Your radius " + guessedText + " is " + numberText(percent) + " % "
        + (guessed < trueRadius ? "below" : "above") + " the true " + trueText;
}

std::string centreSentence(bool guessedOn, bool trueOn)
{
    if (guessedOn == trueOn)
        return "the centre is " + centreName(trueOn) + ", as you said.";
    return "the centre is " + centreName(trueOn) + ", not " + centreName(guessedOn) + " as you said.";
}

}  // namespace

GuessVerdict judgeGuess(const MysteryGuess& guess, double trueRadius, bool trueOnCentre)
{
    GuessVerdict verdict;
    verdict.text = radiusSentence(guess.radius, trueRadius) + "; "
        + centreSentence(guess.onCentre, trueOnCentre);
    const double relativeError = std::abs(guess.radius - trueRadius) / trueRadius;
    // A NaN guess is as far off as can be.
    const double radiusCloseness = relativeError < 1.0 ? 1.0 - relativeError : 0.0;
    // Example: 90 against 102 is 0.118 off, so closeness is 0.882, or 0.441 with the wrong centre.
    verdict.closeness = radiusCloseness * (guess.onCentre == trueOnCentre ? 1.0 : 0.5);
    return verdict;
}

}  // namespace tessaly
