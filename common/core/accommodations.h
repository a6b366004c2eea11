#pragma once
// Accommodations: extra time on timed tests for an account or a group, the
// large-size scale of an account's test window, and the tests whose time is
// fixed for everybody. They live in one file of the PersonsFolder,
// ACCOMMODATIONS.LST (Windows-1251, CR LF), beside the key files and read by
// every program that reads those; key files and test files are not touched,
// and a program that does not know the file is not affected by it.
//
// The file: a header line, then one entry a line, four fields separated by
// single blanks, the last one (a name that may hold blanks) taking the rest
// of the line:
//   EXAMORA-ACCOMMODATIONS 1
//   ACCOUNT FACTOR 1,5 00000007.KEY
//   ACCOUNT EXTRA 10 00000008.KEY
//   ACCOUNT NO-LIMIT - 00000009.KEY
//   ACCOUNT SCALE 200 00000009.KEY
//   GROUP FACTOR 1,25 10 А
//   TEST FIXED-TIME - ФИЗИКА/ЭКЗАМЕН.TST
// Rules: an account's own time setting wins over its group's; a test listed
// as FIXED-TIME (its path inside the TestsFolder, letter case ignored) keeps
// its own limit for everybody. A file that does not follow this is damaged:
// it is reported and ignored as a whole (nobody gets extra time from it), and
// never refuses a login or stops a test.

#include "common/core/result.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora {

inline const QString kAccommodationsFileName = QStringLiteral("ACCOMMODATIONS.LST");

// Bounds of the settings.
constexpr int kMinFactorHundredths = 100;  // ×1
constexpr int kMaxFactorHundredths = 1000; // ×10
constexpr int kMaxExtraMinutes = 24 * 60;
constexpr int kMinScalePercent = 100;
constexpr int kMaxScalePercent = 300;
// The longest limit a result file's time of day can hold: 23:59 (as a test's own).
constexpr int kLongestTimeLimitSeconds = 23 * 3600 + 59 * 60;

struct ExtraTime
{
    enum class Kind
    {
        None,    // the test's own limit
        Factor,  // limit × factor
        Minutes, // limit + minutes
        NoLimit, // no limit at all
    };
    Kind kind = Kind::None;
    int factorHundredths = 100; // Factor: 150 is ×1,5
    int minutes = 0;            // Minutes

    bool isSet() const { return kind != Kind::None; }
    bool operator==(const ExtraTime&) const = default;

    static ExtraTime factor(int hundredths) { return {Kind::Factor, hundredths, 0}; }
    static ExtraTime extraMinutes(int minutes) { return {Kind::Minutes, 100, minutes}; }
    static ExtraTime noLimit() { return {Kind::NoLimit, 100, 0}; }
};

// "×1,5", "+10 мин", "без ограничения", or empty: the setting as the programs show it.
QString extraTimeText(const ExtraTime& time);

// The user's texts turned into a setting, or the reason they are refused.
// A factor: "1,5", "×1,5" or "x1,5"; at least 1, at most 10, two decimals at most.
Result<ExtraTime> parseFactor(const QString& text);
// Extra minutes: "10" or "+10"; a whole number 1..1440.
Result<ExtraTime> parseExtraMinutes(const QString& text);

class Accommodations
{
public:
    // The time setting of an account itself and of a group (nothing: none).
    ExtraTime accountTime(const QString& keyFileName) const;
    ExtraTime groupTime(const QString& group) const;
    // The setting that applies to an account of that group: its own, else its group's.
    ExtraTime timeFor(const QString& keyFileName, const QString& group) const;
    // The account's test window scale in percent, 100 when none is set.
    int scaleFor(const QString& keyFileName) const;
    // Whether the test (its path inside the TestsFolder, or its full path) keeps its limit.
    bool isFixedTime(const QString& testPath, const QString& testsFolder) const;
    QStringList fixedTimeTests() const { return m_fixedTests; }

    // ExtraTime::Kind::None clears the setting; a scale of 100 clears it too.
    void setAccountTime(const QString& keyFileName, const ExtraTime& time);
    void setGroupTime(const QString& group, const ExtraTime& time);
    void setScale(const QString& keyFileName, int percent);
    void setFixedTime(const QString& testPath, const QString& testsFolder, bool fixed);

    bool isEmpty() const;
    // The file content; refused when a name cannot be written in Windows-1251.
    Result<QByteArray> toFileBytes() const;

    bool operator==(const Accommodations&) const = default;

private:
    friend struct AccommodationsParser;
    QMap<QString, ExtraTime> m_accountTimes; // key: key file name in upper case
    QMap<QString, int> m_scales;             // key: key file name in upper case
    QMap<QString, ExtraTime> m_groupTimes;   // key: the group exactly
    QStringList m_fixedTests;                // paths inside the TestsFolder, "/"
};

struct AccommodationsRead
{
    Accommodations accommodations; // empty when the file is missing or damaged
    // A damaged or unreadable file, for the user; the settings are then ignored.
    QString problem;
};
// Parses the file content; `path` names the file in the problem text.
AccommodationsRead parseAccommodations(const QByteArray& content, const QString& path);
// Reads the file of the PersonsFolder; a missing file is no problem.
AccommodationsRead readAccommodations(const QString& personsFolder);
QString accommodationsPath(const QString& personsFolder);

// The limit an attempt runs with.
struct EffectiveTimeLimit
{
    bool timed = false;
    int seconds = 0;     // when timed
    int testSeconds = 0; // the test's own limit
    // The extension as the introduction and the time display say it
    // ("продлено: 60 мин вместо 40"); empty when the test's own limit holds.
    QString note;

    bool extended() const { return !note.isEmpty(); }
};
// The limit of a test (`timed`, `testLimitSeconds`) for a person with `time`:
// limit × factor or limit + minutes (rounded up to whole minutes, at most
// 23:59), or no limit; the test's own when it is untimed or fixed.
EffectiveTimeLimit effectiveTimeLimit(bool timed, int testLimitSeconds, const ExtraTime& time,
                                      bool fixedTime);
// The same for an account of a group taking the test at `testPath`: the one
// function that every program starting or resuming an attempt uses.
EffectiveTimeLimit effectiveTimeLimitFor(bool timed, int testLimitSeconds,
                                         const Accommodations& accommodations,
                                         const QString& keyFileName, const QString& group,
                                         const QString& testPath, const QString& testsFolder);

// A change asked for by the administrator program or examora-cli.
struct AccommodationChange
{
    enum class Target
    {
        Account, // `name` is a key file name such as 00000007.KEY
        Group,
        Test, // `name` is a test file path; `fixedTime` says what to set
    };
    Target target = Target::Account;
    QString name;
    std::optional<ExtraTime> time; // Account and Group: the new setting (None clears)
    std::optional<int> scale;      // Account: the new scale in percent
    bool fixedTime = false;        // Test
};
// Checks the change (a known account or group, a test file that exists,
// settings within bounds), applies it to the file of the PersonsFolder and
// writes the file atomically. A damaged file is not overwritten: the change is
// refused with the reason, so that nothing in it is lost unseen. Gives the
// settings as written.
Result<Accommodations> changeAccommodations(const QString& personsFolder,
                                            const QString& testsFolder,
                                            const AccommodationChange& change);

} // namespace examora
