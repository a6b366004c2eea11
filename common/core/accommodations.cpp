/*
 * Holds the accommodations (extra time per account and per group, a display scale per account, and
 * the tests kept to their own time), reads and writes them as a Windows-1251 text file in the
 * persons folder, and turns them into the time limit an attempt gets. The file is a header line,
 * then lines of subject, setting, value and name separated by single spaces, where the name is the
 * rest of the line and may contain spaces. A file with any line that follows no rule yields no
 * settings at all, only a problem text. changeAccommodations checks a change, rereads the file,
 * applies the change and rewrites the whole file atomically.
 */
#include "accommodations.h"

#include "common/core/accommodation_texts.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/strict_int.h"
#include "common/core/text_lines.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace examora {
namespace {

const QByteArray kHeader = QByteArrayLiteral("EXAMORA-ACCOMMODATIONS 1");
const QString kAccountSubject = QStringLiteral("ACCOUNT");
const QString kGroupSubject = QStringLiteral("GROUP");
const QString kTestSubject = QStringLiteral("TEST");
const QString kFactorSetting = QStringLiteral("FACTOR");
const QString kExtraSetting = QStringLiteral("EXTRA");
const QString kNoLimitSetting = QStringLiteral("NO-LIMIT");
const QString kScaleSetting = QStringLiteral("SCALE");
const QString kFixedTimeSetting = QStringLiteral("FIXED-TIME");
// Fills the value field of settings that take no value, so every line still has four fields.
const QString kNoValue = QStringLiteral("-");

// Account keys are upper-cased, so "a.key" and "A.KEY" share one entry in every account map.
QString accountKey(const QString& keyFileName)
{
    return keyFileName.toUpper();
}

// Factors are kept as whole hundredths: 150 is the factor 1.5.
QString factorNumber(int hundredths)
{
    return formatScore(hundredths / 100.0);
}

// The absolute, clean form of a path, for comparing test paths.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A test path as the file keeps it: inside the TestsFolder when it lies there.
QString testKey(const QString& testPath, const QString& testsFolder)
{
    const QString path = cleanAbsolute(testPath);
    // An empty TestsFolder means the current folder; the appended '/' keeps "/lab/TESTS2/x" from
    // counting as inside "/lab/TESTS".
    const QString folder =
        cleanAbsolute(testsFolder.isEmpty() ? QStringLiteral(".") : testsFolder) + u'/';
    if (path.startsWith(folder, Qt::CaseInsensitive))
        return path.mid(folder.size());
    return path;
}

// None gives an empty text; the setters and the parser never store a None time.
QString settingText(const ExtraTime& time)
{
    switch (time.kind) {
    case ExtraTime::Kind::Factor:
        return kFactorSetting + u' ' + factorNumber(time.factorHundredths);
    case ExtraTime::Kind::Minutes:
        return kExtraSetting + u' ' + QString::number(time.minutes);
    case ExtraTime::Kind::NoLimit:
        return kNoLimitSetting + u' ' + kNoValue;
    case ExtraTime::Kind::None:
        break;
    }
    return {};
}

// Example: 1.5 gives 150. 1.505 gives 150.5, which is more than 1e-6 from a whole number, so it is
// refused; that is the two-decimal rule. The tolerance absorbs floating error such as 1.1*100
// being slightly above 110.
std::optional<int> factorHundredths(QStringView text)
{
    const std::optional<double> value = parseDecimal(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double hundredths = *value * 100;
    const double whole = std::round(hundredths);
    if (std::abs(hundredths - whole) > 1e-6 || whole < kMinFactorHundredths ||
        whole > kMaxFactorHundredths)
        return std::nullopt;
    return int(whole);
}

std::optional<int> extraMinutes(QStringView text)
{
    // Allowed range is 1..kMaxExtraMinutes; zero is refused.
    const std::optional<int> minutes = parseStrictInt(text);
    if (!minutes || *minutes < 1 || *minutes > kMaxExtraMinutes)
        return std::nullopt;
    return minutes;
}

std::optional<int> scalePercent(QStringView text)
{
    const std::optional<int> percent = parseStrictInt(text);
    if (!percent || *percent < kMinScalePercent || *percent > kMaxScalePercent)
        return std::nullopt;
    return percent;
}

// Truncates: 90 seconds gives "1".
QString minutesText(int seconds)
{
    return QString::number(seconds / 60);
}

} // namespace

QString extraTimeText(const ExtraTime& time)
{
    switch (time.kind) {
    case ExtraTime::Kind::Factor:
        return kExtraTimeFactor.arg(factorNumber(time.factorHundredths));
    case ExtraTime::Kind::Minutes:
        return kExtraTimeMinutes.arg(time.minutes);
    case ExtraTime::Kind::NoLimit:
        return kExtraTimeNoLimit;
    case ExtraTime::Kind::None:
        break;
    }
    return {};
}

// Accepts a leading ×, x or X with optional spaces, as in "×1,5" or "x 2"; the refusal quotes the
// text as entered.
Result<ExtraTime> parseFactor(const QString& text)
{
    QStringView number = QStringView(text).trimmed();
    if (number.startsWith(u'×') || number.startsWith(u'x') || number.startsWith(u'X'))
        number = number.sliced(1).trimmed();
    if (const std::optional<int> hundredths = factorHundredths(number))
        return ExtraTime::factor(*hundredths);
    return Failure{kFactorRefused.arg(text)};
}

// The "мин" suffix is stripped before the '+', so "+30 мин", "30мин" and "30" are all accepted.
Result<ExtraTime> parseExtraMinutes(const QString& text)
{
    QStringView number = QStringView(text).trimmed();
    if (number.endsWith(QStringLiteral("мин")))
        number = number.chopped(3).trimmed();
    if (number.startsWith(u'+'))
        number = number.sliced(1);
    if (const std::optional<int> minutes = extraMinutes(number))
        return ExtraTime::extraMinutes(*minutes);
    return Failure{kExtraMinutesRefused.arg(text)};
}

ExtraTime Accommodations::accountTime(const QString& keyFileName) const
{
    return m_accountTimes.value(accountKey(keyFileName));
}

ExtraTime Accommodations::groupTime(const QString& group) const
{
    return m_groupTimes.value(group);
}

// The account's own setting wins over its group's; an empty group is never looked up, so a group
// named "" never applies.
ExtraTime Accommodations::timeFor(const QString& keyFileName, const QString& group) const
{
    const ExtraTime own = accountTime(keyFileName);
    if (own.isSet() || group.isEmpty())
        return own;
    return groupTime(group);
}

int Accommodations::scaleFor(const QString& keyFileName) const
{
    // Without a stored scale the result is kMinScalePercent.
    return m_scales.value(accountKey(keyFileName), kMinScalePercent);
}

bool Accommodations::isFixedTime(const QString& testPath, const QString& testsFolder) const
{
    const QString key = testKey(testPath, testsFolder);
    // Linear scan, with case ignored, matching setFixedTime's duplicate removal.
    for (const QString& fixed : m_fixedTests) {
        if (fixed.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Accommodations::setAccountTime(const QString& keyFileName, const ExtraTime& time)
{
    // Setting an unset time removes the entry, so the map holds only real settings.
    if (time.isSet())
        m_accountTimes.insert(accountKey(keyFileName), time);
    else
        m_accountTimes.remove(accountKey(keyFileName));
}

void Accommodations::setGroupTime(const QString& group, const ExtraTime& time)
{
    if (time.isSet())
        m_groupTimes.insert(group, time);
    else
        m_groupTimes.remove(group);
}

void Accommodations::setScale(const QString& keyFileName, int percent)
{
    // A percent at or below the minimum removes the entry, so the default scale is never written
    // to the file.
    if (percent > kMinScalePercent)
        m_scales.insert(accountKey(keyFileName), percent);
    else
        m_scales.remove(accountKey(keyFileName));
}

void Accommodations::setFixedTime(const QString& testPath, const QString& testsFolder, bool fixed)
{
    const QString key = testKey(testPath, testsFolder);
    // Every case-insensitive match is removed first, so a test is listed at most once, and passing
    // false only removes it.
    m_fixedTests.removeIf(
        [&](const QString& test) { return test.compare(key, Qt::CaseInsensitive) == 0; });
    if (fixed)
        m_fixedTests.append(key);
}

bool Accommodations::isEmpty() const
{
    return m_accountTimes.isEmpty() && m_scales.isEmpty() && m_groupTimes.isEmpty() &&
           m_fixedTests.isEmpty();
}

// An account with both a time and a scale becomes two ACCOUNT lines. Every line is encoded even
// after a failure, and only the first unencodable name is reported; on failure the bytes are
// discarded.
Result<QByteArray> Accommodations::toFileBytes() const
{
    QList<QByteArray> lines = {kHeader};
    QString refusal;
    const auto add = [&](const QString& subject, const QString& setting, const QString& name) {
        const Cp1251Encoding encoded = encodeCp1251(subject + u' ' + setting + u' ' + name);
        if (!encoded.ok() && refusal.isEmpty())
            refusal = kAccommodationNotEncodable.arg(name);
        lines.append(encoded.bytes);
    };
    for (auto it = m_accountTimes.cbegin(); it != m_accountTimes.cend(); ++it)
        add(kAccountSubject, settingText(it.value()), it.key());
    for (auto it = m_scales.cbegin(); it != m_scales.cend(); ++it)
        add(kAccountSubject, kScaleSetting + u' ' + QString::number(it.value()), it.key());
    for (auto it = m_groupTimes.cbegin(); it != m_groupTimes.cend(); ++it)
        add(kGroupSubject, settingText(it.value()), it.key());
    for (const QString& test : m_fixedTests)
        add(kTestSubject, kFixedTimeSetting + u' ' + kNoValue, test);
    if (!refusal.isEmpty())
        return Failure{refusal};
    // Lines are joined with CRLF line ends.
    return joinLinesCrLf(lines);
}

// Reads the file's lines into an Accommodations (a friend of the class).
struct AccommodationsParser
{
    Accommodations result;

    // False when the line follows no rule of the file.
    bool take(const QString& line)
    {
        // Splitting on single spaces means doubled spaces make empty fields; "ACCOUNT EXTRA  X"
        // has an empty value and is refused.
        const QStringList fields = line.split(u' ');
        if (fields.size() < 4)
            return false;
        const QString& subject = fields[0];
        const QString& setting = fields[1];
        const QString& value = fields[2];
        // Example: "GROUP EXTRA 30 ИВТ 21" gives the name "ИВТ 21", since the name is everything
        // from the fourth field on.
        const QString name = line.section(u' ', 3);
        // A trailing space after the value leaves four fields with an empty name; that line is
        // refused.
        if (name.isEmpty())
            return false;
        if (subject == kTestSubject) {
            if (setting != kFixedTimeSetting || value != kNoValue)
                return false;
            result.m_fixedTests.append(name);
            return true;
        }
        if (subject != kAccountSubject && subject != kGroupSubject)
            return false;
        const bool account = subject == kAccountSubject;
        // SCALE is valid only for accounts: "GROUP SCALE ..." falls through to the time settings,
        // matches none of them, and the line is refused.
        if (account && setting == kScaleSetting) {
            const std::optional<int> percent = scalePercent(value);
            if (!percent)
                return false;
            result.m_scales.insert(accountKey(name), *percent);
            return true;
        }
        std::optional<ExtraTime> time;
        // A known setting whose value is out of range leaves time empty, so the line counts as bad
        // rather than skipped.
        if (setting == kFactorSetting) {
            if (const std::optional<int> hundredths = factorHundredths(value))
                time = ExtraTime::factor(*hundredths);
        } else if (setting == kExtraSetting) {
            if (const std::optional<int> minutes = extraMinutes(value))
                time = ExtraTime::extraMinutes(*minutes);
        } else if (setting == kNoLimitSetting && value == kNoValue) {
            time = ExtraTime::noLimit();
        }
        if (!time)
            return false;
        if (account)
            result.m_accountTimes.insert(accountKey(name), *time);
        else
            result.m_groupTimes.insert(name, *time);
        return true;
    }
};

AccommodationsRead parseAccommodations(const QByteArray& content, const QString& path)
{
    AccommodationsRead read;
    AccommodationsParser parser;
    // Counts lines from 1, header included, so the report gives the damaged line's number.
    int number = 0;
    QString badLine;
    forEachLine(content, [&](QByteArrayView bytes) {
        ++number;
        // Every line after the header is decoded from Windows-1251 before it is parsed.
        const bool good = number == 1 ? bytes == kHeader : parser.take(decodeCp1251(bytes));
        if (!good)
            badLine = decodeCp1251(bytes);
        return good;
    });
    if (number == 0) {
        number = 1;
        badLine = QString();
    } else if (badLine.isNull()) {
        read.accommodations = std::move(parser.result);
        return read;
    }
    read.problem = kAccommodationsDamaged.arg(path).arg(number).arg(badLine);
    return read;
}

QString accommodationsPath(const QString& personsFolder)
{
    // Concatenated directly, so personsFolder must end with a separator.
    return personsFolder + kAccommodationsFileName;
}

AccommodationsRead readAccommodations(const QString& personsFolder)
{
    const QString path = accommodationsPath(personsFolder);
    // A dangling link counts as present, so it is read and its error reported; only a truly absent
    // file means no settings and no problem.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    // Bounded as a class list is: a line or two for each of many thousands of accounts.
    const FileContent content = readWholeFile(path, FileKind::ClassList);
    // A read error gives empty settings, with the error as the problem.
    if (!content.ok)
        return {Accommodations(), content.error};
    return parseAccommodations(content.bytes, path);
}

EffectiveTimeLimit effectiveTimeLimit(bool timed, int testLimitSeconds, const ExtraTime& time,
                                      bool fixedTime)
{
    EffectiveTimeLimit limit{timed, testLimitSeconds, testLimitSeconds, {}};
    // An untimed test, a fixed-time test or no setting leaves the test's own limit unchanged, with
    // no note.
    if (!timed || fixedTime || !time.isSet())
        return limit;
    if (time.kind == ExtraTime::Kind::NoLimit) {
        // No limit turns the time limit off altogether, with seconds set to 0.
        limit.timed = false;
        limit.seconds = 0;
        limit.note = kTimeUnlimitedNote.arg(minutesText(testLimitSeconds));
        return limit;
    }
    qint64 seconds = testLimitSeconds;
    if (time.kind == ExtraTime::Kind::Factor)
        seconds = (qint64(testLimitSeconds) * time.factorHundredths + 99) / 100;
    else
        seconds += qint64(time.minutes) * 60;
    // Whole minutes, rounded up, as the test's own limit is.
    seconds = (seconds + 59) / 60 * 60;
    // The cap can bring the result back to the test's own limit or below, and then no note is
    // given.
    limit.seconds = int(qMin<qint64>(seconds, kLongestTimeLimitSeconds));
    if (limit.seconds > testLimitSeconds)
        limit.note =
            kTimeExtendedNote.arg(minutesText(limit.seconds), minutesText(testLimitSeconds));
    return limit;
}

EffectiveTimeLimit effectiveTimeLimitFor(bool timed, int testLimitSeconds,
                                         const Accommodations& accommodations,
                                         const QString& keyFileName, const QString& group,
                                         const QString& testPath, const QString& testsFolder)
{
    return effectiveTimeLimit(timed, testLimitSeconds, accommodations.timeFor(keyFileName, group),
                              accommodations.isFixedTime(testPath, testsFolder));
}

namespace {

// The name must end in .KEY in any case and contain no '/' or '\', so it can only name a file
// directly inside personsFolder; the lookup ignores case.
bool accountExists(const QString& personsFolder, const QString& keyFileName)
{
    return keyFileName.endsWith(QStringLiteral(".KEY"), Qt::CaseInsensitive) &&
           !keyFileName.contains(u'/') && !keyFileName.contains(u'\\') &&
           !findFileIgnoringCase(personsFolder, keyFileName).isEmpty();
}

// Reads every account file; unreadable ones are skipped, and group names must match exactly, case
// included.
bool groupExists(const QString& personsFolder, const QString& group)
{
    for (const QString& path : enumerateAccountFiles(personsFolder)) {
        const AccountRead account = readAccount(path);
        if (account.ok && account.record.group == group)
            return true;
    }
    return false;
}

// An empty result means the change is acceptable. The target's existence is checked first, then
// the ranges.
QString refusalOf(const QString& personsFolder, const QString& testsFolder,
                  const AccommodationChange& change)
{
    if (change.name.isEmpty())
        return kEmptyAccommodationName;
    switch (change.target) {
    case AccommodationChange::Target::Account:
        if (!accountExists(personsFolder, change.name))
            return kUnknownAccount.arg(change.name, personsFolder);
        if (change.scale && (*change.scale < kMinScalePercent || *change.scale > kMaxScalePercent))
            return kScaleRefused.arg(*change.scale);
        break;
    case AccommodationChange::Target::Group:
        if (!groupExists(personsFolder, change.name))
            return kUnknownGroup.arg(change.name);
        break;
    case AccommodationChange::Target::Test: {
        // A relative test name is taken inside testsFolder, which must end with a separator.
        const QString path =
            QFileInfo(change.name).isAbsolute() ? change.name : testsFolder + change.name;
        if (!QFileInfo(path).isFile())
            return kUnknownTest.arg(change.name);
        break;
    }
    }
    // The time ranges are checked for every target, not only accounts.
    if (change.time) {
        const ExtraTime& time = *change.time;
        if (time.kind == ExtraTime::Kind::Factor && (time.factorHundredths < kMinFactorHundredths ||
                                                     time.factorHundredths > kMaxFactorHundredths))
            return kFactorRefused.arg(factorNumber(time.factorHundredths));
        if (time.kind == ExtraTime::Kind::Minutes &&
            (time.minutes < 1 || time.minutes > kMaxExtraMinutes))
            return kExtraMinutesRefused.arg(time.minutes);
    }
    return {};
}

} // namespace

Result<Accommodations> changeAccommodations(const QString& personsFolder,
                                            const QString& testsFolder,
                                            const AccommodationChange& change)
{
    // The check runs before the file is read, so a refused change touches nothing.
    const QString refusal = refusalOf(personsFolder, testsFolder, change);
    if (!refusal.isEmpty())
        return Failure{refusal};
    AccommodationsRead read = readAccommodations(personsFolder);
    // Refuses to rewrite a damaged file: its lines that were never read would be lost.
    if (!read.problem.isEmpty())
        return Failure{kAccommodationsNotChanged.arg(read.problem)};
    Accommodations& settings = read.accommodations;
    switch (change.target) {
    case AccommodationChange::Target::Account: {
        // The key file name is taken as it is on disk; accountKey upper-cases it anyway.
        const QString keyFileName =
            QFileInfo(findFileIgnoringCase(personsFolder, change.name)).fileName();
        if (change.time)
            settings.setAccountTime(keyFileName, *change.time);
        if (change.scale)
            settings.setScale(keyFileName, *change.scale);
        break;
    }
    case AccommodationChange::Target::Group:
        if (change.time)
            settings.setGroupTime(change.name, *change.time);
        break;
    case AccommodationChange::Target::Test: {
        const QString path =
            QFileInfo(change.name).isAbsolute() ? change.name : testsFolder + change.name;
        settings.setFixedTime(path, testsFolder, change.fixedTime);
        break;
    }
    }
    // An unencodable name stops the change before anything is written.
    const Result<QByteArray> bytes = settings.toFileBytes();
    if (!bytes)
        return Failure{bytes.reason()};
    if (const Result<void> written = writeFileAtomically(accommodationsPath(personsFolder), *bytes);
        !written)
        return Failure{written.reason()};
    // Returns the settings as written.
    return settings;
}

} // namespace examora
