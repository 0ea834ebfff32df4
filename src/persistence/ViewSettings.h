#pragma once

namespace tessaly {

class IniDocument;

// The View menu's choices, kept from one run to the next in a section of their own ("View").
// A settings file stays as it was until the user changes one from its default: only then is
// the key written.
struct ViewSettings {
    bool colourBlindColours = false;  // the palette of Okabe & Ito instead of the classic one
    bool operator==(const ViewSettings&) const = default;
};

// Each key with its default when missing or unparsable.
ViewSettings readViewSettings(const IniDocument& document);

// Writes the key when its stored value differs, once it is in the file or differs from the
// default; otherwise leaves the document as it is.
void writeViewSettings(IniDocument& document, const ViewSettings& settings);

}  // namespace tessaly
