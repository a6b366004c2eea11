#pragma once
// The editor's main window TForm1. Data flow: the window owns the editor's
// core (TestEditor), which holds the document (what the tabs show) and the
// TestText (Memo1, the store). A control event of a tab copies every tab's
// values into the document and asks the core to regenerate the text
// (Edit1Change); the window then shows the new text in Memo1, the list of
// variants, the status bar counts and the core's warnings. Commands that the
// core carries out (open, save, variants, map, access) change the document,
// and the window fills the tabs from it again. Every change of the text
// switches on the blinking marks for unsaved and unpreviewed changes
// (BlinkingMarks); Memo1 is a MemoView.
// Nobody but an administrator or a teacher gets past the login gate.

#include "blinking_marks.h"
#include "editor_host.h"

#include "common/core/login_gate.h"
#include "common/ui/program_end.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QTabWidget;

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
class MemoView;
class MessagesPage;
class PreviewWindow;
class QuestionsPage;
class StatusPanel;
class StructurePage;
class Toolbar;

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

    Mark unsavedMark() const { return m_marks->unsaved(); }
    Mark unpreviewedMark() const { return m_marks->unpreviewed(); }
    BlinkingMarks& marks() const { return *m_marks; }
    QString rememberedFileName() const { return m_fileName; }

public Q_SLOTS:
    void admitUser();
    void newTest();    // "Новый"
    void openTest();   // "Открыть"
    void saveTest();   // "Сохранить" and the toolbar's save button
    void saveTestAs(); // "Сохранить как"
    bool SaveTestFile(const QString& fileName);
    void exitProgram(); // "Выxод" and the toolbar's exit button
    void switchTextEditorMode();
    void showHelp();
    void showAbout(); // the menu's and the toolbar's
    void switchToolbar();
    void switchStatusBar();
    void showPreview(); // the menu's and the toolbar's
    void showAccessOverview();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    QWidget* buildCentralArea();
    EditorEnvironment environmentFor(const EditorUser& user) const;
    void showMemoText(const QStringList& lines);
    // Saves, through the dialog when asked for or needed; true when the test was written.
    bool writeTest(bool askForName);
    // "Сохранить изменения?" when the text has unsaved changes; true when the
    // command may go on (saved or not wanted), false when cancelled.
    bool askToSaveChanges();
    void showWarnings(const GenerationResult& generation);
    void showTab(QWidget* page, QWidget* focus);
    void showFirstPages();

    std::unique_ptr<TestEditor> m_editor;
    QString m_runFolder;
    LeaveWatcher* m_watcher;
    Toolbar* m_toolbar = nullptr;
    StatusPanel* m_status = nullptr;
    QTabWidget* m_tabs = nullptr;
    MemoView* m_memo = nullptr;
    BlinkingMarks* m_marks = nullptr;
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

    LoginDialog* m_login = nullptr;
    AboutBox* m_about = nullptr;
    PreviewWindow* m_preview = nullptr;
    AccessOverviewDialog* m_overview = nullptr;
    ProgramEnd m_end;

    QString m_fileName;       // the remembered file name of the save dialog
    QString m_lastOpenedName; // preselected in the open dialog
    bool m_loading = false;
    bool m_regenerating = false;
    LoginGate m_gate{LoginProgram::Editor};
    bool m_activating = false;
    bool m_closeConfirmed = false;
    bool m_toldUnreadable = false;
};

} // namespace examora::editor
