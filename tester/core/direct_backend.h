#pragma once
// The tester's session on an installation this process reads and writes
// itself: the data folders of installationFolders() and the user of
// loginSession().

#include "tester/core/tester_backend.h"

namespace examora::tester {

class DirectBackend : public TesterBackend
{
public:
    // `pictureUsable`: whether a question's picture can be shown.
    explicit DirectBackend(PictureCheck pictureUsable);

    bool foldersHeldByBroker() const override { return false; }
    LoginOutcome logIn(const QString& password) override;
    CatalogueBuild listTests(const ProgressCallback& progress) override;
    OpenAttemptCheck findOpenAttempt(const CatalogueRow& row, const QDateTime& now) override;
    Result<void> closeDeclinedAttempt(const OpenAttemptCheck& open, const CatalogueRow& row,
                                      const QDateTime& now) override;
    AttemptStart startAttempt(const QString& testFilePath, const TesterClock& clock) override;
    AttemptStart resumeAttempt(const CatalogueRow& row, const QString& resultFilePath,
                               const TesterClock& clock) override;

private:
    PictureCheck m_pictureUsable;
};

} // namespace examora::tester
