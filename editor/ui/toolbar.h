#pragma once
// The toolbar Panel1 on the left of the editor: round buttons for the
// preview (picture Image4 in the frame Shape15), saving (Image5 in Shape18)
// and the About box (Image3 in Shape16), and the exit button SpeedButton10
// at the bottom. Pointing at a button paints its frame yellow; pointing at
// the bare toolbar restores all. The frames of the preview and save buttons
// carry the attention marks: white when off, red or black when on.

#include <QColor>
#include <QWidget>

class QToolButton;

namespace examora::editor {

class ToolPicture;

class ToolFrame : public QWidget
{
    Q_OBJECT
public:
    enum class Glyph
    {
        Preview,
        Save,
        About
    };
    ToolFrame(Glyph glyph, const QString& frameName, const QString& pictureName,
              const QString& caption, QWidget* parent);

    void setOutline(const QColor& color);
    QColor outline() const { return m_outline; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    ToolPicture* picture() const { return m_picture; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect circleRect() const;

    ToolPicture* m_picture;
    QString m_caption;
    QColor m_outline = Qt::white;
    bool m_highlighted = false;
};

// The picture inside a round frame; it passes its clicks to the frame.
class ToolPicture : public QWidget
{
    Q_OBJECT
public:
    ToolPicture(ToolFrame::Glyph glyph, QWidget* parent);
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToolFrame::Glyph m_glyph;
    bool m_highlighted = false;
};

class Toolbar : public QWidget
{
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent);

    ToolFrame* previewButton() const { return m_preview; }
    ToolFrame* saveButton() const { return m_save; }

public Q_SLOTS:
    // The hover handlers: one button highlighted, or none.
    void pointAtToolbar();
    void pointAtAbout();
    void pointAtPreview();
    void pointAtSave();
    void pointAtExit();

Q_SIGNALS:
    void previewClicked();
    void saveClicked();
    void aboutClicked();
    void exitClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void highlightOnly(ToolFrame* frame);

    ToolFrame* m_preview;
    ToolFrame* m_save;
    ToolFrame* m_about;
    QToolButton* m_exit;
};

} // namespace examora::editor
