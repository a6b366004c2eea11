// Control characters from files shown as escapes.

#include "common/core/visible_text.h"

#include <gtest/gtest.h>

using namespace examora;

TEST(VisibleText, ControlCharactersBecomeEscapes)
{
    struct Case
    {
        const char* name;
        QString text;
        bool keepLines;
        QString shown;
    };
    const Case cases[] = {
        {"plain", "Иванов Иван", false, "Иванов Иван"},
        {"escape sequence", "\x1b[2J\x1b]0;x\x07", false, "\\x1b[2J\\x1b]0;x\\x07"},
        {"NUL", QString(QChar(0)) + "a", false, "\\x00a"},
        {"DEL", "a\x7f", false, "a\\x7f"},
        {"C1 CSI", QString(QChar(0x9B)) + "2J", false, "\\x9b2J"},
        {"bidi override", QString(QChar(0x202E)) + "abc", false, "\\u{202e}abc"},
        {"tab and lines escaped", "a\tb\r\nc\n", false, "a\\x09b\\x0d\\x0ac\\x0a"},
        {"tab and lines kept", "a\tb\r\nc\n", true, "a\tb\r\nc\n"},
        {"lone CR escaped even keeping lines", "abc\rxyz\n", true, "abc\\x0dxyz\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With keepLines, tab, LF and CR followed by LF stay as they are, while a lone CR is still
        // escaped.
        EXPECT_EQ(withVisibleControls(c.text, c.keepLines), c.shown);
    }
    // firstControlCharacter gives the escape of the first such character, or an empty string when
    // there is none.
    EXPECT_EQ(firstControlCharacter(QStringLiteral("Имя\x1b")), "\\x1b");
    EXPECT_EQ(firstControlCharacter(QStringLiteral("Имя")), QString());
}
