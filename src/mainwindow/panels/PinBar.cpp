/*
 * Places one plot page's Pin and Clear pins buttons at fixed positions and passes their clicks on
 * as signals. Pinning and clearing act on the bar's PinList. The buttons' enabled state changes
 * only when the window calls updateButtons.
 */
#include "PinBar.h"

#include "PlacedButton.h"
#include "QtText.h"

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

constexpr int PinButtonsLeft = 291;
constexpr int PinButtonsTop = 552;
constexpr int PinButtonWidth = 96;
constexpr int PinButtonGap = 6;

}  // namespace

PinBar::PinBar(QWidget* page, Page plot, int height) : QObject(page)
{
    // The page name is used only to build the buttons' object names, such as PinPSTHButton or
    // ClearExperimentPinsButton.
    const QString pageName = plot == Page::PSTH ? u"PSTH"_s : u"Experiment"_s;
    pinButton_ = placeButton(page, u"Pin"_s + pageName + u"Button"_s, tr("Pin"),
                             {PinButtonsLeft, PinButtonsTop, PinButtonWidth, height});
    // Clear pins sits one button width plus a 6 px gap to the right of Pin.
    clearButton_ = placeButton(page, u"Clear"_s + pageName + u"PinsButton"_s, tr("Clear pins"),
                               {PinButtonsLeft + PinButtonWidth + PinButtonGap, PinButtonsTop,
                                PinButtonWidth, height});
    connect(pinButton_, &QPushButton::clicked, this, &PinBar::pinClicked);
    connect(clearButton_, &QPushButton::clicked, this, &PinBar::clearClicked);
}

std::optional<QString> PinBar::pin(const PlotCurve& curve)
{
    if (const std::optional<std::string> replaced = list_.add(curve))
        return qtText(*replaced);
    return std::nullopt;
}

void PinBar::clear()
{
    list_.clear();
}

void PinBar::updateButtons(bool hasCurve, bool idle)
{
    pinButton_->setEnabled(idle && hasCurve);
    clearButton_->setEnabled(idle && !list_.empty());
}

}  // namespace tessaly
