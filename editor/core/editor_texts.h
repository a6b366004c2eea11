#pragma once
// The editor's own texts: titles, captions and messages.

#include "common/core/exit_question.h"

#include <QString>

namespace examora::editor {

inline const QString kEditorTitle = QStringLiteral("Examora");
inline const ExitQuestion kExitQuestion = exitQuestion(kEditorTitle);

// Opening a test file.
inline const QString kReadErrorTitle = QStringLiteral("Examora: Ошибка чтения");
inline const QString kIncompatibleFormat = QStringLiteral("Несовместимый формат файла!");
inline const QString kBadKeyReason = QStringLiteral("первая строка файла не является целым числом");
inline const QString kNoAccessTitle = QStringLiteral("Examora: Нет доступа");
inline const QString kMayNotEditText =
    QStringLiteral("Ваш доступ в системе не даёт Вам права редактировать этот файл!");

// Saving: %1 the folder the test came from, %2 the folder it is saved in.
inline const QString kPicturesMissingNote =
    QStringLiteral("Тест называет картинки, которых нет ни в папке «%1», ни в папке «%2»; он не "
                   "откроется, пока их нет рядом с ним:\n");
// %1: the picture's name, %2: the name it was saved under.
inline const QString kPictureRenamedNote =
    QStringLiteral("Картинка «%1» сохранена под именем «%2»: в папке уже был другой файл «%1».");

// Variants.
inline const QString kCannotDeleteTitle = QStringLiteral("Examora: Удаление невозможно");
inline const QString kOnlyVariantText =
    QStringLiteral("Тест должен содержать всегда как минимум один вариант вопроса.\n"
                   "Если Вы хотите удалить именно этот вариант, то сначала создайте ещё один!");
inline const QString kDeleteVariantTitle = QStringLiteral("Examora: Удаление");
// %1: the variant's id.
inline const QString kDeleteVariantQuestion =
    QStringLiteral("Удалить вариант вопроса %1 со всеми его ответами, картинкой и справкой?");
inline const QString kUnsavedChangesTitle = QStringLiteral("Examora: Несохранённые изменения");
inline const QString kUnsavedChangesQuestion = QStringLiteral("Сохранить изменения?");

// Pictures: %1 the name, %2 the folder.
inline const QString kPictureMissing = QStringLiteral("нет файла картинки «%1» в папке «%2»");
inline const QString kPictureUndecodable =
    QStringLiteral("файл «%1» в папке «%2» есть, но это не картинка или она повреждена");
inline const QString kPictureClashTitle = QStringLiteral("Examora: Картинка");
// %1: the folder, %2: the name taken, %3: the free name.
inline const QString kPictureClashQuestion =
    QStringLiteral("В папке «%1» уже есть другой файл «%2».\n"
                   "Да: заменить его выбранным (другие тесты этой папки, которые его показывают, "
                   "получат новую картинку).\n"
                   "Нет: оставить оба, выбранный файл сохранить как «%3».\n"
                   "Отмена: ничего не менять.");
// %1: the name, %2: the folder, %3: the reason.
inline const QString kPictureNotCopied = QStringLiteral("Файл «%1» не скопирован в папку «%2»: %3");

// Access.
inline const QString kUnreadableKeyFilesNote =
    QStringLiteral("Эти файлы пользователей не удалось прочитать; их пользователи не показаны в "
                   "разделении доступа:\n");
inline const QString kNoneCount = QStringLiteral("НЕТ");
inline const QString kEveryoneCount = QStringLiteral("ВСЕ");
inline const QString kOverviewTotal = QStringLiteral("всего: ");
// %1: the number of rows.
inline const QString kPersonsTableHint =
    QStringLiteral("Всего зарегистрирован %1 пользователь системы.");
inline const QString kGroupsTableHint = QStringLiteral("Всего подразделений/групп: ");

// The main window.
inline const QString kTestFilter = QStringLiteral("Тесты (*.TST *.tst)");
inline const QString kOpenTestCaption = QStringLiteral("Открыть тест");
inline const QString kSaveTestCaption = QStringLiteral("Сохранить тест");
inline const QString kTextEditorHint = QStringLiteral("Текстовый редактор");
inline const QString kDesignTab = QStringLiteral("Общий дизайн");
inline const QString kAccessTab = QStringLiteral("Разделение доступа");
inline const QString kIndicatorsTab = QStringLiteral("Индикаторы");
inline const QString kMessagesTab = QStringLiteral("Сообщения");
inline const QString kQuestionsTab = QStringLiteral("Вопросы");
inline const QString kStructureTab = QStringLiteral("Структура теста");
inline const QString kFileMenu = QStringLiteral("Файл");
inline const QString kNewItem = QStringLiteral("Новый");
inline const QString kOpenItem = QStringLiteral("Открыть");
inline const QString kSaveItem = QStringLiteral("Сохранить");
inline const QString kSaveAsItem = QStringLiteral("Сохранить как");
// The "x" of this item is a Latin letter.
inline const QString kExitItem = QStringLiteral("Выxод");
inline const QString kViewMenu = QStringLiteral("Вид");
inline const QString kToolbarItem = QStringLiteral("Панель инструментов");
inline const QString kStatusBarItem = QStringLiteral("Статусная строка");
inline const QString kTextModeItem = QStringLiteral("Редактировать тест в текстовом редакторе");
inline const QString kPreviewItem = QStringLiteral("Предварительный просмотр");
inline const QString kTestMenu = QStringLiteral("Тест");
inline const QString kQuestionMenu = QStringLiteral("Вопрос");
inline const QString kQuestionTextItem = QStringLiteral("Текст вопроса");
inline const QString kAnswersItem = QStringLiteral("Список ответов");
inline const QString kPictureItem = QStringLiteral("Картинка");
inline const QString kWindowItem = QStringLiteral("Оформление");
inline const QString kHelpItem = QStringLiteral("Справка");
inline const QString kEditorHelpItem = QStringLiteral("Справка по Examora      ");
inline const QString kAboutItem = QStringLiteral("О программе");
inline const QString kNoHelpText =
    QStringLiteral("Редактор тестов Examora поставляется без справочных материалов.\n"
                   "По вопросам работы с программой обращайтесь к администратору системы "
                   "тестирования Вашего учебного заведения.");
inline const QString kPictureTitle = QStringLiteral("Examora: Картинка");
inline const QString kPicturesTitle = QStringLiteral("Examora: Картинки");
inline const QString kNotSavedText = QStringLiteral("Тест не сохранён.\n");
inline const QString kMessagesTitle = QStringLiteral("Examora: Сообщения");
// %1: how many rows the table holds; the lost messages follow.
inline const QString kLostMessagesText =
    QStringLiteral("Таблица сообщений вмещает %1 строк. Эти сообщения файла не показаны и не "
                   "будут сохранены:\n");

// The questions page.
inline const QString kVariantNotShown =
    QStringLiteral("Этот вариант вопроса не может быть показан.\n");
// %1: the most questions of the map, %2: the new variant's id.
inline const QString kMapFullText =
    QStringLiteral("Карта вопросов заполнена: в ней уже %1 вопросов.\n"
                   "Вариант %2 создан, но в карту вопросов не помещён.");
// The picture file dialog; %1 the patterns of the readable formats.
inline const QString kPictureFilter =
    QStringLiteral("Картинки (%1);;Windows Bitmaps (*.BMP *.bmp);;Icons (*.ICO *.ico)");

// %1: the characters left in a field.
inline const QString kRemainingCharacters = QStringLiteral("осталось %1");

} // namespace examora::editor
