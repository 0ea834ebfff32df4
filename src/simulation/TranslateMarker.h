#pragma once

// Marks a text for translation where it is declared, in code that knows nothing of Qt: the
// marker is the plain English text, and lupdate collects it (as an alias of QT_TRANSLATE_NOOP)
// under its context. The window translates it with QCoreApplication::translate(context, text).
#define TESSALY_TRANSLATE_NOOP(context, text) text
