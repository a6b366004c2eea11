// Cells a spreadsheet would take for a formula, in every CSV the suite writes.

#include "common/core/csv.h"

#include <gtest/gtest.h>

using namespace examora;

TEST(Csv, FormulasAreDefusedEvenBehindBlanks)
{
    struct Case
    {
        const char* name;
        QString text;
        bool numeric;
        QString written;
    };
    // A cell gets a leading apostrophe when its first character that is not blank is =, +, - or @.
    // Blanks here include no-break, ideographic and zero-width spaces and line breaks. A cell
    // starting with a tab or CR also gets one, while an all-blank cell or a sign further in stays
    // as it is.
    const QChar nbsp(0x00A0);
    // In a numeric column a plain number keeps its minus sign, but a formula after the sign, or a
    // blank before it, is still defused.
    const Case cases[] = {
        {"plain text", "Иванов", false, "Иванов"},
        {"empty", "", false, ""},
        {"equals", "=1+1", false, "'=1+1"},
        {"plus", "+7900", false, "'+7900"},
        {"minus", "-x", false, "'-x"},
        {"at", "@SUM(A1)", false, "'@SUM(A1)"},
        {"space before", " =1+1", false, "' =1+1"},
        {"spaces and tab before", "  \t=1", false, "'  \t=1"},
        {"no-break space before", QString(nbsp) + "=1", false, "'" + QString(nbsp) + "=1"},
        {"ideographic space before", QString(QChar(0x3000)) + "+1", false,
         "'" + QString(QChar(0x3000)) + "+1"},
        {"zero-width space before", QString(QChar(0x200B)) + "=1", false,
         "'" + QString(QChar(0x200B)) + "=1"},
        {"line break before", "\n=1", false, "'\n=1"},
        {"starts with tab", "\tx", false, "'\tx"},
        {"starts with CR", "\rx", false, "'\rx"},
        {"formula sign later", "a=1", false, "a=1"},
        {"blank only", "   ", false, "   "},
        {"negative number in a text column", "-1,5", false, "'-1,5"},
        {"negative number in a numeric column", "-1,5", true, "-1,5"},
        {"whole number in a numeric column", "-7", true, "-7"},
        {"formula in a numeric column", "-1+2", true, "'-1+2"},
        {"blank then number in a numeric column", " -1", true, "' -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(defusedCell(c.text, c.numeric), c.written);
    }
}

TEST(Csv, RecordsDefuseAndQuote)
{
    QByteArray out;
    // The first cell is defused and then quoted because it holds quotes, whose inner quotes are
    // doubled. The second is quoted for its comma, the number stays bare, and the record ends in
    // CRLF as UTF-8.
    appendCsvRecord(out, {" =HYPERLINK(\"x\")", "Иванов, Иван", "7"});
    EXPECT_EQ(out, QString("\"' =HYPERLINK(\"\"x\"\")\",\"Иванов, Иван\",7\r\n").toUtf8());
}
