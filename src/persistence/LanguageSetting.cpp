/*
 * Stores the language choice in an IniDocument under a section and key both named Language.
 * Nothing is written when the choice is empty or already stored.
 */
#include "LanguageSetting.h"

#include "IniDocument.h"

namespace tessaly {

namespace {

const QString Section = QStringLiteral("Language");
const QString Key = QStringLiteral("Language");

}  // namespace

QString readLanguageSetting(const IniDocument& document)
{
    return document.value(Section, Key).value_or(QString()).trimmed();
}

void writeLanguageSetting(IniDocument& document, const QString& language)
{
    if (!language.isEmpty() && readLanguageSetting(document) != language)
        document.setValue(Section, Key, language);
}

}  // namespace tessaly
