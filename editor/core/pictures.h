#pragma once
// Picture and texture files of a test: looked up by name in the
// CurrentTestsFolder, stored there as plain copies. Whether a file can be
// decoded is the window's concern: it may pass a check that tries to read it.

#include <QString>

#include <functional>

namespace examora::editor {

// True when the file at the full path can be shown as a picture.
using PictureCheck = std::function<bool(const QString& path)>;
// The core's check: the path names an existing plain file.
bool pictureFileExists(const QString& path);

// The full path of the picture `name` in `folder` (letter case ignored when
// the exact name is missing), or an empty text when there is none or the
// check refuses it. An empty name names no picture.
QString findTestPicture(const QString& folder, const QString& name, const PictureCheck& check);

struct PictureStore
{
    enum class Status
    {
        NotNeeded, // no picture, or a file of its name is already in the folder
        Stored,    // copied into the folder
        Failed,    // the source is gone or the copy failed; see error
    } status = Status::NotNeeded;
    QString error;
};

// Stores the picture at `sourcePath` into `folder` under its own name unless
// a file of that name is there already (an existing file is left untouched).
PictureStore storePictureInFolder(const QString& sourcePath, const QString& folder);

// Copies the texture beside a saved test, replacing a file of its name.
PictureStore copyTextureBeside(const QString& texturePath, const QString& folder);

} // namespace examora::editor
