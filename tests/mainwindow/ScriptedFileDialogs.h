#pragma once

#include "FileDialogs.h"

#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace tessaly::test {

// Answers each dialog with the next scripted choice (nothing: cancelled) and keeps the filters
// the commands passed and the files they asked about. A question that the script has no answer
// for fails the test.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<ChosenFile> askSave(const QString& filter) override
    {
        saveFilters.append(filter);
        return nextSave;
    }
    std::optional<QString> askOpen(const QString& filter) override
    {
        openFilters.append(filter);
        return nextOpen;
    }
    bool askReplace(const QString& fileName) override
    {
        replaceQuestions.append(fileName);
        busyWhileAsking = busyWhileAsking || QGuiApplication::overrideCursor() != nullptr;
        if (!replaceAnswer)
            ADD_FAILURE() << "unexpected question about " << fileName.toStdString();
        return replaceAnswer.value_or(false);
    }

    std::optional<ChosenFile> nextSave;
    std::optional<QString> nextOpen;
    std::optional<bool> replaceAnswer;
    QStringList saveFilters;
    QStringList openFilters;
    QStringList replaceQuestions;
    bool busyWhileAsking = false;
};

}  // namespace tessaly::test
