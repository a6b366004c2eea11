/*
 * Tests compareRussian and russianLess. Words compare letter by letter in Russian alphabet order
 * with case ignored and Ё counted as Е. Only words equal that way are ordered by Е before Ё, then
 * capital first, while digits come before Latin letters and Latin before Cyrillic.
 */
#include "common/core/russian_order.h"

#include <QString>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

using namespace examora;

TEST(RussianOrder, ComparesAsTheAlphabet)
{
    // Each pair: the first comes before the second.
    const std::pair<const char*, const char*> before[] = {
        {"Алексеев", "Борисов"},
        {"Ёлкин", "Жуков"},
        {"Алексеев", "Ёлкин"},
        {"Егоров", "Ёлкин"},
        {"Ёлкин", "Ельцова"},
        {"Ёлкин", "Ершов"},
        {"Ее", "Её"},
        {"Иванов", "Иванова"},
        {"иванов", "Петров"},
        {"Яковлев", "ящик"},
        {"Zed", "Агеев"},
        {"ivan", "Zed"},
        {"2 группа", "Андреев"},
        {"Иванов", "иванов"},
        {"Пётр", "Петров"},
        {"Семёнов", "Семенова"},
        {"Ъ", "Ы"},
        {"Ь", "Э"},
    };
    for (const auto& [first, second] : before) {
        const QString a = QString::fromUtf8(first);
        const QString b = QString::fromUtf8(second);
        EXPECT_LT(compareRussian(a, b), 0) << first << " / " << second;
        EXPECT_GT(compareRussian(b, a), 0) << second << " / " << first;
    }
    EXPECT_EQ(compareRussian(u"Ёж", u"Ёж"), 0);

    QStringList names = {"Яковлев", "Ёлкин", "Акимов", "Егоров", "Жуков", "ёж"};
    std::sort(names.begin(), names.end(), russianLess);
    // ёж lands between Егоров and Ёлкин: read as ЕЖ it follows ЕГ and precedes ЕЛ.
    EXPECT_EQ(names, QStringList({"Акимов", "Егоров", "ёж", "Ёлкин", "Жуков", "Яковлев"}));
}
