/*
 * Builds the line lists and folders that the editor tests start from. These are the text of a new
 * test, key files written encoded into a PASSWORD folder, an EditorEnvironment on the PASSWORD and
 * TESTS folders, and whole test texts made of variant blocks. testTextWith relies on the new
 * test's shared sections ending right before its single question block. variantBlock rebuilds that
 * block's standard lines around the question and answer lines it is given.
 */
#include "editor_fixtures.h"

#include "common/core/accounts.h"

namespace examora::editor::testing {

QStringList newTestText()
{
    // Index 26 is the "->Вопрос id: 1" header, so indices 0 to 25 hold every section up to and
    // including "=>ВОПРОСЫ". testTextWith cuts the text at that point.
    return {
        "=>ТЕСТ",
        "Examora",
        "+",
        "/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---",
        "25",
        "25",
        "+",
        "0",
        "1",
        "",
        "15532031",
        "8388608",
        "=>КАРТА ВОПРОСОВ",
        "1",
        "1",
        "1<,>",
        "=>ДОСТУП",
        "-",
        "+",
        "+>ГРУППЫ:",
        "+>ПЕРСОНЫ:",
        "=>ОБЩИЙ ВИД",
        "+>ИНДИКАТОР БАЛЛОВ",
        "=>СООБЩЕНИЯ",
        "+",
        "=>ВОПРОСЫ",
        "->Вопрос id: 1",
        "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----",
        "Left",
        "100",
        "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----",
        "28",
        "%>Оформление:",
        "600",
        "300",
        "16768991",
    };
}

QString writeAccounts(const TempFolder& folder, const QList<Account>& accounts)
{
    const QString persons = folder.makeFolder("PASSWORD/");
    for (const Account& account : accounts) {
        // The fields follow the order of the key files written in EditorWindowTest::SetUp. The
        // first field is made distinct for each account by putting "pw-" in front of the file
        // name.
        folder.writeEncoded("PASSWORD/" + account.keyFile,
                            {"pw-" + account.keyFile, account.role, persons + "10000001.KEY",
                             account.name, account.group});
    }
    // Callers use the returned folder path as the persons folder.
    return persons;
}

EditorEnvironment environmentIn(const TempFolder& folder, const QString& role)
{
    EditorEnvironment environment;
    environment.user.role = role;
    // The user is tied to 10000002.KEY, which is only in the folder if it is passed to
    // writeAccounts.
    environment.user.keyFileName = "10000002.KEY";
    environment.personsFolder = folder.makeFolder("PASSWORD/");
    environment.testsFolder = folder.makeFolder("TESTS/");
    return environment;
}

QStringList variantBlock(const QString& id, const QStringList& questionLines,
                         const QStringList& answerLines, bool multiple)
{
    // The header and the three lines after it copy the new test's question block, with only the id
    // changed.
    QStringList block = {"->Вопрос id: " + id, "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----", "Left",
                         "100"};
    // Each question line gets the "?>" prefix. An empty list leaves the block without any question
    // line.
    for (const QString& line : questionLines)
        block.append("?>" + line);
    // MultiVariant sits after the question lines and before the second font line.
    if (multiple)
        block.append("MultiVariant");
    block.append({"/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----", "28"});
    // Answer lines are appended as given, so callers supply their own "!>" prefixes.
    block.append(answerLines);
    block.append({"%>Оформление:", "600", "300", "16768991"});
    return block;
}

QStringList testTextWith(const QList<QStringList>& blocks)
{
    // Keeps indices 0 to 25 and drops the new test's own question block, so an empty blocks list
    // gives a test with no question.
    QStringList text = newTestText().mid(0, 26);
    for (const QStringList& block : blocks)
        text.append(block);
    return text;
}

void insertLines(QStringList& text, qsizetype at, const QStringList& lines)
{
    // Inserting at at+i keeps the given order. When at equals text.size(), the lines are appended.
    for (qsizetype i = 0; i < lines.size(); ++i)
        text.insert(at + i, lines[i]);
}

} // namespace examora::editor::testing
