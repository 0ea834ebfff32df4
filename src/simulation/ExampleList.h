#pragma once

#include <span>
#include <string_view>

namespace tessaly {

// One bundled parameter set: its file is examples/<name>.txt beside the persistence sources,
// compiled into each front end.
struct ExampleEntry {
    const char* name;         // for the command line, e.g. "off-centre"
    const char* title;        // for the menu
    const char* description;  // one line saying what the example shows: a claim about the model
};

// Every example, in the order of the menu.
std::span<const ExampleEntry> exampleEntries();

// The example of this name (exact), or nullptr.
const ExampleEntry* findExampleEntry(std::string_view name);

}  // namespace tessaly
