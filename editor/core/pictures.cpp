#include "pictures.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"

#include <QFileInfo>

namespace examora::editor {

bool pictureFileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

QString findTestPicture(const QString& folder, const QString& name, const PictureCheck& check)
{
    if (name.isEmpty())
        return QString();
    const QString path = findFileIgnoringCase(folder, name);
    if (path.isEmpty() || !pictureFileExists(path))
        return QString();
    if (check && !check(path))
        return QString();
    return path;
}

namespace {

// A whole-file copy that replaces the target atomically.
PictureStore copyFile(const QString& sourcePath, const QString& target)
{
    PictureStore result;
    const FileContent source = readWholeFile(sourcePath);
    QString error = source.error;
    if (!source.ok || !writeFileAtomically(target, source.bytes, &error)) {
        result.status = PictureStore::Status::Failed;
        result.error = error;
        return result;
    }
    result.status = PictureStore::Status::Stored;
    return result;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

PictureStore storePictureInFolder(const QString& sourcePath, const QString& folder)
{
    if (sourcePath.isEmpty())
        return PictureStore();
    const QString name = fileNameOf(sourcePath);
    if (!findFileIgnoringCase(folder, name).isEmpty())
        return PictureStore();
    return copyFile(sourcePath, folder + name);
}

PictureStore copyTextureBeside(const QString& texturePath, const QString& folder)
{
    if (texturePath.isEmpty() || !pictureFileExists(texturePath))
        return PictureStore();
    const QString target = folder + fileNameOf(texturePath);
    if (sameFile(texturePath, target))
        return PictureStore();
    return copyFile(texturePath, target);
}

} // namespace examora::editor
