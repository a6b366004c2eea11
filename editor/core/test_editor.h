#pragma once
// TestEditor: the state behind the editor's main window. It holds the
// document (what the tabs show), the TestText (Memo1, the store), the
// RegenerationEnabled switch and the outputs of the last generation. The
// window copies control values into document(), calls generate() (the
// handler Edit1Change), and renders lastGeneration() and document(). The
// operations below are the commands of the tabs; each returns what the
// window must show.

#include "editor/core/access_tables.h"
#include "editor/core/editor_document.h"
#include "editor/core/pictures.h"
#include "editor/core/test_text_generator.h"
#include "editor/core/test_text_parser.h"

#include <QString>
#include <QStringList>

namespace examora::editor {

struct EditorEnvironment
{
    EditorUser user;
    QString personsFolder;
    QString testsFolder;       // the first CurrentTestsFolder
    PictureCheck pictureCheck; // optional: can the file be shown as a picture
};

// The outcome of opening a test (N7Click steps 2 to 7).
struct OpenOutcome
{
    enum class Status
    {
        Opened,
        NoAccess, // "Examora: Нет доступа"
        Failed,   // "Examora: Ошибка чтения"
    } status = Status::Failed;
    QString title;   // of the message box, empty when Opened
    QString message; // the program's text
    QString reason;  // why it failed, shown on a second line (names a missing picture file)
    QString missingPicture;
    QList<ScoreMessageRow> lostMessageRows; // message entries beyond the 12 rows
    bool opened() const { return status == Status::Opened; }
    QString fullMessage() const { return reason.isEmpty() ? message : message + u'\n' + reason; }
};

// A save (SaveTestFile) that was not refused; a refused one gives why
// nothing was written.
struct SavedTest
{
    bool cancelled = false; // the author cancelled at a picture name clash: nothing written
    QString path;           // the file written (".tst" appended to a name without any ".")
    QString warning;        // written, but pictures were missing or stored under new names
};

// The outcome of deleting the current variant (Button9Click).
struct DeleteOutcome
{
    enum class Status
    {
        Deleted,
        OnlyVariant, // warning "Examora: Удаление невозможно"
        NoBlock,     // the block was not in the text: only its map cells were emptied
        Failed,      // the variant to show next could not be loaded; nothing changed
    } status = Status::Deleted;
    QString title;
    QString message;
};

class TestEditor
{
public:
    // FormCreate: reads the persons and groups, makes the new test's
    // document, fills the map automatically and generates the first text.
    explicit TestEditor(EditorEnvironment environment);
    // Pictures copied into the tests folder for a test never saved are removed.
    ~TestEditor();
    TestEditor(const TestEditor&) = delete;
    TestEditor& operator=(const TestEditor&) = delete;

    EditorDocument& document() { return m_document; }
    const EditorDocument& document() const { return m_document; }
    const QStringList& text() const { return m_text; } // Memo1
    // Text editor mode (N18): the author's hand edits replace the text.
    void setText(const QStringList& text) { m_text = text; }
    const GenerationResult& lastGeneration() const { return m_lastGeneration; }
    const EditorEnvironment& environment() const { return m_environment; }
    // The user who logged in after the start: opening checks this user's
    // rights. The persons and groups are read again (accounts may have
    // changed before the login); rows that stood before keep their levels,
    // new rows take the level the two switches give. Regenerates.
    void setUser(const EditorUser& user);
    // Key files skipped at start, and the note the window shows about them.
    const QStringList& unreadableKeyFiles() const { return m_unreadableKeyFiles; }

    bool regenerationEnabled() const { return m_regenerationEnabled; }
    void setRegenerationEnabled(bool enabled) { m_regenerationEnabled = enabled; }

    // Edit1Change: stores a new picture into the CurrentTestsFolder and
    // rebuilds the text. Returns false (and changes nothing) while
    // RegenerationEnabled is off.
    bool generate();

    // N7Click from step 2: reads, checks access, parses, generates.
    OpenOutcome openTestFile(const QString& path);
    // The same for a text already decoded, lying in `folder`.
    OpenOutcome openTestText(const QStringList& lines, const QString& folder);
    // SaveTestFile under the dialog's file name. Every picture and the texture
    // the test names are copied into the file's folder first; `ask` decides
    // when a name there is taken by another content (without it both are kept).
    Result<SavedTest> saveTestFile(const QString& fileName, const ClashQuestion& ask = {});
    // "Новый": the test of a fresh start, in the TestsFolder.
    void newTest();
    // The text differs from the one last opened, saved or started.
    bool hasUnsavedChanges() const { return m_text != m_savedText; }
    // Saving the text as it stands would take from the user who edits it the
    // right to open it again (asked before saving).
    bool savingLocksAuthorOut();

    // ComboBox2Click: loads the variant; on failure nothing changes.
    VariantLoad selectVariant(const QString& id);
    // Button8Click: "Новый" (copy false) or "Копировать" (copy true); the new id.
    QString newVariant(bool copy, QuestionMap::Placement* placement = nullptr);
    // Button9Click, step 1: the warning when the variant is the only one
    // (status OnlyVariant), else Deleted: the author may be asked.
    DeleteOutcome checkDeleteVariant() const;
    // Button9Click.
    DeleteOutcome deleteVariant();

    // Button14Click.
    void autoFillMap();
    // ComboBox3Exit: the chooser's text into a cell, then regenerate.
    void setMapCell(int row, int column, const QString& id);
    // SimpleVariantClick.
    void setRandomMode(bool random);
    // SpinEdit7Change (no regeneration; leaving the count field regenerates).
    void resizeMap(int questions, int variants);

    // CheckBox12Click and CheckBox13Click after the switch changed; both regenerate.
    void setAnyoneMayEdit(bool on);
    void setAnyoneMayTake(bool on);
    // Button10Click "Запретить всем".
    void forbidAll();
    // Double click / "Сменить доступ" (no regeneration: leaving the table regenerates).
    bool nextPersonLevel(int row);
    bool nextGroupLevel(int row);

    // The ids of the list of variants (ComboBox2).
    const QStringList& variantIds() const { return m_lastGeneration.variantIds; }

private:
    EditorEnvironment m_environment;
    EditorDocument m_document;
    void startNewTest();
    // Removes the copies a test never saved made in the tests folder, but those in
    // `keptFolder` that the text names.
    void removeUnsavedCopies(const QString& keptFolder = QString());

    bool m_newTest = true;       // not opened from a file, never saved
    QStringList m_unsavedCopies; // pictures copied into a folder for the new test

    QStringList m_text;
    QStringList m_savedText; // the text as last opened, saved or started
    GenerationResult m_lastGeneration;
    QStringList m_unreadableKeyFiles;
    bool m_regenerationEnabled = true;
};

// Switches RegenerationEnabled off while the window fills its controls from
// the document (their change events must not regenerate), and back after.
class RegenerationPause
{
public:
    explicit RegenerationPause(TestEditor& editor)
        : m_editor(editor), m_wasEnabled(editor.regenerationEnabled())
    {
        m_editor.setRegenerationEnabled(false);
    }
    ~RegenerationPause() { m_editor.setRegenerationEnabled(m_wasEnabled); }
    RegenerationPause(const RegenerationPause&) = delete;
    RegenerationPause& operator=(const RegenerationPause&) = delete;

private:
    TestEditor& m_editor;
    bool m_wasEnabled;
};

// The title of a test's window: "Examora [" + path + "]".
QString windowCaptionFor(const QString& path);
// The dialog's file name as written: ".tst" appended when it has no "." at all.
QString testFileNameForSaving(const QString& fileName);
// "Сохранить" writes to the remembered file without asking for a name while
// that file still exists; otherwise the save dialog asks.
bool savesWithoutDialog(const QString& rememberedFileName);
// The warning after an open about the message entries beyond the table's rows.
QString lostMessagesText(const QList<ScoreMessageRow>& rows);
// The question before deleting a variant.
QString deleteVariantQuestionTitle();
QString deleteVariantQuestionText(const QString& id);
// The question about unsaved changes ("Сохранить изменения?", Да / Нет / Отмена).
QString unsavedChangesTitle();
QString unsavedChangesText();
// The largest whole-number id plus one, 1 when there is none.
QString nextVariantId(const QStringList& variantIds);
// The text without the block of a variant (its header up to the next header); unchanged when
// absent.
QStringList removeVariantBlock(const QStringList& text, const QString& id, bool* found = nullptr);

} // namespace examora::editor
