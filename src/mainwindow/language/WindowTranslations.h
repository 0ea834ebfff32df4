#pragma once

#include <QString>
#include <QTranslator>

namespace tessaly {

// The window's texts in one language, with Qt's own texts of the standard dialogs (Debian's
// qt6-translations-l10n), installed on the application for as long as this object lives.
// English installs nothing. Whatever the language, numbers keep "." as decimal separator:
// the default locale becomes C, so spin boxes and any QLocale text read and write as the
// parameter files do.
class WindowTranslations {
public:
    explicit WindowTranslations(const QString& language);
    ~WindowTranslations();
    WindowTranslations(const WindowTranslations&) = delete;
    WindowTranslations& operator=(const WindowTranslations&) = delete;

    // The language the window's texts come in: the one asked for when its translation is
    // embedded, else English.
    const QString& language() const { return language_; }

private:
    QString language_;
    QTranslator window_;
    QTranslator qt_;
};

// The embedded translation of the window's texts (":/translations/tessaly_de.qm").
QString windowTranslationPath(const QString& language);

}  // namespace tessaly
