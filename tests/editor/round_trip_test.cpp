// The demo test opened as check-test opens it, in an installation with the
// demo's key files: the text the editor holds afterwards is the file's text.

#include "editor/core/test_editor.h"

#include "common/core/accounts.h"
#include "common/core/text_lines.h"
#include "editor_fixtures.h"

#include <QFile>

#include <QDir>

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::testing;

namespace {

QStringList plainLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : splitLines(file.readAll()))
        lines.append(QString::fromUtf8(line));
    return lines;
}

} // namespace

TEST(RoundTrip, DemoTestIsUnchanged)
{
    const QStringList demo =
        plainLines(QStringLiteral(EXAMORA_SOURCE_DIR "/demo/sources/TESTS/DEMO.TST.txt"));
    ASSERT_GT(demo.size(), 50);
    TempFolder folder;
    writeAccounts(folder,
                  {{"10000001.KEY", kRoleAdministrator, "Администратор Демо", ""},
                   {"10000002.KEY", kRoleTeacher, "Петрова Анна Сергеевна", "Кафедра информатики"},
                   {"10000003.KEY", kRoleStudent, "Иванов Иван", "ИТ-11"},
                   {"10000004.KEY", kRoleStudent, "Сидорова Мария", "ИТ-11"},
                   {"10000005.KEY", kRoleStudent, "Кузнецов Пётр", "ЭК-21"},
                   {"10000006.KEY", kStatusDenied, "Орлов Олег", "ЭК-21"}});
    const QString path = folder.writeEncoded("TESTS/DEMO.TST", demo, 123);
    // The pictures and the texture that the demo test names lie beside it.
    const QDir pictures(QStringLiteral(EXAMORA_SOURCE_DIR "/demo/pictures"));
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), folder.file("TESTS/" + name));

    TestEditor editor(environmentIn(folder, kRoleTeacher)); // the teacher may edit it
    const OpenOutcome outcome = editor.openTestFile(path);
    ASSERT_TRUE(outcome.opened()) << outcome.fullMessage().toStdString();
    EXPECT_EQ(editor.text(), demo);
    const GenerationResult& generation = editor.lastGeneration();
    EXPECT_EQ(generation.variantIds, (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(generation.cutLines.isEmpty());
    EXPECT_TRUE(generation.droppedMessageRows.isEmpty());
    EXPECT_EQ(generation.counts.maxScore, "4  "); // 1 + 1 + 0,5 + 0,5 + 1
    EXPECT_EQ(generation.counts.access, (AccessCounts{"1", "1", "2"}));
    EXPECT_TRUE(editor.document().map.idsWithoutVariant(generation.variantIds).isEmpty());
    EXPECT_TRUE(editor.document().map.variantsNotInMap(generation.variantIds).isEmpty());

    // Visiting every variant and regenerating changes nothing either.
    const QStringList ids = generation.variantIds; // generate() replaces the generation
    for (const QString& id : ids) {
        ASSERT_EQ(editor.selectVariant(id).status, VariantLoad::Status::Loaded);
        editor.generate();
    }
    EXPECT_EQ(editor.text(), demo);
}
