// libFuzzer target: any bytes as an INI document, as a parameter file, as a settings file and
// as a session file.
// Besides crashes, leaks and undefined behaviour it checks what the program relies on:
// - a value that is set reads back as set, whatever else the document holds;
// - the text a document writes reads back as the same parameters;
// - the loaders read a file as the document reads its bytes, refuse one beyond the size limit,
//   and a save merged into any file reads back as saved;
// - a session that is read writes a text that reads back as the same text.

#include "IniDocument.h"
#include "ParameterFile.h"
#include "ParameterKeys.h"
#include "SessionFile.h"
#include "SettingsFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tessaly;

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Parameters compared as the files hold them: as text, so that NaN equals NaN.
bool sameAsText(const Parameters& a, const Parameters& b)
{
    for (const ParameterKey& key : parameterKeys())
        if (parameterText(a, key) != parameterText(b, key))
            return false;
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "test file written");
}

// Small enough that the fuzzer's inputs reach it; the window's limit is the same code.
constexpr qint64 SizeLimit = 2000;

void checkDocument(const QByteArray& bytes)
{
    IniDocument document = IniDocument::fromText(bytes);
    const Parameters parameters = readParameters(document);
    const QByteArray text = document.toText();
    require(sameAsText(readParameters(IniDocument::fromText(text)), parameters),
            "the written text reads back as the same parameters");

    for (const ParameterKey& key : parameterKeys()) {
        const QString value = QStringLiteral("4.25");
        document.setValue(key.section, key.key, value);
        require(document.value(key.section, key.key) == value, "a set value reads back");
    }
    require(holdsParameterKeys(document), "a document with every key holds parameter keys");
}

void checkFiles(const QString& folder, const QByteArray& bytes)
{
    const QString path = folder + QStringLiteral("/input.ini");
    writeFile(path, bytes);
    const Parameters parameters = readParameters(IniDocument::fromText(bytes));

    const Result<ParameterFileRead> whole = readParameterFile(path);
    require(whole && sameAsText(whole->parameters, parameters), "a file reads as its bytes");
    const Result<ParameterFileRead> limited = readParameterFile(path, SizeLimit);
    require(!limited == (bytes.size() > SizeLimit), "the size limit holds");
    const Result<SettingsRead> settings = readSettings(path, SizeLimit);
    require(bool(settings) == bool(limited)
                && (limited || settings.error() == limited.error()),
            "settings and parameter files share the limit");
    if (bytes.size() > SizeLimit)
        return;
    require(sameAsText(settings->parameters, parameters), "settings read as their bytes");

    // Writing into whatever the file holds keeps what was written readable.
    Parameters changed = parameters;
    changed.Parameter2 = 7.5;
    changed.ActivePage = 3;
    require(bool(writeSettings(path, changed)), "settings written");
    require(sameAsText(readSettings(path)->parameters, changed), "written settings read back");

    writeFile(path, bytes);
    ParameterFileValues values;
    values.parameters.TimeScale = 0.125;
    values.parameters.StimulusType = GratingStimulus;
    values.parameters.StimulusRotationAngle = 33;
    require(bool(saveParameterFile(path, values)), "parameter file saved");
    const Parameters saved = readParameterFile(path)->parameters;
    require(saved.TimeScale == 0.125 && saved.StimulusType == GratingStimulus
                && saved.StimulusRotationAngle == 33 && saved.Parameter2 == values.parameters.Parameter2,
            "a saved parameter file reads back");
}

void checkSession(const QByteArray& bytes)
{
    const Result<Session> read = parseSessionFile(bytes, QStringLiteral("input.tessaly"));
    if (!read) {
        require(!read.error().isEmpty(), "a refusal says why");
        return;
    }
    const QByteArray text = sessionFileText(*read);
    const Result<Session> again = parseSessionFile(text, QStringLiteral("again.tessaly"));
    require(again && sessionFileText(*again) == text, "a session's text reads back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkDocument(bytes);
    checkFiles(folder.path(), bytes);
    checkSession(bytes);
    return 0;
}
