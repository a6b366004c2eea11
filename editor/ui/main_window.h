#pragma once
// The editor's main window TForm1. Data flow: the window owns the editor's
// core (TestEditor), which holds the document (what the tabs show) and the
// TestText (Memo1, the store). A control event of a tab copies every tab's
// values into the document and asks the core to regenerate the text
// (Edit1Change); the window then shows the new text in Memo1, the list of
// variants, the status bar counts and the core's warnings. Commands that the
// core carries out (open, save, variants, map, access) change the document,
// and the window fills the tabs from it again. Every change of the text
// switches on the blinking marks for unsaved and unpreviewed changes.
// Nobody but an administrator or a teacher gets past the login gate.

#include "editor_host.h"

#include "common/core/login_gate.h"
#include "common/ui/program_end.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

namespace examora {
class LoginDialog;
}

namespace examora::editor {

class AboutBox;
class AccessOverviewDialog;
class AccessPage;
class GeneralDesignPage;
class IndicatorsPage;
class LeaveWatcher;
class MessagesPage;
class PreviewWindow;
class QuestionsPage;
class StatusPanel;
class StructurePage;
class Toolbar;

// The attention marks drawn on the frames of two toolbar buttons.
enum class Mark
{
    Off,   // white
    Red,   // on, blinking
    Black, // on, blinking
};

class EditorMainWindow : public QMainWindow, public EditorHost
{
    Q_OBJECT
public:
    explicit EditorMainWindow(QWidget* parent = nullptr);
    ~EditorMainWindow() override;

    // The windows created after the main window (the program sets them).
    void setLoginDialog(LoginDialog* dialog) { m_login = dialog; }
    void setAboutBox(AboutBox* box) { m_about = box; }
    void setPreviewWindow(PreviewWindow* preview) { m_preview = preview; }
    void setAccessOverview(AccessOverviewDialog* overview) { m_overview = overview; }
    // What ending the program does (default: leave the event loop).
    void setEndProgramHandler(std::function<void()> handler)
    {
        m_end.setHandler(std::move(handler));
    }

    // EditorHost.
    TestEditor& editor() override { return *m_editor; }
    bool isLoading() const override { return m_loading; }
    void storeControls() override;
    void regenerate() override;
    void showGeneration() override;
    void loadControls() override;
    void showStatusCounts() override;

    Mark unsavedMark() const { return m_unsaved; }
    Mark unpreviewedMark() const { return m_unpreviewed; }
    QString rememberedFileName() const { return m_fileName; }

public Q_SLOTS:
    void FormActivate();
    void N5Click();            // "Новый"
    void N7Click();            // "Открыть"
    void N8Click(bool saveAs); // "Сохранить", "Сохранить как", the toolbar's save button
    bool SaveTestFile(const QString& fileName);
    void N10Click();    // "Выxод" and the toolbar's exit button
    void N18Click();    // text editor mode
    void N21Click();    // help
    void N23Click();    // About box
    void N27Click();    // toolbar shown or hidden
    void N28Click();    // status bar shown or hidden
    void N30Click();    // preview
    void Panel8Click(); // access overview
    void Memo1Change();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void buildMenu();
    QWidget* buildCentralArea();
    EditorEnvironment environmentFor(const EditorUser& user) const;
    void showMemoText(const QStringList& lines);
    // Saves, through the dialog when needed; true when the test was written.
    bool saveTest(bool saveAs);
    // "Сохранить изменения?" when the text has unsaved changes; true when the
    // command may go on (saved or not wanted), false when cancelled.
    bool askToSaveChanges();
    void showWarnings(const GenerationResult& generation);
    void setUnsaved(Mark mark);
    void setUnpreviewed(Mark mark);
    void showTab(QWidget* page, QWidget* focus);
    void showFirstPages();

    std::unique_ptr<TestEditor> m_editor;
    QString m_runFolder;
    LeaveWatcher* m_watcher;
    Toolbar* m_toolbar = nullptr;
    StatusPanel* m_status = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    GeneralDesignPage* m_designPage = nullptr;
    AccessPage* m_accessPage = nullptr;
    IndicatorsPage* m_indicatorsPage = nullptr;
    MessagesPage* m_messagesPage = nullptr;
    QuestionsPage* m_questionsPage = nullptr;
    StructurePage* m_structurePage = nullptr;
    QAction* m_textMode = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_toolbarAction = nullptr;
    QAction* m_statusAction = nullptr;
    QTimer* m_timer;

    LoginDialog* m_login = nullptr;
    AboutBox* m_about = nullptr;
    PreviewWindow* m_preview = nullptr;
    AccessOverviewDialog* m_overview = nullptr;
    ProgramEnd m_end;

    QStringList m_shownLines; // the lines Memo1 shows
    QString m_fileName;       // the remembered file name of the save dialog
    QString m_lastOpenedName; // preselected in the open dialog
    Mark m_unsaved = Mark::Off;
    Mark m_unpreviewed = Mark::Off;
    bool m_loading = false;
    bool m_regenerating = false;
    bool m_settingMemo = false;
    LoginGate m_gate{LoginProgram::Editor};
    bool m_activating = false;
    bool m_closeConfirmed = false;
    bool m_toldUnreadable = false;
};

} // namespace examora::editor
