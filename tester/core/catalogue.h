#pragma once
// The test catalogue: the tests the logged-in user may take, with the
// attempts he has left. Every test file (*.TST) of the tests folder and of its
// immediate subfolders is decoded; AllowedAttempts decides from the test's
// access rules; for a limited test the user's earlier result files of that
// test are subtracted (his result files are read once per rebuild).

#include "tester/core/notice.h"

#include "common/core/login_session.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace examora::tester {

constexpr int kUnlimitedAttempts = 6501;
// Every value from this one on counts as unlimited.
constexpr int kUnlimitedThreshold = 6500;
// Width of the catalogue's progress frame, pixels.
constexpr int kProgressFrameWidth = 310;

// 0: not for this user; 1..6499 attempts in all; 6500 or more: unlimited.
int AllowedAttempts(const QStringList& testText, const LoginSession& session);

// The user's earlier attempts, read from his result files once. A result
// file holds the test's path and title cut to 63 characters, so a file counts
// for a test when its path line equals the test's path (letter case ignored)
// and, when the path is longer than 63 characters, its title line also
// equals the test's title as stored. Unreadable files are left out.
class EarlierResults
{
public:
    static EarlierResults read(const QString& resultsFolder, const QString& keyFileName);
    int count(const QString& testFilePath, const QString& title) const;
    int filesRead() const { return m_filesRead; }

private:
    QHash<QString, int> m_byPath;                         // upper-case stored path
    QHash<QPair<QString, QString>, int> m_byPathAndTitle; // ... and the stored title
    int m_filesRead = 0;
};

// Whether a result file of these path and title lines counts for the test,
// as EarlierResults counts it.
bool resultNamesTest(const QString& storedTestPath, const QString& storedTitle,
                     const QString& testFilePath, const QString& title);

int CountEarlierResults(const QString& testFilePath, const QString& title,
                        const LoginSession& session, const QString& resultsFolder);

struct CatalogueRow
{
    int attemptsLeft = 0; // 6501 for unlimited; 0 or less when used up
    QString title;
    QString path; // full path of the test file

    QString attemptsText() const { return QString::number(attemptsLeft); }
    bool unlimited() const { return attemptsLeft > kUnlimitedThreshold; }
    bool operator==(const CatalogueRow&) const = default;
};

// The progress bar during the rebuild, reported each time its width grows
// (so at most once per pixel of the frame); the caption is the one of that moment.
struct CatalogueProgress
{
    int done = 0; // test files met so far
    int total = 0;
    int barWidth = 0; // round(done * 310 / total) pixels
    QString caption;  // "NN%" once done / total exceeds 0.1, else empty (keep the old one)
};
using ProgressCallback = std::function<void(const CatalogueProgress&)>;

struct CatalogueBuild
{
    QList<CatalogueRow> rows;
    // "Нет ни одного теста доступного для Вас!" when no row is listed.
    std::optional<Notice> noTests;
};

// The folders scanned: the tests folder, then each immediate subfolder.
QStringList catalogueFolders(const QString& testsFolder);

CatalogueBuild RebuildCatalogue(const QString& testsFolder, const QString& resultsFolder,
                                const LoginSession& session, const ProgressCallback& progress = {});

// Starting a row whose attempts are used up: the refusal; nothing when the row may start.
std::optional<Notice> startRefusal(const CatalogueRow& row);

} // namespace examora::tester
