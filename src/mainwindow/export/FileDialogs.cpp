/*
 * Turns the window's classic '|'-separated filter strings into Qt name filters, and runs the modal
 * save and open dialogs and the replace question over them. fileFilter and fileDialogFilter build
 * the classic string; nameFiltersFor splits it for QFileDialog; filterIndexOf maps the filter left
 * selected back to a 1-based index. QtFileDialogs keeps the last save name, the last filter index
 * and the last opened name between calls, so each dialog starts where the last one of its kind
 * ended. These fields change only when a dialog is accepted.
 */
#include "FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tessaly {

using namespace Qt::StringLiterals;

// Pieces are read in pairs. Example: "PNG image (*.png)|*.png|JPG|*.jpg;*.jpeg|" splits into five
// pieces, the last one empty. The loop runs for i = 0 and 2 and yields "PNG image (*.png)" and
// "JPG (*.jpg *.jpeg)".
QStringList nameFiltersFor(const QString& filter)
{
    const QStringList pieces = filter.split(u'|');
    QStringList nameFilters;
    // A trailing '|' leaves one empty piece, and a description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        const QString description = pieces[i].trimmed();
        const QString patterns = pieces[i + 1].trimmed().replace(u';', u' ').simplified();
        if (patterns.isEmpty())
            continue;
        // Qt takes the patterns from the last parentheses of a name filter.
        const QString ownPatterns = u'(' + patterns + u')';
        // A description that already ends with exactly these patterns is kept as it is, so they
        // are not doubled. An empty description becomes the patterns alone, and any other gets
        // them after a space.
        if (description.endsWith(ownPatterns))
            nameFilters.append(description);
        else if (description.isEmpty())
            nameFilters.append(ownPatterns);
        else
            nameFilters.append(description + u' ' + ownPatterns);
    }
    return nameFilters;
}

QString fileFilter(const QString& caption, QStringView extension)
{
    QString filter = caption + u"|*"_s;
    filter += extension;
    return filter + u'|';
}

// An empty span gives an empty filter. nameFiltersFor turns that into an empty list, and the
// dialogs then set no name filters at all.
QString fileDialogFilter(std::span<const PictureFormatRow> formats)
{
    QString filter;
    for (const PictureFormatRow& row : formats)
        filter += fileFilter(QCoreApplication::translate("PictureFormat", row.filterCaption),
                             QString::fromLatin1(row.extension.data(), qsizetype(row.extension.size())));
    return filter;
}

// A text not in the list, an empty one included, counts as the first filter.
int filterIndexOf(const QStringList& nameFilters, const QString& selectedFilter)
{
    const qsizetype index = nameFilters.indexOf(selectedFilter);
    return index < 0 ? 1 : static_cast<int>(index) + 1;
}

std::optional<ChosenFile> QtFileDialogs::askSave(const QString& filter)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList nameFilters = nameFiltersFor(filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // The index is kept across filters; one beyond the new list falls back to the first.
        if (lastSaveFilterIndex_ >= 1 && lastSaveFilterIndex_ <= nameFilters.size())
            dialog.selectNameFilter(nameFilters[lastSaveFilterIndex_ - 1]);
    }
    if (!lastSaveName_.isEmpty())
        dialog.selectFile(lastSaveName_);
    // Cancelling, or an empty selection, leaves the remembered name and index as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    // The index is taken against the same list the dialog was given, so it counts the pairs of the
    // classic filter.
    ChosenFile chosen{dialog.selectedFiles().constFirst(),
                      filterIndexOf(nameFilters, dialog.selectedNameFilter())};
    lastSaveName_ = chosen.fileName;
    lastSaveFilterIndex_ = chosen.filterIndex;
    return chosen;
}

std::optional<QString> QtFileDialogs::askOpen(const QString& filter)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList nameFilters = nameFiltersFor(filter);
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    if (!lastOpenName_.isEmpty())
        dialog.selectFile(lastOpenName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    lastOpenName_ = dialog.selectedFiles().constFirst();
    return lastOpenName_;
}

bool QtFileDialogs::askReplace(const QString& fileName)
{
    const QFileInfo file(fileName);
    QMessageBox question(
        QMessageBox::Question, QCoreApplication::applicationName(),
        QCoreApplication::translate(
            "FileDialogs", "A file named \"%1\" already exists. Do you want to replace it?")
            .arg(file.fileName()),
        QMessageBox::Yes | QMessageBox::No, parent_);
    question.setInformativeText(
        QCoreApplication::translate("FileDialogs", "It is in the folder \"%1\".")
            .arg(QDir::toNativeSeparators(file.absolutePath())));
    // Keeping the file is the safe answer to a hasty Return.
    question.setDefaultButton(QMessageBox::No);
    // Any answer other than Yes keeps the file.
    return question.exec() == QMessageBox::Yes;
}

}  // namespace tessaly
