#pragma once
// A large test for the editor's benchmarks: N variants of 10 answers each
// (about 26 lines per variant), the map filled, and the current variant in
// the middle of the text.

#include "editor/core/editor_document.h"

#include <QStringList>

namespace examora::editor {

struct LargeTest
{
    EditorDocument document;
    QStringList text;
};

LargeTest makeLargeTest(int variants);

} // namespace examora::editor
