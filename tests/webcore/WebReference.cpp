// The desktop's side of the web module's checks (webcore_check.js), from the desktop's own
// code: a PNG's pixels as RGBA bytes, a parameter file as Load reads it and Save writes it
// again, the experiment's CSV as Save experiment data writes it, and the native core's times.
//   tessaly_web_reference rgba PNG OUT          the picture's pixels, rows top to bottom
//   tessaly_web_reference resave IN OUT         Load neuron parameters from IN, Save into new OUT
//   tessaly_web_reference experiment-csv IN OUT the experiment of IN's parameters as CSV
//   tessaly_web_reference time                  milliseconds per PSTH and per experiment
#include "Experiment.h"
#include "ExportText.h"
#include "HeadlessView.h"
#include "ModelState.h"
#include "ParameterFile.h"
#include "ParameterLimits.h"
#include "Psth.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace tessaly;

class QuietView : public HeadlessView {
public:
    void report(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int rgba(const QString& png, const QString& out)
{
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull())
        return 1;
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return write(out, bytes) ? 0 : 1;
}

int resave(const QString& in, const QString& out)
{
    const Result<ParameterFileRead> read = readParameterFile(in);
    if (!read)
        return 1;
    Parameters parameters = read->parameters;
    limitLoadedParameters(parameters);
    return saveParameterFile(out, parameterFileValuesFrom(parameters)) ? 0 : 1;
}

// The parameters as the batch tool computes them: display-mode PSTH first, then the sweep.
void runExperimentOf(ModelState& model, const Parameters& parameters, ModelView& view)
{
    model.parameters = parameters;
    model.StimulusRotationRadians = rotationRadians(parameters.StimulusRotationAngle);
    computePSTH(model, view);
    HeadlessRadiusBar bar(model);
    runVariableRadiusExperiment(model, view, bar);
}

int experimentCsv(const QString& in, const QString& out)
{
    const Result<ParameterFileRead> read = readParameterFile(in);
    if (!read)
        return 1;
    const auto model = std::make_unique<ModelState>();
    QuietView view;
    runExperimentOf(*model, read->parameters, view);
    return write(out, experimentCsvText(model->ExperimentValues, model->parameters.RadiusOfReceptiveField)) ? 0 : 1;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same work as the module's timePsth and timeExperiment: a PSTH after a changed neuron
// parameter, so that the field is built again each time, and the default experiment.
int time()
{
    QuietView view;
    const auto model = std::make_unique<ModelState>();
    constexpr int Repeats = 20;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Repeats; ++i) {
        model->parameters.DistanceToSoma = i % 2 ? 18.0 : 19.0;
        model->ReceptiveFieldStale = true;
        computePSTH(*model, view);
    }
    const double psth = millisecondsSince(start) / Repeats;
    // The default neuron computed first, as the module's neuron is when it is made.
    const auto fresh = std::make_unique<ModelState>();
    computePSTH(*fresh, view);
    start = std::chrono::steady_clock::now();
    HeadlessRadiusBar bar(*fresh);
    runVariableRadiusExperiment(*fresh, view, bar);
    std::printf("psth_ms %.3f\nexperiment_ms %.1f\n", psth, millisecondsSince(start));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("rgba"))
        return rgba(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("resave"))
        return resave(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("experiment-csv"))
        return experimentCsv(arguments[2], arguments[3]);
    if (arguments.size() == 2 && arguments[1] == QLatin1String("time"))
        return time();
    std::fprintf(stderr, "usage: tessaly_web_reference rgba PNG OUT | resave IN OUT | experiment-csv IN OUT | time\n");
    return 2;
}
