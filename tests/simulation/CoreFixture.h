#pragma once

#include "Model.h"
#include "RecordingView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <span>

namespace tessaly {

// Pages by name in test names and failures.
inline void PrintTo(Page page, std::ostream* out)
{
    const char* names[] = {"?", "ReceptiveField", "Stimulus", "PSTH", "Experiment"};
    const int index = static_cast<int>(page);
    *out << names[index >= 1 && index <= 4 ? index : 0];
}

// A fresh model with default parameters and a recording view for each test.
class CoreTest : public testing::Test {
protected:
    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingView view;

    Parameters& parameters() { return model->parameters; }
    static QRgb rgb(int red, int green, int blue) { return qRgb(red, green, blue); }
    static double at(std::span<const double> array, int x, int y)
    {
        return array[static_cast<size_t>(Model::pixelIndex(x, y))];
    }
};

}  // namespace tessaly
