#pragma once
// The record dialog `TEditRecord`: name, password (in capitals), role and
// group of one account, with the hidden key file path. "Ок" hands the
// record to the accounts window, which saves it; then the dialog closes as
// "Отмена" does. Opened at login for a student's own record (group field
// hidden), closing it ends the program.

#include "admin/core/account_row.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace examora::admin {

class ProgramEnd;

class RecordDialog : public QDialog
{
    Q_OBJECT
public:
    RecordDialog(ProgramEnd& programEnd, QWidget* parent = nullptr);

    // Only an administrator may choose the role; the list offers the three
    // roles (and "Нет доступа" for a denied record).
    void setRoleListEnabled(bool enabled);
    bool isRoleListEnabled() const;
    void setGroupList(const QStringList& groups);
    QStringList groupList() const { return m_groups; }
    // Adds a group that is not empty and not in the list yet.
    void addGroup(const QString& group);

    // Fills the fields; `showGroup` shows the group field and its label.
    void setRecord(const AccountRow& record, const QString& caption, bool showGroup);
    AccountRow record() const;
    bool isGroupShown() const;

public Q_SLOTS:
    void Button1Click(); // "Ок"
    void Button2Click(); // "Отмена"
    void Edit1Change();  // keeps the role text valid

Q_SIGNALS:
    void saveRequested(const examora::admin::AccountRow& record);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void setGroupShown(bool shown);

    ProgramEnd& m_programEnd;
    QStringList m_groups;
    bool m_filling = false;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QComboBox* m_role;
    QComboBox* m_group;
    QLabel* m_groupLabel;
    QLabel* m_path;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace examora::admin
