/*
 * Turns the editor's document into the plain data that the preview shows. titleLookOf and
 * questionViewOf copy fields one to one; questionViewOf also marks numeric scores and trims
 * trailing empty answers. buildPreviewContent combines both with one tab per map row and the
 * indicator settings.
 */
#include "preview_content.h"

#include "common/core/formats.h"

#include <QTime>

namespace examora::editor {

TitleLook titleLookOf(const GeneralDesign& design)
{
    TitleLook look;
    look.title = design.title;
    look.titleShown = design.showTitleAtPosition;
    look.titleFont = design.titleFont;
    look.titleX = design.titleX;
    look.titleY = design.titleY;
    look.shadowShown = design.shadowOn;
    look.shadowColor = design.shadowColor;
    look.shadowOffset = design.shadowOffset;
    look.texturePath = design.texturePath;
    look.mainColor = design.mainColor;
    look.headerColor = design.headerColor;
    return look;
}

QuestionView questionViewOf(const QuestionVariantFields& variant)
{
    QuestionView view;
    view.variantId = variant.id;
    view.questionFont = variant.questionFont;
    view.alignment = variant.alignment;
    view.textHeight = variant.textHeight;
    view.textLines = variant.questionText;
    view.multipleChoice = variant.multiVariant;
    view.answerFont = variant.answerFont;
    view.rowHeight = variant.rowHeight;
    view.answers = variant.answers;
    for (AnswerRow& row : view.answers)
        row.scoreIsNumber = parseDecimal(row.score).has_value();
    // The editor's blank last row, then trailing rows without text go.
    view.answers.append(AnswerRow{});
    // Because of the row appended above, the loop always sees a row, and size > 1 keeps one; e.g.
    // no answers at all still leave one blank row, and [A, ""] becomes [A].
    while (view.answers.size() > 1 && view.answers.last().text.isEmpty())
        view.answers.removeLast();
    // The picture is set only when the variant names a path; otherwise it stays unset.
    if (!variant.picturePath.isEmpty()) {
        PictureView picture;
        picture.path = variant.picturePath;
        picture.width = variant.pictureWidth;
        picture.height = variant.pictureHeight;
        picture.placement = variant.placement;
        picture.frame = variant.frame;
        view.picture = picture;
    }
    view.windowWidth = variant.windowWidth;
    view.windowHeight = variant.windowHeight;
    view.windowColor = variant.windowColor;
    // With help off, the help command and lines keep their empty defaults.
    if (variant.helpOn) {
        view.helpCommand = variant.helpCommand;
        view.helpLines = variant.helpText;
    }
    return view;
}

int mapRowOfVariant(const QuestionMap& map, const QString& id)
{
    int found = -1;
    // Scanning goes on after a match, so a later row overwrites the one found.
    for (int row = 0; row < map.questionCount(); ++row) {
        for (const QString& cell : map.rowCells(row)) {
            if (cell.compare(id, Qt::CaseInsensitive) == 0)
                found = row;
        }
    }
    return found;
}

PreviewContent buildPreviewContent(const EditorDocument& document, const QString& maximumText)
{
    PreviewContent content;
    content.look = titleLookOf(document.design);
    content.view = questionViewOf(document.variant);
    // Tabs are numbered from 1, while the map rows are 0-based.
    for (int row = 1; row <= document.map.questionCount(); ++row)
        content.tabs.append(u' ' + QString::number(row) + u' ');
    // qMax turns the -1 for "no row" into the first tab.
    content.selectedTab = qMax(0, mapRowOfVariant(document.map, document.variant.id));
    const Indicators& indicators = document.indicators;
    // Time is shown only when time control and the time indicator are both on.
    content.timeShown = indicators.timeControl && indicators.timeIndicator;
    // Only hours and minutes are used; the seconds are zero.
    content.timeText = formatLongTime(QTime(indicators.hours, indicators.minutes, 0));
    content.scoreShown = indicators.scoreIndicator;
    content.maximumText = maximumText;
    return content;
}

} // namespace examora::editor
