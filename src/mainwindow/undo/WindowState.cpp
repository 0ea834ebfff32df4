/*
 * Compares window states for undo and writes the names of undo steps for a change.
 */
#include "WindowState.h"

#include "NumberText.h"

#include <QCoreApplication>

namespace tessaly {

bool editorDiffers(const ParameterEditor::Snapshot& a, const ParameterEditor::Snapshot& b)
{
    return !sameBits(a.value, b.value) || a.position != b.position || a.text != b.text;
}

bool settingsDiffer(const WindowState& a, const WindowState& b)
{
    if (parametersDiffer(a, b))
        return true;
    // Only the indices both states hold are compared, so extra editors in a longer list add no
    // difference.
    for (size_t i = 0; i < a.editors.size() && i < b.editors.size(); ++i)
        if (a.editors[i].position != b.editors[i].position)
            return true;
    return false;
}

QString settingChangeText(const QString& caption, const QString& before, const QString& after)
{
    return QCoreApplication::translate("WindowState", "%1 %2 → %3").arg(caption, before, after);
}

QString valueChangeText(const EditorSpec& spec, double before, double after)
{
    auto text = [&spec](double value) {
        // An integer editor shows the value cut to a 32-bit integer, so 18.7 becomes 18; other
        // editors go through formatNumber.
        return spec.integerMode() ? QString::number(static_cast<std::int32_t>(value))
                                  : formatNumber(value);
    };
    return settingChangeText(shownCaption(spec.caption), text(before), text(after));
}

}  // namespace tessaly
