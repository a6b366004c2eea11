#pragma once
// The attention marks on the frames of two toolbar buttons: unsaved changes
// (the save button's frame Shape18) and unpreviewed changes (the preview
// button's frame Shape15). The timer Timer1 makes an on mark blink; what a
// change, a tick, a save or a preview does to a mark is the core's rule
// (editor/core/attention_marks.h).

#include "editor/core/attention_marks.h"

#include <QObject>

class QTimer;

namespace examora::editor {

class ToolFrame;

class BlinkingMarks : public QObject
{
    Q_OBJECT
public:
    BlinkingMarks(ToolFrame* unsavedFrame, ToolFrame* unpreviewedFrame, QObject* parent);

    Mark unsaved() const { return m_unsaved; }
    Mark unpreviewed() const { return m_unpreviewed; }
    void setUnsaved(Mark mark);
    void setUnpreviewed(Mark mark);

public Q_SLOTS:
    // The text changed: both marks on.
    void markChanges();
    // A tick of Timer1.
    void blink();

private:
    ToolFrame* m_unsavedFrame;
    ToolFrame* m_unpreviewedFrame;
    QTimer* m_timer;
    Mark m_unsaved = Mark::Off;
    Mark m_unpreviewed = Mark::Off;
};

} // namespace examora::editor
