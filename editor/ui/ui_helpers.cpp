#include "ui_helpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

namespace examora::editor {

QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new QCheckBox(caption, parent), name);
}

QRadioButton* makeRadioButton(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new QRadioButton(caption, parent), name);
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

QSpinBox* makeSpinEdit(const QString& name, int minimum, int maximum, QWidget* parent)
{
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    spin->setKeyboardTracking(false);
    spin->setMinimumWidth(70);
    return spin;
}

QLabel* makeLabel(const QString& caption, QWidget* parent)
{
    return new QLabel(caption, parent);
}

QTableWidget* makeGrid(const QString& name, const QStringList& headings, QWidget* parent)
{
    auto* grid = named(new QTableWidget(0, int(headings.size()), parent), name);
    grid->setHorizontalHeaderLabels(headings);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    return grid;
}

QStringList textLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList editorLines(const QPlainTextEdit* editor)
{
    return textLines(editor->toPlainText());
}

QStringList editorLines(const QTextEdit* editor)
{
    return textLines(editor->toPlainText());
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::Base, color);
    widget->setPalette(colors);
}

} // namespace examora::editor
