#pragma once
// What the question screen shows: the test's title look and one question
// variant, as plain data. The tester fills it from its test run, the
// editor's preview from the editor's state; the question screen widget
// renders it.

#include "common/core/test_format.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora {

// The title screen of a test: title text and font, its shadow, the texture
// and the two colours of the test window.
struct TitleLook
{
    QString title;
    bool titleShown = true;
    FontSpec titleFont;
    int titleX = 25;
    int titleY = 25;
    bool shadowShown = true;
    int shadowColor = 0;
    int shadowOffset = 1; // also the offset of the question window's shadow
    QString texturePath;  // full path, empty for no texture
    int mainColor = TestDefaults::kMainColor;
    int headerColor = TestDefaults::kHeaderColor;
};

// Placement 1 left, 2 right, 3 above, 4 below; frame 1 line, 2 raised, 3 sunken, 4 none.
struct PictureView
{
    QString path; // full path of an existing picture file
    int width = TestDefaults::kPictureWidth;
    int height = TestDefaults::kPictureHeight;
    int placement = 1;
    int frame = 1;
};

struct QuestionView
{
    QString variantId;
    FontSpec questionFont;
    TextAlignment alignment = TextAlignment::Left;
    int textHeight = 100;
    QStringList textLines;
    bool multipleChoice = false;
    FontSpec answerFont;
    int rowHeight = 28;
    QList<AnswerRow> answers; // at least one row (possibly empty)
    std::optional<PictureView> picture;
    int windowWidth = TestDefaults::kWindowWidth;
    int windowHeight = TestDefaults::kWindowHeight;
    int windowColor = TestDefaults::kWindowColor;
    // Help: the button is shown when either is set; text lines win over the command.
    QString helpCommand;
    QStringList helpLines;
    bool helpButtonShown() const { return !helpCommand.isEmpty() || !helpLines.isEmpty(); }
};

} // namespace examora
