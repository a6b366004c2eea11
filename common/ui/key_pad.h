#pragma once
// The KeyPad: the whole face of a login window. A painted background, the
// password field `Edit1` in its white frame, digit keys `Key0`..`Key9`, the
// function keys `KeyBackSpace`, `KeyReset`, `KeyFloppy` and the keys `KeyOk`
// and `KeyCancel`. Every key is a rounded shape with a label on it; moving the
// mouse over a key or its label paints that key white and every other key in
// the button colour, moving it over the background paints them all in the
// button colour. Editing the password happens here; what "Ok", the floppy key
// and "Отмена" do is the login window's business (signals).

#include <QWidget>

class QLabel;
class QLineEdit;

namespace examora {

// One key: a rounded shape with a grey shadow and a label on it.
class KeyPadKey : public QWidget
{
    Q_OBJECT
public:
    // `shapeName` and `labelName` are the objectNames (e.g. "Key0", "Number0").
    KeyPadKey(const QString& shapeName, const QString& labelName, QWidget* parent);

    QLabel* label() const { return m_label; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // The colour the face is painted in: white when highlighted, else the button colour.
    QColor faceColor() const;

Q_SIGNALS:
    void clicked();
    void hovered(); // the mouse entered the key or its label

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    bool m_highlighted = false;
};

class KeyPad : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 404;
    static constexpr int kHeight = 304;

    explicit KeyPad(QWidget* parent = nullptr);

    QLineEdit* passwordField() const { return m_edit; }
    QString password() const;
    void setPassword(const QString& password);

    void highlightKey(KeyPadKey* key);
    void clearHighlight();

public Q_SLOTS:
    void typeDigit(int digit);  // appends the digit
    void deleteLastCharacter(); // deletes the last character, caret at the end
    void clearPassword();       // empties the field

Q_SIGNALS:
    void okRequested();     // "Ok" clicked or Enter in the field
    void floppyRequested(); // the floppy key clicked
    void cancelRequested(); // "Отмена" clicked or Escape in the field

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPadKey* addKey(QWidget* parent, const QString& shapeName, const QString& labelName,
                      const QRect& geometry);
    void buildPanel();
    void buildFunctionKeys();
    void buildDialogKeys();

    QWidget* m_panel = nullptr;
    QLineEdit* m_edit = nullptr;
    QList<KeyPadKey*> m_keys;
};

} // namespace examora
