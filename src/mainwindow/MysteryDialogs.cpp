/*
 * Two modal dialogs for the mystery neuron: one asks for its seed, the other for a guess at the
 * receptive field's radius and centre sign. Each runs on the stack with exec() and returns
 * std::nullopt unless accepted, so cancelling or closing changes nothing for the caller.
 */
#include "MysteryDialogs.h"

#include "MysteryGuess.h"
#include "MysteryNeuron.h"
#include "ToolTipTexts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// Seeds up to this one can be typed; fresh ones stay far below it.
constexpr int LargestTypedSeed = 999999999;

template <typename Widget>
Widget* named(Widget* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    if (const std::optional<ControlHelp> help = controlHelp(objectName))
        widget->setToolTip(help->toolTip);
    return widget;
}

}  // namespace

std::optional<std::uint64_t> askMysterySeed(QWidget* parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(u"MysterySeedDialog"_s);
    dialog.setWindowTitle(u"Mystery neuron"_s);
    dialog.setLabelText(u"Seed of the mystery neuron. Everyone who types the same seed\n"
                        "maps the same neuron; keep this one for a neuron of your own."_s);
    dialog.setInputMode(QInputDialog::IntInput);
    // The lower bound of 1 means an accepted dialog never yields seed 0, and the cast to unsigned
    // below never sees a negative value.
    dialog.setIntRange(1, LargestTypedSeed);
    dialog.setIntValue(static_cast<int>(freshMysterySeed()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<std::uint64_t>(dialog.intValue());
}

std::optional<MysteryGuess> askMysteryGuess(QWidget* parent, const MysteryGuess& previous)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"MysteryGuessDialog"_s);
    dialog.setWindowTitle(u"Guess the mystery neuron"_s);

    auto* radius = named(new QSpinBox(&dialog), u"GuessRadiusSpinBox"_s);
    radius->setRange(1, 500);
    radius->setSuffix(u" pixels"_s);
    // The cast truncates the stored radius (12.7 shows as 12) and the spin box bounds it to 1 to
    // 500, so a previous radius of 0 shows as 1.
    radius->setValue(static_cast<int>(previous.radius));
    // Both radio buttons share the dialog as parent, so Qt makes them exclusive; with exactly one
    // checked below, the result can be read from on alone.
    auto* on = named(new QRadioButton(u"ON (green): light there excites"_s, &dialog),
                     u"GuessOnCentreRadioButton"_s);
    auto* off = named(new QRadioButton(u"OFF (red): light there inhibits"_s, &dialog),
                      u"GuessOffCentreRadioButton"_s);
    (previous.onCentre ? on : off)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(u"Radius of the receptive field:"_s, radius);
    form->addRow(u"Centre of the field:"_s, on);
    form->addRow(QString(), off);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return MysteryGuess{static_cast<double>(radius->value()), on->isChecked()};
}

}  // namespace tessaly
