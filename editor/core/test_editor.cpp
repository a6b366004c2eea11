/*
 * TestEditor holds the editor document, the generated TestText, the text last saved, and the paths
 * of picture copies made while the test is new. Most edits change the document and then call
 * generate, which rebuilds m_text from it. Opening parses a text into a new document; saving
 * copies pictures beside the target file, applies renames and writes the text. Both opening and
 * saving reset the saved text. Copies made for an unsaved test are removed on a new test, on an
 * open, on destruction, and on a save unless the saved text names them.
 */
#include "test_editor.h"

#include "editor/core/editor_texts.h"

#include "common/core/folder_listing.h"
#include "common/core/number_list_file.h"
#include "editor/core/field_limits.h"

#include <QFile>
#include <QFileInfo>

namespace examora::editor {

namespace L = TestLiterals;

namespace {

bool sameFolder(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // The canonical path is empty for a missing file, so paths that do not exist are compared as
    // absolute paths.
    const QString canonical = first.canonicalFilePath();
    return canonical.isEmpty() ? first.absoluteFilePath() == second.absoluteFilePath()
                               : canonical == second.canonicalFilePath();
}

} // namespace

TestEditor::TestEditor(EditorEnvironment environment) : m_environment(std::move(environment))
{
    startNewTest();
}

TestEditor::~TestEditor()
{
    removeUnsavedCopies();
}

void TestEditor::removeUnsavedCopies(const QString& keptFolder)
{
    const QStringList named = pictureNamesOf(m_text);
    for (const QString& copy : std::as_const(m_unsavedCopies)) {
        // A copy survives only when it lies in the folder just saved to and the current text still
        // names it; the list is emptied either way.
        if (!keptFolder.isEmpty() && sameFolder(folderOf(copy), keptFolder) &&
            named.contains(fileNameOf(copy), Qt::CaseInsensitive))
            continue;
        QFile::remove(copy);
    }
    m_unsavedCopies.clear();
}

void TestEditor::startNewTest()
{
    removeUnsavedCopies();
    m_newTest = true;
    m_document = EditorDocument();
    AccessTables tables = readAccessTables(m_environment.personsFolder);
    m_document.access.persons = std::move(tables.persons);
    m_document.access.groups = std::move(tables.groups);
    letAuthorEdit(m_document.access, m_environment.user.role, m_environment.user.keyFileName);
    m_unreadableKeyFiles = std::move(tables.unreadableKeyFiles);
    m_document.currentTestsFolder = m_environment.testsFolder;
    // The map starts filled with the default variant's id.
    m_document.map.autoFill({m_document.variant.id});
    // The text is emptied first, so generate starts from no previous text.
    m_text.clear();
    m_regenerationEnabled = true;
    generate();
    // The saved text is the freshly generated one, so a new test starts without changes.
    m_savedText = m_text;
}

void TestEditor::newTest()
{
    startNewTest();
}

void TestEditor::setUser(const EditorUser& user)
{
    m_environment.user = user;
    AccessTables tables = readAccessTables(m_environment.personsFolder);
    AccessRights& access = m_document.access;
    // Persons new to the tables get a level from the anyone flags; groups get only edit or none.
    const QString startLevel = access.anyoneMayEdit   ? AccessTexts::kMayEdit
                               : access.anyoneMayTake ? AccessTexts::kUnlimited
                                                      : AccessTexts::kNone;
    for (PersonRow& person : tables.persons) {
        person.level = startLevel;
        for (const PersonRow& before : access.persons) {
            // Persons are matched by key file name and groups by name; a match keeps its former
            // level.
            if (before.keyFileName == person.keyFileName) {
                person.level = before.level;
                break;
            }
        }
    }
    for (GroupRow& group : tables.groups) {
        group.level = access.anyoneMayEdit ? AccessTexts::kMayEdit : AccessTexts::kNone;
        for (const GroupRow& before : access.groups) {
            if (before.name == group.name) {
                group.level = before.level;
                break;
            }
        }
    }
    access.persons = std::move(tables.persons);
    access.groups = std::move(tables.groups);
    // Only a new test grants the author edit rights here.
    if (m_newTest)
        letAuthorEdit(access, user.role, user.keyFileName);
    m_unreadableKeyFiles = std::move(tables.unreadableKeyFiles);
    // Whether changes were unsaved is taken before generate, so an unchanged test stays unchanged
    // after the user switch.
    const bool unsaved = hasUnsavedChanges();
    generate();
    if (!unsaved)
        m_savedText = m_text;
}

bool TestEditor::generate()
{
    if (!m_regenerationEnabled)
        return false;
    // Long lines of the texts are wrapped, so that nothing has to be cut.
    QuestionVariantFields& variant = m_document.variant;
    Indicators& indicators = m_document.indicators;
    // The copies show afterwards whether wrapping changed any text.
    const QStringList question = variant.questionText;
    const QStringList help = variant.helpText;
    const QStringList introduction = indicators.introduction;
    variant.questionText = wrapLongLines(question, FieldLimits::kPrefixedLine);
    variant.helpText = wrapLongLines(help, FieldLimits::kPrefixedLine);
    indicators.introduction = wrapLongLines(introduction, FieldLimits::kPrefixedLine);
    QString pictureError;
    const QString& picture = m_document.variant.picturePath;
    if (!picture.isEmpty()) {
        const Result<PictureStore> store =
            storePictureInFolder(picture, m_document.currentTestsFolder);
        if (!store)
            pictureError = store.reason();
        else if (*store == PictureStore::Stored && m_newTest)
            m_unsavedCopies.append(m_document.currentTestsFolder + fileNameOf(picture));
    }
    m_lastGeneration = generateTestText(m_document, m_text);
    // A failed picture store does not stop generation; its reason travels in the result.
    m_lastGeneration.pictureError = pictureError;
    m_lastGeneration.wrappedTexts = variant.questionText != question || variant.helpText != help ||
                                    indicators.introduction != introduction;
    m_text = m_lastGeneration.text;
    return true;
}

OpenOutcome TestEditor::openTestFile(const QString& path)
{
    const NumberListFile file = readNumberListFile(path, FileKind::TestFile);
    if (!file.ok()) {
        OpenOutcome outcome;
        outcome.title = kReadErrorTitle;
        outcome.message = kIncompatibleFormat;
        // A bad key gets its own reason text; other read failures keep the reader's error.
        outcome.reason = file.status == NumberListStatus::BadKey ? kBadKeyReason : file.error;
        return outcome;
    }
    return openTestText(file.lines, folderOf(path));
}

OpenOutcome TestEditor::openTestText(const QStringList& lines, const QString& folder)
{
    OpenOutcome outcome;
    // Access is checked on the raw lines before any parsing.
    if (!MayEditTest(lines, m_environment.user)) {
        outcome.status = OpenOutcome::Status::NoAccess;
        outcome.title = kNoAccessTitle;
        outcome.message = kMayNotEditText;
        return outcome;
    }
    // Parsing starts from a copy of the current document, so a failure leaves the editor
    // untouched.
    EditorDocument start = m_document;
    start.currentTestsFolder = folder;
    ParseOutcome parsed = ParseTestText(lines, start, m_environment.pictureCheck);
    if (!parsed.ok) {
        outcome.title = kReadErrorTitle;
        outcome.message = kIncompatibleFormat;
        outcome.reason = parsed.reason;
        outcome.missingPicture = parsed.missingPicture;
        return outcome;
    }
    removeUnsavedCopies();
    m_newTest = false;
    m_document = std::move(parsed.document);
    m_text = lines;
    m_regenerationEnabled = true;
    generate();
    // The saved text is taken after regeneration, so it holds the generated form rather than the
    // file's lines.
    m_savedText = m_text;
    outcome.status = OpenOutcome::Status::Opened;
    outcome.lostMessageRows = parsed.lostMessageRows;
    return outcome;
}

Result<SavedTest> TestEditor::saveTestFile(const QString& fileName, const ClashQuestion& ask)
{
    SavedTest saved;
    // Regenerating first makes the written text match the document.
    generate();
    // Unencodable characters stop the save before any picture is copied.
    if (!m_lastGeneration.unencodable.isEmpty())
        return Failure{unencodableWarningText(m_lastGeneration.unencodable)};
    saved.path = testFileNameForSaving(fileName);
    const QString folder = folderOf(saved.path);
    const QString oldFolder = m_document.currentTestsFolder;
    // The on-screen picture and the texture paths serve as sources for names missing in the old
    // folder.
    const Result<PictureCopy> copied = copyPicturesInto(
        pictureNamesOf(m_text), {m_document.variant.picturePath, m_document.design.texturePath},
        oldFolder, folder, ask);
    if (!copied)
        return Failure{copied.reason()};
    const PictureCopy& copy = *copied;
    // A cancel returns success with nothing written; pictures already copied stay.
    if (copy.cancelled) {
        saved.cancelled = true;
        return saved;
    }
    QStringList text = m_text;
    // Renames go into a copy; m_text is replaced only after the write succeeds.
    for (const auto& [from, to] : copy.renamed)
        text = renamePicture(text, from, to);
    if (const Result<void> written = writeNumberListFile(saved.path, text); !written)
        return Failure{written.reason()};

    // From now on the pictures are those beside the saved file.
    m_text = text;
    m_savedText = text;
    // Copies in the new folder that the text names are kept.
    removeUnsavedCopies(folder);
    m_newTest = false;
    m_document.currentTestsFolder = folder;
    // A path is moved to the file of its name, after renames, beside the saved test; without such
    // a file it stays as it was.
    auto movedPath = [&](const QString& path) {
        if (path.isEmpty())
            return path;
        QString name = fileNameOf(path);
        for (const auto& [from, to] : copy.renamed) {
            if (name.compare(from, Qt::CaseInsensitive) == 0)
                name = to;
        }
        const QString beside = findFileIgnoringCase(folder, name);
        return beside.isEmpty() ? path : beside;
    };
    m_document.variant.picturePath = movedPath(m_document.variant.picturePath);
    m_document.design.texturePath = movedPath(m_document.design.texturePath);

    QStringList notes;
    // The note names the old and new folders, then lists the missing names one per line.
    if (!copy.missing.isEmpty())
        notes.append(kPicturesMissingNote.arg(oldFolder, folder) + copy.missing.join(u'\n'));
    for (const auto& [from, to] : copy.renamed)
        notes.append(kPictureRenamedNote.arg(from, to));
    saved.warning = notes.join(u'\n');
    return saved;
}

bool TestEditor::savingLocksAuthorOut()
{
    const EditorUser& user = m_environment.user;
    // A user without a key file is never reported as locked out.
    if (user.keyFileName.isEmpty())
        return false;
    // Access is checked against the text that a save would write.
    generate();
    return !MayEditTest(m_text, user);
}

VariantLoad TestEditor::selectVariant(const QString& id)
{
    // On any status other than Loaded the document is left unchanged.
    VariantLoad load = LoadQuestionVariant(
        m_text, id, m_document.variant, m_document.currentTestsFolder, m_environment.pictureCheck);
    if (load.status == VariantLoad::Status::Loaded) {
        m_document.variant = load.fields;
        // The index is -1 when the id is not among the variant ids.
        m_lastGeneration.currentVariantIndex = int(variantIds().indexOf(id));
    }
    return load;
}

QString TestEditor::newVariant(bool copy, QuestionMap::Placement* placement)
{
    // The id is chosen before the fields are cleared; with copy, the current fields are kept under
    // the new id.
    const QString id = nextVariantId(variantIds());
    if (!copy)
        m_document.variant.clearForNewVariant();
    m_document.variant.id = id;
    const QuestionMap::Placement placed = m_document.map.placeNewId(id);
    if (placement)
        *placement = placed;
    m_regenerationEnabled = true;
    generate();
    return id;
}

DeleteOutcome TestEditor::checkDeleteVariant() const
{
    DeleteOutcome outcome;
    QStringList remaining = variantIds();
    // Every occurrence of the current id is removed, so only other ids count as remaining.
    remaining.removeAll(m_document.variant.id);
    if (remaining.isEmpty()) {
        outcome.status = DeleteOutcome::Status::OnlyVariant;
        outcome.title = kCannotDeleteTitle;
        outcome.message = kOnlyVariantText;
    }
    return outcome;
}

DeleteOutcome TestEditor::deleteVariant()
{
    DeleteOutcome outcome = checkDeleteVariant();
    if (outcome.status == DeleteOutcome::Status::OnlyVariant)
        return outcome;
    const QString current = m_document.variant.id;
    QStringList remaining = variantIds();
    remaining.removeAll(current);
    // The map is changed on a copy and committed only when there is no block or the next variant
    // loads.
    QuestionMap map = m_document.map;
    map.removeId(current);
    bool found = false;
    const QStringList text = removeVariantBlock(m_text, current, &found);
    // Without a block only the map loses the id; the text stays as it was.
    if (!found) {
        m_document.map = map;
        outcome.status = DeleteOutcome::Status::NoBlock;
        return outcome;
    }
    // checkDeleteVariant guarantees that remaining is not empty here.
    const VariantLoad load =
        LoadQuestionVariant(text, remaining.first(), m_document.variant,
                            m_document.currentTestsFolder, m_environment.pictureCheck);
    // A failed load leaves the map, the variant and the text unchanged.
    if (load.status != VariantLoad::Status::Loaded) {
        outcome.status = DeleteOutcome::Status::Failed;
        outcome.title = kReadErrorTitle;
        outcome.message = load.reason;
        return outcome;
    }
    m_document.map = map;
    m_document.variant = load.fields;
    m_text = text;
    m_regenerationEnabled = true;
    generate();
    return outcome;
}

void TestEditor::autoFillMap()
{
    m_document.map.autoFill(variantIds());
    generate();
}

void TestEditor::setMapCell(int row, int column, const QString& id)
{
    m_document.map.setCell(row, column, id);
    generate();
}

void TestEditor::setRandomMode(bool random)
{
    m_document.map.setRandomMode(random);
    generate();
}

void TestEditor::resizeMap(int questions, int variants)
{
    // Unlike the other map setters, this does not regenerate.
    m_document.map.resize(questions, variants);
}

void TestEditor::setAnyoneMayEdit(bool on)
{
    editor::setAnyoneMayEdit(m_document.access, on);
    generate();
}

void TestEditor::setAnyoneMayTake(bool on)
{
    editor::setAnyoneMayTake(m_document.access, on);
    generate();
}

void TestEditor::forbidAll()
{
    editor::forbidAll(m_document.access);
    generate();
    // The access counts are recomputed after generate.
    m_lastGeneration.counts.access = countAccess(m_document.access);
}

bool TestEditor::nextPersonLevel(int row)
{
    // No regeneration here; only the access counts are refreshed.
    if (!NextPersonLevel(m_document.access, row))
        return false;
    m_lastGeneration.counts.access = countAccess(m_document.access);
    return true;
}

bool TestEditor::nextGroupLevel(int row)
{
    if (!NextGroupLevel(m_document.access, row))
        return false;
    m_lastGeneration.counts.access = countAccess(m_document.access);
    return true;
}

QString deleteVariantQuestionTitle()
{
    return kDeleteVariantTitle;
}

QString deleteVariantQuestionText(const QString& id)
{
    return kDeleteVariantQuestion.arg(id);
}

QString unsavedChangesTitle()
{
    return kUnsavedChangesTitle;
}

QString unsavedChangesText()
{
    return kUnsavedChangesQuestion;
}

QString windowCaptionFor(const QString& path)
{
    return QStringLiteral("Examora [") + path + u']';
}

QString testFileNameForSaving(const QString& fileName)
{
    // A dot anywhere in the name counts as an extension; e.g. "exam" becomes "exam.tst", while
    // "exam.v2" stays.
    return fileName.contains(u'.') ? fileName : fileName + QStringLiteral(".tst");
}

bool savesWithoutDialog(const QString& rememberedFileName)
{
    // The remembered name has to be an existing plain file.
    return !rememberedFileName.isEmpty() && QFileInfo(rememberedFileName).isFile();
}

QString lostMessagesText(const QList<ScoreMessageRow>& rows)
{
    QStringList lost;
    for (const ScoreMessageRow& row : rows)
        lost.append(row.text + QStringLiteral(" (") + row.lower + QStringLiteral(" - ") +
                    row.upper + u')');
    // Each lost row reads as its text followed by its bounds in brackets, one per line after the
    // heading.
    return kLostMessagesText.arg(ScoreMessages::kRows) + lost.join(u'\n');
}

namespace {

// The digits of a whole number without sign and leading zeros, or an empty
// text when the id is no whole number. Negative numbers count as none: they
// never are the largest id.
QString wholeNumberDigits(QStringView id)
{
    // A single leading plus is dropped; a minus fails the digit test below.
    if (id.startsWith(u'+'))
        id = id.sliced(1);
    if (id.isEmpty())
        return QString();
    for (const QChar c : id) {
        if (c < u'0' || c > u'9')
            return QString();
    }
    // Leading zeros go, but one zero stays, so "000" gives "0".
    while (id.size() > 1 && id.front() == u'0')
        id = id.sliced(1);
    return id.toString();
}

} // namespace

QString nextVariantId(const QStringList& variantIds)
{
    // Compared and counted as decimal digits, so that an id at the end of the
    // int range still gets a successor that no other variant has.
    QString largest = QStringLiteral("0");
    for (const QString& id : variantIds) {
        const QString digits = wholeNumberDigits(id);
        // A longer digit string is the larger number; at equal length, comparing as text matches
        // numeric order. Non-numeric ids give an empty text and never win.
        if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest))
            largest = digits;
    }
    // Adds one to the decimal digits: trailing nines become zeros and the next digit rises; e.g.
    // "199" gives "200", "999" gives "1000", and no numeric id gives "1".
    qsizetype i = largest.size() - 1;
    while (i >= 0 && largest[i] == u'9')
        largest[i--] = u'0';
    if (i < 0)
        largest.prepend(u'1');
    else
        largest[i] = QChar(largest[i].unicode() + 1);
    return largest;
}

QStringList removeVariantBlock(const QStringList& text, const QString& id, bool* found)
{
    const int header = findMarker(text, QString(L::kVariantHeader + id));
    if (found)
        *found = header >= 0;
    if (header < 0)
        return text;
    int end = header + 1;
    // The block runs until the next line that contains the variant header, or to the end of the
    // text.
    while (end < text.size() && !text[end].contains(L::kVariantHeader))
        ++end;
    QStringList result = text.mid(0, header);
    result.append(text.mid(end));
    return result;
}

} // namespace examora::editor
