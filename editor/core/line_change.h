#pragma once
// The lines that differ between two versions of the TestText, so that the
// text editor replaces only those and keeps its scroll position, cursor and
// undo history.

#include <QStringList>

namespace examora::editor {

// Lines [first, first + removed) of the old text become `inserted`.
struct LineChange
{
    int first = 0;
    int removed = 0;
    QStringList inserted;
    bool isEmpty() const { return removed == 0 && inserted.isEmpty(); }
};

// The one run of lines between the longest common beginning and end.
LineChange changedLines(const QStringList& before, const QStringList& after);

} // namespace examora::editor
