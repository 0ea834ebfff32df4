/*
 * Builds a JSON object by walking the key table and reading each value through the member pointer
 * that matches its type.
 */
#include "ParameterJson.h"

#include "ParameterKeys.h"

namespace tessaly {

QJsonObject parametersJson(const Parameters& parameters)
{
    QJsonObject object;
    for (const ParameterKey& key : parameterKeys()) {
        if (key.type == ValueType::Integer)
            object.insert(key.key, parameters.*key.integerMember);
        else
            object.insert(key.key, parameters.*key.floatMember);
    }
    return object;
}

}  // namespace tessaly
