// The tester's own windows in a protected lab, under a real X server: a
// student outside the lab's group logs in, takes a test he cannot read and
// leaves a result he cannot read, the broker doing all the file work.

#include "tests/broker/protected_lab.h"

namespace examora::testing {
namespace {

TEST_F(ProtectedLab, AStudentTakesATestInTheTestersWindowsThroughTheBroker)
{
    const Finished driver =
        asStudent({QStringLiteral(PROTECTED_TESTER_DRIVER), inst(), "11", "2", "1", "1+2"},
                  {"DISPLAY=" + qEnvironmentVariable("DISPLAY"), "QT_QPA_PLATFORM=xcb",
                   "EXAMORA_BROKER=" + broker(), "HOME=" + home()});
    ASSERT_EQ(driver.exitCode, 0) << driver.out.toStdString() << driver.err.toStdString();
    const QStringList lines = driver.out.split(u'\n');
    EXPECT_TRUE(lines.contains("mode\tprotected")) << driver.out.toStdString();
    const qsizetype first = lines.indexOf("box\tРеакция на В1");
    const qsizetype second = lines.indexOf("box\tРеакция на В2");
    EXPECT_TRUE(first >= 0 && second > first) << driver.out.toStdString();
    const QString resultPath = inst() + "/RESULT/00000001.000";
    EXPECT_TRUE(lines.contains("result\t" + resultPath)) << driver.out.toStdString();
    EXPECT_TRUE(lines.contains("answered\t3")) << driver.out.toStdString();

    expectLabResult(resultPath);
    EXPECT_NE(asStudent({"/bin/cat", resultPath}).exitCode, 0);
}

} // namespace
} // namespace examora::testing
