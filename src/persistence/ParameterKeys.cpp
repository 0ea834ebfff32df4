/*
 * Builds once a table of persisted parameters from the parameter table, in settings order. Each
 * entry holds the section and key as Qt text and member pointers into Parameters. Every lookup by
 * name uses this table: reading all values from an IniDocument, checking whether any is present,
 * finding a key in any case, giving the save order and applying a single text override. Values are
 * parsed through assign, which writes the member only when the text parses as the key's type.
 */
#include "ParameterKeys.h"

#include "IniDocument.h"
#include "NumberText.h"
#include "ParameterFileText.h"

#include <algorithm>

namespace tessaly {

namespace {

QLatin1String latin1(std::string_view text)
{
    // QLatin1String only views the bytes, so the row's text must stay alive as long as the table.
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<ParameterKey> makeKeys()
{
    std::vector<ParameterKey> keys;
    for (const ParameterRow* row : parametersInSettingsOrder())
        keys.push_back({latin1(row->section), latin1(row->key), row->type, row->number,
                        row->integer, row});
    return keys;
}

const std::vector<ParameterKey>& keys()
{
    // Built on the first call and never changed afterwards, so the returned span and key pointers
    // stay valid.
    static const std::vector<ParameterKey> table = makeKeys();
    return table;
}

// Parses text as the key's type and stores it; false when it is no such number.
bool assign(Parameters& parameters, const ParameterKey& key, const QString& text)
{
    if (key.type == ValueType::Float) {
        const std::optional<double> number = parseNumber(text);
        if (number)
            parameters.*key.floatMember = *number;
        return number.has_value();
    }
    const std::optional<std::int32_t> number = parseInteger(text);
    if (number)
        parameters.*key.integerMember = *number;
    return number.has_value();
}

}  // namespace

std::span<const ParameterKey> parameterKeys()
{
    return keys();
}

std::vector<const ParameterKey*> settingsSaveOrder()
{
    // The page key moves to the front, and every other key keeps its reading order.
    const ParameterKey* page = findParameterKey(QStringLiteral("ActivePage"));
    std::vector<const ParameterKey*> order{page};
    for (const ParameterKey& key : keys())
        if (&key != page)
            order.push_back(&key);
    return order;
}

const ParameterKey* findParameterKey(const QString& name)
{
    for (const ParameterKey& key : keys())
        if (name.compare(key.key, Qt::CaseInsensitive) == 0)
            return &key;
    return nullptr;
}

Parameters readParameters(const IniDocument& document)
{
    Parameters parameters = DefaultParameters;
    for (const ParameterKey& key : keys())
        if (const std::optional<QString> text = document.value(key.section, key.key))
            assign(parameters, key, *text);
    return parameters;
}

bool holdsParameterKeys(const IniDocument& document)
{
    return std::any_of(keys().begin(), keys().end(), [&document](const ParameterKey& key) {
        return document.contains(key.section, key.key);
    });
}

QString parameterText(const Parameters& parameters, const ParameterKey& key)
{
    return parameterText(parameters, *key.row);
}

QString parameterText(const Parameters& parameters, const ParameterRow& row)
{
    return QString::fromStdString(parameterValueText(parameters, row));
}

Result<void> setParameter(Parameters& parameters, const QString& key, const QString& valueText)
{
    const ParameterKey* entry = findParameterKey(key);
    if (!entry)
        return Failure{QStringLiteral("Unknown parameter \"%1\"").arg(key)};
    // Only the value is trimmed for parsing; the error message quotes the text as it was given.
    if (assign(parameters, *entry, valueText.trimmed()))
        return {};
    return Failure{QStringLiteral("%1: %2").arg(
        entry->key, entry->type == ValueType::Float ? invalidFloatMessage(valueText)
                                                    : invalidIntegerMessage(valueText))};
}

}  // namespace tessaly
