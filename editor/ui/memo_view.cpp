/*
 * Shows the test text in a plain-text editor and tells hand edits apart from program updates.
 * showLines asks changedLines for the run of lines that differs from the shown ones and swaps in
 * only that run. While it does, m_showing mutes the textChanged handler, so only typing emits
 * editedByHand. m_shownLines stays equal to the document's lines in both paths, and later diffs
 * are taken against it.
 */
#include "memo_view.h"

#include "editor/core/editor_texts.h"
#include "editor/core/line_change.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace examora::editor {

namespace {

// An empty text gives an empty list rather than one empty line, so it compares equal to an empty
// TestText.
QStringList memoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace

MemoView::MemoView(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Memo1"));
    setToolTip(kTextEditorHint);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setEnabled(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Changes made by showLines set m_showing and are neither recorded nor reported.
        if (m_showing)
            return;
        m_shownLines = memoLines(this);
        Q_EMIT editedByHand(m_shownLines);
    });
}

bool MemoView::showLines(const QStringList& lines)
{
    const LineChange change = changedLines(m_shownLines, lines);
    // An empty new text still clears the view when the document holds something, even if the diff
    // is empty.
    if (change.isEmpty() && !(lines.isEmpty() && !document()->isEmpty()))
        return false;
    m_showing = true;
    // With nothing shown, or nothing to show, there are no neighbouring lines to keep, so the
    // whole text is set at once.
    if (m_shownLines.isEmpty() || lines.isEmpty())
        setPlainText(lines.join(u'\n'));
    else
        replaceLines(change);
    m_shownLines = lines;
    m_showing = false;
    return true;
}

void MemoView::replaceLines(const LineChange& change)
{
    // Saved here and restored after the edit so the view keeps its place.
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    QTextDocument* text = document();
    const int end = change.first + change.removed;
    QTextCursor cursor(text);
    QString inserted = change.inserted.join(u'\n');
    int from = 0;
    int to = 0;
    if (end < m_shownLines.size()) {
        from = text->findBlockByNumber(change.first).position();
        to = text->findBlockByNumber(end).position();
        // The trailing break keeps the line after the run on its own line.
        if (!change.inserted.isEmpty())
            inserted += u'\n';
    } else {
        // The run reaches the last line: the line break before it goes or comes.
        const QTextBlock before = text->findBlockByNumber(change.first - 1);
        from = change.first == 0 ? 0 : before.position() + before.length() - 1;
        // characterCount counts the closing paragraph separator, which the cursor cannot select.
        to = text->characterCount() - 1;
        if (change.first > 0 && !change.inserted.isEmpty())
            inserted.prepend(u'\n');
    }
    // The edit block makes the replacement a single undo step.
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(inserted);
    cursor.endEditBlock();
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

} // namespace examora::editor
