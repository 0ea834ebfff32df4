#pragma once

#include "Model.h"
#include "RecordingView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <span>

namespace tessaly {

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
