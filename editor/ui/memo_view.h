#pragma once
// The text editor Memo1 under the tabs: it shows the TestText, and in the
// text editor mode (menu item N18) the author edits the text in it by hand.
// A new text replaces only the lines that changed, so the view keeps its
// place, the cursor its line and the editor its undo history.

#include <QPlainTextEdit>
#include <QStringList>

namespace examora::editor {

struct LineChange;

class MemoView : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MemoView(QWidget* parent);

    // Shows the lines; false when they are the ones shown already.
    bool showLines(const QStringList& lines);

Q_SIGNALS:
    // The author changed the text by hand; `lines` is the whole text now.
    void editedByHand(const QStringList& lines);

private:
    void replaceLines(const LineChange& change);

    QStringList m_shownLines;
    bool m_showing = false;
};

} // namespace examora::editor
