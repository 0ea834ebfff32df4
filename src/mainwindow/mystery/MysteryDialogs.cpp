/*
 * Builds the two modal dialogs of the mystery exercise on the stack and runs each with exec. An
 * accepted dialog becomes a value and a cancelled one becomes nullopt. The seed dialog is a
 * QInputDialog in integer mode. The guess dialog puts a radius spin box and an ON/OFF pair of
 * radio buttons in a form, with OK and Cancel wired to accept and reject.
 */
#include "MysteryDialogs.h"

#include "MysteryGuess.h"
#include "MysteryNeuron.h"
#include "ToolTipTexts.h"

#include <QCoreApplication>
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

// Sets the object name and, when controlHelp knows that name, the tool tip. It returns the widget,
// so creating, naming and helping fit in one expression.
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
    dialog.setWindowTitle(QCoreApplication::translate("MysteryDialogs", "Mystery neuron"));
    dialog.setLabelText(QCoreApplication::translate(
        "MysteryDialogs",
        "Seed of the mystery neuron. Everyone who types the same seed\n"
        "maps the same neuron; keep this one for a neuron of your own."));
    dialog.setInputMode(QInputDialog::IntInput);
    // The dialog works in int, so the seed bounds and the prefilled seed are cast to int, and the
    // result is cast back to uint64.
    dialog.setIntRange(static_cast<int>(SmallestTypedSeed), static_cast<int>(LargestTypedSeed));
    dialog.setIntValue(static_cast<int>(freshMysterySeed()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<std::uint64_t>(dialog.intValue());
}

std::optional<MysteryGuess> askMysteryGuess(QWidget* parent, const MysteryGuess& previous)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"MysteryGuessDialog"_s);
    dialog.setWindowTitle(
        QCoreApplication::translate("MysteryDialogs", "Guess the mystery neuron"));

    // A child of the stack dialog: it is still alive when its value is read after exec, and it
    // dies with the dialog.
    auto* radius = named(new QSpinBox(&dialog), u"GuessRadiusSpinBox"_s);
    radius->setRange(1, 500);
    radius->setSuffix(QCoreApplication::translate("MysteryDialogs", " pixels"));
    // The cast truncates a fractional previous radius, and the spin box clamps one outside 1 to
    // 500.
    radius->setValue(static_cast<int>(previous.radius));
    auto* on = named(new QRadioButton(QCoreApplication::translate(
                                          "MysteryDialogs", "ON (green): light there excites"),
                                      &dialog),
                     u"GuessOnCentreRadioButton"_s);
    // Both radio buttons share the dialog as parent, so Qt's auto-exclusivity makes them one
    // group. Checking one unchecks the other, and the result can be read from on alone.
    auto* off = named(new QRadioButton(QCoreApplication::translate(
                                           "MysteryDialogs", "OFF (red): light there inhibits"),
                                       &dialog),
                      u"GuessOffCentreRadioButton"_s);
    (previous.onCentre ? on : off)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("MysteryDialogs", "Radius of the receptive field:"),
                 radius);
    form->addRow(QCoreApplication::translate("MysteryDialogs", "Centre of the field:"), on);
    // The empty label puts OFF in the field column under ON.
    form->addRow(QString(), off);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return MysteryGuess{static_cast<double>(radius->value()), on->isChecked()};
}

}  // namespace tessaly
