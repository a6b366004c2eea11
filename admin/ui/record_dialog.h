#pragma once
// The record dialog `TEditRecord`: name, password (in capitals), role and
// group of one account, with the hidden key file path. "Ок" hands the
// record to the accounts window, which saves it; a saved record closes the
// dialog as "Отмена" does, a refused one leaves it open with what was typed.
// Opened at login for a student's own record (group field hidden), closing
// it ends the program.

#include "admin/core/account_row.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace examora {
class ProgramEnd;
}

namespace examora::admin {

class RecordDialog : public QDialog
{
    Q_OBJECT
public:
    RecordDialog(ProgramEnd& programEnd, QWidget* parent = nullptr);

    // Saves a record; false when it was refused (the dialog then stays open).
    void setSaver(std::function<bool(const AccountRow&)> saver) { m_saver = std::move(saver); }

    // Only an administrator may choose the role; the list offers the three
    // roles (and the stored text of a record that holds none of them).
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
    void acceptRecord(); // "Ок"
    void closeRecord();  // "Отмена"

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void setGroupShown(bool shown);

    ProgramEnd& m_programEnd;
    std::function<bool(const AccountRow&)> m_saver;
    QStringList m_groups;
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
