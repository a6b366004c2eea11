#include "cli_io.h"

#include "common/core/visible_text.h"

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace examora::cli {
namespace {

bool isTerminal(std::FILE* stream)
{
#ifdef Q_OS_UNIX
    return isatty(fileno(stream)) == 1;
#else
    Q_UNUSED(stream);
    return false;
#endif
}

// Every output passes here. On a terminal, text from files (names, titles,
// CSV cells) could hold escape sequences that act on the terminal: they are
// shown as visible escapes. Into a pipe or a file the bytes go as they are.
void writeTo(std::FILE* stream, const QByteArray& bytes)
{
    const QByteArray shown =
        isTerminal(stream) ? withVisibleControls(QString::fromUtf8(bytes), true).toUtf8() : bytes;
    std::fwrite(shown.constData(), 1, static_cast<size_t>(shown.size()), stream);
}

} // namespace

void writeOut(const QByteArray& bytes)
{
    writeTo(stdout, bytes);
}

void writeOutLine(const QString& text)
{
    writeTo(stdout, text.toUtf8() + '\n');
}

void writeErrLine(const QString& text)
{
    writeTo(stderr, text.toUtf8() + '\n');
}

QByteArray readAllStdin()
{
    QByteArray bytes;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(count));
    return bytes;
}

bool takeOption(QStringList& args, const QString& name, QString* value)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args[at + 1];
    args.remove(at, 2);
    return true;
}

bool takeFlag(QStringList& args, const QString& name)
{
    return args.removeAll(name) > 0;
}

} // namespace examora::cli
