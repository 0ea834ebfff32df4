#pragma once

#include "PictureFormats.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QWidget;

namespace tessaly {

// The file a save dialog closed on and the filter that was chosen in it, counted from 1.
struct ChosenFile {
    QString fileName;
    int filterIndex = 1;
};

// The window's two file dialogs and the question before a file is replaced. Each command
// passes its filter in the classic form of description and pattern pairs, every piece ended
// by '|': "PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|". Tests put a scripted one in its
// place.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Nothing when the user cancels.
    virtual std::optional<ChosenFile> askSave(const QString& filter) = 0;
    virtual std::optional<QString> askOpen(const QString& filter) = 0;
    // Whether the existing file of this name may be replaced (Yes) or is kept (No).
    virtual bool askReplace(const QString& fileName) = 0;
};

// The classic filter as Qt name filters, one per pair: "PNG image (*.png)". A description that
// does not end with its own patterns gets them appended in parentheses, with ';' lists turned
// into Qt's space-separated ones.
QStringList nameFiltersFor(const QString& filter);

// One pair of the classic filter: the caption, then "*" + the extension (with its full stop).
QString fileFilter(const QString& caption, QStringView extension);

// The classic filter of the picture formats given, in their order: each row's caption, in the
// user's language, and "*" + its extension.
QString fileDialogFilter(std::span<const PictureFormatRow> formats);

// The 1-based index of the selected name filter; 1 when it is not in the list.
int filterIndexOf(const QStringList& nameFilters, const QString& selectedFilter);

// The real dialogs, modal over the parent. As the dialogs of the window always did, the save
// dialog starts from the last chosen name and filter index, the open dialog from the last
// opened file. The save dialog's own question about an existing file stays off: the name the
// command finally writes may differ from the chosen one by its extension, so the command asks
// about that name itself (askReplace, a Yes/No message box).
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<ChosenFile> askSave(const QString& filter) override;
    std::optional<QString> askOpen(const QString& filter) override;
    bool askReplace(const QString& fileName) override;

private:
    QWidget* parent_;
    QString lastSaveName_;
    int lastSaveFilterIndex_ = 1;
    QString lastOpenName_;
};

}  // namespace tessaly
