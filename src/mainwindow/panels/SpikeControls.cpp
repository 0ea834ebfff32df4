/*
 * Builds the PSTH page's spike controls on one grid: a raster check box and spin boxes for the
 * trials, the seed and the milliseconds per model unit. Any change to any of them comes out as the
 * single rasterChanged signal. The widgets are the only store of these values, so the getters read
 * them directly, settings() bundles them, and setSettings() writes them back with signals blocked.
 * placeBesideRasterBox adds an outside button to the same grid later, so it relies on grid_ having
 * been made in the constructor.
 */
#include "SpikeControls.h"

#include "SpikeTrains.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// The range is set before the value, so the value is checked against this range and not against
// the box's default range.
QSpinBox* spinBox(QWidget* parent, const QString& name, int minimum, int maximum, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The label is a sibling of its box and is named after it, e.g. "SpikeTrialsSpinBox_Label". The
// buddy lets the "&" letter in the caption move the focus to the box.
QLabel* labelFor(QWidget* buddy, const QString& caption)
{
    auto* label = new QLabel(caption, buddy->parentWidget());
    label->setObjectName(buddy->objectName() + u"_Label"_s);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

SpikeControls::SpikeControls(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"SpikeControls"_s);
    rasterCheckBox_ = new QCheckBox(tr("Show spike raster"), this);
    rasterCheckBox_->setObjectName(u"ShowSpikeRasterCheckBox"_s);
    trialsSpinBox_ = spinBox(this, u"SpikeTrialsSpinBox"_s, MinimumTrials, MaximumTrials, DefaultTrials);
    // A QSpinBox holds an int: seeds beyond it remain the batch tool's.
    seedSpinBox_ = spinBox(this, u"SpikeSeedSpinBox"_s, 0, std::numeric_limits<int>::max(),
                           static_cast<int>(DefaultSpikeSeed));
    // One decimal is set first, so the range and the default set next are kept at that precision.
    msPerUnitSpinBox_ = new QDoubleSpinBox(this);
    msPerUnitSpinBox_->setObjectName(u"SpikeMsPerUnitSpinBox"_s);
    msPerUnitSpinBox_->setDecimals(1);
    msPerUnitSpinBox_->setRange(LeastMsPerUnit, MostMsPerUnit);
    msPerUnitSpinBox_->setValue(DefaultMsPerUnit);

    // Kept as a member so that placeBesideRasterBox can add to the grid after construction.
    grid_ = new QGridLayout(this);
    QGridLayout* grid = grid_;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Row 0 holds the check box over columns 0 and 1, and row 1 holds three label and box pairs in
    // columns 0 to 5. Column 3, the seed box, takes any extra width.
    grid->addWidget(rasterCheckBox_, 0, 0, 1, 2);
    grid->addWidget(labelFor(trialsSpinBox_, tr("&Trials")), 1, 0);
    grid->addWidget(trialsSpinBox_, 1, 1);
    grid->addWidget(labelFor(seedSpinBox_, tr("&Seed")), 1, 2);
    grid->addWidget(seedSpinBox_, 1, 3);
    grid->addWidget(labelFor(msPerUnitSpinBox_, tr("&ms/unit")), 1, 4);
    grid->addWidget(msPerUnitSpinBox_, 1, 5);
    grid->setColumnStretch(3, 1);

    // All four widgets feed one signal, and setSettings blocks them so that values it restores
    // raise nothing.
    connect(rasterCheckBox_, &QCheckBox::toggled, this, &SpikeControls::rasterChanged);
    connect(trialsSpinBox_, &QSpinBox::valueChanged, this, &SpikeControls::rasterChanged);
    connect(seedSpinBox_, &QSpinBox::valueChanged, this, &SpikeControls::rasterChanged);
    connect(msPerUnitSpinBox_, &QDoubleSpinBox::valueChanged, this, &SpikeControls::rasterChanged);
}

bool SpikeControls::showsRaster() const { return rasterCheckBox_->isChecked(); }

int SpikeControls::trials() const { return trialsSpinBox_->value(); }

// The seed box's minimum is 0, so the cast to unsigned never meets a negative value.
std::uint64_t SpikeControls::seed() const { return static_cast<std::uint64_t>(seedSpinBox_->value()); }

double SpikeControls::msPerUnit() const { return msPerUnitSpinBox_->value(); }

SpikeSettings SpikeControls::settings() const
{
    return {showsRaster(), trials(), seed(), msPerUnit()};
}

// The blockers live only in the inner block, so all four widgets emit again once it ends.
void SpikeControls::setSettings(const SpikeSettings& settings)
{
    {
        const QSignalBlocker blockRaster(rasterCheckBox_);
        const QSignalBlocker blockTrials(trialsSpinBox_);
        const QSignalBlocker blockSeed(seedSpinBox_);
        const QSignalBlocker blockClock(msPerUnitSpinBox_);
        rasterCheckBox_->setChecked(settings.showRaster);
        trialsSpinBox_->setValue(settings.trials);
        // A seed beyond the box's range (only the batch tool takes those) stands at its top.
        seedSpinBox_->setValue(static_cast<int>(
            std::min<std::uint64_t>(settings.seed, std::uint64_t(seedSpinBox_->maximum()))));
        // A NaN or infinite clock falls back to the default, and a finite value outside the range
        // is clamped by the box.
        msPerUnitSpinBox_->setValue(std::isfinite(settings.msPerUnit) ? settings.msPerUnit
                                                                      : DefaultMsPerUnit);
    }
}

void SpikeControls::placeBesideRasterBox(QPushButton* button)
{
    // Row 0, columns 2 and 3: directly above the seed's label and box, spanning both.
    grid_->addWidget(button, 0, 2, 1, 2);
}

}  // namespace tessaly
