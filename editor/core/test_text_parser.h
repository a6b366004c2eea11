#pragma once
// Reading a TestText back into the editor's document (TForm1.N7Click steps
// 3 to 5, ParseTestText, LoadQuestionVariant). Everything is read into a copy
// of the current document, which the caller takes only when the whole read
// succeeded, so a failed open leaves the editor as it was. Values read into
// bounded fields are clamped into their bounds; an integer line that is no
// integer, a FontSpec with broken numbers, a missing picture file or a text
// without any variant fail the read with a reason.

#include "editor/core/editor_document.h"
#include "editor/core/pictures.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace examora::editor {

// Who is logged in to the editor (from the LoginSession).
struct EditorUser
{
    QString role;
    QString keyFileName; // without folder
    QString group;

    static EditorUser fromLoginSession();
};

// May the user edit the test: an administrator, anyone-may-edit, or a group
// or person entry "может редактировать" for the user.
bool MayEditTest(const QStringList& lines, const EditorUser& user);

// A FontSpec line as the editor reads it: a line that is no FontSpec gives the
// window's own font (black "MS Sans Serif", height -11); nothing when its
// colour, height or size is no integer.
std::optional<FontSpec> ReadFontLine(QStringView line);

// The ids of the variant headers that begin a line, from the first line to
// the last-but-one, in text order; the first is the one to select.
QStringList RebuildVariantList(const QStringList& text);

struct VariantLoad
{
    enum class Status
    {
        Loaded,
        NotFound, // no header for the id: nothing happens
        Failed,   // see reason
    } status = Status::NotFound;
    QuestionVariantFields fields; // the loaded variant when Loaded
    QString reason;               // why it failed, for the author
    QString missingPicture;       // the picture file name that is missing, if that was the cause
};

// LoadQuestionVariant: the fields of a variant's block. `shown` is the variant
// on screen before: its window values stay when the block has no window block,
// and its alignment, placement and frame when the block's values are invalid.
VariantLoad LoadQuestionVariant(const QStringList& text, const QString& id,
                                const QuestionVariantFields& shown, const QString& testsFolder,
                                const PictureCheck& pictureCheck = {});

struct ParseOutcome
{
    bool ok = false;
    QString reason;          // why the read failed
    QString missingPicture;  // the missing picture file name, when that was the cause
    EditorDocument document; // the filled document when ok
    QStringList variantIds;  // the list of variants; the first is loaded
    QList<ScoreMessageRow> lostMessageRows; // message entries beyond the table's 12
};

// ParseTestText: fills a copy of `current` from the text. The copy keeps what
// the text does not set (the map without its section, the switches without
// the access section, the window values of a variant without window block).
// `current.currentTestsFolder` must already be the folder of the test.
ParseOutcome ParseTestText(const QStringList& text, const EditorDocument& current,
                           const PictureCheck& pictureCheck = {});

} // namespace examora::editor
