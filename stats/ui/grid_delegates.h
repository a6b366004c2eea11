#pragma once
// Drawing of the results list (lamps, texts cut with "...", ratio bars) and
// of the question grid of the detail pane. What is drawn is decided in the
// core (list_drawing.h); these only paint it. The lamp and the bars follow the
// values of the list model's roles (results_table_model.h), not the texts.

#include <QStyledItemDelegate>

namespace examora::stats {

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
