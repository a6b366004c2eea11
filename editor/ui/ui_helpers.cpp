/*
 * Builds the editor's controls with fixed object names through named, and wraps the file, colour
 * and message dialogs of platformServices for pictures and colours. chooseTestPicture chains
 * choosePictureFile, pictureFileExists and placeChosenPicture, passing askAboutClash as the
 * question for a name clash, and turns a failure or a cancel into an empty result. textLines holds
 * the line rule that both editorLines overloads use.
 */
#include "ui_helpers.h"

#include "editor/core/editor_texts.h"

#include "common/core/folder_listing.h"
#include "common/ui/colors.h"
#include "common/ui/plain_text.h"
#include "common/ui/platform_services.h"
#include "common/ui/screen_parts.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace examora::editor {

QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new QCheckBox(caption, parent), name);
}

QRadioButton* makeRadioButton(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new QRadioButton(caption, parent), name);
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = named(new QPushButton(caption, parent), name);
    // Not auto-default, so Enter in a dialog does not press this button.
    button->setAutoDefault(false);
    return button;
}

QSpinBox* makeSpinEdit(const QString& name, int minimum, int maximum, QWidget* parent)
{
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    // Without keyboard tracking, valueChanged fires when an edit is committed, not for each typed
    // digit.
    spin->setKeyboardTracking(false);
    spin->setMinimumWidth(70);
    return spin;
}

QLabel* makeLabel(const QString& caption, QWidget* parent)
{
    return new QLabel(caption, parent);
}

QToolButton* makeSpeedButton(const QString& name, const QString& caption, const QString& hint,
                             QWidget* parent)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setCheckable(true);
    return button;
}

QTableWidget* makeGrid(const QString& name, const QStringList& headings, QWidget* parent)
{
    // One column per heading and no rows to start with.
    auto* grid = named(new QTableWidget(0, int(headings.size()), parent), name);
    grid->setHorizontalHeaderLabels(headings);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    return grid;
}

QStringList textLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // Splitting leaves an empty last entry after a final break: "a\nb\n" gives a, b and an empty
    // entry, which is dropped; "\n" alone gives one empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList editorLines(const QPlainTextEdit* editor)
{
    return textLines(editor->toPlainText());
}

QStringList editorLines(const QTextEdit* editor)
{
    return textLines(editor->toPlainText());
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette colors = widget->palette();
    // Only the Base role changes, the background of text entry areas.
    colors.setColor(QPalette::Base, color);
    widget->setPalette(colors);
}

} // namespace examora::editor

namespace examora::editor {

void setTabOrderChain(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Each control is chained after the one before it; the first has no predecessor.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QString showPictureFile(StretchedPicture* picture, QWidget* panel, const QString& path)
{
    QString shown;
    picture->clear();
    // The picture is cleared first, so a failed load shows nothing, hides the picture and gives
    // the panel the tool tip for an empty path.
    if (!path.isEmpty() && QFileInfo::exists(path) && picture->loadFile(path))
        shown = path;
    picture->setVisible(!shown.isEmpty());
    panel->setToolTip(plainToolTip(shown));
    return shown;
}

std::optional<int> chooseColorValue(int windowsColor)
{
    const auto color = platformServices().chooseColor(colorFromWindowsValue(windowsColor));
    if (!color)
        return std::nullopt;
    return windowsValueFromColor(*color);
}

std::optional<QString> choosePictureFile(const QString& folder, QString& lastName)
{
    QStringList patterns;
    // Each format is offered in both cases, so "png" adds "*.png" and "*.PNG" to the filter.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format)
                 << QStringLiteral("*.") + QString::fromLatin1(format).toUpper();
    FileDialogRequest request;
    request.caption = kPictureItem;
    request.folder = folder;
    request.filter = kPictureFilter.arg(patterns.join(u' '));
    request.fileName = lastName;
    const auto path = platformServices().chooseOpenFile(request);
    // lastName changes only when a file was chosen; a cancel keeps the previous name.
    if (path)
        lastName = fileNameOf(*path);
    return path;
}

ClashAnswer askAboutClash(const QString& name, const QString& folder)
{
    const MessageAnswer answer = platformServices().showMessage(
        clashQuestionText(name, folder, freePictureName(folder, name)), clashQuestionTitle(),
        MessageIcon::Question, MessageButtons::YesNoCancel);
    // Yes replaces, No keeps both files, and every other answer, Cancel included, cancels.
    switch (answer) {
    case MessageAnswer::Yes:
        return ClashAnswer::Replace;
    case MessageAnswer::No:
        return ClashAnswer::KeepBoth;
    default:
        return ClashAnswer::Cancel;
    }
}

std::optional<QString> chooseTestPicture(const QString& folder, QString& lastName)
{
    const auto path = choosePictureFile(folder, lastName);
    if (!path)
        return std::nullopt;
    // A path that pictureFileExists rejects is returned without being placed in the folder.
    if (!pictureFileExists(*path))
        return path; // shown as no picture
    const Result<PicturePlacement> placement = placeChosenPicture(*path, folder, askAboutClash);
    // A failed placement is reported with its reason in an error box and yields nothing, as a
    // cancel does.
    if (!placement) {
        platformServices().showMessage(placement.reason(), clashQuestionTitle(),
                                       MessageIcon::Error);
        return std::nullopt;
    }
    if (placement->cancelled)
        return std::nullopt;
    return placement->path;
}

} // namespace examora::editor
