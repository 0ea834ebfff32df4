#include <QGuiApplication>

#include <gtest/gtest.h>

// Runs the GoogleTest suites inside a QGuiApplication, which drawing text on the plots needs.
// Without a display the offscreen platform is used, unless the caller chose another one.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
