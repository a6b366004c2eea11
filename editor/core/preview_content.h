#pragma once
// What the preview TForm3 shows, taken from the editor's document: the title
// look of the test, the current variant as the tester would show it, the
// question tabs with the current variant's position selected, and the two
// indicators. Plain data; the preview window hands it to the question screen.

#include "common/core/question_view.h"
#include "editor/core/editor_document.h"

#include <QString>
#include <QStringList>

namespace examora::editor {

struct PreviewContent
{
    TitleLook look;
    QuestionView view;
    QStringList tabs;    // " 1 ", " 2 ", ... one per row of the question map
    int selectedTab = 0; // the last row holding the current id; the first tab when none does
    bool timeShown = false;
    QString timeText; // the full time limit in the long time format
    bool scoreShown = false;
    QString maximumText; // the status bar's maximum score, as shown there
};

// The look of the title screen from the tab "Общий дизайн".
TitleLook titleLookOf(const GeneralDesign& design);
// The current variant as the question screen shows it: no marks on answers
// whose score is no number, trailing answers without text left out.
QuestionView questionViewOf(const QuestionVariantFields& variant);
// The last map row (0-based) with a cell equal to `id` ignoring letter case, or -1.
int mapRowOfVariant(const QuestionMap& map, const QString& id);

PreviewContent buildPreviewContent(const EditorDocument& document, const QString& maximumText);

} // namespace examora::editor
