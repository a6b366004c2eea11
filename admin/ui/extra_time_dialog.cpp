/*
 * Dialog for choosing the extra time of an account or of its group, and the account's scale
 * percent. setForm loads both stored times and selects the account as target, and switching the
 * target radio swaps the shown time through targetChanged. Each kind's radio is registered in
 * m_kinds with the kind's integer value as id, so showTime and choice can map between kinds and
 * buttons. Ok runs saveChoice, which parses the typed number through choice and passes the result
 * to the saver.
 */
#include "extra_time_dialog.h"

#include "admin/core/admin_texts.h"
#include "common/ui/platform_services.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace examora::admin {
namespace {

// For a factor time this is the text extraTimeText gives, minus its first character; for any other
// kind it is a fixed starting value, so the field is never empty when the factor radio is picked.
QString factorField(const ExtraTime& time)
{
    return time.kind == ExtraTime::Kind::Factor ? extraTimeText(time).mid(1)
                                                : QStringLiteral("1,5");
}

} // namespace

ExtraTimeDialog::ExtraTimeDialog(QWidget* parent)
    : QDialog(parent), m_account(new QLabel(this)),
      m_forAccount(new QRadioButton(kExtraTimeForAccount, this)),
      m_forGroup(new QRadioButton(this)), m_kinds(new QButtonGroup(this)),
      m_factor(new QLineEdit(this)), m_minutes(new QLineEdit(this)), m_scale(new QSpinBox(this)),
      m_ok(new QPushButton(kRecordOkCaption, this))
{
    setObjectName(QStringLiteral("ExtraTimeDialog"));
    setWindowTitle(kExtraTimeTitle);
    m_account->setObjectName(QStringLiteral("LabelAccount"));
    m_account->setTextFormat(Qt::PlainText);
    m_forAccount->setObjectName(QStringLiteral("RadioAccount"));
    m_forGroup->setObjectName(QStringLiteral("RadioGroup"));
    // All radios share this dialog as parent, so without separate button groups they would all
    // exclude one another; this group and m_kinds keep the target choice and the kind choice
    // independent.
    auto* targets = new QButtonGroup(this);
    targets->addButton(m_forAccount);
    targets->addButton(m_forGroup);

    auto* kinds = new QGridLayout;
    const struct
    {
        const char* name;
        QString caption;
        ExtraTime::Kind kind;
        QLineEdit* field;
    } choices[] = {
        {"RadioNone", kExtraTimeNone, ExtraTime::Kind::None, nullptr},
        {"RadioFactor", kExtraTimeFactorChoice, ExtraTime::Kind::Factor, m_factor},
        {"RadioMinutes", kExtraTimeMinutesChoice, ExtraTime::Kind::Minutes, m_minutes},
        {"RadioNoLimit", kExtraTimeNoLimitChoice, ExtraTime::Kind::NoLimit, nullptr},
    };
    int line = 0;
    for (const auto& c : choices) {
        auto* radio = new QRadioButton(c.caption, this);
        radio->setObjectName(QString::fromLatin1(c.name));
        // The button id is the kind's integer value, which showTime and choice rely on to go from
        // kind to button and back.
        m_kinds->addButton(radio, int(c.kind));
        kinds->addWidget(radio, line, 0);
        if (c.field) {
            kinds->addWidget(c.field, line, 1);
            // Typing in a number field selects its kind. textEdited comes only from user edits, so
            // when setForm or showTime fills the field the selection does not change.
            connect(c.field, &QLineEdit::textEdited, radio, [radio] { radio->setChecked(true); });
        }
        ++line;
    }
    m_factor->setObjectName(QStringLiteral("EditFactor"));
    m_minutes->setObjectName(QStringLiteral("EditMinutes"));
    m_scale->setObjectName(QStringLiteral("SpinScale"));
    m_scale->setRange(kMinScalePercent, kMaxScalePercent);
    m_scale->setSingleStep(25);
    m_scale->setSuffix(QStringLiteral(" %"));

    auto* rule = new QLabel(kExtraTimeRule, this);
    rule->setWordWrap(true);
    auto* scaleRow = new QFormLayout;
    scaleRow->addRow(kExtraTimeScaleCaption, m_scale);

    m_ok->setObjectName(QStringLiteral("ButtonOk"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(kCancelCaption, this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(m_ok, &QPushButton::clicked, this, &ExtraTimeDialog::saveChoice);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // toggled fires both when the group radio is checked and when it is unchecked, so either
    // change of target reloads the shown time.
    connect(m_forGroup, &QRadioButton::toggled, this, &ExtraTimeDialog::targetChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_account);
    layout->addWidget(m_forAccount);
    layout->addWidget(m_forGroup);
    layout->addLayout(kinds);
    layout->addWidget(rule);
    layout->addLayout(scaleRow);
    layout->addWidget(buttons);
}

void ExtraTimeDialog::setForm(const ExtraTimeForm& form)
{
    // m_form is stored first because checking the account radio below may uncheck the group radio
    // and so call targetChanged, which reads m_form.
    m_form = form;
    m_account->setText(form.accountLabel);
    m_forGroup->setText(kExtraTimeForGroup.arg(form.group));
    m_forGroup->setEnabled(form.groupAllowed);
    m_forAccount->setChecked(true);
    m_scale->setValue(form.scalePercent);
    showTime(form.accountTime);
    // Both fields get a starting value even when their kind is not chosen: the stored minutes or
    // 10, and the factor from factorField.
    m_minutes->setText(form.accountTime.kind == ExtraTime::Kind::Minutes
                           ? QString::number(form.accountTime.minutes)
                           : QStringLiteral("10"));
    m_factor->setText(factorField(form.accountTime));
}

void ExtraTimeDialog::showTime(const ExtraTime& time)
{
    // Only the field of the shown kind is overwritten; the other field keeps whatever it held.
    m_kinds->button(int(time.kind))->setChecked(true);
    if (time.kind == ExtraTime::Kind::Factor)
        m_factor->setText(factorField(time));
    if (time.kind == ExtraTime::Kind::Minutes)
        m_minutes->setText(QString::number(time.minutes));
}

void ExtraTimeDialog::targetChanged()
{
    const bool group = m_forGroup->isChecked();
    showTime(group ? m_form.groupTime : m_form.accountTime);
    // The size belongs to an account alone.
    m_scale->setEnabled(!group);
}

Result<ExtraTimeChoice> ExtraTimeDialog::choice() const
{
    ExtraTimeChoice choice;
    choice.forGroup = m_forGroup->isChecked();
    choice.scalePercent = m_scale->value();
    Result<ExtraTime> input = ExtraTime{};
    // None leaves input as a default ExtraTime; only Factor and Minutes can fail, when their text
    // does not parse.
    switch (ExtraTime::Kind(m_kinds->checkedId())) {
    case ExtraTime::Kind::Factor:
        input = parseFactor(m_factor->text());
        break;
    case ExtraTime::Kind::Minutes:
        input = parseExtraMinutes(m_minutes->text());
        break;
    case ExtraTime::Kind::NoLimit:
        input = ExtraTime::noLimit();
        break;
    case ExtraTime::Kind::None:
        break;
    }
    if (!input)
        return Failure{input.reason()};
    choice.time = *input;
    return choice;
}

void ExtraTimeDialog::saveChoice()
{
    const Result<ExtraTimeChoice> chosen = choice();
    if (!chosen) {
        platformServices().showMessage(chosen.reason(), kAdminTitle, MessageIcon::Warning);
        return;
    }
    // Without a saver the choice is accepted as it is; a saver that returns false keeps the dialog
    // open with the entered values.
    if (m_saver && !m_saver(*chosen))
        return;
    accept();
}

} // namespace examora::admin
