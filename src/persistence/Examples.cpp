/*
 * Builds the list of bundled examples once from the entry table, each pointing at a resource file
 * named after it. It finds an example by exact name, and reads an example's file with the same
 * reader used for parameter files on disk.
 */
#include "Examples.h"

#include "ExampleList.h"
#include "ParameterFile.h"

namespace tessaly {

namespace {

Example example(const char* name, const char* title, const char* description)
{
    const QString fileName = QLatin1String(name);
    // The name "off-centre" gives the resource path ":/examples/off-centre.txt".
    return {fileName, QString::fromUtf8(title), QString::fromUtf8(description),
            QStringLiteral(":/examples/") + fileName + QStringLiteral(".txt")};
}

std::vector<Example> makeExamples()
{
    std::vector<Example> all;
    for (const ExampleEntry& entry : exampleEntries())
        all.push_back(example(entry.name, entry.title, entry.description));
    return all;
}

}  // namespace

const std::vector<Example>& examples()
{
    // The list is built on the first call and never changed, so the pointers that findExample
    // returns stay valid for the rest of the run.
    static const std::vector<Example> all = makeExamples();
    return all;
}

const Example* findExample(const QString& name)
{
    for (const Example& example : examples())
        if (example.name == name)
            return &example;
    return nullptr;
}

Result<ParameterFileRead> readExample(const Example& example)
{
    return readParameterFile(example.resourcePath);
}

}  // namespace tessaly
