#include "admin/core/record_rules.h"
#include "common/core/accounts.h"

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

TEST(RecordRulesTest, DeniedRecordKeepsItsStatus)
{
    EXPECT_EQ(dialogRoleItems(kStatusDenied).last(), kStatusDenied);
    EXPECT_FALSE(dialogRoleItems(kRoleStudent).contains(kStatusDenied));
    EXPECT_EQ(keptDialogRole(kStatusDenied, true), kStatusDenied);
    EXPECT_EQ(keptDialogRole(kStatusDenied, false), kStatusDenied);
}

TEST(RecordRulesTest, UnknownRoleTextNeverGivesATeacherAdministrators)
{
    EXPECT_EQ(keptDialogRole("Гость", true), kRoleAdministrator);
    EXPECT_EQ(keptDialogRole("Гость", false), kRoleStudent);
    EXPECT_EQ(keptDialogRole("", false), kRoleStudent);
    EXPECT_EQ(keptDialogRole(kRoleTeacher, false), kRoleTeacher);
}

TEST(RecordRulesTest, CutToWidthAppendsDots)
{
    const auto width = [](const QString& text) { return int(text.size()) * 10; };
    EXPECT_EQ(cutToWidth("abc", 30, width), "abc");
    EXPECT_EQ(cutToWidth("abcdef", 30, width), "abc...");
    EXPECT_EQ(cutToWidth("abcdef", 5, width), "...");
}

} // namespace
} // namespace examora::admin
