#pragma once
// The About box TAboutBox: a frameless box with the program's name and a
// short description; "Ok" or switching to another window closes it.

#include <QDialog>

namespace examora::editor {

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    // Shows the box centred on the screen.
    void showCentred();

public Q_SLOTS:
    void closeBox();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace examora::editor
