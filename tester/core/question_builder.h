#pragma once
// Turning one question variant block of a test text into what the question
// screen shows (a QuestionView). The previous question's view is passed in:
// an unknown alignment and a missing window block keep what it had.
// Errors in the block come back as the information window's error report.

#include "tester/core/notice.h"

#include "common/core/question_view.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace examora::tester {

// Whether a picture file can be shown (the windows also check that it decodes).
using PictureCheck = std::function<bool(const QString& path)>;

struct QuestionBuild
{
    // False when the block is missing or has an error: the question window stays hidden.
    bool shown = false;
    QuestionView view; // as far as the building got
    // The "?>" lines of the block (also when a later line had an error); they
    // go into the ResultsTable's question-text cell.
    QStringList textLines;
    // "Вопрос id: <id> - не обнаружен!" or "Строка N:" and the line, under "ОШИБКА В ТЕСТЕ".
    std::optional<InfoWindowContent> error;
};

// `testFolder` is where pictures are looked up (letter case ignored when the
// exact name is missing). `pictureUsable` defaults to "the file exists".
QuestionBuild BuildQuestion(const QStringList& testText, const QString& variantId,
                            const QString& testFolder, const QuestionView& previous,
                            const PictureCheck& pictureUsable = {});

// The ResultsTable cell after showing a question: each line after one blank
// while the cell stays shorter than 255 characters; then runs of two blanks
// become one and leading blanks go.
QString appendQuestionText(const QString& cell, const QStringList& textLines);

// What a click on the help button does.
struct HelpAction
{
    bool runCommand = false; // start `commandLine` without waiting
    QString commandLine;
    InfoWindowContent info; // otherwise show this under "СПРАВКА"
};
HelpAction helpActionFor(const QuestionView& view);

} // namespace examora::tester
