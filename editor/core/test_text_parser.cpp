/*
 * Reads a TestText back into an editor document. ParseTestText copies the current document and
 * fills in the general design, map, access rights, indicators and score messages from a
 * TestTextReader. It then lists the variants and loads the first one through LoadQuestionVariant.
 * Conversions go through one FirstFailure per read, which puts 0 or a default font in place of a
 * bad field, clamps numbers into their bounds and keeps only the first reason. A read therefore
 * always runs to its end and reports the earliest failure in call order. MayEditTest and
 * ReadFontLine are separate checks on the same text format.
 */
#include "test_text_parser.h"

#include "editor/core/editor_texts.h"

#include "common/core/accounts.h"
#include "common/core/formats.h"
#include "common/core/login_session.h"
#include "common/core/strict_int.h"
#include "common/core/test_text_reader.h"

#include <algorithm>
#include <limits>

namespace examora::editor {

namespace L = TestLiterals;

EditorUser EditorUser::fromLoginSession()
{
    // Copies the role, key file name and group of the current login into a plain value, so later
    // changes to the session do not reach the returned user.
    const LoginSession& session = loginSession();
    return EditorUser{session.role, session.keyFileName, session.group};
}

namespace {

// Whether any pair after the list `header` satisfies `match`.
template <typename Match>
bool anyEntry(const TestTextReader& reader, QStringView header, Match&& match)
{
    bool found = false;
    forEachAccessEntry(reader, header, [&](const AccessEntry& entry) {
        found = match(entry.name, entry.level);
        return found;
    });
    return found;
}

} // namespace

bool MayEditTest(const QStringList& lines, const EditorUser& user)
{
    // An administrator may edit any test without the text being read at all.
    if (user.role == kRoleAdministrator)
        return true;
    const TestTextReader reader(lines);
    const auto access = readAccessSwitches(reader);
    // A text without access switches does not deny here; it falls through to the group and person
    // lists.
    if (access && access->anyoneMayEdit)
        return true;
    // A user without a group skips the group list, so an empty group can never match an entry with
    // an empty name.
    if (!user.group.isEmpty() &&
        anyEntry(reader, L::kGroups, [&](const QString& name, const QString& level) {
            // Group names compare exactly, case included, while the key file below compares
            // without regard to case.
            return name == user.group && level == AccessTexts::kMayEdit;
        }))
        return true;
    // Both sides are upper-cased, so an entry "a.key" matches a user whose key file is "A.KEY".
    const QString keyFile = user.keyFileName.toUpper();
    return anyEntry(reader, L::kPersons, [&](const QString& name, const QString& level) {
        return name.toUpper() == keyFile && level == AccessTexts::kMayEdit;
    });
}

std::optional<FontSpec> ReadFontLine(QStringView line)
{
    const FontLineRead read = readFontLine(line);
    // Only a Malformed status is refused; every other status yields read.font.
    if (read.status == FontLineRead::Status::Malformed)
        return std::nullopt;
    return read.font;
}

QStringList RebuildVariantList(const QStringList& text)
{
    // The tester takes every line but the first; the editor leaves out the
    // last line instead (a header there starts no block).
    return TestTextReader(text).variantIds(0, int(text.size()) - 1);
}

namespace {

// The editor's rule for the fields of the test text: reading goes on past a
// field that does not convert, with 0 or the default font in its place, and
// the first failure is why the open fails. Numbers are clamped into the
// bounds of their fields.
class FirstFailure
{
public:
    // The default bounds are the whole int range, so a call without bounds only converts. A failed
    // field returns 0 before any clamping, so 0 comes back even when it lies outside [low, high].
    int integer(const TextField<int>& field, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max())
    {
        if (!field.ok()) {
            fail(kNotIntegerReason.arg(field.line + 1).arg(field.text));
            return 0;
        }
        // Example: with bounds 0 and kSizeMax, a width of -20 is read as 0.
        return std::clamp(field.value, low, high);
    }

    FontSpec font(const TextField<FontSpec>& field)
    {
        if (!field.ok()) {
            fail(kBadFontReason.arg(field.line + 1).arg(field.text));
            return FontSpec();
        }
        return field.value;
    }

    // A colour of the general design: a value whose number is 0 (or no number) is the default.
    int colourOrDefault(const TextField<int>& field, int fallback)
    {
        // Any text that SafeStrToFloat turns into 0 gives the fallback and records no failure.
        // Only a non-zero value reaches integer, which can still fail it; it is not clamped.
        if (SafeStrToFloat(field.text) == 0)
            return fallback;
        return integer(field);
    }

    void fail(const QString& reason)
    {
        // Only the first reason is kept, so later failures neither replace nor add to it. The
        // reason names the earliest failing call, which need not be the earliest line.
        if (m_reason.isEmpty())
            m_reason = reason;
    }
    bool failed() const { return !m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// "1" to "4" selects a choice; anything else leaves it.
void readChoice(const QString& line, int* choice)
{
    const auto value = parseStrictInt(line);
    // The length check refuses any spelling longer than one character even if it parses to 1 to 4,
    // and *choice then keeps its previous value.
    if (value && *value >= 1 && *value <= 4 && line.size() == 1)
        *choice = *value;
}

} // namespace

VariantLoad LoadQuestionVariant(const QStringList& text, const QString& id,
                                const QuestionVariantFields& shown, const QString& testsFolder,
                                const PictureCheck& pictureCheck)
{
    // load starts as NotFound with empty fields and no reason.
    VariantLoad load;
    const TestTextReader reader(text);
    const int header = reader.variantHeader(id);
    // An id without a header returns NotFound and no reason, so the caller's variant stays as
    // shown.
    if (header < 0)
        return load;
    const VariantBlock block = reader.variantBlock(header);
    FirstFailure check;
    // Starting from shown keeps every value the block does not set, such as the window values when
    // there is no window block.
    QuestionVariantFields fields = shown;
    fields.id = id;
    fields.questionFont = check.font(block.questionFont);
    // Without an alignment in the block, shown's alignment stays.
    if (block.alignment)
        fields.alignment = *block.alignment;
    fields.textHeight =
        check.integer(block.textHeight, Bounds::kTextHeightMin, Bounds::kTextHeightMax);
    fields.questionText = block.questionLines;
    fields.multiVariant = block.multiVariant;
    fields.answerFont = check.font(block.answerFont);
    fields.rowHeight = check.integer(block.rowHeight, Bounds::kRowHeightMin, Bounds::kRowHeightMax);
    fields.answers = block.answers;
    if (block.picture) {
        const QString& name = block.picture->name;
        const PictureLookup picture = lookUpTestPicture(testsFolder, name, pictureCheck);
        fields.picturePath = picture.path;
        // picturePath is set from the lookup even when the file is not found. The problem becomes
        // the reason only if no earlier field failed, reading still goes on, and missingPicture
        // lets the caller name the file.
        if (picture.status != PictureLookup::Status::Found) {
            load.missingPicture = name;
            check.fail(pictureProblemText(picture, name, testsFolder));
        }
        fields.pictureWidth = check.integer(block.picture->width, 0, Bounds::kSizeMax);
        fields.pictureHeight = check.integer(block.picture->height, 0, Bounds::kSizeMax);
        // Invalid placement or frame text keeps shown's value.
        readChoice(block.picture->placement.text, &fields.placement);
        readChoice(block.picture->frame.text, &fields.frame);
    } else {
        // A block without a picture resets the picture fields to their defaults instead of keeping
        // shown's, so the previous variant's picture does not carry over.
        fields.picturePath.clear();
        fields.pictureWidth = TestDefaults::kPictureWidth;
        fields.pictureHeight = TestDefaults::kPictureHeight;
        fields.placement = 1;
        fields.frame = 1;
    }
    if (block.window) {
        fields.windowWidth = check.integer(block.window->width, 0, Bounds::kSizeMax);
        fields.windowHeight = check.integer(block.window->height, 0, Bounds::kSizeMax);
        // The window colour has no bounds, so any integer is taken as is.
        fields.windowColor = check.integer(block.window->color);
    }
    fields.helpOn = block.help.has_value();
    fields.helpCommand = block.help ? block.help->command : QString();
    fields.helpText = block.help ? block.help->lines : QStringList();
    // On failure the fields are not returned, and the reason is prefixed through
    // kVariantReasonPrefix with the variant's id.
    if (check.failed()) {
        load.status = VariantLoad::Status::Failed;
        load.reason = kVariantReasonPrefix.arg(id) + check.reason();
        return load;
    }
    load.status = VariantLoad::Status::Loaded;
    load.fields = fields;
    return load;
}

namespace {

void readGeneralDesign(const TestTextReader& reader, FirstFailure& check, const QString& folder,
                       const PictureCheck& pictureCheck, GeneralDesign& design)
{
    const TitleFields title = reader.title();
    design.title = title.title;
    design.showTitleAtPosition = title.titleShown;
    design.titleFont = check.font(title.titleFont);
    design.titleX = check.integer(title.titleX, 0, Bounds::kPositionMax);
    design.titleY = check.integer(title.titleY, 0, Bounds::kPositionMax);
    design.shadowOn = title.shadowShown;
    design.shadowColor = check.integer(title.shadowColor);
    design.shadowOffset =
        check.integer(title.shadowOffset, Bounds::kShadowOffsetMin, Bounds::kShadowOffsetMax);
    // A missing texture fails nothing: findTestPicture's result is stored as is, unlike a
    // variant's picture.
    design.texturePath = findTestPicture(folder, title.texture, pictureCheck);
    // A text without colour lines gets both default colours.
    if (title.hasColours) {
        design.mainColor = check.colourOrDefault(title.mainColor, TestDefaults::kMainColor);
        design.headerColor = check.colourOrDefault(title.headerColor, TestDefaults::kHeaderColor);
    } else {
        design.mainColor = TestDefaults::kMainColor;
        design.headerColor = TestDefaults::kHeaderColor;
    }
}

void readMap(const TestTextReader& reader, FirstFailure& check, QuestionMap& map)
{
    const std::optional<MapSection> section = reader.map();
    if (!section)
        return;
    const bool random = section->randomMode;
    // In random mode the variant count is fixed at 1 and its line is never converted, so it cannot
    // fail the read.
    const int variants = random ? 1 : check.integer(section->variants);
    const int questions = check.integer(section->questions);
    // A failed count leaves the current map untouched; the whole read fails anyway because check
    // now holds a reason.
    if (check.failed())
        return;
    map.setRandomMode(random);
    map.resize(questions, variants);
    for (int row = 0; row < map.questionCount(); ++row)
        map.setRowFromText(row, reader.at(section->firstRow + row));
}

void readAccess(const TestTextReader& reader, AccessRights& access)
{
    // Levels are reset first, so no level of the current document survives. Access reading never
    // fails the read.
    resetAllLevels(access);
    if (const auto switches = readAccessSwitches(reader)) {
        setAnyoneMayEdit(access, switches->anyoneMayEdit);
        setAnyoneMayTake(access, switches->anyoneMayTake);
        for (PersonRow& person : access.persons) {
            // Edit is applied after take, so when both switches are on every person ends with the
            // edit level.
            if (access.anyoneMayTake)
                person.level = AccessTexts::kUnlimited;
            if (access.anyoneMayEdit)
                person.level = AccessTexts::kMayEdit;
        }
    }
    // Every pair counts, also one whose level line lacks its "->".
    forEachAccessEntry(reader, L::kGroups, [&](const AccessEntry& entry) {
        // Groups match without regard to case, and only the first group with that name is set. Its
        // members then take the group's level.
        for (GroupRow& group : access.groups) {
            if (group.name.compare(entry.name, Qt::CaseInsensitive) != 0)
                continue;
            group.level = entry.level;
            for (PersonRow& person : access.persons) {
                if (belongsToGroup(person, group))
                    person.level = entry.level;
            }
            break;
        }
        return false;
    });
    // Person entries are walked after group entries, so a person's own entry overrides the level
    // their group gave them.
    forEachAccessEntry(reader, L::kPersons, [&](const AccessEntry& entry) {
        for (PersonRow& person : access.persons) {
            if (person.keyFileName.compare(entry.name, Qt::CaseInsensitive) == 0) {
                person.level = entry.level;
                break;
            }
        }
        return false;
    });
}

void readIndicators(const TestTextReader& reader, FirstFailure& check, Indicators& indicators)
{
    const std::optional<QStringList> introduction = reader.introduction();
    indicators.introductionOn = introduction.has_value();
    indicators.introduction = introduction.value_or(QStringList());
    indicators.scoreIndicator = reader.scoreIndicator();
    const std::optional<TimeControlFields> time = reader.timeControl();
    indicators.timeControl = time.has_value();
    if (time) {
        indicators.hours = check.integer(time->hours, 0, Bounds::kHoursMax);
        indicators.minutes = check.integer(time->minutes, 0, Bounds::kMinutesMax);
        indicators.timeIndicator = time->indicatorShown;
    } else {
        // Without a time section the fields take 0 hours, 10 minutes and a shown indicator.
        indicators.hours = 0;
        indicators.minutes = 10;
        indicators.timeIndicator = true;
    }
}

QList<ScoreMessageRow> readMessages(const TestTextReader& reader, ScoreMessages& messages)
{
    QList<ScoreMessageRow> lost;
    // The rows are emptied and report is set before the section is looked at, so a text without
    // messages gives an empty table with report on.
    messages.rows = {};
    messages.report = true;
    const std::optional<MessagesSection> section = reader.messages();
    if (!section)
        return lost;
    messages.report = section->report;
    int row = 0;
    for (const MessageEntry& entry : section->entries) {
        const ScoreMessageRow message{entry.text, entry.lower, entry.upper};
        // Entries past kRows are returned as lost instead of being dropped: 14 entries fill rows 0
        // to 11 and return the last two.
        if (row < ScoreMessages::kRows)
            messages.rows[row] = message;
        else
            lost.append(message);
        ++row;
    }
    return lost;
}

} // namespace

ParseOutcome ParseTestText(const QStringList& text, const EditorDocument& current,
                           const PictureCheck& pictureCheck)
{
    ParseOutcome outcome;
    // All reading goes into this copy; current changes only if the caller takes outcome.document.
    EditorDocument document = current;
    const TestTextReader reader(text);
    FirstFailure check;
    // Each section is read even after an earlier one failed. lostMessageRows is therefore filled
    // on failure too, and the reason is the first failure in this order.
    readGeneralDesign(reader, check, document.currentTestsFolder, pictureCheck, document.design);
    readMap(reader, check, document.map);
    readAccess(reader, document.access);
    readIndicators(reader, check, document.indicators);
    outcome.lostMessageRows = readMessages(reader, document.messages);
    if (check.failed()) {
        outcome.reason = check.reason();
        return outcome;
    }
    outcome.variantIds = RebuildVariantList(text);
    // Variants are listed only after the sections read without failure; an empty list fails with
    // kNoVariantsReason.
    if (outcome.variantIds.isEmpty()) {
        outcome.reason = kNoVariantsReason;
        return outcome;
    }
    // The first listed variant is loaded, with document.variant as the shown values it falls back
    // on.
    const VariantLoad load = LoadQuestionVariant(text, outcome.variantIds.first(), document.variant,
                                                 document.currentTestsFolder, pictureCheck);
    // Any status but Loaded fails the parse, passing on the variant's reason and missing picture.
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
