#pragma once
// Drawing of the results list (lamps, texts cut with "...", ratio bars) and
// of the question grid of the detail pane. What is drawn is decided in the
// core (list_drawing.h); these only paint it.

#include <QStyledItemDelegate>

namespace examora::stats {

// The list's state cells carry the row's AttemptState (as an int) in this role: the lamp
// follows the row, not the cell's text.
constexpr int kAttemptStateRole = Qt::UserRole + 1;

class ResultListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class QuestionGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace examora::stats
