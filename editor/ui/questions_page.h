#pragma once
// Tab "Вопросы": the list of variants ComboBox2 with "Новый", "Копировать"
// and "Удалить", and five pages (TabbedNotebook2) that edit the current
// variant: its text, answers, picture, window and help. Selecting a variant
// loads it through the core; the variant operations are core commands.

#include "editor_host.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace examora {
class StretchedPicture;
}

namespace examora::editor {

class AnswersTable;
class ColorPanel;
class FontPanel;
class LeaveWatcher;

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
    void deleteVariant();          // "Удалить"
    void alignQuestionText(); // the three alignment buttons
    void chooseQuestionFont();
    void chooseAnswerFont();
    void applyRowHeight();
    void deleteAnswerRow();  // "Удалить строку"
    void insertAnswerRow();  // "Вставить строку"
    void choosePicture();
    void removePicture();
    void chooseWindowColor();
    void switchHelp();

private:
    // A new variant, empty or a copy of the one on screen.
    void addVariant(bool copy);
    QWidget* buildTextPage();
    QWidget* buildAnswersPage(LeaveWatcher& watcher);
    QWidget* buildPicturePage();
    QWidget* buildWindowPage();
    QWidget* buildHelpPage();
    void applyQuestionFont();
    void applyAlignment();
    TextAlignment checkedAlignment() const;
    void showPicture(const QString& path);
    void enableHelp();

    QListWidget* m_variants;
    QTabWidget* m_pages;
    // Text page.
    QTextEdit* m_text;
    FontPanel* m_questionFont;
    QToolButton* m_alignButtons[3];
    QButtonGroup* m_alignGroup;
    QSpinBox* m_textHeight;
    // Answers page.
    AnswersTable* m_answers;
    FontPanel* m_answerFont;
    QSpinBox* m_rowHeight;
    QCheckBox* m_multiVariant;
    // Picture page.
    ColorPanel* m_picturePanel;
    StretchedPicture* m_picture;
    QString m_picturePath;
    QString m_lastPictureName;
    QSpinBox* m_pictureWidth;
    QSpinBox* m_pictureHeight;
    QRadioButton* m_placements[4];
    QRadioButton* m_frames[4];
    // Window page.
    QSpinBox* m_windowWidth;
    QSpinBox* m_windowHeight;
    ColorPanel* m_windowColor;
    // Help page.
    QCheckBox* m_helpOn;
    QPlainTextEdit* m_helpText;
    QLineEdit* m_helpCommand;
};

} // namespace examora::editor
