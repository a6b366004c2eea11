#include "test_text_parser.h"

#include "common/core/accounts.h"
#include "common/core/formats.h"
#include "common/core/login_session.h"
#include "common/core/strict_int.h"

#include <algorithm>

namespace examora::editor {

namespace L = TestLiterals;

EditorUser EditorUser::fromLoginSession()
{
    const LoginSession& session = loginSession();
    return EditorUser{session.role, session.keyFileName, session.group};
}

namespace {

// The rest of a line after its first two characters.
QString afterPrefix(const QString& line)
{
    return line.mid(2);
}

// Runs `match` on each two-line entry after the first line equal to `header`.
template <typename Match>
bool anyEntry(const QStringList& lines, const QString& header, Match&& match)
{
    const int start = findMarker(lines, header);
    if (start < 0)
        return false;
    for (int i = start + 1; lineAt(lines, i).startsWith(L::kEntryPrefix); i += 2) {
        if (match(afterPrefix(lines[i]), afterPrefix(lineAt(lines, i + 1))))
            return true;
    }
    return false;
}

} // namespace

bool MayEditTest(const QStringList& lines, const EditorUser& user)
{
    if (user.role == kRoleAdministrator)
        return true;
    const int access = findMarker(lines, L::kAccess);
    if (access >= 0 && isFlagYes(lineAt(lines, access + 1)))
        return true;
    if (!user.group.isEmpty() &&
        anyEntry(lines, L::kGroups, [&](const QString& name, const QString& level) {
            return name == user.group && level == AccessTexts::kMayEdit;
        }))
        return true;
    const QString keyFile = user.keyFileName.toUpper();
    return anyEntry(lines, L::kPersons, [&](const QString& name, const QString& level) {
        return name.toUpper() == keyFile && level == AccessTexts::kMayEdit;
    });
}

std::optional<FontSpec> ReadFontLine(QStringView line)
{
    const FontLineRead read = readFontLine(line);
    if (read.status == FontLineRead::Status::Malformed)
        return std::nullopt;
    return read.font;
}

QStringList RebuildVariantList(const QStringList& text)
{
    QStringList ids;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i].startsWith(L::kVariantHeader))
            ids.append(text[i].mid(L::kVariantHeader.size()));
    }
    return ids;
}

namespace {

// Reads lines by position and remembers the first failure.
class LineReader
{
public:
    explicit LineReader(const QStringList& lines) : m_lines(lines) {}

    QString line(int index) const { return lineAt(m_lines, index); }

    // A strict integer, clamped into [low, high]; 0 after a failure.
    int integer(int index, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max())
    {
        const auto value = parseStrictInt(line(index));
        if (!value) {
            fail(QStringLiteral("строка %1 «%2» не является целым числом")
                     .arg(index + 1)
                     .arg(line(index)));
            return 0;
        }
        return std::clamp(*value, low, high);
    }

    FontSpec font(int index)
    {
        const auto font = ReadFontLine(line(index));
        if (!font) {
            fail(QStringLiteral("строка %1 «%2»: шрифт записан неверно")
                     .arg(index + 1)
                     .arg(line(index)));
            return FontSpec();
        }
        return *font;
    }

    // A colour line of the general design: a value whose number is 0 (or no number) is the default.
    int colourOrDefault(int index, int fallback)
    {
        if (SafeStrToFloat(line(index)) == 0)
            return fallback;
        return integer(index);
    }

    void fail(const QString& reason)
    {
        if (m_reason.isEmpty())
            m_reason = reason;
    }
    bool failed() const { return !m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }

private:
    const QStringList& m_lines;
    QString m_reason;
};

// "1" to "4" selects a choice; anything else leaves it.
void readChoice(const QString& line, int* choice)
{
    const auto value = parseStrictInt(line);
    if (value && *value >= 1 && *value <= 4 && line.size() == 1)
        *choice = *value;
}

QStringList linesWithPrefix(const QStringList& text, int* index, const QString& prefix)
{
    QStringList lines;
    while (lineAt(text, *index).startsWith(prefix)) {
        lines.append(text[*index].mid(prefix.size()));
        ++*index;
    }
    return lines;
}

} // namespace

VariantLoad LoadQuestionVariant(const QStringList& text, const QString& id,
                                const QuestionVariantFields& shown, const QString& testsFolder,
                                const PictureCheck& pictureCheck)
{
    VariantLoad load;
    const int header = findMarker(text, QString(L::kVariantHeader + id));
    if (header < 0)
        return load;
    LineReader reader(text);
    QuestionVariantFields fields = shown;
    fields.id = id;
    int i = header + 1;
    fields.questionFont = reader.font(i++);
    if (const auto alignment = alignmentFromText(reader.line(i++)))
        fields.alignment = *alignment;
    fields.textHeight = reader.integer(i++, Bounds::kTextHeightMin, Bounds::kTextHeightMax);
    fields.questionText = linesWithPrefix(text, &i, L::kQuestionPrefix);
    fields.multiVariant = reader.line(i) == L::kMultiVariant;
    if (fields.multiVariant)
        ++i;
    fields.answerFont = reader.font(i++);
    fields.rowHeight = reader.integer(i++, Bounds::kRowHeightMin, Bounds::kRowHeightMax);
    fields.answers.clear();
    while (reader.line(i).startsWith(L::kAnswerPrefix)) {
        fields.answers.append(AnswerRow{afterPrefix(reader.line(i)),
                                        afterPrefix(reader.line(i + 1)),
                                        afterPrefix(reader.line(i + 2))});
        i += 3;
    }
    if (reader.line(i) == L::kPicture) {
        const QString name = reader.line(i + 1);
        const PictureLookup picture = lookUpTestPicture(testsFolder, name, pictureCheck);
        fields.picturePath = picture.path;
        if (picture.status != PictureLookup::Status::Found) {
            load.missingPicture = name;
            reader.fail(pictureProblemText(picture, name, testsFolder));
        }
        fields.pictureWidth = reader.integer(i + 2, 0, Bounds::kSizeMax);
        fields.pictureHeight = reader.integer(i + 3, 0, Bounds::kSizeMax);
        readChoice(reader.line(i + 4), &fields.placement);
        readChoice(reader.line(i + 5), &fields.frame);
        i += 6;
    } else {
        fields.picturePath.clear();
        fields.pictureWidth = TestDefaults::kPictureWidth;
        fields.pictureHeight = TestDefaults::kPictureHeight;
        fields.placement = 1;
        fields.frame = 1;
    }
    if (reader.line(i) == L::kWindow) {
        fields.windowWidth = reader.integer(i + 1, 0, Bounds::kSizeMax);
        fields.windowHeight = reader.integer(i + 2, 0, Bounds::kSizeMax);
        fields.windowColor = reader.integer(i + 3);
        i += 4;
    }
    if (reader.line(i) == L::kHelp) {
        fields.helpOn = true;
        fields.helpCommand = reader.line(i + 1);
        i += 2;
        fields.helpText = linesWithPrefix(text, &i, L::kHelpPrefix);
    } else {
        fields.helpOn = false;
        fields.helpCommand.clear();
        fields.helpText.clear();
    }
    if (reader.failed()) {
        load.status = VariantLoad::Status::Failed;
        load.reason = QStringLiteral("вопрос id %1: ").arg(id) + reader.reason();
        return load;
    }
    load.status = VariantLoad::Status::Loaded;
    load.fields = fields;
    return load;
}

namespace {

void readGeneralDesign(LineReader& reader, const QString& folder, const PictureCheck& check,
                       GeneralDesign& design)
{
    design.title = reader.line(1);
    design.showTitleAtPosition = isFlagYes(reader.line(2));
    design.titleFont = reader.font(3);
    design.titleX = reader.integer(4, 0, Bounds::kPositionMax);
    design.titleY = reader.integer(5, 0, Bounds::kPositionMax);
    design.shadowOn = isFlagYes(reader.line(6));
    design.shadowColor = reader.integer(7);
    design.shadowOffset = reader.integer(8, Bounds::kShadowOffsetMin, Bounds::kShadowOffsetMax);
    design.texturePath = findTestPicture(folder, reader.line(9), check);
    if (reader.line(10) != L::kMap && reader.line(11) != L::kMap) {
        design.mainColor = reader.colourOrDefault(10, TestDefaults::kMainColor);
        design.headerColor = reader.colourOrDefault(11, TestDefaults::kHeaderColor);
    } else {
        design.mainColor = TestDefaults::kMainColor;
        design.headerColor = TestDefaults::kHeaderColor;
    }
}

void readMap(const QStringList& text, LineReader& reader, QuestionMap& map)
{
    const int marker = findMarker(text, L::kMap);
    if (marker < 0)
        return;
    const bool random = reader.line(marker + 1) == L::kNo;
    const int variants = random ? 1 : reader.integer(marker + 1);
    const int questions = reader.integer(marker + 2);
    if (reader.failed())
        return;
    map.setRandomMode(random);
    map.resize(questions, variants);
    for (int row = 0; row < map.questionCount(); ++row)
        map.setRowFromText(row, reader.line(marker + 3 + row));
}

void readAccess(const QStringList& text, AccessRights& access)
{
    resetAllLevels(access);
    const int marker = findMarker(text, L::kAccess);
    if (marker >= 0) {
        setAnyoneMayEdit(access, isFlagYes(lineAt(text, marker + 1)));
        setAnyoneMayTake(access, isFlagYes(lineAt(text, marker + 2)));
        for (PersonRow& person : access.persons) {
            if (access.anyoneMayTake)
                person.level = AccessTexts::kUnlimited;
            if (access.anyoneMayEdit)
                person.level = AccessTexts::kMayEdit;
        }
    }
    anyEntry(text, L::kGroups, [&](const QString& name, const QString& level) {
        for (GroupRow& group : access.groups) {
            if (group.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            group.level = level;
            for (PersonRow& person : access.persons) {
                if (belongsToGroup(person, group))
                    person.level = level;
            }
            break;
        }
        return false;
    });
    anyEntry(text, L::kPersons, [&](const QString& name, const QString& level) {
        for (PersonRow& person : access.persons) {
            if (person.keyFileName.compare(name, Qt::CaseInsensitive) == 0) {
                person.level = level;
                break;
            }
        }
        return false;
    });
}

void readIndicators(const QStringList& text, LineReader& reader, Indicators& indicators)
{
    const int introduction = findMarker(text, L::kIntroduction);
    indicators.introductionOn = introduction >= 0;
    indicators.introduction.clear();
    if (introduction >= 0) {
        int i = introduction + 1;
        indicators.introduction = linesWithPrefix(text, &i, L::kEntryPrefix);
    }
    indicators.scoreIndicator = findMarker(text, L::kScoreIndicator, 1) >= 0;
    const int time = findMarker(text, L::kTimeControl);
    indicators.timeControl = time >= 0;
    if (time >= 0) {
        indicators.hours = reader.integer(time + 1, 0, Bounds::kHoursMax);
        indicators.minutes = reader.integer(time + 2, 0, Bounds::kMinutesMax);
        indicators.timeIndicator = isFlagYes(reader.line(time + 3));
    } else {
        indicators.hours = 0;
        indicators.minutes = 10;
        indicators.timeIndicator = true;
    }
}

QList<ScoreMessageRow> readMessages(const QStringList& text, ScoreMessages& messages)
{
    QList<ScoreMessageRow> lost;
    messages.rows = {};
    messages.report = true;
    const int marker = findMarker(text, L::kMessages);
    if (marker < 0)
        return lost;
    messages.report = isFlagYes(lineAt(text, marker + 1));
    int row = 0;
    for (int i = marker + 2; lineAt(text, i).startsWith(L::kEntryPrefix); i += 3, ++row) {
        const ScoreMessageRow message{afterPrefix(text[i]), afterPrefix(lineAt(text, i + 1)),
                                      afterPrefix(lineAt(text, i + 2))};
        if (row < ScoreMessages::kRows)
            messages.rows[row] = message;
        else
            lost.append(message);
    }
    return lost;
}

} // namespace

ParseOutcome ParseTestText(const QStringList& text, const EditorDocument& current,
                           const PictureCheck& pictureCheck)
{
    ParseOutcome outcome;
    EditorDocument document = current;
    LineReader reader(text);
    readGeneralDesign(reader, document.currentTestsFolder, pictureCheck, document.design);
    readMap(text, reader, document.map);
    readAccess(text, document.access);
    readIndicators(text, reader, document.indicators);
    outcome.lostMessageRows = readMessages(text, document.messages);
    if (reader.failed()) {
        outcome.reason = reader.reason();
        return outcome;
    }
    outcome.variantIds = RebuildVariantList(text);
    if (outcome.variantIds.isEmpty()) {
        outcome.reason = QStringLiteral("в тесте нет ни одного варианта вопроса");
        return outcome;
    }
    const VariantLoad load = LoadQuestionVariant(text, outcome.variantIds.first(), document.variant,
                                                 document.currentTestsFolder, pictureCheck);
    if (load.status != VariantLoad::Status::Loaded) {
        outcome.reason = load.reason;
        outcome.missingPicture = load.missingPicture;
        return outcome;
    }
    document.variant = load.fields;
    outcome.document = std::move(document);
    outcome.ok = true;
    return outcome;
}

} // namespace examora::editor
