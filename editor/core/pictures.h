#pragma once
// Picture and texture files of a test: looked up by name in the
// CurrentTestsFolder, stored there as plain copies. Whether a file can be
// decoded is the window's concern: it may pass a check that tries to read it.
// A chosen file whose name is taken in the folder by another content is never
// silently replaced or ignored: the author is asked (ClashQuestion).

#include "common/core/result.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace examora::editor {

// True when the file at the full path can be shown as a picture.
using PictureCheck = std::function<bool(const QString& path)>;
// The core's check: the path names an existing plain file.
bool pictureFileExists(const QString& path);

struct PictureLookup
{
    enum class Status
    {
        Found,
        Missing,     // no file of that name
        Undecodable, // a file is there, but the check cannot read it as a picture
    } status = Status::Missing;
    QString path; // the full path when Found
};

// The picture `name` in `folder` (letter case ignored when the exact name is
// missing). An empty name names no picture (Missing).
PictureLookup lookUpTestPicture(const QString& folder, const QString& name,
                                const PictureCheck& check);
// Its full path, or an empty text when it is not Found.
QString findTestPicture(const QString& folder, const QString& name, const PictureCheck& check);
// Why a picture named by a test cannot be shown, for the author.
QString pictureProblemText(const PictureLookup& lookup, const QString& name, const QString& folder);

// What the author decides when a chosen file's name is taken in the folder by
// a file of another content.
enum class ClashAnswer
{
    Replace,  // the chosen file replaces the one in the folder
    KeepBoth, // the chosen file is stored under a free name (name_2.bmp, ...)
    Cancel,   // nothing changes
};
using ClashQuestion = std::function<ClashAnswer(const QString& name, const QString& folder)>;
// The question's title and text.
QString clashQuestionTitle();
QString clashQuestionText(const QString& name, const QString& folder, const QString& freeName);

// The first of name_2.ext, name_3.ext, ... that no file in `folder` has
// (letter case ignored).
QString freePictureName(const QString& folder, const QString& name);

// A chosen picture or texture brought into the tests folder; a failed copy
// gives its reason instead, and nothing changed.
struct PicturePlacement
{
    bool cancelled = false;
    QString path; // the file the test uses from now on
};
// A file outside `folder` whose name no file there has stays where it is (the
// generator or the save stores it). When the name is taken by the same
// content, the folder's file is used; by another content, the author is asked.
// A name longer than a line of the test is copied into the folder under a
// shortened free name, so the test never names a cut one.
Result<PicturePlacement> placeChosenPicture(const QString& sourcePath, const QString& folder,
                                            const ClashQuestion& ask);

enum class PictureStore
{
    NotNeeded, // no picture, or a file of its name is already in the folder
    Stored,    // copied into the folder
};

// Stores the picture at `sourcePath` into `folder` under its own name unless
// a file of that name is there already (an existing file is left untouched).
// A source that is gone or a failed copy gives the reason.
Result<PictureStore> storePictureInFolder(const QString& sourcePath, const QString& folder);

// Every picture file that a TestText names, in text order, each name once
// (letter case ignored).
QStringList pictureNamesOf(const QStringList& text);
// The text with every picture line and the texture line naming `from` (letter
// case ignored) naming `to` instead.
QStringList renamePicture(const QStringList& text, const QString& from, const QString& to);

// Copying the pictures and the texture of a test into the folder it is saved
// in, before the test file is written. A failed copy gives its reason
// instead: the test is not to be written.
struct PictureCopy
{
    QStringList missing;                    // named by the test, found nowhere
    QList<QPair<QString, QString>> renamed; // kept both: old name, new name
    bool cancelled = false;                 // the author cancelled at a clash
};
// `names` are looked up in `fromFolder`; `extraSources` are full paths used
// for names missing there (the picture on screen, the texture chosen from
// elsewhere). A file of the same name and content in `toFolder` is kept.
Result<PictureCopy> copyPicturesInto(const QStringList& names, const QStringList& extraSources,
                                     const QString& fromFolder, const QString& toFolder,
                                     const ClashQuestion& ask);

} // namespace examora::editor
