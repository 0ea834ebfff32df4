#pragma once

#include "Result.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class QAudioSink;

namespace tessaly {

// Where the window's clicks are heard: the audio device behind a small interface, so that a
// test can take the very samples that would be played and play the part of a machine without
// sound. Playing runs alongside the window, which never waits for it.
class SoundOutput : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts playing mono 16-bit samples at SoundSampleRate. A failure, with the message, when
    // there is no audio output or it would not start; nothing plays then.
    virtual Result<void> start(std::vector<std::int16_t> samples) = 0;
    // Ends the sound at once; finished follows.
    virtual void stop() = 0;

Q_SIGNALS:
    // The sound has ended: played to its end, stopped, or broken off by the device.
    void finished();
};

// The machine's default audio output, through Qt Multimedia.
class AudioSinkOutput : public SoundOutput {
    Q_OBJECT

public:
    explicit AudioSinkOutput(QObject* parent = nullptr);
    ~AudioSinkOutput() override;

    Result<void> start(std::vector<std::int16_t> samples) override;
    void stop() override;

private:
    void end();

    // The sink while it plays; the buffer it reads the samples from is its child.
    QAudioSink* sink_ = nullptr;
};

// The message when the machine has no sound output to play on.
QString noAudioOutputMessage();

}  // namespace tessaly
