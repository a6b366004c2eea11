#pragma once
// Failed logins of one student, counted across all his broker sessions, so
// that starting the tester (or the broker) again does not start the count
// again. The count lies in a file that only the broker's group may write (in
// the installation's SYSTEM folder, one file per user id), held under an
// exclusive lock while a login is checked: his parallel sessions check one
// password at a time. After kMaxFailedLogins failures, logins are refused
// until kLoginLockoutSeconds have passed since the last failure; a login that
// succeeds clears the count. When the file cannot be had, the session's own
// count stands alone.

#include <QDateTime>
#include <QString>

#include <functional>

namespace examora::broker {

// Failed logins allowed in a row; the delay before the reply to the n-th
// failure doubles from kFirstLoginDelayMs up to kLongestLoginDelayMs.
constexpr int kMaxFailedLogins = 5;
constexpr int kFirstLoginDelayMs = 500;
constexpr int kLongestLoginDelayMs = 8000;
constexpr int kLoginLockoutSeconds = 10 * 60;

// The delay before the reply to the `failures`-th failure in a row.
int loginDelayMs(int failures);

// The file that counts the failed logins of user `uid` in `systemFolder`.
QString loginCountFile(const QString& systemFolder, unsigned uid);

class LoginThrottle
{
public:
    // `file` empty: only the session's count.
    LoginThrottle(QString file, std::function<QDateTime()> clock);

    // One login checked under the lock of the count.
    class Turn
    {
    public:
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        // Too many failures: the password must not be tried.
        bool refused() const { return m_failures >= kMaxFailedLogins; }
        // Records a failure; the failures in a row, this one included.
        int failed();
        void succeeded();

    private:
        friend class LoginThrottle;
        Turn(LoginThrottle& throttle, int descriptor, int failures);
        void write(int failures);

        LoginThrottle& m_throttle;
        int m_descriptor; // the locked count file, or -1
        int m_failures;
    };

    Turn begin();

private:
    QString m_file;
    std::function<QDateTime()> m_clock;
    int m_sessionFailures = 0;
};

} // namespace examora::broker
