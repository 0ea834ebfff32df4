#include "SoundOutput.h"

#include "SpikeSound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace tessaly {

using namespace Qt::StringLiterals;

QString noAudioOutputMessage()
{
    return QCoreApplication::translate(
        "SoundOutput",
        "No sound output was found on this computer, so the spikes cannot be played. "
        "File > Save spikes as sound… writes the same clicks to a WAV file.");
}

AudioSinkOutput::AudioSinkOutput(QObject* parent) : SoundOutput(parent) {}

AudioSinkOutput::~AudioSinkOutput()
{
    if (sink_)
        sink_->stop();
}

Result<void> AudioSinkOutput::start(std::vector<std::int16_t> samples)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return Failure{noAudioOutputMessage()};
    QAudioFormat format;
    format.setSampleRate(SoundSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return Failure{tr("The sound output \"%1\" cannot play 16-bit mono sound at 44.1 kHz.")
                           .arg(device.description())};

    auto* sink = new QAudioSink(device, format, this);
    auto* buffer = new QBuffer(sink);
    // The samples in the machine's own byte order, as QAudioFormat::Int16 reads them.
    buffer->setData(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
    buffer->open(QIODevice::ReadOnly);
    sink->start(buffer);
    if (sink->error() != QAudio::NoError) {
        delete sink;
        return Failure{noAudioOutputMessage()};
    }
    sink_ = sink;
    // Idle: every sample has been handed to the device; Stopped: stop() or the device failed.
    connect(sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            end();
    });
    return {};
}

void AudioSinkOutput::stop()
{
    end();
}

void AudioSinkOutput::end()
{
    if (!sink_)
        return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    // The sink may be in the middle of its own signal: it goes, with its buffer, once that
    // has returned.
    sink->deleteLater();
    Q_EMIT finished();
}

}  // namespace tessaly
