/*
 * Builds the detail pane's two tabs and fills the record tab from a result file read through
 * readResultDetail. When the read succeeds, showRecord fills the header captions, the summary
 * lines and the question grid from the parsed detail. When it fails, showRecord hands the reason
 * to showUnreadable, which blanks everything the previous record left and shows the reason
 * instead. The attempt-state row is set apart by showAttemptState, which the window also calls on
 * its own when a pass finds the same record with a new state. The analysis tab is an
 * ItemAnalysisPage that the owning window fills; the pane itself only reports tab switches through
 * pageChanged and refits the question columns on resize.
 */
#include "record_detail_pane.h"

#include "stats/ui/grid_delegates.h"
#include "stats/ui/grid_style.h"
#include "stats/ui/item_analysis_page.h"

#include "stats/core/browser_settings.h"
#include "stats/core/result_detail.h"
#include "stats/core/stats_texts.h"

#include "common/ui/plain_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace examora::stats {
namespace {

// A value written twice: a grey copy one pixel right of and below a navy one.
class ShadowCaption : public QWidget
{
public:
    // The two object names are given by the caller, so each caption's grey and navy labels can be
    // found by name.
    ShadowCaption(const QString& greyName, const QString& navyName, QWidget* parent)
        : QWidget(parent), m_grey(new QLabel(this)), m_navy(new QLabel(this))
    {
        m_grey->setObjectName(greyName);
        m_navy->setObjectName(navyName);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(9);
        font.setBold(true);
        for (QLabel* label : {m_grey, m_navy}) {
            label->setFont(font);
            label->setTextFormat(Qt::PlainText); // a name or a title from a result file
        }
        m_grey->setStyleSheet(QStringLiteral("color: gray;"));
        m_navy->setStyleSheet(QStringLiteral("color: navy;"));
        // Raising the navy label makes it paint over the grey one. With the one-pixel offset set
        // in resizeEvent, the grey copy shows only as a shadow along the right and bottom edges.
        m_navy->raise();
        setFixedHeight(20);
    }
    QLabel* grey() const { return m_grey; }
    QLabel* navy() const { return m_navy; }

protected:
    // Each label is one pixel narrower and shorter than the caption, with the navy one at the
    // origin and the grey one moved one pixel right and down. For example, a 200x20 caption puts
    // the navy label at 0,0 and the grey at 1,1, each 199x19.
    void resizeEvent(QResizeEvent*) override
    {
        m_navy->setGeometry(0, 0, width() - 1, height() - 1);
        m_grey->setGeometry(1, 1, width() - 1, height() - 1);
    }

private:
    QLabel* m_grey;
    QLabel* m_navy;
};

// These are the texts the summary labels start with and go back to when a record cannot be read.
// Their order follows m_summary: answered, points, time.
const QString kSummaryPlaceholders[] = {kAnsweredLinePlaceholder, kPointsLinePlaceholder,
                                        kTimeLinePlaceholder};

} // namespace

RecordDetailPane::RecordDetailPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel40"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_book = new QTabWidget(this);
    m_book->setObjectName(QStringLiteral("TabbedNotebook2"));
    auto* page = new QWidget(m_book);
    m_recordPage = page;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("Panel41"));
    auto* headerLayout = new QGridLayout(header);
    headerLayout->setContentsMargins(4, 2, 4, 2);
    auto* name = new ShadowCaption(QStringLiteral("Label11"), QStringLiteral("Label14"), header);
    auto* test = new ShadowCaption(QStringLiteral("Label12"), QStringLiteral("Label13"), header);
    // Both copies of each value are kept so that showRecord and showUnreadable can set or clear
    // the grey and navy text together.
    m_nameLabels[0] = name->grey();
    m_nameLabels[1] = name->navy();
    m_testLabels[0] = test->grey();
    m_testLabels[1] = test->navy();
    headerLayout->addWidget(new QLabel(kNameCaption, header), 0, 0);
    headerLayout->addWidget(name, 0, 1);
    headerLayout->addWidget(new QLabel(kTestCaption, header), 1, 0);
    headerLayout->addWidget(test, 1, 1);
    m_stateCaption = new QLabel(kAttemptCaption, header);
    m_stateLabel = new QLabel(header);
    m_stateLabel->setObjectName(QStringLiteral("LabelAttemptState"));
    m_stateLabel->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(m_stateCaption, 2, 0);
    headerLayout->addWidget(m_stateLabel, 2, 1);
    headerLayout->setColumnStretch(1, 1);
    layout->addWidget(header);

    m_unreadLabel = new QLabel(page);
    m_unreadLabel->setObjectName(QStringLiteral("LabelRecordUnread"));
    m_unreadLabel->setTextFormat(Qt::PlainText); // the reason names a file a student may name
    m_unreadLabel->setWordWrap(true);
    m_unreadLabel->setStyleSheet(QStringLiteral("color: maroon;"));
    m_unreadLabel->hide();
    layout->addWidget(m_unreadLabel);

    // Widths are given for five columns, matching the five cells showRecord writes for each
    // question row. fitColumns later replaces the widths of the question, points and maximum
    // columns.
    m_questions = new QTableWidget(0, static_cast<int>(kQuestionGridHeadings.size()), page);
    styleGrid(m_questions, QStringLiteral("StringGrid2"));
    m_questions->setHorizontalHeaderLabels(kQuestionGridHeadings);
    m_questions->setItemDelegate(new QuestionGridDelegate(m_questions));
    const int questionWidths[] = {24, 101, 64, 28, 2000};
    for (int column = 0; column < 5; ++column)
        m_questions->setColumnWidth(column, questionWidths[column]);
    layout->addWidget(m_questions, 1);

    auto* summary = new QFrame(page);
    summary->setObjectName(QStringLiteral("Panel42"));
    summary->setFrameShape(QFrame::StyledPanel);
    auto* summaryLayout = new QVBoxLayout(summary);
    for (int i = 0; i < 3; ++i) {
        m_summary[i] = new QLabel(kSummaryPlaceholders[i], summary);
        m_summary[i]->setObjectName(QStringLiteral("Label%1").arg(6 + i));
        m_summary[i]->setTextFormat(Qt::PlainText);
        summaryLayout->addWidget(m_summary[i]);
    }
    layout->addWidget(summary);
    m_book->addTab(page, kRecordTab);
    m_analysisPage = new ItemAnalysisPage(m_book);
    m_book->addTab(m_analysisPage, kAnalysisTab);
    // Every tab switch, in either direction, emits pageChanged. The window uses it to recompute
    // the analysis once its tab comes into view.
    connect(m_book, &QTabWidget::currentChanged, this, &RecordDetailPane::pageChanged);
    outer->addWidget(m_book);
}

// The pane is shown before the read result is checked, so a failed read still makes it visible
// with the reason. The returned Failure carries the same reason, and the caller decides whether a
// message box follows.
Result<void> RecordDetailPane::showRecord(const QString& path, const ResultRow& row)
{
    const Result<ResultDetail> read = readResultDetail(path);
    show();
    if (!read) {
        showUnreadable(read.reason());
        return Failure{read.reason()};
    }
    const ResultDetail& detail = *read;
    // A reason left over from an earlier unreadable record is hidden again once a file reads.
    m_unreadLabel->hide();
    m_book->setToolTip(plainToolTip(detail.hint));
    for (QLabel* label : m_testLabels)
        label->setText(detail.testText);
    for (QLabel* label : m_nameLabels)
        label->setText(detail.nameText);
    m_summary[0]->setText(detail.answeredLine);
    m_summary[1]->setText(detail.pointsLine);
    m_summary[2]->setText(detail.timeLine);
    showAttemptState(row);
    // The row count is set to the question count and every cell gets a fresh item. The first
    // column gets an empty text.
    m_questions->setRowCount(static_cast<int>(detail.questions.size()));
    for (int q = 0; q < detail.questions.size(); ++q) {
        const DetailQuestionRow& question = detail.questions[q];
        const QString cells[] = {QString(), question.question, question.points, question.maxPoints,
                                 question.time};
        for (int column = 0; column < 5; ++column)
            m_questions->setItem(q, column, new QTableWidgetItem(cells[column]));
    }
    return {};
}

void RecordDetailPane::showUnreadable(const QString& reason)
{
    // Nothing of the record shown before stays beside the reason.
    m_book->setToolTip(QString());
    // The summary labels go back to their placeholders rather than to empty text. The
    // attempt-state row stays hidden until the next showAttemptState for an open attempt.
    for (QLabel* label : m_testLabels)
        label->clear();
    for (QLabel* label : m_nameLabels)
        label->clear();
    for (int i = 0; i < 3; ++i)
        m_summary[i]->setText(kSummaryPlaceholders[i]);
    m_stateCaption->hide();
    m_stateLabel->hide();
    m_questions->setRowCount(0);
    m_unreadLabel->setText(reason);
    m_unreadLabel->show();
}

void RecordDetailPane::showAttemptState(const ResultRow& row)
{
    // For an ended attempt the text is cleared as well as hidden, so no stale state shows if a
    // later open row makes the label visible.
    m_stateCaption->setVisible(row.open);
    m_stateLabel->setVisible(row.open);
    m_stateLabel->setText(row.open ? row.stateText() : QString());
}

void RecordDetailPane::showRecordPage()
{
    m_book->setCurrentWidget(m_recordPage);
}

bool RecordDetailPane::analysisShown() const
{
    // This is true only while the pane itself is not hidden and the analysis tab is current. A
    // hidden pane never counts, even with that tab selected, so the window skips the analysis
    // then.
    return !isHidden() && m_book->currentWidget() == m_analysisPage;
}

void RecordDetailPane::fitColumns()
{
    // Only the question column follows the grid width, through questionColumnWidth. The points and
    // maximum columns are fixed at 50, overriding the 64 and 28 set in the constructor.
    m_questions->setColumnWidth(1, questionColumnWidth(m_questions->width()));
    m_questions->setColumnWidth(2, 50);
    m_questions->setColumnWidth(3, 50);
}

void RecordDetailPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

} // namespace examora::stats
