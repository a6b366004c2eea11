// examora-broker: runs setgid examora for a student's tester and holds his
// attempt in a protected installation (docs/BROKER-PROTOCOL.md). Before it
// reads a single request it sheds everything the student handed it: the
// environment (Qt reads its plugin, platform and logging variables from it),
// the ability to be traced or dumped, the umask, and Qt's plugin folders. Then
// it checks that the installation cannot be changed by anybody but root and
// its group, and answers one request line with one reply line until bye or
// the end of its input.

#include "broker/core/broker_session.h"
#include "broker/core/confined_folders.h"

#include "tester/core/broker_protocol.h"

#include "common/core/installation_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace examora;
namespace protocol = examora::tester::broker;

// Standard input, output and error are open (on /dev/null when the caller
// closed them), so that no file the broker opens takes their place.
void keepStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int opened = ::open("/dev/null", O_RDWR | O_NOCTTY);
            if (opened != fd)
                ::_exit(3);
        }
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

int refuseInstallation(const QString& reason)
{
    const QJsonObject reply{{"reply", "error"},
                            {"ok", false},
                            {"error", QLatin1String(protocol::error::kInstallation)},
                            {"reason", reason}};
    writeAll(1, QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    return 2;
}

// Reads lines from standard input; a line longer than the protocol allows is
// given whole to the parser's length check only as far as the bound.
class LineReader
{
public:
    // False at the end of the input.
    bool next(QByteArray* line)
    {
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\n');
            if (end >= 0) {
                *line = m_discarding ? QByteArray(protocol::kMaxLineBytes + 1, ' ')
                                     : m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                m_discarding = false;
                return true;
            }
            if (m_buffer.size() > protocol::kMaxLineBytes) {
                m_buffer.clear();
                m_discarding = true;
            }
            char chunk[16384];
            const ssize_t got = ::read(0, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            m_buffer.append(chunk, got);
        }
    }

private:
    QByteArray m_buffer;
    bool m_discarding = false;
};

} // namespace

int main(int argc, char* argv[])
{
    // First of all: nothing of the caller's environment reaches Qt or the C library.
    ::clearenv();
    // The group for good, real and saved too: the checks of access() (which
    // Qt makes for a file's existence and permissions) take the real ids.
    const gid_t group = ::getegid();
    if (::setresgid(group, group, group) != 0)
        return 3;
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    ::umask(007);
    keepStandardDescriptors();
    QCoreApplication::setLibraryPaths({});

    // The installation: the package's folder, or one named on the command
    // line, accepted only when it is as protected as the package's.
    QString folder = kPackageInstallationFolder;
    if (argc == 3 && qstrcmp(argv[1], "--installation") == 0)
        folder = QFile::decodeName(argv[2]);
    else if (argc != 1)
        return refuseInstallation(QStringLiteral("Запуск: examora-broker [--installation ПАПКА]"));
    if (const Result<void> installation =
            examora::broker::checkProtectedInstallationFolder(folder, group);
        !installation)
        return refuseInstallation(installation.reason());
    if (const Result<void> system =
            examora::broker::checkProtectedDataFolder(folder + u'/' + kSystemFolderName, group);
        !system)
        return refuseInstallation(system.reason());
    if (!QDir::setCurrent(folder))
        return refuseInstallation(QStringLiteral("%1: папка недоступна").arg(folder));
    const FolderResolution resolution = ResolveDataFolders(currentRunFolder());
    if (!resolution.error.isEmpty())
        return refuseInstallation(resolution.error);
    const DataFolders& folders = resolution.folders;
    for (const QString& data :
         {folders.personsFolder, folders.testsFolder, folders.resultsFolder}) {
        if (const Result<void> protectedData = examora::broker::checkProtectedDataFolder(
                data.isEmpty() ? QStringLiteral(".") : data, group);
            !protectedData)
            return refuseInstallation(protectedData.reason());
    }
    Result<examora::broker::ConfinedFolders> confined =
        examora::broker::ConfinedFolders::of(folders);
    if (!confined)
        return refuseInstallation(confined.reason());

    examora::broker::BrokerSession session(
        folders, std::move(*confined), [] { return QDateTime::currentDateTime(); },
        QRandomGenerator::global(),
        examora::broker::loginCountFile(folder + u'/' + kSystemFolderName, ::getuid()));
    LineReader reader;
    QByteArray line;
    while (reader.next(&line)) {
        const examora::broker::BrokerReply reply = session.handle(line);
        if (reply.delayMs > 0)
            QThread::msleep(ulong(reply.delayMs));
        if (!writeAll(1, reply.line) || reply.last)
            break;
    }
    return 0;
}
