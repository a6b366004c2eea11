#pragma once
// "Дополнительное время…" of the highlighted account: for the account itself
// or for its whole group, none, a factor, extra minutes or no limit; and the
// account's test window size. "Ок" checks the typed number (a refusal is
// shown and the dialog stays open) and hands the choice to the accounts
// window, which saves it; a saved choice closes the dialog.

#include "admin/core/extra_time.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace examora::admin {

class ExtraTimeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExtraTimeDialog(QWidget* parent = nullptr);

    // Saves a choice; false when it was refused (the dialog then stays open).
    void setSaver(std::function<bool(const ExtraTimeChoice&)> saver) { m_saver = std::move(saver); }
    void setForm(const ExtraTimeForm& form);
    // The choice as the fields hold it, or the reason a number is refused.
    Result<ExtraTimeChoice> choice() const;

public Q_SLOTS:
    void saveChoice();

private:
    void showTime(const ExtraTime& time);
    void targetChanged();

    ExtraTimeForm m_form;
    std::function<bool(const ExtraTimeChoice&)> m_saver;
    QLabel* m_account;
    QRadioButton* m_forAccount;
    QRadioButton* m_forGroup;
    QButtonGroup* m_kinds;
    QLineEdit* m_factor;
    QLineEdit* m_minutes;
    QSpinBox* m_scale;
    QPushButton* m_ok;
};

} // namespace examora::admin
