/*
 * Looks up, copies and renames the picture files that a test names. Lookups go through
 * findFileIgnoringCase and an optional decodability check. Copies read the whole source and write
 * the target atomically through copyFile. bringInto is the shared step for a taken name: same
 * content reuses the folder's file, otherwise the ClashQuestion decides; placeChosenPicture and
 * copyPicturesInto both use it. pictureNamesOf and renamePicture scan the same lines of a
 * TestText: the fixed texture line, and the line after each picture marker from the questions
 * marker on.
 */
#include "pictures.h"

#include "editor/core/editor_texts.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/test_format.h"
#include "editor/core/field_limits.h"

#include <QFileInfo>

namespace examora::editor {

namespace L = TestLiterals;

namespace {

// The texture line of a generated text (the section "=>ТЕСТ" has fixed lines).
constexpr int kTextureLine = 9;

// Picture blocks stand only among the variants.
int questionsStart(const QStringList& text)
{
    // A missing questions marker gives the text size, so the picture loops run zero times.
    const int marker = findMarker(text, L::kQuestions);
    return marker < 0 ? int(text.size()) : marker;
}

} // namespace

bool pictureFileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

PictureLookup lookUpTestPicture(const QString& folder, const QString& name,
                                const PictureCheck& check)
{
    PictureLookup lookup;
    // The default lookup is returned, whose status is Missing and whose path is empty.
    if (name.isEmpty())
        return lookup;
    const QString path = findFileIgnoringCase(folder, name);
    // A name that is not found and a path that is not a plain file both report Missing, without
    // running the check.
    if (path.isEmpty() || !pictureFileExists(path))
        return lookup;
    // A null check counts as passing, so only existence is tested.
    if (check && !check(path)) {
        lookup.status = PictureLookup::Status::Undecodable;
        return lookup;
    }
    lookup.status = PictureLookup::Status::Found;
    lookup.path = path;
    return lookup;
}

QString findTestPicture(const QString& folder, const QString& name, const PictureCheck& check)
{
    return lookUpTestPicture(folder, name, check).path;
}

QString pictureProblemText(const PictureLookup& lookup, const QString& name, const QString& folder)
{
    switch (lookup.status) {
    case PictureLookup::Status::Found:
        // Found leaves the switch and falls through to the empty text below.
        break;
    case PictureLookup::Status::Missing:
        return kPictureMissing.arg(name, folder);
    case PictureLookup::Status::Undecodable:
        return kPictureUndecodable.arg(name, folder);
    }
    return QString();
}

QString clashQuestionTitle()
{
    return kPictureClashTitle;
}

QString clashQuestionText(const QString& name, const QString& folder, const QString& freeName)
{
    // The placeholders are filled in the order folder, name, free name, unlike pictureProblemText,
    // which passes name first.
    return kPictureClashQuestion.arg(folder, name, freeName);
}

QString freePictureName(const QString& folder, const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 gives no extension, so ".bmp" is the base itself; e.g. "photo.bmp"
    // yields "photo_2.bmp", then "photo_3.bmp".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    // The loop has no upper bound; it ends at the first candidate that no file in the folder has,
    // ignoring letter case.
    for (int number = 2;; ++number) {
        const QString candidate = base + u'_' + QString::number(number) + extension;
        if (findFileIgnoringCase(folder, candidate).isEmpty())
            return candidate;
    }
}

namespace {

// A whole-file copy that replaces the target atomically.
Result<void> copyFile(const QString& sourcePath, const QString& target)
{
    const FileContent source = readWholeFile(sourcePath, FileKind::Picture);
    // A read failure passes on the reader's error, and no target is written.
    if (!source.ok)
        return Failure{source.error};
    return writeFileAtomically(target, source.bytes);
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Both must exist, because a missing file has an empty canonical path and two missing files
    // would otherwise match.
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

// The name cut to `limit` characters, keeping its extension.
QString shortenedName(const QString& name, int limit)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension is kept only when it is shorter than the limit; e.g. "averyverylongname.bmp"
    // with limit 10 gives "averyv" plus ".bmp".
    const QString extension = dot > 0 && name.size() - dot < limit ? name.mid(dot) : QString();
    return name.left(limit - extension.size()) + extension;
}

bool sameContent(const QString& a, const QString& b)
{
    if (sameFile(a, b))
        return true;
    // Files of different sizes cannot be equal, so neither is read.
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const FileContent first = readWholeFile(a, FileKind::Picture);
    const FileContent second = readWholeFile(b, FileKind::Picture);
    // An unreadable file never counts as equal, so a read failure leads to the clash question
    // instead of reuse.
    return first.ok && second.ok && first.bytes == second.bytes;
}

// Brings `source` into `folder` under its own name, or asks when the name is
// taken by another content. `path` is where the test finds it afterwards.
struct Brought
{
    bool cancelled = false;
    QString path;
};

Result<Brought> bringInto(const QString& source, const QString& folder, const QString& name,
                          const ClashQuestion& ask)
{
    Brought brought;
    const QString existing = findFileIgnoringCase(folder, name);
    if (existing.isEmpty()) {
        // Paths are built by plain concatenation, so the folder has to end with a separator
        // already.
        brought.path = folder + name;
    } else {
        brought.path = existing;
        // Same content: the existing file is used and nothing is copied.
        if (sameContent(source, existing))
            return brought;
        // Without a callback the answer is KeepBoth, so an existing file is never overwritten
        // unasked.
        const ClashAnswer answer = ask ? ask(name, folder) : ClashAnswer::KeepBoth;
        switch (answer) {
        case ClashAnswer::Cancel:
            brought.cancelled = true;
            return brought;
        // Replace copies over the existing file that was found, keeping its letter case.
        case ClashAnswer::Replace:
            break;
        case ClashAnswer::KeepBoth:
            brought.path = folder + freePictureName(folder, name);
            break;
        }
    }
    // Reached for a free name, for Replace and for KeepBoth; each of them copies.
    if (const Result<void> copied = copyFile(source, brought.path); !copied)
        return Failure{copied.reason()};
    return brought;
}

} // namespace

Result<PicturePlacement> placeChosenPicture(const QString& sourcePath, const QString& folder,
                                            const ClashQuestion& ask)
{
    PicturePlacement placement;
    // The source path is the default, so a file that is not copied is used where it is.
    placement.path = sourcePath;
    const QString name = fileNameOf(sourcePath);
    // For over-long names the ClashQuestion is never asked.
    if (name.size() > FieldLimits::kWholeLine) {
        const QString shortened = shortenedName(name, FieldLimits::kWholeLine);
        const QString existing = findFileIgnoringCase(folder, shortened);
        if (!existing.isEmpty() && sameContent(sourcePath, existing)) {
            placement.path = existing;
            return placement;
        }
        // Room for the "_2" of a free name.
        const QString free =
            existing.isEmpty()
                ? shortened
                : freePictureName(folder, shortenedName(name, FieldLimits::kWholeLine - 4));
        if (const Result<void> copied = copyFile(sourcePath, folder + free); !copied)
            return Failure{copied.reason()};
        placement.path = folder + free;
        return placement;
    }
    const QString existing = findFileIgnoringCase(folder, name);
    // An empty source, or a name that no file in the folder has, returns the source path with
    // nothing copied.
    if (sourcePath.isEmpty() || existing.isEmpty())
        return placement;
    // Reached only when the folder has a file of this name, so bringInto reuses it, asks, or
    // copies.
    const Result<Brought> brought = bringInto(sourcePath, folder, name, ask);
    if (!brought)
        return Failure{brought.reason()};
    placement.cancelled = brought->cancelled;
    // On a cancel the path stays the source path.
    if (!brought->cancelled)
        placement.path = brought->path;
    return placement;
}

Result<PictureStore> storePictureInFolder(const QString& sourcePath, const QString& folder)
{
    if (sourcePath.isEmpty())
        return PictureStore::NotNeeded;
    const QString name = fileNameOf(sourcePath);
    // Any file of that name counts as stored and is left untouched, whatever its content.
    if (!findFileIgnoringCase(folder, name).isEmpty())
        return PictureStore::NotNeeded;
    if (const Result<void> copied = copyFile(sourcePath, folder + name); !copied)
        return Failure{copied.reason()};
    return PictureStore::Stored;
}

QStringList pictureNamesOf(const QStringList& text)
{
    QStringList names;
    auto add = [&names](const QString& name) {
        // Duplicates are compared ignoring letter case; the first spelling met is kept.
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    };
    // The texture line is read only when the text reaches it; an empty texture line adds nothing.
    if (text.size() > kTextureLine)
        add(text[kTextureLine]);
    // The test i + 1 < size skips a picture marker on the last line, since no name follows it.
    for (int i = questionsStart(text); i + 1 < text.size(); ++i) {
        if (text[i] == L::kPicture)
            add(text[i + 1]);
    }
    return names;
}

QStringList renamePicture(const QStringList& text, const QString& from, const QString& to)
{
    QStringList result = text;
    auto rename = [&](int i) {
        // The bounds check covers texts too short for the texture line; only whole lines matching
        // ignoring letter case are replaced.
        if (i < result.size() && result[i].compare(from, Qt::CaseInsensitive) == 0)
            result[i] = to;
    };
    rename(kTextureLine);
    for (int i = questionsStart(result); i + 1 < result.size(); ++i) {
        if (result[i] == L::kPicture)
            rename(i + 1);
    }
    return result;
}

Result<PictureCopy> copyPicturesInto(const QStringList& names, const QStringList& extraSources,
                                     const QString& fromFolder, const QString& toFolder,
                                     const ClashQuestion& ask)
{
    PictureCopy copy;
    for (const QString& name : names) {
        // Extra sources are tried only when the source folder lacks the name, and the first
        // existing match is used.
        QString source = findFileIgnoringCase(fromFolder, name);
        for (const QString& extra : extraSources) {
            if (source.isEmpty() && fileNameOf(extra).compare(name, Qt::CaseInsensitive) == 0 &&
                pictureFileExists(extra))
                source = extra;
        }
        if (source.isEmpty()) {
            // A name found nowhere but already present in the target folder is not reported
            // missing.
            if (findFileIgnoringCase(toFolder, name).isEmpty())
                copy.missing.append(name);
            continue;
        }
        const Result<Brought> brought = bringInto(source, toFolder, name, ask);
        if (!brought)
            return Failure{kPictureNotCopied.arg(name, toFolder, brought.reason())};
        if (brought->cancelled) {
            copy.cancelled = true;
            // The cancel ends the loop at once; copies already made for earlier names stay in
            // place.
            return copy;
        }
        const QString used = fileNameOf(brought->path);
        // Only a name that changes beyond letter case is recorded, which is the KeepBoth case.
        if (used.compare(name, Qt::CaseInsensitive) != 0)
            copy.renamed.append({name, used});
    }
    return copy;
}

} // namespace examora::editor
