/*
 * Checks deleting one listed result file: the confirmation question quotes the person, the test
 * and the path, and DeleteResultFile removes the file only while its size and modification time
 * still match the stamp taken when the row was listed. Each case builds a target from the results
 * folder and the row, then deletes, rewrites or retimes the file before deletion is tried.
 */
#include "stats/core/result_deletion.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QFileInfo>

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

TEST(ResultDeletion, DeletesTheFileAsListedOrNothingAndSaysWhy)
{
    struct Case
    {
        const char* name;
        QByteArray rewrite; // the file's content after the list showed it; empty: deleted
        qint64 timeShift;   // milliseconds added to its time after the list showed it
        bool deleted;
        const char* messagePart;
    };
    const Case cases[] = {
        {"as listed", "1\r\n", 0, true, ""},
        {"gone", QByteArray(), 0, false, "больше нет"},
        {"rewritten longer", "1\r\n2\r\n", 0, false, "изменился"},
        {"rewritten at another time", "1\r\n", 2000, false, "изменился"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString path = folder.write("RESULT/10000003.000", "1\r\n");
        ResultRow row;
        row.fileName = "10000003.000";
        row.userName = "Иванов Иван";
        const QFileInfo listed(path);
        // The stamp is the size and the modification time in milliseconds at listing time, which
        // DeleteResultFile compares with the file as it is now.
        row.stamp = {listed.size(), listed.lastModified().toMSecsSinceEpoch()};
        const DeletionTarget target = deletionTarget(folder.path() + "RESULT/", row);
        EXPECT_EQ(target.path, path);
        EXPECT_TRUE(target.question.text.contains("«Иванов Иван»"));

        if (c.rewrite.isEmpty()) {
            ASSERT_TRUE(QFile::remove(path));
        } else {
            folder.write("RESULT/10000003.000", c.rewrite);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The last case keeps content and size identical and moves only the time by 2000 ms,
            // so a time mismatch alone must refuse the deletion.
            ASSERT_TRUE(file.setFileTime(listed.lastModified().addMSecs(c.timeShift),
                                         QFileDevice::FileModificationTime));
        }
        const Result<void> deleted = DeleteResultFile(target);
        EXPECT_EQ(deleted.ok(), c.deleted);
        if (!deleted) {
            EXPECT_TRUE(deleted.reason().contains(QString::fromUtf8(c.messagePart)))
                << deleted.reason().toStdString();
        }
        // After a refused deletion a rewritten file must still exist, and a removed file stays
        // absent.
        EXPECT_EQ(QFile::exists(path), !c.deleted && !c.rewrite.isEmpty());
    }
}
