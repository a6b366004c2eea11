#pragma once
// Start-up steps that every program takes before it creates its windows:
// Qt's own Russian translation for the standard dialogs and buttons, the
// installation folder as the current directory, and, for install checks, an
// exit as soon as the login window is on the screen.

#include <QString>

#include <functional>

class QApplication;
class QCoreApplication;
class QLocale;
class QTranslator;

namespace examora {

// With this variable set, a program ends with exit code 0 once its login
// window is shown (install checks run the programs offscreen this way).
inline constexpr char kExitAtLoginVariable[] = "EXAMORA_EXIT_AT_LOGIN";

// Loads Qt's Russian translation of its own texts into the application (which
// owns the returned translator); nullptr when it is not installed (the
// standard buttons then stay in English). Under another locale its
// translation is loaded too, below the Russian one.
QTranslator* loadQtTranslations(QCoreApplication& application, const QLocale& systemLocale);

// Changes into the installation folder; a folder without SYSTEM/ is named
// on standard error, and one that cannot be entered is reported there too
// (the current directory is then kept).
void enterInstallationFolderAtStart();

// The persons folder as the start-up line names it; by default the one the
// path files give.
using PersonsFolderText = std::function<QString()>;

// When EXAMORA_EXIT_AT_LOGIN is set: the first time the window named
// `loginObjectName` is shown, writes a line naming the installation folder and
// the persons folder to standard error and ends the program with exit code 0.
void exitAtLoginWhenAsked(QApplication& application, const QString& loginObjectName,
                          PersonsFolderText personsFolder = {});

// All of the above, in order.
void prepareProgramStart(QApplication& application, const QString& loginObjectName,
                         PersonsFolderText personsFolder = {});

} // namespace examora
