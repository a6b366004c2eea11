// HTML of a bank turned into a test's plain lines.

#include "editor/core/banks/html_text.h"

#include <gtest/gtest.h>

using namespace examora::editor::banks;

TEST(HtmlText, TagsDroppedEntitiesDecodedBreaksKept)
{
    struct Case
    {
        QString html;
        QStringList lines;
    };
    // Paragraphs and list items each become a line. Every <br> ends a line, so two in a row leave
    // an empty one. Whitespace runs, newlines included, become one space. Known entities decode,
    // while unknown ones, &#0; and a lone surrogate stay as written. Comments, script and style
    // content, and a tag cut off at the end are dropped.
    const Case cases[] = {
        {QStringLiteral("<p>Один</p><p>Два</p>"), {QStringLiteral("Один"), QStringLiteral("Два")}},
        {QStringLiteral("a<br>b<br/><br />c"),
         {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}},
        {QStringLiteral("  много   \n пробелов  "), {QStringLiteral("много пробелов")}},
        {QStringLiteral("&lt;b&gt; &amp; &quot;&#1046;&#x416;&laquo;&raquo;&nbsp;x"),
         {QStringLiteral("<b> & \"ЖЖ«» x")}},
        {QStringLiteral("a < b && c &unknown; &#0; &#xD800;"),
         {QStringLiteral("a < b && c &unknown; &#0; &#xD800;")}},
        {QStringLiteral("<b>жирный</b> <span style=\"x\">текст</span><!-- скрыто -->"),
         {QStringLiteral("жирный текст")}},
        {QStringLiteral("<script>alert(1)</script><style>p{}</style>видно"),
         {QStringLiteral("видно")}},
        {QStringLiteral("<ul><li>один</li><li>два</li></ul>"),
         {QStringLiteral("один"), QStringLiteral("два")}},
        {QStringLiteral("обрыв <b"), {QStringLiteral("обрыв")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html.toStdString());
        EXPECT_EQ(htmlToPlainText(c.html).lines, c.lines);
    }
}

TEST(HtmlText, ImagesAndMediaAreListed)
{
    // Image sources come out as written, %20 included, whatever the tag's case or quoting. Video
    // and iframe are listed as media by tag name.
    const PlainText text = htmlToPlainText(
        QStringLiteral("<img alt='x' src=\"@@PLUGINFILE@@/a%20b.png\"><IMG SRC=b.gif>"
                       "<video src=v.mp4></video><iframe src=\"http://x\"></iframe>"));
    EXPECT_EQ(text.images,
              (QStringList{QStringLiteral("@@PLUGINFILE@@/a%20b.png"), QStringLiteral("b.gif")}));
    EXPECT_EQ(text.media, (QStringList{QStringLiteral("video"), QStringLiteral("iframe")}));
}

TEST(HtmlText, LineEndsKeptWhereTheFormatSaysSo)
{
    // Kept turns each newline into a line break, while AsBlanks turns it into a single space.
    EXPECT_EQ(htmlToPlainText(u"a\nb", LineBreaks::Kept).lines,
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(htmlToPlainText(u"a\nb", LineBreaks::AsBlanks).lines,
              QStringList{QStringLiteral("a b")});
}
