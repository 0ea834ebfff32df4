#pragma once

#include <QString>

namespace tessaly {

class IniDocument;

// The window's language as chosen under Help > Language, in a section of the settings file of
// its own ("Language", key "Language", a code such as "de" or "pt_BR"). A settings file stays
// as it was until the user first chooses: only then is the section written.
QString readLanguageSetting(const IniDocument& document);  // empty: none chosen

// Writes the choice when there is one and the file holds another; an empty choice leaves the
// document as it is.
void writeLanguageSetting(IniDocument& document, const QString& language);

}  // namespace tessaly
