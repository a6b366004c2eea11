#pragma once
// The literals of the test text (the decoded lines of a test file) and the
// small grammar helpers that the tester and the editor share.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace examora {

namespace TestLiterals {
inline const QString kTest = QStringLiteral("=>ТЕСТ");
inline const QString kMap = QStringLiteral("=>КАРТА ВОПРОСОВ");
inline const QString kAccess = QStringLiteral("=>ДОСТУП");
inline const QString kLook = QStringLiteral("=>ОБЩИЙ ВИД");
inline const QString kMessages = QStringLiteral("=>СООБЩЕНИЯ");
inline const QString kQuestions = QStringLiteral("=>ВОПРОСЫ");
inline const QString kGroups = QStringLiteral("+>ГРУППЫ:");
inline const QString kPersons = QStringLiteral("+>ПЕРСОНЫ:");
inline const QString kIntroduction = QStringLiteral("+>ВВЕДЕНИЕ:");
inline const QString kScoreIndicator = QStringLiteral("+>ИНДИКАТОР БАЛЛОВ");
inline const QString kTimeControl = QStringLiteral("+>КОНТРОЛЬ ВРЕМЕНИ");
inline const QString kEntryPrefix = QStringLiteral("->");
inline const QString kVariantHeader = QStringLiteral("->Вопрос id: ");
inline const QString kQuestionPrefix = QStringLiteral("?>");
inline const QString kAnswerPrefix = QStringLiteral("!>");
inline const QString kHelpPrefix = QStringLiteral("$>");
inline const QString kPicture = QStringLiteral("#>Картинка:");
inline const QString kWindow = QStringLiteral("%>Оформление:");
inline const QString kHelp = QStringLiteral("$>Справка:");
inline const QString kMultiVariant = QStringLiteral("MultiVariant");
inline const QString kAlignLeft = QStringLiteral("Left");
inline const QString kAlignCenter = QStringLiteral("Center");
inline const QString kAlignRight = QStringLiteral("Right");
inline const QString kFontPrefix = QStringLiteral("/\\ШРИФТ/\\");
inline const QString kSeparator = QStringLiteral("<,>");
inline const QString kYes = QStringLiteral("+");
inline const QString kNo = QStringLiteral("-");
} // namespace TestLiterals

namespace AccessTexts {
inline const QString kNone = QStringLiteral("нет");
inline const QString kMayTake = QStringLiteral("может сдавать");
inline const QString kTimesSuffix = QStringLiteral(" раз(а)");
inline const QString kUnlimited = QStringLiteral("может сдавать сколько угодно");
inline const QString kMayEdit = QStringLiteral("может редактировать");
} // namespace AccessTexts

// "может сдавать N раз(а)".
QString limitedTakeText(int times);

// A test has at most this many question rows, so an attempt at most this many positions.
constexpr int kMaxQuestionRows = 1000;

// Defaults of a new test and of a new question variant.
namespace TestDefaults {
constexpr int kMainColor = 15532031;
constexpr int kHeaderColor = 8388608;
constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 300;
constexpr int kWindowColor = 16768991;
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 250;
} // namespace TestDefaults

// Index of the first line from `from` on equal to `marker` ignoring letter case, or -1.
int findMarker(const QStringList& lines, QStringView marker, int from = 0);
// The line at `index`, or an empty text beyond the end (or before the start).
QString lineAt(const QStringList& lines, int index);
// Exactly "+" is yes.
bool isFlagYes(QStringView line);
QString flagText(bool yes);
bool hasPrefix(QStringView line, QStringView prefix);
// The line without its prefix; callers check the prefix first.
QString withoutPrefix(QStringView line, QStringView prefix);

// A font as a test file stores it.
struct FontSpec
{
    int color = 0;
    int height = -11;
    QString face = QStringLiteral("MS Sans Serif");
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec&) const = default;
};

// Pixel height of a font of `points` at the fixed 96 pixels per inch (negative).
int fontHeightForPoints(int points);
// A font of a face, size and colour with no style.
FontSpec makeFont(const QString& face, int points, int color);

struct FontLineRead
{
    enum class Status
    {
        Ok,
        NotAFont,
        Malformed
    } status = Status::NotAFont;
    FontSpec font; // the reader's default font unless Ok
};
// Reads a FontSpec line: the size decides the height; the last "+" flag gives
// the one style the font keeps.
FontLineRead readFontLine(QStringView line);
// Writes a FontSpec line: a "+" only for the one style of a font that has exactly one.
QString writeFontLine(const FontSpec& font);

// How the question text is aligned ("Left", "Center", "Right").
enum class TextAlignment
{
    Left,
    Center,
    Right
};
QString alignmentText(TextAlignment alignment);
// Exactly "Left", "Center" or "Right"; any other text is none.
std::optional<TextAlignment> alignmentFromText(QStringView text);

// An answer of a question variant: its three lines without their "!>".
struct AnswerRow
{
    QString text;
    QString score;              // as written
    QString reaction;           // the message shown after answering
    bool scoreIsNumber = false; // set where the row is shown: a round mark only for these

    bool operator==(const AnswerRow&) const = default;
};

// The ids of a MapRow: the pieces before each "<,>", in order.
QStringList splitMapRow(QStringView row);
// A MapRow from cells: every non-empty cell followed by "<,>".
QString joinMapRow(const QStringList& cells);

} // namespace examora
