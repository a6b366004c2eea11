#pragma once
// The ResultsFolder of the statistics benchmarks: result files of 10 questions
// each, a tenth of them running, laid out once for every benchmark of a run.
// 100,000 files (a school's years) unless EXAMORA_BENCH_RESULT_FILES says otherwise.

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace examora::bench {

inline const QDateTime kResultsNow(QDate(2024, 3, 5), QTime(12, 0, 0));

inline int resultFileCount()
{
    static const int count = [] {
        bool ok = false;
        const int asked = qEnvironmentVariableIntValue("EXAMORA_BENCH_RESULT_FILES", &ok);
        return ok && asked > 0 ? asked : 100000;
    }();
    return count;
}

inline QStringList benchResultLines(int index)
{
    constexpr int kQuestionsPerFile = 10;
    const bool open = index % 10 == 0;
    QStringList lines = {
        QStringLiteral("C:/EXAMORA/TESTS/Кафедра информатики/Основы программирования %1.TST")
            .arg(index % 7),
        QStringLiteral("Основы программирования, часть %1").arg(index % 7),
        open ? QStringLiteral("ОТКРЫТ") : QStringLiteral("ЗАКРЫТ"),
        QStringLiteral("Студентов Студент Студентович %1").arg(index),
        QStringLiteral("ИТ-%1").arg(11 + index % 5),
        QString::number(open ? 4 : kQuestionsPerFile),
        QString::number(kQuestionsPerFile),
        QStringLiteral("7,5"),
        QStringLiteral("10"),
        QStringLiteral("0:12:34"),
        QStringLiteral("0:30:00"),
        formatDateTime(kResultsNow.addSecs(-(index % 3600))),
        QString::number(kQuestionsPerFile),
    };
    for (int q = 0; q < kQuestionsPerFile; ++q) {
        lines += {QStringLiteral("Вопрос %1, вариант %2").arg(q + 1).arg(index % 3 + 1),
                  QStringLiteral("Какое из следующих утверждений о переменных и типах данных "
                                 "языка программирования верно?"),
                  QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0:01:15")};
    }
    return lines;
}

// The folder (ending in "/"), laid out on first use.
inline const QString& resultsFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/RESULT/");
        QDir().mkpath(path);
        for (int i = 0; i < resultFileCount(); ++i) {
            const NumberListEncoding encoding =
                encodeNumberListFile(benchResultLines(i), 1 + i % 500, /*bounded=*/true);
            QFile file(
                path +
                QStringLiteral("%1.%2").arg(10000000 + i / 4).arg(i % 4, 3, 10, QLatin1Char('0')));
            // Written a day ago: a school's results are older than the last pass. The
            // bytes go out before the time is set, or their write would date the file now.
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(encoding.bytes) != encoding.bytes.size() || !file.flush() ||
                !file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                  QFileDevice::FileModificationTime))
                qFatal("cannot write the benchmark's result files");
        }
        return path;
    }();
    return folder;
}

// The floor of a full pass: reading the bytes of every file of the folder once.
inline qint64 readEveryByteOnce(const QString& folder)
{
    qint64 bytes = 0;
    for (const QString& name : listMatchingFiles(folder + QStringLiteral("*.*"))) {
        const FileContent content = readWholeFile(folder + name, FileKind::ResultFile);
        bytes += content.bytes.size();
        benchmark::DoNotOptimize(content.bytes.constData());
    }
    return bytes;
}

// The floor of a refresh: one look at each entry, the least a listing with
// sizes and times can do. Returns the number of entries.
inline qint64 listWithSizesAndTimes(const QString& folder)
{
    qint64 files = 0;
    qint64 sum = 0;
#ifdef Q_OS_UNIX
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = readdir(dir)) {
        struct stat status;
        if (entry->d_name[0] == '.' || fstatat(dirfd(dir), entry->d_name, &status, 0) != 0)
            continue;
        sum += status.st_size + status.st_mtim.tv_sec;
        ++files;
    }
    closedir(dir);
#else
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        sum += info.size() + info.lastModified().toMSecsSinceEpoch();
        ++files;
    }
#endif
    benchmark::DoNotOptimize(sum);
    return files;
}

} // namespace examora::bench
