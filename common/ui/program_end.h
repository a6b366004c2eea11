#pragma once
// How every program ends. Its main window's close handler asks the exit
// question (common/core/exit_question.h) with askToLeave() and hands the
// answer to closeOrStay(): No keeps the window open, Yes accepts the close
// and requests the end from the program's ProgramEnd, which leaves the event
// loop (tests install a handler that only records the request).

#include "common/core/exit_question.h"

#include <functional>

class QCloseEvent;
class QWidget;

namespace examora {

class ProgramEnd
{
public:
    ProgramEnd();

    void request();
    bool requested() const { return m_requested; }
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    std::function<void()> m_handler;
    bool m_requested = false;
};

// Asks `question`; `window` takes no input while the question is open.
// True on Yes.
bool askToLeave(QWidget& window, const ExitQuestion& question);

// The end of a close handler: when `leave`, the close is accepted and the
// program ends; otherwise it is ignored and the window stays.
void closeOrStay(QCloseEvent& event, bool leave, ProgramEnd& end);

} // namespace examora
