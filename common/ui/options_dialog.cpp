/*
 * Builds the fixed-layout path settings dialog: a red explanation block, four captioned line edits
 * stacked by addField, and the Ок and cancel buttons. Each programmatic showing re-centres the
 * window and refills the fields from the path files. Ок checks the shown settings, asks before
 * writing risky ones, writes them and accepts. A click on the explanation block is caught by
 * eventFilter and moves the focus to cancel.
 */
#include "options_dialog.h"

#include "common/core/common_texts.h"

#include "platform_services.h"

#include "common/core/installation_folders.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace examora {
namespace {

constexpr int kFieldLeft = 91;
constexpr int kFieldWidth = 285;
constexpr int kFirstFieldTop = 116;
// Rows start 26 px apart from y=116, so row 3 sits at 116+78=194 and ends at 216, above the
// buttons at 226.
constexpr int kRowHeight = 26;

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TOptionWindow"));
    setWindowTitle(kSettingsWindowTitle);
    setFixedSize(388, 263);
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(12);
    setFont(dialogFont);

    auto* frame = new QFrame(this);
    frame->setGeometry(4, 8, 380, 96);
    frame->setStyleSheet(QStringLiteral(
        "QFrame { border: 1px solid #808080; border-radius: 7px; background: #c00000; }"));
    m_memo = new QLabel(frame);
    m_memo->setObjectName(QStringLiteral("Memo2"));
    m_memo->setGeometry(2, 4, 376, 88);
    m_memo->setMargin(0);
    m_memo->setIndent(0);
    m_memo->setText(kSettingsExplanation.join(u'\n'));
    m_memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(12);
    memoFont.setBold(true);
    m_memo->setFont(memoFont);
    m_memo->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: #c00000; border: none; padding: 0px; }"));
    // The filter lets a click on the text block be turned into a focus change, as eventFilter
    // does.
    m_memo->installEventFilter(this);

    m_runFolder = addField(0, QStringLiteral("Edit1"), kRunFolderCaption);
    // The run folder field cannot be edited, yet its text is still part of shownSettings and is
    // written on Ок.
    m_runFolder->setEnabled(false);
    m_persons = addField(1, QStringLiteral("Edit2"), kPersonsFolderCaption);
    m_tests = addField(2, QStringLiteral("Edit3"), kTestsFolderCaption);
    m_results = addField(3, QStringLiteral("Edit4"), kResultsFolderCaption);
    // Defaults stand in the fields until fillFromPathFiles runs at the first showing.
    showSettings(defaultPathSettings());

    m_ok = new QPushButton(kSettingsOkCaption, this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    QFont okFont = m_ok->font();
    okFont.setBold(true);
    okFont.setUnderline(true);
    m_ok->setFont(okFont);
    m_ok->setGeometry(206, 226, 80, 27);
    // As the default button, Ок is triggered by Enter in any field.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &OptionsDialog::savePathFiles);

    m_cancel = new QPushButton(kCancelCaption, this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    m_cancel->setGeometry(296, 226, 80, 27);
    connect(m_cancel, &QPushButton::clicked, this, &OptionsDialog::closeWithoutSaving);
}

QLineEdit* OptionsDialog::addField(int row, const QString& name, const QString& caption)
{
    // For row 2 the top is 116 + 2*26 = 168; the caption takes x 8..88 and the field starts at x
    // 91.
    const int top = kFirstFieldTop + row * kRowHeight;
    auto* label = new QLabel(caption, this);
    label->setGeometry(8, top, kFieldLeft - 10, 22);
    // Disabled captions are drawn greyed.
    label->setEnabled(false);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setGeometry(kFieldLeft, top, kFieldWidth, 22);
    // With the field as buddy, a shortcut in the caption moves focus to the field.
    label->setBuddy(field);
    return field;
}

PathSettings OptionsDialog::shownSettings() const
{
    // This aggregate order must follow PathSettings: runFolder, personsLine, testsLine,
    // resultsLine.
    return {m_runFolder->text(), m_persons->text(), m_tests->text(), m_results->text()};
}

void OptionsDialog::showSettings(const PathSettings& settings)
{
    m_runFolder->setText(settings.runFolder);
    m_persons->setText(settings.personsLine);
    m_tests->setText(settings.testsLine);
    m_results->setText(settings.resultsLine);
}

void OptionsDialog::fillFromPathFiles()
{
    QString runFolder = installationFolders().runFolder;
    // When no folders have been resolved yet, the current run folder is used instead.
    if (runFolder.isEmpty())
        runFolder = currentRunFolder();
    // The fields as they stand are passed along with the run folder.
    const PathSettingsRead read = readPathSettings(runFolder, shownSettings());
    showSettings(read.settings);
    if (!read.unreadable.isEmpty())
        platformServices().showMessage(read.unreadable, kSettingsTitle, MessageIcon::Warning);
}

void OptionsDialog::savePathFiles()
{
    const PathSettings settings = shownSettings();
    const QStringList problems = checkPathSettings(settings);
    // Folders that would lock everybody out are written only when the user insists.
    if (!problems.isEmpty() &&
        !platformServices().askYesNo(pathSettingsQuestion(problems), kSettingsTitle))
        return;
    if (const Result<void> written = writePathSettings(settings); !written)
        platformServices().showMessage(written.reason(), kSettingsTitle, MessageIcon::Warning);
    accept();
}

void OptionsDialog::closeWithoutSaving()
{
    reject();
}

void OptionsDialog::focusCancel()
{
    m_cancel->setFocus();
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as a restore, and are skipped so
    // that typed edits are not overwritten.
    if (!event->spontaneous()) {
        if (const QScreen* display = screen())
            move(display->availableGeometry().center() - rect().center());
        fillFromPathFiles();
    }
    QDialog::showEvent(event);
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memo && event->type() == QEvent::MouseButtonRelease) {
        focusCancel();
        // Returning true consumes the release so the label does not handle it further.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace examora
