#include "stats/core/result_deletion.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::stats;

TEST(ResultDeletion, QuestionNamesTheRowAndTheFile)
{
    const DeletionQuestion question =
        deletionQuestion("Иванов Иван (ИТ-11)", "Основы", "/r/10000003.000");
    EXPECT_EQ(question.title, "Статистика тестирования: Удаление");
    EXPECT_EQ(question.text, "Удалить запись «Иванов Иван (ИТ-11)», тест «Основы» (файл "
                             "/r/10000003.000)? Восстановить её будет нельзя.");
}

TEST(ResultDeletion, DeletesTheFileOrSaysWhyNot)
{
    TempFolder folder;
    const QString path = folder.write("RESULT/10000003.000", "1\r\n");
    EXPECT_FALSE(DeleteResultFile(path).has_value());
    EXPECT_FALSE(QFile::exists(path));
    const auto error = DeleteResultFile(path);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains("10000003.000"));
}
