/*
 * Supplies the out-of-line members of the document structs: the default title and variant fonts,
 * the reset for a fresh variant, and the completeness check of a message row.
 */
#include "editor_document.h"

#include "common/core/formats.h"

namespace examora::editor {

FontSpec GeneralDesign::defaultTitleFont()
{
    FontSpec font = makeFont(QStringLiteral("Arial"), 18, 16777215);
    font.bold = true;
    return font;
}

FontSpec QuestionVariantFields::defaultVariantFont()
{
    return makeFont(QStringLiteral("Arial"), 14, 0);
}

void QuestionVariantFields::clearForNewVariant()
{
    questionText.clear();
    answers.clear();
    picturePath.clear();
    helpText.clear();
    helpCommand.clear();
    helpOn = false;
}

bool ScoreMessageRow::isComplete() const
{
    return !text.isEmpty() && !lower.isEmpty() && !upper.isEmpty() &&
           parseDecimal(lower).has_value() && parseDecimal(upper).has_value();
}

} // namespace examora::editor
