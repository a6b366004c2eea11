#pragma once
// Small painted parts of the tester's screens: a band with rounded corners,
// a stretched picture, and the frame drawn around a question's picture.

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace examora {

// Colour of a round button or strip at rest; yellow while the pointer is over it.
inline constexpr int kRestingButtonColor = 13822182;

// A rectangle with rounded corners filled with one colour.
class RoundedBand : public QWidget
{
    Q_OBJECT
public:
    explicit RoundedBand(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setRadius(int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_radius = 16;
};

// A picture stretched over the whole widget, or, keeping its proportions, as
// large as fits, centred; nothing is drawn without one.
class StretchedPicture : public QWidget
{
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget* parent = nullptr);
    // Loads a picture file; a file that cannot be decoded leaves no picture.
    bool loadFile(const QString& path);
    void clear();
    bool hasPicture() const { return !m_pixmap.isNull(); }
    const QPixmap& pixmap() const { return m_pixmap; }
    void setKeepsProportions(bool keeps);
    // Where the picture is drawn.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    bool m_keepsProportions = false;
};

// The frame around a question's picture: 1 a frame line, 2 a raised box,
// 3 a sunken box, 4 nothing.
class PictureFrame : public QWidget
{
    Q_OBJECT
public:
    explicit PictureFrame(QWidget* parent = nullptr);
    void setFrameCode(int code);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_code = 1;
};

} // namespace examora
