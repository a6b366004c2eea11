#pragma once
// The editor's document: what the tabs of the main window TForm1 hold. The
// window copies its control values into these fields (the comment after a
// field names its control) and calls the generator, which turns the document
// and the previous TestText into the new TestText (test_text_generator.h).
// The TestText is the store: it alone holds the variants that are not on screen.

#include "common/core/test_format.h"
#include "editor/core/access_rules.h"
#include "editor/core/question_map.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace examora::editor {

// Bounds of the number fields, as their spin edits allow them.
namespace Bounds {
constexpr int kPositionMax = 2000;    // SpinEdit1, SpinEdit2 (0..2000)
constexpr int kShadowOffsetMin = -10; // SpinEdit3
constexpr int kShadowOffsetMax = 10;
constexpr int kSizeMax = 2000;    // SpinEdit8..SpinEdit11 (0..2000)
constexpr int kTextHeightMin = 1; // SpinEdit12
constexpr int kTextHeightMax = 10000;
constexpr int kRowHeightMin = 1; // SpinEdit13
constexpr int kRowHeightMax = kSizeMax;
constexpr int kHoursMax = 23;   // SpinEdit21
constexpr int kMinutesMax = 59; // SpinEdit5
} // namespace Bounds

// Tab "Общий дизайн".
struct GeneralDesign
{
    QString title = QStringLiteral("Examora"); // Edit1
    bool showTitleAtPosition = true;           // CheckBox1
    FontSpec titleFont = defaultTitleFont();   // font of Panel13
    int titleX = 25;                           // SpinEdit1
    int titleY = 25;                           // SpinEdit2
    bool shadowOn = true;                      // CheckBox2
    int shadowColor = 0;                       // colour of Panel12
    int shadowOffset = 1;                      // SpinEdit3
    QString texturePath; // caption of Panel15 (full path); empty: "нет", Image1 not shown
    int mainColor = TestDefaults::kMainColor;     // colour of Panel15
    int headerColor = TestDefaults::kHeaderColor; // brush of Shape4 (and Shape5)

    static FontSpec defaultTitleFont(); // white Arial 18 bold
    bool operator==(const GeneralDesign&) const = default;
};

// Tab "Индикаторы".
struct Indicators
{
    bool introductionOn = false; // CheckBox3
    QStringList introduction;    // lines of Memo2
    bool scoreIndicator = true;  // CheckBox6
    bool timeControl = false;    // CheckBox4
    int hours = 0;               // SpinEdit21
    int minutes = 10;            // SpinEdit5
    bool timeIndicator = true;   // CheckBox5
    bool operator==(const Indicators&) const = default;
};

// A row of the messages table StringGrid2.
struct ScoreMessageRow
{
    QString text;  // column 1 " Сообщение"
    QString lower; // column 2 " от (баллов)"
    QString upper; // column 3 " до (баллов)"

    bool isBlank() const { return text.isEmpty() && lower.isEmpty() && upper.isEmpty(); }
    // Written to the text: all three filled and both bounds numbers (decimal comma).
    bool isComplete() const;
    bool operator==(const ScoreMessageRow&) const = default;
};

// Tab "Сообщения".
struct ScoreMessages
{
    static constexpr int kRows = 12;
    bool report = true;                      // CheckBox10
    std::array<ScoreMessageRow, kRows> rows; // rows 1..12 of StringGrid2
    bool operator==(const ScoreMessages&) const = default;
};

// Tab "Вопросы": the current variant.
struct QuestionVariantFields
{
    QString id = QStringLiteral("1");              // selected item of ComboBox2
    FontSpec questionFont = defaultVariantFont();  // font of Panel46
    TextAlignment alignment = TextAlignment::Left; // SpeedButton4..SpeedButton6
    int textHeight = 100;                          // SpinEdit12
    QStringList questionText;                      // lines of Memo3
    bool multiVariant = false;                     // MultiVariant
    FontSpec answerFont = defaultVariantFont();    // font of Panel51
    int rowHeight = 28;                            // SpinEdit13
    QList<AnswerRow>
        answers; // rows of StringGrid4 (" Текст", " Баллов", " Сообщение") but the blank last one
    QString picturePath; // caption of Panel38 (full path); empty: "нет", Image2 not shown
    int pictureWidth = TestDefaults::kPictureWidth;   // SpinEdit8
    int pictureHeight = TestDefaults::kPictureHeight; // SpinEdit9
    int placement = 1;                                // RadioButton1..RadioButton4
    int frame = 1;                                    // RadioButton5..RadioButton8
    int windowWidth = TestDefaults::kWindowWidth;     // SpinEdit10
    int windowHeight = TestDefaults::kWindowHeight;   // SpinEdit11
    int windowColor = TestDefaults::kWindowColor;     // colour of Panel49
    bool helpOn = false;                              // CheckBox11
    QString helpCommand;                              // Edit2
    QStringList helpText;                             // lines of Memo5

    static FontSpec defaultVariantFont(); // black Arial 14
    // "Новый": the text, answers, picture and help of a fresh variant; the rest stays.
    void clearForNewVariant();
    bool operator==(const QuestionVariantFields&) const = default;
};

struct EditorDocument
{
    GeneralDesign design;          // tab "Общий дизайн"
    QuestionMap map;               // tab "Структура теста"
    AccessRights access;           // tab "Разделение доступа"
    Indicators indicators;         // tab "Индикаторы"
    ScoreMessages messages;        // tab "Сообщения"
    QuestionVariantFields variant; // tab "Вопросы"
    // Where the pictures and the texture of the test are looked up and stored (a prefix).
    QString currentTestsFolder;
    bool operator==(const EditorDocument&) const = default;
};

} // namespace examora::editor
