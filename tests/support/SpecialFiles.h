#pragma once

// Special targets for the tests of file writing: folders where root, too, is refused, device
// nodes and FIFOs. Linux only, as the program's file handling is tested on Linux.

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessaly::test {

// The capabilities with which root ignores file permissions.
inline constexpr int PermissionOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// While alive, file permissions bind the calling thread even when it runs as root: the
// capabilities that override them leave the thread's effective set and come back at the end.
// bound() tells whether permissions bind (always for other users).
class FilePermissionsBind {
public:
    FilePermissionsBind()
    {
        if (geteuid() != 0) {
            bound_ = true;
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (const int capability : PermissionOverrides)
            lowered[0].effective &= ~(1u << capability);
        lowered_ = syscall(SYS_capset, &header, lowered) == 0;
        bound_ = lowered_;
    }
    ~FilePermissionsBind()
    {
        if (!lowered_)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, saved_);
    }
    FilePermissionsBind(const FilePermissionsBind&) = delete;
    FilePermissionsBind& operator=(const FilePermissionsBind&) = delete;

    bool bound() const { return bound_; }

private:
    __user_cap_data_struct saved_[2] = {};
    bool lowered_ = false;
    bool bound_ = false;
};

// For a child process, between fork and exec: a program started by root keeps only the
// capabilities of the bounding set, so without these file permissions bind it too.
inline void dropPermissionOverridesForChild()
{
    if (geteuid() != 0)
        return;
    for (const int capability : PermissionOverrides)
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}

// A character device that behaves like /dev/null (minor 3) or /dev/full (minor 7). Root gets
// a node of its own in the folder, so that a faulty writer can only ever replace that copy;
// other users get the system's node, which they cannot replace. Empty when neither works.
inline QString deviceNode(const QString& folder, unsigned minor)
{
    const QString name = minor == 7 ? QStringLiteral("full") : QStringLiteral("null");
    if (geteuid() != 0)
        return QStringLiteral("/dev/") + name;
    const QString path = QDir(folder).filePath(name);
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return {};
    return path;
}

// A FIFO in the folder whose reader is open from the start, so that a writer's open does
// not wait; the pipe keeps what is written (up to 64 KiB) until received() takes it.
class Fifo {
public:
    Fifo(const QString& folder, const QString& name) : path_(QDir(folder).filePath(name))
    {
        const QByteArray encoded = QFile::encodeName(path_);
        if (mkfifo(encoded.constData(), 0666) == 0)
            reader_ = open(encoded.constData(), O_RDONLY | O_NONBLOCK);
        if (reader_ < 0)
            path_.clear();
    }
    ~Fifo()
    {
        if (reader_ >= 0)
            close(reader_);
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    // Empty when the FIFO or its reader could not be made.
    const QString& path() const { return path_; }

    QByteArray received()
    {
        QByteArray bytes;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(reader_, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, count);
        return bytes;
    }

private:
    QString path_;
    int reader_ = -1;
};

inline bool isCharacterDevice(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

inline bool isFifo(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace tessaly::test
