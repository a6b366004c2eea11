#include "tester_program.h"

#include "catalogue_window.h"
#include "info_window.h"
#include "results_window.h"
#include "test_window.h"

#include "common/ui/login_dialog.h"

namespace examora::tester {

TesterProgram::TesterProgram()
    : m_catalogue(std::make_unique<CatalogueWindow>()), m_login(std::make_unique<LoginDialog>()),
      m_info(std::make_unique<InfoWindow>()), m_results(std::make_unique<ResultsWindow>()),
      m_test(std::make_unique<TestWindow>(m_info.get(), m_results.get()))
{
    m_catalogue->setLoginDialog(m_login.get());
    // The results table follows the catalogue, which is active again after an attempt.
    m_test->setWindowAfterAttempt(m_catalogue.get());
    connect(m_login.get(), &LoginDialog::loginFinished, m_catalogue.get(),
            &CatalogueWindow::FormActivate);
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
    connect(m_test.get(), &TestWindow::attemptEnded, m_catalogue.get(), [this] {
        m_catalogue->attemptEnded();
        m_catalogue->show();
        m_catalogue->activateWindow();
        m_catalogue->FormActivate();
    });
}

TesterProgram::~TesterProgram() = default;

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

void TesterProgram::start()
{
    m_catalogue->FormActivate();
}

} // namespace examora::tester
