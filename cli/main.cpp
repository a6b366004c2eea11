// examora-cli: headless tools over the cores of the suite.

#include "cli_io.h"
#include "commands.h"

#include <QCoreApplication>

#include <map>

using namespace examora::cli;

namespace {

// One entry of the command table. run receives the arguments after the command name and returns
// the exit code. usage and description are UTF-8 literals converted where they are printed, and a
// usage may span several lines, joined by newlines and indented to line up under the first.
struct Command
{
    int (*run)(QStringList);
    const char* usage;       // the arguments after "examora-cli"
    const char* description; // what the command does, for --help
};

const std::map<QString, Command>& commands()
{
    // The table is built once on first use and kept for the process. As a std::map ordered by
    // QString comparison, it lists commands alphabetically in help rather than in this order:
    // accommodate comes first and results last.
    static const std::map<QString, Command> table = {
        {QStringLiteral("decode"),
         {runDecode, "decode ФАЙЛ",
          "Печатает строки файла в числовой кодировке (учётная запись, тест, результат) в "
          "UTF-8."}},
        {QStringLiteral("encode"),
         {runEncode, "encode [--key K] [--bounded] [ФАЙЛ]",
          "Записывает строки UTF-8 из ФАЙЛА или стандартного ввода в числовой кодировке на "
          "стандартный вывод.\n--key K: ключ 1..500 (иначе случайный); --bounded: каждая строка "
          "обрезается до 63 символов, как в файлах результатов."}},
        {QStringLiteral("catalogue"),
         {runCatalogue, "catalogue --password ПАРОЛЬ [--raw]",
          "Тесты, доступные пользователю с этим паролем, как их показывает программа "
          "тестирования: оставшиеся попытки, название, файл (через табуляцию).\n--raw: "
          "неограниченное число попыток печатается числом 6501, а не «без ограничений»."}},
        {QStringLiteral("attempt"),
         {runAttempt, "attempt --password ПАРОЛЬ ТЕСТ [--answers N,N,...]",
          "Проходит тест целиком, как программа тестирования, и оставляет файл результата.\n"
          "На каждый вопрос выбирается ответ с номером из --answers (по порядку вопросов; "
          "по умолчанию 1); в вопросе с несколькими ответами номера через «+» (например 1+3)."}},
        {QStringLiteral("new-test"),
         {runNewTest, "new-test", "Печатает текст нового теста, как его начинает редактор."}},
        {QStringLiteral("check-test"),
         {runCheckTest, "check-test ФАЙЛ",
          "Открывает файл теста, как редактор для администратора, и печатает его текст; "
          "предупреждения редактора идут в стандартный поток ошибок."}},
        {QStringLiteral("import-accounts"),
         {runImportAccounts,
          "import-accounts ФАЙЛ.csv [--group ГРУППА] [--role Студент|Преподаватель] "
          "[--owner NNNNNNNN.KEY]",
          "Создаёт по учётной записи на каждую строку списка CSV (имя[,группа][,пароль]; UTF-8 "
          "или Windows-1251). Недостающие пароли назначаются, как автоматические пароли "
          "программы администрирования; все пароли остаются уникальными. Печатает созданные "
          "записи с паролями в виде CSV; строка, по которой запись создать нельзя, называется в "
          "стандартном потоке ошибок, и из неё ничего не записывается.\n--group: группа для "
          "строк без группы; --role: по умолчанию Студент; --owner: ключевой файл "
          "преподавателя, который будет видеть эти записи."}},
        {QStringLiteral("accommodate"),
         {runAccommodate,
          "accommodate (КЛЮЧЕВОЙ_ФАЙЛ | --group ГРУППА) (--factor F | --extra МИН | --no-limit | "
          "--clear)\n       examora-cli accommodate КЛЮЧЕВОЙ_ФАЙЛ --scale ПРОЦЕНТЫ\n"
          "       examora-cli accommodate --test ТЕСТ (--fixed-time | --clear)",
          "Дополнительное время на тестах с контролем времени для учётной записи (ключевой файл, "
          "например 00000007.KEY) или группы: множитель (--factor 1,5), добавочные минуты "
          "(--extra 10) или без ограничения (--no-limit); --clear снимает настройку. Настройка "
          "учётной записи важнее настройки её группы. --scale: размер окна теста для учётной "
          "записи, 100..300 %. --test ТЕСТ --fixed-time: время этого теста не продлевается "
          "никому («время фиксировано»). Настройки хранятся в файле ACCOMMODATIONS.LST папки "
          "пользователей."}},
        {QStringLiteral("import"),
         {runImport,
          "import --from gift|aiken|moodlexml ФАЙЛ [--mark N] [--title НАЗВАНИЕ] [--nearest] "
          "[--replace-unencodable] [--no-names] -o ТЕСТ.tst",
          "Записывает новый тест из банка вопросов: каждый вопрос с одним или несколькими "
          "ответами и «верно/неверно» становится вариантом вопроса, балл ответа = доля × "
          "оценка; категория становится строкой карты вопросов, картинки ложатся рядом с "
          "тестом. Пропущенные и изменённые вопросы называются в стандартном потоке ошибок "
          "(файл:строка: причина); файл, который не читается, не даёт ничего.\n--mark: оценка "
          "вопроса (по умолчанию 1, в Moodle XML — defaultgrade вопроса); --nearest: доля не "
          "из списка Moodle заменяется ближайшей; --replace-unencodable: символ, которого нет "
          "в Windows-1251, заменяется ближайшей буквой или «?»; --no-names: названия вопросов "
          "не становятся справкой."}},
        {QStringLiteral("export"),
         {runExport, "export --to gift|moodlexml ТЕСТ.tst [-o ФАЙЛ]",
          "Записывает варианты вопросов теста банком вопросов (в ФАЙЛ или на стандартный "
          "вывод): доля ответа = балл ÷ лучший балл варианта (с несколькими ответами ÷ сумма "
          "положительных баллов), сообщения — отзывы, строки карты — категории; картинка "
          "вкладывается в Moodle XML и называется в GIFT."}},
        {QStringLiteral("results"),
         {runResults,
          "results [--within Г,М,Д,Ч,МИН] [--test НАЗВАНИЕ] [--group ГРУППА] [--questions] "
          "[--excel]",
          "Результаты из папки результатов в виде CSV, с фильтром программы статистики.\n"
          "--questions: по строке на каждую попытку и позицию (файл, имя, группа, тест, "
          "позиция, VariantId, текст вопроса, баллы, максимум, время).\n--excel: CSV для "
          "электронных таблиц (UTF-8 с меткой порядка байтов, «;» между полями, десятичная "
          "запятая), открывается двойным щелчком."}},
        {QStringLiteral("item-analysis"),
         {runItemAnalysis,
          "item-analysis --test НАЗВАНИЕ [--group ГРУППА] [--within Г,М,Д,Ч,МИН] [--excel]",
          "Анализ вопросов теста по его завершённым попыткам, прошедшим фильтр, в виде CSV: "
          "по строке на VariantId (выдан, отвечен, средний балл, максимум, решаемость, "
          "различение, среднее время, отметка), затем показатели теста (попытки, средний "
          "балл, медиана, стандартное отклонение, надёжность KR-20 или альфа Кронбаха).\n"
          "--excel: CSV для электронных таблиц, как у results."}},
        {QStringLiteral("init"),
         {runInit,
          "init ПАПКА [--name ИМЯ] [--password-file ФАЙЛ] [--templates ПАПКА] [--layout-only] "
          "[--protected] [--group ГРУППА]",
          "Создаёт папку установки (SYSTEM с файлами путей и шаблонами списка пользователей, "
          "PASSWORD, TESTS, RESULT) и первого администратора. Имя и пароль спрашиваются в "
          "терминале, если не заданы --name и --password-file (пароль: первая строка файла). "
          "Файлы путей и шаблоны, которые уже есть, сохраняются. Отказывается работать, если в "
          "папке учётных записей уже есть файлы.\nОт имени root задаёт четырём папкам и всему, "
          "что в них есть, владельца и права прямого режима: SYSTEM, PASSWORD, TESTS root:examora "
          "2775 (файлы 0664), RESULT 3777 (файлы 0640); файлам путей при этом не следует.\n"
          "--templates: папка с SYSTEM/ шаблонов (по умолчанию ../share/examora рядом с "
          "программой, /usr/share/examora в пакете); --layout-only: только папки и файлы, без "
          "учётной записи; --protected: защищённый режим (как protect, нужен root); --group: "
          "группа персонала вместо examora."}},
        {QStringLiteral("protect"),
         {runProtect, "protect ПАПКА [--off] [--group ГРУППА]",
          "Переводит папку установки в защищённый режим: SYSTEM, PASSWORD, TESTS и RESULT "
          "root:examora 2770, файлы 0660; студенты, не входящие в группу, работают только через "
          "examora-broker. --off возвращает прямой режим. Нужен root и существующая группа; "
          "символическим ссылкам и файлам путей не следует.\n--group: группа персонала вместо "
          "examora."}},
    };
    // Callers get a reference to the one static table, so iterators from find compare correctly
    // with end() in any later call.
    return table;
}

const QString kProgram = QStringLiteral("examora-cli");

QString usageLine(const Command& command)
{
    // The usage text comes after the program name and a space, e.g. "examora-cli decode " followed
    // by decode's usage.
    return kProgram + u' ' + QString::fromUtf8(command.usage);
}

QString generalHelp()
{
    // The lines are joined with single newlines and no trailing one; writeOutLine or writeErrLine
    // adds the last.
    QStringList lines = {
        QStringLiteral("Использование: examora-cli КОМАНДА [АРГУМЕНТЫ]"),
        QStringLiteral("       examora-cli КОМАНДА --help | --help | --version"),
        QString(),
        QStringLiteral("Команды:"),
    };
    // One indented usage line is added per command, in the map's alphabetical order.
    for (const auto& [name, command] : commands())
        lines << QStringLiteral("  ") + usageLine(command);
    // An empty line separates the command list from the notes on the installation folder and the
    // exit codes.
    lines << QString()
          << QStringLiteral(
                 "Команды, читающие данные (catalogue, attempt, results, item-analysis, "
                 "import-accounts, accommodate, new-test, check-test), работают в папке установки: "
                 "текущей, если в ней есть "
                 "SYSTEM, иначе в папке из переменной EXAMORA_HOME, иначе в "
                 "/var/lib/examora.")
          << QStringLiteral("Коды завершения: 0 — успех, 1 — ошибка, 2 — неверные аргументы.");
    return lines.join(u'\n');
}

bool asksForHelp(const QStringList& args)
{
    // Either form counts anywhere after the command name, even as the value of an option, so help
    // wins over running the command.
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

} // namespace

namespace examora::cli {

// Defined here in examora::cli because the table and usageLine live in this file's unnamed
// namespace, while the commands reach it through cli_io.h.
int usageError(const QString& commandName)
{
    // A known name prints just its usage line, and any other name falls back to the whole help.
    // Either way the result is kExitUsage, so a command can return usageError(...) directly.
    const auto command = commands().find(commandName);
    if (command != commands().end())
        writeErrLine(QStringLiteral("Использование: ") + usageLine(command->second));
    else
        writeErrLine(generalHelp());
    return kExitUsage;
}

} // namespace examora::cli

int main(int argc, char* argv[])
{
    // The application object must exist before arguments() is read. It is also what
    // applicationDirPath relies on when init looks for its templates.
    QCoreApplication application(argc, argv);
    // mid(1) drops the program path, leaving the command name first.
    QStringList args = application.arguments().mid(1);
    // Running with no arguments is a usage error: the help goes to standard error and the exit
    // code is 2, unlike help that is asked for.
    if (args.isEmpty()) {
        writeErrLine(generalHelp());
        return kExitUsage;
    }
    // Only the first word is checked for the global options; after a command name, --help means
    // that command's help instead.
    const QString first = args.takeFirst();
    // Help that is asked for is normal output with exit code 0, unlike the error paths, which
    // print it to standard error.
    if (first == QStringLiteral("--help") || first == QStringLiteral("-h") ||
        first == QStringLiteral("help")) {
        writeOutLine(generalHelp());
        return kExitOk;
    }
    if (first == QStringLiteral("--version")) {
        // EXAMORA_VERSION must be a macro expanding to a string literal, since QStringLiteral
        // takes it as a literal.
        writeOutLine(kProgram + u' ' + QStringLiteral(EXAMORA_VERSION));
        return kExitOk;
    }
    // Commands are found by their exact, case-sensitive name. The name has already been taken off
    // args, so the command sees only its own arguments.
    const auto command = commands().find(first);
    // An unknown command is named and followed by the full help, both on standard error, with exit
    // code 2.
    if (command == commands().end()) {
        writeErrLine(QStringLiteral("Неизвестная команда: %1").arg(first));
        writeErrLine(generalHelp());
        return kExitUsage;
    }
    // This check comes before the run, so a command's run function never executes when its
    // arguments hold --help or -h; usage and description go to standard output.
    if (asksForHelp(args)) {
        writeOutLine(QStringLiteral("Использование: ") + usageLine(command->second));
        writeOutLine(QString::fromUtf8(command->second.description));
        return kExitOk;
    }
    // The remaining arguments pass by value, and the command's return value becomes the process
    // exit code.
    return command->second.run(args);
}
