/*
 * Builds the tester's backend for the current directory, then its windows, and connects them. A
 * finished login admits the user and lists the catalogue. A test or resume chosen in the catalogue
 * goes to the test window, and the catalogue is told only when an attempt really starts. The end
 * of an attempt brings the catalogue back, active and listed again. start() only asks the
 * catalogue to admit and list.
 */
#include "tester_program.h"

#include "catalogue_window.h"
#include "info_window.h"
#include "results_window.h"
#include "test_window.h"

#include "tester/core/tester_backend.h"

#include "common/ui/login_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace examora::tester {
namespace {

// A picture is shown only when its file exists and decodes.
bool pictureUsable(const QString& path)
{
    // The file must exist as a regular file, and an image reader must be able to read it.
    return QFileInfo(path).isFile() && QImageReader(path).canRead();
}

} // namespace

// Members start in declaration order: the backend first, because every window takes its pointer,
// and the information and results windows before the test window that uses them.
TesterProgram::TesterProgram()
    : m_backend(chooseTesterBackend(QDir::currentPath(), pictureUsable)),
      m_catalogue(std::make_unique<CatalogueWindow>(m_backend.get())),
      m_login(std::make_unique<LoginDialog>(nullptr, m_backend->foldersHeldByBroker()
                                                         ? LoginDialog::FolderSource::Broker
                                                         : LoginDialog::FolderSource::PathFiles)),
      m_info(std::make_unique<InfoWindow>()), m_results(std::make_unique<ResultsWindow>()),
      m_test(std::make_unique<TestWindow>(m_backend.get(), m_info.get(), m_results.get()))
{
    // The login dialog checks the password through the backend.
    m_login->setLoginMethod(
        [backend = m_backend.get()](const QString& password) { return backend->logIn(password); });
    m_catalogue->setLoginDialog(m_login.get());
    // The results table follows the catalogue, which is active again after an attempt.
    m_test->setWindowAfterAttempt(m_catalogue.get());
    connect(m_login.get(), &LoginDialog::loginFinished, m_catalogue.get(),
            &CatalogueWindow::admitAndListTests);
    connect(m_catalogue.get(), &CatalogueWindow::testChosen, m_test.get(),
            [this](const QString& path) {
                if (m_test->startTest(path))
                    m_catalogue->attemptStarted();
            });
    connect(m_catalogue.get(), &CatalogueWindow::resumeChosen, m_test.get(),
            [this](const CatalogueRow& row, const QString& resultFilePath) {
                if (m_test->resumeTest(row, resultFilePath))
                    m_catalogue->attemptStarted();
            });
    // When an attempt ends, the catalogue is told, shown, activated and listed again, in that
    // order.
    connect(m_test.get(), &TestWindow::attemptEnded, m_catalogue.get(), [this] {
        m_catalogue->attemptEnded();
        m_catalogue->show();
        m_catalogue->activateWindow();
        m_catalogue->admitAndListTests();
    });
}

TesterProgram::~TesterProgram() = default;

// The catalogue and the login dialog get the same handler.
void TesterProgram::setEndProgramHandler(const std::function<void()>& handler)
{
    m_catalogue->setEndProgramHandler(handler);
    m_login->setEndProgramHandler(handler);
}

void TesterProgram::setClock(const std::function<QDateTime()>& clock)
{
    m_catalogue->setClock(clock);
    m_test->setClock(clock);
}

bool TesterProgram::protectedMode() const
{
    return m_backend->foldersHeldByBroker();
}

void TesterProgram::start()
{
    m_catalogue->admitAndListTests();
}

} // namespace examora::tester
