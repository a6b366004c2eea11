#pragma once
// Tab "Вопросы": the list of variants ComboBox2 with "Новый", "Копировать"
// and "Удалить", and five pages (TabbedNotebook2) that edit the current
// variant, each its own class: its text, answers, picture, window and help.
// Selecting a variant loads it through the core; the variant operations are
// core commands.

#include "editor_host.h"

class QListWidget;
class QTabWidget;

namespace examora::editor {

class AnswersTab;
class LeaveWatcher;
class PictureTab;
class QuestionHelpTab;
class QuestionTextTab;
class QuestionWindowTab;

class QuestionsPage : public EditorPage
{
    Q_OBJECT
public:
    enum Page
    {
        kTextPage = 0,
        kAnswersPage = 1,
        kPicturePage = 2,
        kWindowPage = 3,
        kHelpPage = 4,
    };

    QuestionsPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

    // The list of variants after a generation, with the current one selected.
    void showVariantList(const QStringList& ids, int current);
    // The question and help texts after the generation wrapped their long lines.
    void showWrappedTexts(const QuestionVariantFields& variant);
    // Shows one of the five pages and puts the focus on its main control.
    void showPage(Page page);

public Q_SLOTS:
    void showChosenVariant();
    void newVariant();  // "Новый"
    void copyVariant(); // "Копировать"
    void deleteVariant();

private:
    // A new variant, empty or a copy of the one on screen.
    void addVariant(bool copy);
    QList<EditorPage*> tabs() const;

    QListWidget* m_variants;
    QTabWidget* m_pages;
    QuestionTextTab* m_textTab;
    AnswersTab* m_answersTab;
    PictureTab* m_pictureTab;
    QuestionWindowTab* m_windowTab;
    QuestionHelpTab* m_helpTab;
};

} // namespace examora::editor
