#pragma once
// What the administrator program knows about who logged in, kept for the
// whole run (there is no change of user inside one run).

#include <QString>

namespace examora::admin {

struct AdminSession
{
    QString runFolder;
    QString personsFolder;
    QString enteredPassword; // compared with the listed records for the whole run
    QString role;
    QString userName;
    QString group;
    // Written as the owner path of every saved record: first the user's own
    // owner path, then his own key file path once he has clicked a grid row.
    QString ownerStamp;
    QString currentKeyPath;  // full path of the logged-in user's own key file
    quint64 loginNumber = 0; // which login this is (nextLoginNumber())
};

} // namespace examora::admin
