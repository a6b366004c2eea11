#pragma once
// Small controls of the editor's tabs: clickable colour and font panels, the
// colour sample shapes, the lamps of the access tables, and a watcher that
// tells when the focus leaves a control (the "leaving" events of the tabs).

#include "common/core/test_format.h"

#include <QFrame>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QPainter;

namespace examora::editor {

// A panel filled with a colour, with an optional caption; clicking it asks
// for another colour (Panel12, Panel15, Panel49).
class ColorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ColorPanel(QWidget* parent = nullptr);
    void setColorValue(int windowsColor);
    int colorValue() const { return m_color; }
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A picture inside the panel covers it.
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_color = 0;
    QString m_caption;
};

// A panel showing "Шрифт" in the font it holds; clicking it asks for another
// font (Panel13, Panel46, Panel51).
class FontPanel : public QFrame
{
    Q_OBJECT
public:
    explicit FontPanel(QWidget* parent = nullptr);
    void setFontSpec(const FontSpec& spec);
    const FontSpec& fontSpec() const { return m_spec; }
    // The font dialog, starting from the font held; true when another was chosen.
    bool chooseFont();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FontSpec m_spec;
};

// A filled rectangle with a rounded outline: the header colour samples Shape4, Shape5.
class ColorShape : public QWidget
{
    Q_OBJECT
public:
    explicit ColorShape(QWidget* parent = nullptr);
    void setColorValue(int windowsColor);
    int colorValue() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_color = 0;
};

// A line editor that takes at most what fits in a line of the test and shows,
// at its right end, how many characters are left (Edit1, Edit2, cell editors).
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    LimitedLineEdit(int limit, QWidget* parent);
    QString remainingText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A delegate whose owner may change the look of a cell and paint it himself
// (the DrawCell handlers of the grids).
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Style = std::function<void(QStyleOptionViewItem&, const QModelIndex&)>;
    // Returns true when it painted the cell.
    using Paint = std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;
    CellDelegate(Style style, Paint paint, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Cells are edited with a LimitedLineEdit of this limit (0: no limit).
    void setTextLimit(int limit) { m_limit = limit; }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Style m_style;
    Paint m_paint;
    int m_limit = 0;
};

// A round status mark in the middle of a cell.
void paintRoundMark(QPainter& painter, const QRect& cell, const QColor& color);

// The round lamp of an access level drawn into a cell rectangle.
void paintAccessLamp(QPainter& painter, const QRect& cell, const QColor& face);

// Calls a handler when the focus moves from a control (or a widget inside it)
// to another widget of the same window.
class LeaveWatcher : public QObject
{
    Q_OBJECT
public:
    explicit LeaveWatcher(QObject* parent = nullptr);
    void watch(QWidget* control, std::function<void()> onLeave);

private:
    void focusChanged(QWidget* old, QWidget* now);

    struct Entry
    {
        QPointer<QWidget> control;
        std::function<void()> onLeave;
    };
    QList<Entry> m_entries;
};

} // namespace examora::editor
