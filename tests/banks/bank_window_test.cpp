// The editor's "Тест → Импорт вопросов…" and "Экспорт вопросов…" in the
// main window, answered by the fake platform services.

#include "editor/core/editor_texts.h"
#include "tests/editor/editor_window_fixture.h"

#include <QAction>
#include <QListWidget>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::testing;

namespace {

// Returns the texts of a list widget's items in order, to compare the variant list the window
// shows.
QStringList listItems(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

const QByteArray kBank = "::Сумма::2+2? {=4 ~5}\n\n"
                         "Напишите эссе. {}\n\n"
                         "Доли? {~%33%a ~%67%b}\n\n"
                         "Ноль чётный. {T}\n";

using BankWindowTest = EditorWindowTest;

} // namespace

TEST_F(BankWindowTest, ImportShowsTheReportAndAddsTheGoodQuestionsOnlyAfterYes)
{
    startAsTeacher();
    const QString bank = m_run.write("bank.gift", kBank);
    const QStringList before = text();

    // The fake platform answers the open-file dialog with the bank and the confirmation with No.
    // Both are queued before the action fires.
    fakePlatform().openFiles.enqueue(bank);
    fakePlatform().answers.enqueue(MessageAnswer::No);
    find<QAction>(QStringLiteral("ImportQuestions"))->trigger();
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    const RecordedMessage asked = fakePlatform().messages.first();
    EXPECT_EQ(asked.title, kImportTitle);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    // The report opens with the count of importable questions, then lists each left-out question
    // as file name, line and reason.
    EXPECT_TRUE(asked.text.startsWith(kImportAsk.arg(2)));
    EXPECT_TRUE(asked.text.contains(QStringLiteral("bank.gift:3: ") +
                                    kBankSkippedType.arg(kBankTypeEssay)));
    EXPECT_TRUE(asked.text.contains(QStringLiteral("bank.gift:5: ") +
                                    kBankFractionNotListed.arg(QStringLiteral("33"))));
    EXPECT_EQ(text(), before) << "No leaves the test as it was";
    EXPECT_EQ(main()->unsavedMark(), Mark::Off);

    // Messages are cleared so the Yes run counts from zero. A new file and answer are queued,
    // since the first ones were used up.
    fakePlatform().messages.clear();
    fakePlatform().openFiles.enqueue(bank);
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    find<QAction>(QStringLiteral("ImportQuestions"))->trigger();
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages.last().text, kImportDone.arg(2));
    // The starting test already holds variant 1, so the two imported questions become variants 2
    // and 3.
    EXPECT_EQ(listItems(find<QListWidget>(QStringLiteral("ComboBox2"))),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(editor().document().map.rowCells(1), QStringList{"2"});
    EXPECT_TRUE(editor().hasUnsavedChanges());
    EXPECT_EQ(main()->unsavedMark(), Mark::Red);
}

TEST_F(BankWindowTest, AFileThatCannotBeReadNamesItsLineAndChangesNothing)
{
    startAsTeacher();
    const QString bank = m_run.write("broken.gift", "Хороший {=да ~нет}\n\nПлохой {=да ~нет\n");
    const QStringList before = text();
    fakePlatform().openFiles.enqueue(bank);
    // No answer is queued, because a read failure only shows the error and never asks. The error
    // is prefixed with file name and line and followed by the cannot-read line.
    find<QAction>(QStringLiteral("ImportQuestions"))->trigger();
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages.first().icon, MessageIcon::Error);
    EXPECT_EQ(fakePlatform().messages.first().text,
              QStringLiteral("broken.gift:3: ") + kGiftUnclosedAnswers + u'\n' + kBankCannotRead);
    EXPECT_EQ(text(), before);
}

TEST_F(BankWindowTest, ExportWritesTheVariantsAsMoodleXml)
{
    startAsTeacher();
    // The bank is first imported with Yes, so the test holds variants 1 to 3 before exporting.
    fakePlatform().openFiles.enqueue(m_run.write("bank.gift", kBank));
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    find<QAction>(QStringLiteral("ImportQuestions"))->trigger();
    fakePlatform().messages.clear();

    const QString target = m_run.file("out.xml");
    fakePlatform().saveFiles.enqueue(target);
    find<QAction>(QStringLiteral("ExportQuestions"))->trigger();
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // Variant 1 of the new test has no answer with a score: it is left out and named.
    EXPECT_TRUE(fakePlatform().messages.first().text.startsWith(kExportDone.arg(2).arg(target)));
    // Two of the three variants are exported; the left-out one is listed by its id.
    EXPECT_TRUE(fakePlatform().messages.first().text.contains(kExportNoScore.arg("1")));
    const QByteArray xml = m_run.read("out.xml");
    // The true/false question keeps its own question type in the XML, and the sum question's text
    // is written as read.
    EXPECT_TRUE(xml.contains("<question type=\"truefalse\">"));
    EXPECT_TRUE(xml.contains("2+2?"));
}
