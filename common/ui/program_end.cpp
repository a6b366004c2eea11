/*
 * ProgramEnd records a request and runs its handler, which by default leaves the event loop with
 * code 0. askToLeave disables the window while the question is open. closeOrStay accepts the close
 * and requests the end only when leave is true.
 */
#include "program_end.h"

#include "common/ui/platform_services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

namespace examora {

ProgramEnd::ProgramEnd() : m_handler([] { QCoreApplication::exit(0); }) {}

void ProgramEnd::request()
{
    m_requested = true;
    if (m_handler)
        m_handler();
}

bool askToLeave(QWidget& window, const ExitQuestion& question)
{
    window.setEnabled(false);
    const bool leave = platformServices().askYesNo(question.text, question.title);
    window.setEnabled(true);
    return leave;
}

void closeOrStay(QCloseEvent& event, bool leave, ProgramEnd& end)
{
    if (!leave) {
        event.ignore();
        return;
    }
    event.accept();
    end.request();
}

} // namespace examora
