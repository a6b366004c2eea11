#pragma once
// The about box `TAboutBox`: a borderless window over the login
// background, closed by its "Ok" key or by leaving it.

#include <QDialog>

namespace examora {
class KeyPadKey;
}

namespace examora::admin {

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    KeyPadKey* m_ok;
};

} // namespace examora::admin
