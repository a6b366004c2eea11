#pragma once
// The access overview TForm4: every person of the access tab listed by what
// he may do with the test (edit, take without limit, take a few times, no
// access), each list under a caption with its lamp and over its count.
// It closes on "Ok" and when it loses the focus.

#include "editor/core/access_rules.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace examora::editor {

class AccessOverviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AccessOverviewDialog(QWidget* parent = nullptr);
    // Fills the four lists and shows the dialog centred, not modal.
    void showOverview(const AccessOverview& overview);

    QListWidget* list(int index) const { return m_lists[index]; }
    QLabel* totalLabel(int index) const { return m_totals[index]; }

private:
    QListWidget* m_lists[4];
    QLabel* m_totals[4];
};

} // namespace examora::editor
