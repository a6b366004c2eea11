#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quorvel"));
    QMainWindow window;
    window.setWindowTitle(application.applicationName());
    window.resize(640, 480);
    window.show();
    return application.exec();
}
