#pragma once
// Creation helpers for the controls of the editor's windows: every control
// gets its object name so that the windows and the tests find it.

#include "editor/core/pictures.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QCheckBox;
class QColor;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QWidget;

namespace examora {
class StretchedPicture;
}

namespace examora::editor {

template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent);
QRadioButton* makeRadioButton(const QString& name, const QString& caption, QWidget* parent);
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent);
QSpinBox* makeSpinEdit(const QString& name, int minimum, int maximum, QWidget* parent);
QLabel* makeLabel(const QString& caption, QWidget* parent);
// A checkable tool button with a caption and a hint.
QToolButton* makeSpeedButton(const QString& name, const QString& caption, const QString& hint,
                             QWidget* parent);
// A table whose heading row is the horizontal header, without the vertical one.
QTableWidget* makeGrid(const QString& name, const QStringList& headings, QWidget* parent);

// The lines of a text editor as a memo's lines: no text is no line, and a
// final line break adds no empty line.
QStringList editorLines(const QPlainTextEdit* editor);
QStringList editorLines(const QTextEdit* editor);
QStringList textLines(const QString& text);

// Asks for a picture file (every format the program can show) starting in
// `folder`; remembers the chosen name in `lastName` for the next time.
std::optional<QString> choosePictureFile(const QString& folder, QString& lastName);

// Asks the author what to do when a chosen picture's name is taken in the
// tests folder by another file.
ClashAnswer askAboutClash(const QString& name, const QString& folder);
// choosePictureFile, then the chosen file brought into the tests folder
// (asking at a name clash): the path the test uses, or nothing when cancelled.
std::optional<QString> chooseTestPicture(const QString& folder, QString& lastName);

// Asks for a colour starting from a Windows colour value; the chosen one as
// a Windows colour value, nothing when cancelled.
std::optional<int> chooseColorValue(int windowsColor);

// Shows a picture file (none for an empty path, a missing file or one that
// cannot be decoded) and gives `panel` its path as a plain tool tip; the
// path shown, empty for none.
QString showPictureFile(StretchedPicture* picture, QWidget* panel, const QString& path);

// Tab order through the controls, in the order given.
void setTabOrderChain(std::initializer_list<QWidget*> controls);

// Gives a widget a background colour (enabled editors: window; disabled: button face).
void setBackground(QWidget* widget, const QColor& color);

} // namespace examora::editor
