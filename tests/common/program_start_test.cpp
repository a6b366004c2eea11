#include "common/ui/program_start.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace examora;

TEST(ProgramStart, StandardButtonsSpeakRussian)
{
    QTranslator* translator = loadQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qtbase_ru.qm missing: install qt6-translations-l10n";

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Open | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Отмена");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), "Открыть");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "Сохранить");
    QMessageBox question(QMessageBox::Question, "t", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), "&Да");
    EXPECT_EQ(question.button(QMessageBox::No)->text(), "&Нет");

    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(ProgramStart, ExitAtLoginEndsTheEventLoopWithZeroWhenTheLoginIsShown)
{
    qputenv(kExitAtLoginVariable, "1");
    exitAtLoginWhenAsked(*qApp, "TPassInP");
    qunsetenv(kExitAtLoginVariable);

    QWidget other;
    other.setObjectName("TForm1");
    QWidget login;
    login.setObjectName("TPassInP");
    QTimer::singleShot(0, &other, [&] { other.show(); });
    QTimer::singleShot(10, &login, [&] { login.show(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); }); // never reached
    EXPECT_EQ(qApp->exec(), 0);
    EXPECT_TRUE(login.isVisible());
}
