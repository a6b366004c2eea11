/*
 * Counts failed logins in a per-user file that stays locked with flock for the life of one Turn.
 * It also turns a failure count into a delay that doubles from kFirstLoginDelayMs up to
 * kLongestLoginDelayMs. begin opens and locks the file and takes the larger of the session's own
 * count and the stored count, ignoring the stored count once its lockout has expired. The Turn
 * then records failed or succeeded, and the lock is released when the Turn is destroyed.
 */
#include "login_throttle.h"

#include "common/core/strict_int.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace examora::broker {
namespace {

constexpr qsizetype kLargestCountFile = 256;

// "failures\nlast failure (ISO)\n"; anything else counts as no failure.
struct Count
{
    int failures = 0;
    QDateTime lastFailure;
};

// Reads at most 256 bytes from offset 0. A malformed count, a negative count or an unreadable time
// all yield zero failures.
Count readCount(int descriptor)
{
    char bytes[kLargestCountFile];
    const ssize_t got = ::pread(descriptor, bytes, sizeof bytes, 0);
    if (got <= 0)
        return {};
    const QStringList lines = QString::fromLatin1(bytes, got).split(u'\n');
    Count count;
    const std::optional<int> failures = parseStrictInt(lines.value(0));
    count.lastFailure = QDateTime::fromString(lines.value(1), Qt::ISODate);
    if (!failures || *failures < 0 || !count.lastFailure.isValid())
        return {};
    count.failures = *failures;
    return count;
}

} // namespace

int loginDelayMs(int failures)
{
    // Example: with 3 failures the loop doubles twice, giving four times kFirstLoginDelayMs,
    // capped at kLongestLoginDelayMs. With 0 or 1 failures the first delay is returned unchanged.
    int delay = kFirstLoginDelayMs;
    for (int n = 1; n < failures && delay < kLongestLoginDelayMs; ++n)
        delay *= 2;
    return qMin(delay, kLongestLoginDelayMs);
}

QString loginCountFile(const QString& systemFolder, unsigned uid)
{
    return systemFolder + QStringLiteral("/LOGINS.%1").arg(uid);
}

LoginThrottle::LoginThrottle(QString file, std::function<QDateTime()> clock)
    : m_file(std::move(file)), m_clock(std::move(clock))
{
}

LoginThrottle::Turn LoginThrottle::begin()
{
    int descriptor = -1;
    int failures = m_sessionFailures;
    if (!m_file.isEmpty()) {
        const QByteArray path = QFile::encodeName(m_file);
        descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0660);
        // If locking or the mode change fails, the file is dropped and only the session's own
        // count is used.
        if (descriptor >= 0 && (::flock(descriptor, LOCK_EX) != 0 || ::fchmod(descriptor, 0660))) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    if (descriptor >= 0) {
        const Count count = readCount(descriptor);
        const bool lockoutOver =
            count.failures > 0 && count.lastFailure.secsTo(m_clock()) >= kLoginLockoutSeconds;
        // Once kLoginLockoutSeconds have passed since the last stored failure, the stored count is
        // ignored, but the session's own count still stands.
        failures = qMax(failures, lockoutOver ? 0 : count.failures);
    }
    return Turn(*this, descriptor, failures);
}

LoginThrottle::Turn::Turn(LoginThrottle& throttle, int descriptor, int failures)
    : m_throttle(throttle), m_descriptor(descriptor), m_failures(failures)
{
}

LoginThrottle::Turn::~Turn()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor); // the lock goes with it
}

void LoginThrottle::Turn::write(int failures)
{
    m_throttle.m_sessionFailures = failures;
    if (m_descriptor < 0)
        return;
    // With zero failures the file is truncated to empty, which readCount reads back as no failure.
    const QByteArray text = failures == 0
                                ? QByteArray()
                                : QByteArray::number(failures) + '\n' +
                                      m_throttle.m_clock().toString(Qt::ISODate).toLatin1() + '\n';
    // A write that fails leaves the session's own count to stand.
    if (::ftruncate(m_descriptor, 0) != 0 || text.isEmpty())
        return;
    // A write that ends short is truncated away, so the file never holds half a record.
    if (::pwrite(m_descriptor, text.constData(), size_t(text.size()), 0) != text.size())
        ::ftruncate(m_descriptor, 0);
}

int LoginThrottle::Turn::failed()
{
    write(++m_failures);
    return m_failures;
}

void LoginThrottle::Turn::succeeded()
{
    m_failures = 0;
    write(0);
}

} // namespace examora::broker
