#pragma once
// The about box of the statistics program: not modal, borderless; "Ok" or
// losing the focus closes it.

#include <QDialog>

namespace examora::stats {

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

public Q_SLOTS:
    void closeBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace examora::stats
