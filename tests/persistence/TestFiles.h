/*
 * Small file helpers for the persistence tests: raw byte reads and writes, a way to age a file and
 * read its modification time so that a rewrite shows, and a comparison of two Parameters over
 * every key listed by parameterKeys.
 */
#pragma once

#include "ParameterKeys.h"
#include "Parameters.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// Small file helpers shared by the persistence tests.
namespace tessaly::testing {

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT inside a void helper returns only from the helper; the calling test goes on and fails
    // later on the file's content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a byte comparison fails instead of the
    // helper aborting.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Moves the modification time a day back so that any rewrite shows.
inline QDateTime ageFile(const QString& path)
{
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-1).addMSecs(-123);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    // Returns the time as the file system stored it, not the requested one, so later comparisons
    // use the same precision.
    return QFileInfo(path).lastModified().toUTC();
}

inline QDateTime modificationTime(const QString& path)
{
    return QFileInfo(path).lastModified().toUTC();
}

// Compares every persisted parameter, naming the key that differs.
inline void expectSameParameters(const Parameters& actual, const Parameters& expected)
{
    for (const ParameterKey& key : parameterKeys()) {
        // The key's type picks which member pointer holds the value; the key name labels any
        // mismatch.
        if (key.type == ValueType::Float)
            EXPECT_EQ(actual.*key.floatMember, expected.*key.floatMember) << key.key.data();
        else
            EXPECT_EQ(actual.*key.integerMember, expected.*key.integerMember) << key.key.data();
    }
}

inline std::string text(const QString& s)
{
    return s.toStdString();
}

}  // namespace tessaly::testing
