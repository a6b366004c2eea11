/*
 * Decides how many attempts a user has at each test and builds the catalogue. allowedAttemptsIn
 * reads a test's access switches, then its group and person lists, and turns the matching level
 * text into a count. RebuildCatalogue scans every test file of the folders and skips repeated
 * paths, unreadable files and tests that grant nothing. For a limited count it subtracts the
 * user's earlier result files, which EarlierResults reads once, on the first limited test. Those
 * files are indexed by stored path, and also by path and title for paths too long to tell tests
 * apart.
 */
#include "catalogue.h"

#include "tester/core/lazy_test_text.h"
#include "tester/core/result_file.h"
#include "tester/core/tester_texts.h"

#include "common/core/accounts.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_codec.h"
#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"
#include "common/core/test_text_reader.h"

#include <QSet>

namespace examora::tester {
namespace {

namespace L = TestLiterals;

const QString kTestPattern = QStringLiteral("*.TST");

// The attempts an access level text grants, or nothing when it decides nothing.
std::optional<int> attemptsOfLevel(const QString& level)
{
    // Both levels grant the unlimited count without any number.
    if (level == AccessTexts::kUnlimited || level == AccessTexts::kMayEdit)
        return kUnlimitedAttempts;
    if (!level.startsWith(AccessTexts::kMayTake))
        return std::nullopt;
    // Skips the prefix and the one character after it; the count is the text up to the next blank,
    // and a rest with no blank grants no attempts.
    const QString rest = level.mid(AccessTexts::kMayTake.size() + 1);
    const qsizetype blank = rest.indexOf(u' ');
    if (blank < 0)
        return 0;
    return parseLenientInt(rest.left(blank));
}

// Walks the "->" pairs after a list header; `matches` tests the name of a pair.
// Unlike the editor, a pair whose level line lacks its "->" ends the list.
template <typename Source, typename Matches>
std::optional<int> decideFromList(Source& text, QStringView header, Matches matches)
{
    std::optional<int> decided;
    // Returning true ends the walk, at an unmarked pair or at the first matching entry whose level
    // decides; a name that does not match, or an undecided level, goes on.
    forEachAccessEntry(text, header, [&](const AccessEntry& entry) {
        if (!entry.levelMarked)
            return true;
        if (!matches(entry.name))
            return false;
        decided = attemptsOfLevel(entry.level);
        return decided.has_value();
    });
    return decided;
}

template <typename Source> int allowedAttemptsIn(Source& text, const LoginSession& session)
{
    // Administrators and tests open to anyone need no list lookup.
    if (session.role == kRoleAdministrator)
        return kUnlimitedAttempts;
    const auto access = readAccessSwitches(text);
    if (access && (access->anyoneMayEdit || access->anyoneMayTake))
        return kUnlimitedAttempts;
    // A deciding group entry wins over the person list; when no person entry decides either, the
    // result is 0.
    if (!session.group.isEmpty()) {
        const auto byGroup = decideFromList(
            text, L::kGroups, [&](const QString& name) { return name == session.group; });
        if (byGroup)
            return *byGroup;
    }
    // Person names are compared with the key file name in upper case, so letter case does not
    // matter.
    const QString keyFile = session.keyFileName.toUpper();
    const auto byPerson = decideFromList(
        text, L::kPersons, [&](const QString& name) { return name.toUpper() == keyFile; });
    return byPerson.value_or(0);
}

// A test's path as its result files hold it in line 1, letter case ignored.
QString storedPathKey(const QString& path)
{
    // Cut to the stored form first, then upper-cased, so a long path compares as a result file
    // holds it.
    return storedResultText(path).toUpper();
}

// A path that a result file can hold whole tells the test apart by itself.
bool pathTellsTestApart(const QString& testFilePath)
{
    // A longer path is stored cut, so two tests may share a stored path, and then the title must
    // match too.
    return testFilePath.size() <= kMaxStoredLineLength;
}

} // namespace

int AllowedAttempts(const QStringList& testText, const LoginSession& session)
{
    const TestTextReader reader(testText);
    return allowedAttemptsIn(reader, session);
}

EarlierResults EarlierResults::read(const QString& resultsFolder, const QString& keyFileName)
{
    EarlierResults results;
    const QString base = keyFileBaseName(keyFileName);
    // A key file name without a base name has no result files to count.
    if (base.isEmpty())
        return results;
    for (const QString& name : listMatchingFiles(resultsFolder + base + QStringLiteral(".*"))) {
        const QString path = resultsFolder + name;
        const FileContent content = readWholeFile(path, FileKind::ResultFile);
        if (!content.ok)
            continue;
        ++results.m_filesRead;
        // Files that do not decode or hold no lines are skipped, but they were already counted as
        // read.
        const NumberListFile file = decodeNumberListContent(content.bytes, path, 2);
        if (!file.ok() || file.lines.isEmpty())
            continue; // unreadable or too short: it names no test
        const QString pathKey = storedPathKey(file.lines.first());
        ++results.m_byPath[pathKey];
        // value(1) gives an empty title when the file has only one line.
        ++results.m_byPathAndTitle[{pathKey, file.lines.value(1)}];
    }
    return results;
}

int EarlierResults::count(const QString& testFilePath, const QString& title) const
{
    const QString pathKey = storedPathKey(testFilePath);
    if (pathTellsTestApart(testFilePath))
        return m_byPath.value(pathKey);
    return m_byPathAndTitle.value({pathKey, storedResultText(title)});
}

bool resultNamesTest(const QString& storedTestPath, const QString& storedTitle,
                     const QString& testFilePath, const QString& title)
{
    return storedPathKey(storedTestPath) == storedPathKey(testFilePath) &&
           (pathTellsTestApart(testFilePath) || storedTitle == storedResultText(title));
}

int CountEarlierResults(const QString& testFilePath, const QString& title,
                        const LoginSession& session, const QString& resultsFolder)
{
    return EarlierResults::read(resultsFolder, session.keyFileName).count(testFilePath, title);
}

QStringList catalogueFolders(const QString& testsFolder)
{
    // This order fixes the catalogue's row order.
    return QStringList{testsFolder} + listSubfolders(testsFolder);
}

CatalogueBuild RebuildCatalogue(const QString& testsFolder, const QString& resultsFolder,
                                const LoginSession& session, const ProgressCallback& progress)
{
    const QStringList folders = catalogueFolders(testsFolder);
    QList<QStringList> filesPerFolder;
    // Counting every file first gives the progress total before any test is read; with no files
    // the loop below never divides.
    int total = 0;
    for (const QString& folder : folders) {
        filesPerFolder.append(listMatchingFiles(folder + kTestPattern));
        total += int(filesPerFolder.last().size());
    }

    CatalogueBuild build;
    std::optional<EarlierResults> earlier; // read when the first limited test is met
    QSet<QString> listed;
    int done = 0;
    int shownWidth = 0; // the bar starts empty
    for (int f = 0; f < folders.size(); ++f) {
        for (const QString& name : filesPerFolder[f]) {
            ++done;
            // E.g. 31 of 100 files with the 310-pixel frame gives 96.1, rounded to 96.
            const int barWidth = int(roundHalfEven(double(done) * kProgressFrameWidth / total));
            // Reported only when the bar grows: at most 310 steps, whatever the number of tests.
            if (progress && barWidth != shownWidth) {
                shownWidth = barWidth;
                CatalogueProgress step;
                step.done = done;
                step.total = total;
                step.barWidth = barWidth;
                // E.g. 10 of 100 gives no caption; 11 of 100 gives "11%".
                if (double(done) / total > 0.1)
                    step.caption =
                        QString::number(roundHalfEven(double(done) * 100 / total)) + u'%';
                progress(step);
            }
            const QString path = folders[f] + name;
            // Case-folded, so the same file reached with other letter case is listed once.
            const QString pathKey = path.toCaseFolded();
            if (listed.contains(pathKey))
                continue;
            FileContent content = readWholeFile(path, FileKind::TestFile);
            if (!content.ok)
                continue;
            LazyTestText text(std::move(content.bytes));
            if (!text.ok())
                continue;
            int attempts = allowedAttemptsIn(text, session);
            if (attempts == 0)
                continue;
            // Unlimited counts skip the result files; the first limited test triggers their single
            // read.
            if (attempts < kUnlimitedThreshold) {
                if (!earlier)
                    earlier = EarlierResults::read(resultsFolder, session.keyFileName);
                // E.g. 3 allowed with 3 earlier results leaves 0: the row is still listed, and
                // startRefusal refuses it later.
                attempts -= earlier->count(path, text.at(1));
            }
            build.rows.append(CatalogueRow{attempts, text.at(1), path});
            // Only a listed file is marked, so a skipped one with the same path is tried again.
            listed.insert(pathKey);
        }
    }
    if (build.rows.isEmpty())
        build.noTests = Notice{kNoTestsText, kNoTestsTitle, NoticeIcon::None};
    return build;
}

std::optional<Notice> startRefusal(const CatalogueRow& row)
{
    // Any positive count may start, the unlimited one included; zero or less is refused.
    if (row.attemptsLeft > 0)
        return std::nullopt;
    return Notice{kNoAttemptsLeftText, kNoAttemptsLeftTitle, NoticeIcon::Error};
}

} // namespace examora::tester
