#pragma once

#include "Page.h"
#include "PinList.h"

#include <QObject>
#include <QString>

#include <optional>
#include <span>

class QPushButton;
class QWidget;

namespace tessaly {

struct PlotCurve;

// One plot page's pinned curves with the two buttons that keep them: "Pin" keeps the curve as
// it stands, as a reference drawn behind the current curve, until "Clear pins". Pins belong to
// the window, not to the model, and are gone at the next start. The bar keeps the pins; the
// window decides when a click may pin and what is drawn.
class PinBar : public QObject {
    Q_OBJECT

public:
    // The buttons right of the page's reset button, on its row and as high.
    PinBar(QWidget* page, Page plot, int height);

    std::span<const Pin> pins() const { return list_.pins(); }
    // Keeps the curve; the text tells which older pin it replaced, when one had to go.
    std::optional<QString> pin(const PlotCurve& curve);
    void clear();
    // Pin needs a curve to keep and Clear pins a pin; neither works while the window is busy.
    void updateButtons(bool hasCurve, bool idle);

Q_SIGNALS:
    void pinClicked();
    void clearClicked();

private:
    PinList list_;
    QPushButton* pinButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
};

}  // namespace tessaly
