/*
 * Parses --sweep KEY=FROM:TO:STEP into an exact integer grid. Each number is read as digits times
 * a power of ten, all three are scaled to the smallest exponent, and the count follows by integer
 * division. valueText turns first + step * index back into decimal text at that exponent.
 * SweepGrid maps one flat index to a value per axis, the last axis fastest, and applies those
 * values to a copy of the base parameters through setParameter. parseSweepAxis runs setParameter
 * on each number before decimalOf, so decimalOf only sees text that check accepted.
 */
#include "SweepGrid.h"

#include "ParameterKeys.h"
#include "Parameters.h"

#include <QStringList>

#include <algorithm>

namespace tessaly {

namespace {

// A decimal number as typed: digits times 10^exponent.
struct Decimal {
    // 36 significant digits stay below 10^36, well inside the roughly 1.7 * 10^38 an __int128
    // holds.
    __int128 digits = 0;
    int exponent = 0;
};

// Enough for every double's digits and then some; a larger mantissa is refused.
constexpr int LargestDigitCount = 36;
// The exponents of FROM, TO and STEP may lie at most this far apart.
constexpr int LargestExponentGap = 36;

// The text has passed the parameter's own number check, so it is an optional sign, digits
// with at most one full stop and an optional exponent.
std::optional<Decimal> decimalOf(const QString& text)
{
    // For example, "-1.25e2" gives digits 125 with exponent -2, then +2 from the written exponent,
    // so the result is -125 * 10^0.
    const QString s = text.trimmed();
    Decimal result;
    const bool negative = s.startsWith(u'-');
    qsizetype i = negative || s.startsWith(u'+') ? 1 : 0;
    bool afterPoint = false;
    int significantDigits = 0;
    for (; i < s.size() && s[i] != u'e' && s[i] != u'E'; ++i) {
        if (s[i] == u'.') {
            afterPoint = true;
            continue;
        }
        // Leading zeros are not counted, so "0.000001" passes. Zeros after the point still lower
        // the exponent.
        if (result.digits != 0 || s[i] != u'0')
            ++significantDigits;
        if (significantDigits > LargestDigitCount)
            return std::nullopt;
        result.digits = result.digits * 10 + (s[i].unicode() - '0');
        if (afterPoint)
            --result.exponent;
    }
    if (i < s.size()) {
        bool ok = false;
        const int written = s.mid(i + 1).toInt(&ok);
        // A written exponent beyond ±1000 is refused, keeping the exponent sum well within int.
        if (!ok || written > 1000 || written < -1000)
            return std::nullopt;
        result.exponent += written;
    }
    if (negative)
        result.digits = -result.digits;
    return result;
}

// digits * 10^(exponent - target), or nothing when it would not fit.
std::optional<__int128> scaledTo(const Decimal& number, int target)
{
    __int128 digits = number.digits;
    // One multiplication by 10 per step down. For example, 0.5 (5 * 10^-1) scaled to -2 becomes
    // 50.
    for (int e = number.exponent; e > target; --e) {
        constexpr __int128 limit = static_cast<__int128>(1) << 120;
        // Checking 2^120 before each multiplication keeps the product below 2^127, so it cannot
        // overflow.
        if (digits > limit || digits < -limit)
            return std::nullopt;
        digits *= 10;
    }
    return digits;
}

QString integerText(__int128 value)
{
    const bool negative = value < 0;
    QString digits;
    do {
        // For a negative value the remainder is negative, so each digit is negated instead of the
        // value. This works even for the most negative __int128.
        const int digit = static_cast<int>(value % 10);
        digits.prepend(QChar(u'0' + (negative ? -digit : digit)));
        value /= 10;
    } while (value != 0);
    return negative ? u'-' + digits : digits;
}

}  // namespace

QString SweepAxis::valueText(std::int64_t index) const
{
    // For example, first 0, step 1, exponent -1 and index 3 give 3, so "3" is padded to "03" and
    // becomes "0.3". Trailing zeros stay: 0:1:0.25 at index 2 gives "0.50".
    const __int128 digits = first + step * index;
    // The sign is handled apart, so padding zeros never come between the sign and the digits.
    QString text = integerText(digits < 0 ? -digits : digits);
    if (exponent >= 0) {
        text += QString(exponent, u'0');
    } else {
        const qsizetype fraction = -exponent;
        if (text.size() <= fraction)
            text.prepend(QString(fraction - text.size() + 1, u'0'));
        text.insert(text.size() - fraction, u'.');
    }
    return digits < 0 ? u'-' + text : text;
}

Result<SweepAxis> parseSweepAxis(const QString& text)
{
    SweepAxis axis;
    // Without '=', equals is -1 and the whole text is split; the check below rejects it either
    // way.
    const qsizetype equals = text.indexOf(u'=');
    const QStringList numbers = text.mid(equals + 1).split(u':');
    if (equals < 0 || numbers.size() != 3)
        return Failure{QStringLiteral("--sweep needs KEY=FROM:TO:STEP, got \"%1\"").arg(text)};
    const QString keyName = text.left(equals).trimmed();
    axis.key = findParameterKey(keyName);
    if (!axis.key)
        return Failure{QStringLiteral("--sweep: Unknown parameter \"%1\"").arg(keyName)};
    const QString key(axis.key->key);
    // These two keys are refused because every run recomputes them.
    if (key == QLatin1String("RadiusOfReceptiveField")
        || key == QLatin1String("turn_off_signal_PSTH_response"))
        return Failure{QStringLiteral("--sweep: %1 is recomputed by every run and cannot be swept").arg(key)};

    Decimal from, to, step;
    Decimal* targets[] = {&from, &to, &step};
    for (int i = 0; i < 3; ++i) {
        // The same check as --set, with its message.
        Parameters scratch;
        if (const Result<void> set = setParameter(scratch, key, numbers[i]); !set)
            return Failure{QStringLiteral("--sweep: %1").arg(set.error())};
        const std::optional<Decimal> decimal = decimalOf(numbers[i]);
        if (!decimal)
            return Failure{QStringLiteral("--sweep %1: \"%2\" has too many digits or too large an exponent "
                                  "to step exactly")
                .arg(key, numbers[i].trimmed())};
        *targets[i] = *decimal;
    }

    // All three numbers are put on the smallest exponent. For example, 0:1:0.25 gives exponent -2,
    // first 0, last 100 and stride 25.
    axis.exponent = std::min({from.exponent, to.exponent, step.exponent});
    const int largest = std::max({from.exponent, to.exponent, step.exponent});
    const std::optional<__int128> first = scaledTo(from, axis.exponent);
    const std::optional<__int128> last = scaledTo(to, axis.exponent);
    const std::optional<__int128> stride = scaledTo(step, axis.exponent);
    if (largest - axis.exponent > LargestExponentGap || !first || !last || !stride)
        return Failure{QStringLiteral("--sweep %1: the numbers %2 are too far apart to step exactly")
            .arg(key, numbers.join(u':'))};
    if (*stride == 0)
        return Failure{QStringLiteral("--sweep %1: the step is 0").arg(key)};
    const __int128 distance = *last - *first;
    // A step pointing away from TO is refused. FROM equal to TO gives one value with any nonzero
    // step.
    if ((distance > 0 && *stride < 0) || (distance < 0 && *stride > 0))
        return Failure{QStringLiteral("--sweep %1: a step of %2 never reaches %3 from %4")
            .arg(key, numbers[2].trimmed(), numbers[1].trimmed(), numbers[0].trimmed())};
    // Truncating division includes TO only when a step lands on it. For example, 0:1:0.3 gives 10
    // / 3 + 1 = 4 values: 0, 0.3, 0.6 and 0.9.
    const __int128 count = distance / *stride + 1;
    if (count > SweepGrid::LargestSize)
        return Failure{QStringLiteral("--sweep %1 gives more than %2 values").arg(key).arg(SweepGrid::LargestSize)};
    axis.first = *first;
    axis.step = *stride;
    axis.count = static_cast<std::int64_t>(count);
    return axis;
}

Result<void> checkSweepSize(const std::vector<SweepAxis>& axes)
{
    std::int64_t size = 1;
    for (const SweepAxis& axis : axes) {
        // Dividing before multiplying means the size check itself cannot overflow int64.
        if (size > SweepGrid::LargestSize / axis.count)
            return Failure{QStringLiteral("the sweep has more than %1 parameter sets").arg(SweepGrid::LargestSize)};
        size *= axis.count;
    }
    return {};
}

SweepGrid::SweepGrid(std::vector<SweepAxis> axes) : axes_(std::move(axes))
{
    // size_ starts at 1, so no axes give one set. The product is not limited here; that check is
    // checkSweepSize's.
    for (const SweepAxis& axis : axes_)
        size_ *= axis.count;
}

std::vector<QString> SweepGrid::valueTexts(std::int64_t index) const
{
    // The last axis varies fastest: the index is a number whose digits are the value
    // positions, the last axis's being the lowest.
    std::vector<QString> texts(axes_.size());
    // For example, with counts 2 and 3, index 4 gives the second axis 4 % 3 = 1, then 4 / 3 = 1
    // gives the first axis 1.
    for (size_t a = axes_.size(); a-- > 0;) {
        texts[a] = axes_[a].valueText(index % axes_[a].count);
        index /= axes_[a].count;
    }
    return texts;
}

Parameters SweepGrid::parametersOf(const Parameters& base, std::int64_t index) const
{
    Parameters parameters = base;
    const std::vector<QString> texts = valueTexts(index);
    for (size_t a = 0; a < axes_.size(); ++a)
        (void)setParameter(parameters, QString(axes_[a].key->key), texts[a]);  // checked when read
    return parameters;
}

}  // namespace tessaly
