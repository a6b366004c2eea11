/*
 * Tests two start-up helpers. loadQtTranslations must give Qt's standard buttons their Russian
 * texts whatever the system locale. exitAtLoginWhenAsked must end the event loop with 0 once the
 * window with the given object name is shown.
 */
#include "common/ui/program_start.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace examora;

TEST(ProgramStart, StandardButtonsSpeakRussianUnderEveryLocale)
{
    for (const QLocale& system :
         {QLocale(QLocale::Russian), QLocale(QLocale::German), QLocale(QLocale::English)}) {
        SCOPED_TRACE(system.name().toStdString());
        // Translators already on the application are noted, so that only the ones this round added
        // are removed at its end and the next locale starts without them.
        const QList<QTranslator*> before = qApp->findChildren<QTranslator*>();
        QTranslator* translator = loadQtTranslations(*qApp, system);
        ASSERT_NE(translator, nullptr) << "qtbase_ru.qm missing: install qt6-translations-l10n";

        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Open | QDialogButtonBox::Save);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Отмена");
        EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), "Открыть");
        EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "Сохранить");
        QMessageBox question(QMessageBox::Question, "t", "?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.button(QMessageBox::Yes)->text(), "&Да");
        EXPECT_EQ(question.button(QMessageBox::No)->text(), "&Нет");

        for (QTranslator* added : qApp->findChildren<QTranslator*>()) {
            if (!before.contains(added)) {
                QCoreApplication::removeTranslator(added);
                delete added;
            }
        }
    }
}

TEST(ProgramStart, ExitAtLoginEndsTheEventLoopWithZeroWhenTheLoginIsShown)
{
    // The variable is read when exitAtLoginWhenAsked is called: it is unset again before the event
    // loop runs.
    qputenv(kExitAtLoginVariable, "1");
    exitAtLoginWhenAsked(*qApp, "TPassInP");
    qunsetenv(kExitAtLoginVariable);

    QWidget other;
    other.setObjectName("TForm1");
    QWidget login;
    login.setObjectName("TPassInP");
    // TForm1 is shown first and must not end the loop.
    QTimer::singleShot(0, &other, [&] { other.show(); });
    QTimer::singleShot(10, &login, [&] { login.show(); });
    // A fallback that would make exec return 7 if the login window were never noticed.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); }); // never reached
    EXPECT_EQ(qApp->exec(), 0);
    EXPECT_TRUE(login.isVisible());
}
