#pragma once
// "Тест → Импорт вопросов…" and "Тест → Экспорт вопросов…": a question bank
// (GIFT, Aiken, Moodle XML) read into new variants of the open test after the
// author has seen the report and agreed, and the test's variants written as
// a bank. The decisions are the editor core's (editor/core/banks); this
// class asks for the files and shows the messages through the platform services.

#include "editor_host.h"

namespace examora::editor {

class BankCommands
{
public:
    explicit BankCommands(EditorHost& host) : m_host(host) {}

    // True when variants were added (the test is then unsaved).
    bool importQuestions();
    void exportQuestions();

private:
    EditorHost& m_host;
};

} // namespace examora::editor
