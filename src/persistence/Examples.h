#pragma once

#include "Result.h"

#include <QString>

#include <vector>

namespace tessaly {

struct ParameterFileRead;

// One bundled parameter set: a parameter file compiled into the program as a Qt resource.
struct Example {
    QString name;          // for the command line, e.g. "off-centre"
    QString title;         // for the menu
    QString description;   // one line saying what the example shows: a claim about the model
    QString resourcePath;  // the parameter file, e.g. ":/examples/off-centre.txt"
};

// Every example, in the order of the menu.
const std::vector<Example>& examples();

// The example of this name (exact), or nullptr.
const Example* findExample(const QString& name);

// The example's parameters, read exactly as "Load neuron parameters" reads its file.
Result<ParameterFileRead> readExample(const Example& example);

}  // namespace tessaly
