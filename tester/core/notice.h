#pragma once
// What the tester's windows show besides the question screen, as plain data:
// a message box (text, title, icon) and the content of the information window.
// The windows pass a Notice to platformServices() unchanged.

#include "tester/core/tester_texts.h" // the captions of the information window

#include <QString>
#include <QStringList>

namespace examora::tester {

// The same kinds as the platform services' message icons; StandardError means
// the platform's standard error box (title and icon are the platform's).
enum class NoticeIcon
{
    None,
    Error,
    Warning,
    Question,
    Information,
    StandardError
};

struct Notice
{
    QString text;
    QString title;
    NoticeIcon icon = NoticeIcon::None;
    bool yesNo = false;      // a Yes/No question instead of an Ok box
    bool defaultNo = false;  // ... whose default answer (Enter) is No
    bool withCancel = false; // ... with a third answer "Отмена", which Escape gives

    bool operator==(const Notice&) const = default;
};

// The information window: both captions show `caption`; `lines` is its list.
struct InfoWindowContent
{
    QString caption;
    QStringList lines;

    bool operator==(const InfoWindowContent&) const = default;
};

} // namespace examora::tester
