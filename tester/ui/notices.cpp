/*
 * Shows a core Notice through the platform services. A StandardError notice goes to the plain
 * error box. Any other notice becomes a message box whose icon comes from the notice's icon and
 * whose buttons come from its yes/no flags.
 */
#include "notices.h"

namespace examora::tester {
namespace {

MessageIcon messageIcon(NoticeIcon icon)
{
    // Error and StandardError share the Error icon; None, and anything not listed, ends as
    // MessageIcon::None.
    switch (icon) {
    case NoticeIcon::Error:
    case NoticeIcon::StandardError:
        return MessageIcon::Error;
    case NoticeIcon::Warning:
        return MessageIcon::Warning;
    case NoticeIcon::Question:
        return MessageIcon::Question;
    case NoticeIcon::Information:
        return MessageIcon::Information;
    case NoticeIcon::None:
        break;
    }
    return MessageIcon::None;
}

MessageButtons buttonsOf(const Notice& notice)
{
    // withCancel and defaultNo count only on a Yes/No notice, and withCancel wins over defaultNo.
    if (!notice.yesNo)
        return MessageButtons::Ok;
    if (notice.withCancel)
        return MessageButtons::YesNoCancel;
    return notice.defaultNo ? MessageButtons::YesNoDefaultNo : MessageButtons::YesNo;
}

} // namespace

MessageAnswer showNotice(const Notice& notice)
{
    // A StandardError notice ignores its title and buttons and always answers Ok.
    if (notice.icon == NoticeIcon::StandardError) {
        platformServices().showError(notice.text);
        return MessageAnswer::Ok;
    }
    return platformServices().showMessage(notice.text, notice.title, messageIcon(notice.icon),
                                          buttonsOf(notice));
}

} // namespace examora::tester
