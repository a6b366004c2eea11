#pragma once
// The teacher's part of the school's day: the test she writes and saves in
// the editor, and what the saved file must hold. The texts are the ones the
// students and the statistics program see afterwards.

#include "tests/support/temp_folder.h"

#include <QString>
#include <QStringList>

namespace examora::e2e {

inline const QString kTestTitle = QStringLiteral("Устройство компьютера");
inline const QString kTestFileName = QStringLiteral("КОМПЬЮТЕР");
inline const QString kPictureFileName = QStringLiteral("схема.png");

// Position 1: multiple choice, answers "Процессор" 1, "Память" 1, "Монитор" -1.
inline const QString kMultipleChoiceQuestion = QStringLiteral("Что находится в системном блоке?");
// Position 2: with a picture, answers "Клавиатура" 1 (with a reaction), "Мышь" 0.
inline const QString kPictureQuestion = QStringLiteral("Какое устройство на рисунке?");
inline const QString kPictureReaction = QStringLiteral("Верно, это клавиатура!");
// Position 3: with help text, answers "8" 1, "10" 0.
inline const QString kHelpQuestion = QStringLiteral("Сколько бит в одном байте?");
inline const QStringList kHelpLines = {QStringLiteral("Байт - восемь двоичных разрядов."),
                                       QStringLiteral("Бит - один двоичный разряд.")};

// Time control of 0 hours 10 minutes; score messages for 4, 2,5..3,99 and -10..2,49 points.
inline const QString kBestScoreMessage = QStringLiteral("Отлично!");
inline const QString kGoodScoreMessage = QStringLiteral("Хорошо, но можно лучше.");
inline const QString kPoorScoreMessage = QStringLiteral("Тему нужно повторить.");

// The teacher logs in with `password`, writes the test (the picture is made
// in the tests folder of `install`), lets the group `admittedGroup` take it
// twice and nobody else, and saves it as kTestFileName. Returns the path of
// the saved file, or an empty text after a failure (already reported).
QString teacherWritesTest(const TempFolder& install, const QString& password,
                          const QString& admittedGroup);

// Checks the saved file on disk: the title, the map of three positions, the
// access entries, the time control, the score messages and the three variants.
void expectSavedTest(const QString& path, const QString& admittedGroup, const QString& otherGroup);

} // namespace examora::e2e
