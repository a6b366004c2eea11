// Test main for window tests: a QApplication on the offscreen platform with
// the recording fake of the platform services installed.

#include "tests/support/fake_platform_services.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    examora::installFakePlatformServices();
    return RUN_ALL_TESTS();
}
