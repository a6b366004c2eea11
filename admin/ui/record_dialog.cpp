/*
 * Fixed-layout dialog for editing one account's name, password, role and group, with the key file
 * path carried in a hidden label. setRecord fills the fields and record reads them back. Ok passes
 * record() to the saver and closes only when the saver accepts it or when no saver is set. Cancel,
 * Escape and the window's close button all go through closeRecord, which hides the dialog and
 * requests the program end when the group field is hidden.
 */
#include "record_dialog.h"

#include "admin/core/admin_login.h"
#include "admin/core/admin_texts.h"
#include "admin/core/record_rules.h"
#include "common/ui/program_end.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace examora::admin {
namespace {

QLabel* caption(const QString& text, const QString& name, int top, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // Captions sit in a column that starts at x 8 and is 150 wide, so the fields start at x 158;
    // rows are 25 pixels apart (10, 35, 60, 85).
    label->setGeometry(8, top, 150, 21);
    return label;
}

} // namespace

RecordDialog::RecordDialog(ProgramEnd& programEnd, QWidget* parent)
    : QDialog(parent), m_programEnd(programEnd), m_name(new QLineEdit(this)),
      m_password(new QLineEdit(this)), m_role(new QComboBox(this)), m_group(new QComboBox(this)),
      m_groupLabel(caption(kGroupCaption, QStringLiteral("Label4"), 85, this)),
      m_path(new QLabel(this)), m_ok(new QPushButton(kRecordOkCaption, this)),
      m_cancel(new QPushButton(kCancelCaption, this))
{
    setObjectName(QStringLiteral("TEditRecord"));
    setWindowTitle(kEditCaption);
    setFixedSize(305, 165);
    // A fixed font, so that the captions fit their column whatever the desktop's font.
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    caption(kNameCaption, QStringLiteral("Label1"), 10, this);
    caption(kPasswordCaption, QStringLiteral("Label2"), 35, this);
    caption(kRoleCaption, QStringLiteral("Label3"), 60, this);

    m_name->setObjectName(QStringLiteral("Edit1"));
    m_name->setGeometry(158, 10, 139, 21);
    m_password->setObjectName(QStringLiteral("Edit2"));
    m_password->setGeometry(158, 35, 139, 21);
    m_role->setObjectName(QStringLiteral("ComboBox1"));
    m_role->setGeometry(158, 60, 139, 21);
    m_role->addItems(roleChoices());
    m_group->setObjectName(QStringLiteral("ComboBox2"));
    m_group->setGeometry(158, 85, 139, 21);
    // Any group can be typed. NoInsert keeps typed text out of the list, which only setGroupList
    // and addGroup change.
    m_group->setEditable(true);
    m_group->setInsertPolicy(QComboBox::NoInsert);
    m_path->setObjectName(QStringLiteral("Label5"));
    m_path->setTextFormat(Qt::PlainText);
    // The path is never shown, but it travels through setRecord and record, so a saved record
    // keeps its key file path.
    m_path->hide();

    QFont okFont = m_ok->font();
    okFont.setBold(true);
    okFont.setUnderline(true);
    m_ok->setFont(okFont);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setGeometry(60, 125, 90, 27);
    m_ok->setAutoDefault(false);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    m_cancel->setGeometry(158, 125, 90, 27);
    m_cancel->setAutoDefault(false);

    connect(m_password, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString capitals = text.toUpper();
        // Only user edits reach this slot, so the setText below does not call it again. The caret
        // is put back because setText moves it to the end: typing b after a gives AB with the
        // caret still at 2.
        if (capitals != text) {
            const int caret = m_password->cursorPosition();
            m_password->setText(capitals);
            m_password->setCursorPosition(caret);
        }
    });
    connect(m_ok, &QPushButton::clicked, this, &RecordDialog::acceptRecord);
    connect(m_cancel, &QPushButton::clicked, this, &RecordDialog::closeRecord);
}

void RecordDialog::setRoleListEnabled(bool enabled)
{
    m_role->setEnabled(enabled);
}

bool RecordDialog::isRoleListEnabled() const
{
    return m_role->isEnabled();
}

void RecordDialog::setGroupList(const QStringList& groups)
{
    m_groups = groups;
    // The typed text is saved and put back because clearing the combo box would drop it.
    const QString text = m_group->currentText();
    m_group->clear();
    m_group->addItems(groups);
    m_group->setEditText(text);
}

void RecordDialog::addGroup(const QString& group)
{
    if (group.isEmpty() || m_groups.contains(group))
        return;
    m_groups.append(group);
    setGroupList(m_groups);
}

void RecordDialog::setRecord(const AccountRow& record, const QString& dialogCaption, bool showGroup)
{
    setWindowTitle(dialogCaption);
    m_path->setText(record.path);
    m_name->setText(record.userName);
    m_password->setText(record.password);
    // A role text that is none of the three roles is offered as stored, so
    // that saving keeps it unless another role is picked.
    m_role->clear();
    m_role->addItems(dialogRoleItems(record.role));
    m_role->setCurrentIndex(m_role->findText(record.role));
    m_group->setEditText(record.group);
    setGroupShown(showGroup);
}

AccountRow RecordDialog::record() const
{
    // currentText of the editable group box is what was typed, which need not be a listed group.
    return {m_path->text(), m_name->text(), m_password->text(), m_role->currentText(),
            m_group->currentText()};
}

bool RecordDialog::isGroupShown() const
{
    // isHidden is used instead of isVisible so that the answer stays right while the dialog itself
    // is hidden.
    return !m_group->isHidden();
}

void RecordDialog::setGroupShown(bool shown)
{
    m_group->setVisible(shown);
    m_groupLabel->setVisible(shown);
}

void RecordDialog::acceptRecord()
{
    if (m_saver && !m_saver(record()))
        return;
    closeRecord();
}

void RecordDialog::closeRecord()
{
    hide();
    // Opened at login for a student's own record: the program ends with it.
    if (!isGroupShown())
        m_programEnd.request();
}

// Escape reaches QDialog::reject, so routing it here makes it behave exactly like Cancel.
void RecordDialog::reject()
{
    closeRecord();
}

void RecordDialog::closeEvent(QCloseEvent* event)
{
    // The close is ignored so that closing only hides the dialog through closeRecord, as Cancel
    // does.
    event->ignore();
    closeRecord();
}

void RecordDialog::showEvent(QShowEvent* event)
{
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // Set after the base class has handled the event, so that Cancel, not the first field, has the
    // focus.
    m_cancel->setFocus();
}

} // namespace examora::admin
