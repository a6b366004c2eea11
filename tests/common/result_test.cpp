/*
 * Tests Result, which holds either a value or a failure reason, converts to bool, and has a void
 * form for steps with nothing to return.
 */
#include "common/core/result.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace examora;

namespace {

Result<int> parsed(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // A Failure converts to a failed Result<int> carrying this reason.
    if (!ok)
        return Failure{QStringLiteral("не число: ") + text};
    return value;
}

Result<void> checked(int value)
{
    if (value < 0)
        return Failure{QStringLiteral("меньше нуля")};
    // Empty braces give a successful Result<void>.
    return {};
}

TEST(Result, HoldsTheValueOrTheReason)
{
    const Result<int> number = parsed(QStringLiteral("42"));
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, 42);
    EXPECT_TRUE(number.reason().isEmpty());

    const Result<int> text = parsed(QStringLiteral("сорок"));
    EXPECT_FALSE(text);
    EXPECT_EQ(text.reason(), QStringLiteral("не число: сорок"));
}

TEST(Result, VoidFormTellsSuccessFromFailure)
{
    EXPECT_TRUE(checked(1).ok());
    const Result<void> refused = checked(-1);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), QStringLiteral("меньше нуля"));
}

TEST(Result, ValueMovesOut)
{
    Result<QStringList> lines = QStringList{QStringLiteral("а"), QStringLiteral("б")};
    lines->append(QStringLiteral("в"));
    // value() on an rvalue Result moves the list out; it holds three items after the append made
    // through operator->.
    const QStringList taken = std::move(lines).value();
    EXPECT_EQ(taken.size(), 3);
}

} // namespace
