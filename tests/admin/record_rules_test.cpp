/*
 * Checks the role choices offered for a stored record, and cutting text to a given width.
 */
#include "admin/core/record_rules.h"
#include "common/core/accounts.h"

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

TEST(RecordRulesTest, RoleListOffersTheStoredTextWhenItIsNoRole)
{
    const QStringList roles = {kRoleAdministrator, kRoleTeacher, kRoleStudent};
    // The match is exact: lower-case "студент" and the empty string are not roles, so each is
    // appended after the three.
    const struct
    {
        QString stored;
        QStringList items;
    } cases[] = {
        {kRoleStudent, roles},
        {kRoleAdministrator, roles},
        {kStatusDenied, roles + QStringList{kStatusDenied}},
        {"студент", roles + QStringList{"студент"}},
        {"", roles + QStringList{""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(dialogRoleItems(c.stored), c.items);
    }
}

TEST(RecordRulesTest, CutToWidthAppendsDots)
{
    // Ten units per character, so a width of 30 holds three characters.
    const auto width = [](const QString& text) { return int(text.size()) * 10; };
    EXPECT_EQ(cutToWidth("abc", 30, width), "abc");
    // "abc" fills the 30 units and the dots are added beyond them. With 5 units no character fits
    // and only the dots remain.
    EXPECT_EQ(cutToWidth("abcdef", 30, width), "abc...");
    EXPECT_EQ(cutToWidth("abcdef", 5, width), "...");
}

} // namespace
} // namespace examora::admin
