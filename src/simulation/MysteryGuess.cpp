#include "MysteryGuess.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

QString centreName(bool onCentre)
{
    return onCentre ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString radiusSentence(double guessed, double trueRadius)
{
    const QString guessedText = formatNumber(guessed);
    const QString trueText = formatNumber(trueRadius);
    const double percent = std::round(100.0 * std::abs(guessed - trueRadius) / trueRadius);
    if (!(percent >= 1.0))
        return QStringLiteral("Your radius %1 matches the true %2").arg(guessedText, trueText);
    return QStringLiteral("Your radius %1 is %2 % %3 the true %4")
        .arg(guessedText, formatNumber(percent),
             guessed < trueRadius ? QStringLiteral("below") : QStringLiteral("above"), trueText);
}

QString centreSentence(bool guessedOn, bool trueOn)
{
    if (guessedOn == trueOn)
        return QStringLiteral("the centre is %1, as you said.").arg(centreName(trueOn));
    return QStringLiteral("the centre is %1, not %2 as you said.")
        .arg(centreName(trueOn), centreName(guessedOn));
}

}  // namespace

GuessVerdict judgeGuess(const MysteryGuess& guess, double trueRadius, bool trueOnCentre)
{
    GuessVerdict verdict;
    verdict.text = radiusSentence(guess.radius, trueRadius) + QStringLiteral("; ")
        + centreSentence(guess.onCentre, trueOnCentre);
    const double relativeError = std::abs(guess.radius - trueRadius) / trueRadius;
    // A NaN guess is as far off as can be.
    const double radiusCloseness = relativeError < 1.0 ? 1.0 - relativeError : 0.0;
    verdict.closeness = radiusCloseness * (guess.onCentre == trueOnCentre ? 1.0 : 0.5);
    return verdict;
}

}  // namespace tessaly
