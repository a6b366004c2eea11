/*
 * Holds the editor's user-facing texts as namespace-scope inline constants, so each file that
 * includes this header shares one object per constant. They are grouped by where they appear:
 * opening and saving a test, variants, pictures, access sharing, the main window and its pages,
 * the question-bank import and export report, and the warnings about a test's text. Many are
 * templates whose %1, %2 and %3 markers are filled with QString::arg. Counts take their agreeing
 * words from the NounForms declared in the shared formats header. A constant built from another
 * must be defined after it here.
 */
#pragma once
// The editor's own texts: titles, captions and messages.

#include "common/core/common_texts.h"
#include "common/core/exit_question.h"
#include "common/core/formats.h" // the noun forms that go with a number

#include <QString>

namespace examora::editor {

// The dialog titles below spell this same name out as literal text instead of building on this
// constant, so changing it here does not change them.
inline const QString kEditorTitle = QStringLiteral("Examora");
// Built at start-up by the shared exitQuestion from kEditorTitle. This works because kEditorTitle
// is defined first in this header, and the language then initializes it before this constant in
// every file that includes the header.
inline const ExitQuestion kExitQuestion = exitQuestion(kEditorTitle);

// Opening a test file.
inline const QString kReadErrorTitle = QStringLiteral("Examora: Ошибка чтения");
// Messages for a test file that cannot be read. kBadKeyReason names one cause: the first line of
// the file does not parse as an integer.
inline const QString kIncompatibleFormat = QStringLiteral("Несовместимый формат файла!");
inline const QString kBadKeyReason = QStringLiteral("первая строка файла не является целым числом");
// The title for the refusal in kMayNotEditText. That text says the user's access in the system
// gives them no right to edit this file.
inline const QString kNoAccessTitle = QStringLiteral("Examora: Нет доступа");
inline const QString kMayNotEditText =
    QStringLiteral("Ваш доступ в системе не даёт Вам права редактировать этот файл!");

// Saving a test that its author could not open again.
inline const QString kLockOutTitle = QStringLiteral("Examora: Доступ к тесту");
// A question asked before saving. It warns that the access split being saved leaves the author
// without the "may edit" right, so the saved test could not be opened by them again. The question
// itself follows an empty line.
inline const QString kLockOutQuestion =
    QStringLiteral("В разделении доступа этого теста у Вас нет права «может редактировать»:\n"
                   "сохранив его так, Вы не сможете открыть его снова.\n\n"
                   "Сохранить тест всё же?");

// Saving: %1 the folder the test came from, %2 the folder it is saved in.
inline const QString kPicturesMissingNote =
    QStringLiteral("Тест называет картинки, которых нет ни в папке «%1», ни в папке «%2»; он не "
                   "откроется, пока их нет рядом с ним:\n");
// %1: the picture's name, %2: the name it was saved under.
inline const QString kPictureRenamedNote =
    QStringLiteral("Картинка «%1» сохранена под именем «%2»: в папке уже был другой файл «%1».");

// Variants.
inline const QString kCannotDeleteTitle = QStringLiteral("Examora: Удаление невозможно");
// The refusal to delete the only variant, shown under kCannotDeleteTitle. A test must always keep
// at least one variant, and the text asks the author to create another first.
inline const QString kOnlyVariantText =
    QStringLiteral("Тест должен содержать всегда как минимум один вариант вопроса.\n"
                   "Если Вы хотите удалить именно этот вариант, то сначала создайте ещё один!");
// The title for kDeleteVariantQuestion. That question's %1 takes the variant's id and says the
// variant's answers, picture and help are deleted with it.
inline const QString kDeleteVariantTitle = QStringLiteral("Examora: Удаление");
// %1: the variant's id.
inline const QString kDeleteVariantQuestion =
    QStringLiteral("Удалить вариант вопроса %1 со всеми его ответами, картинкой и справкой?");
// The title and question asked when there are unsaved changes.
inline const QString kUnsavedChangesTitle = QStringLiteral("Examora: Несохранённые изменения");
inline const QString kUnsavedChangesQuestion = QStringLiteral("Сохранить изменения?");

// Pictures: %1 the name, %2 the folder.
inline const QString kPictureMissing = QStringLiteral("нет файла картинки «%1» в папке «%2»");
// Like kPictureMissing, %1 is the file name and %2 the folder. This one covers a file that exists
// but is not a picture or is damaged, so the two messages tell a missing file from a bad one. Both
// begin in lower case and read as clauses rather than whole sentences.
inline const QString kPictureUndecodable =
    QStringLiteral("файл «%1» в папке «%2» есть, но это не картинка или она повреждена");
// The title of the clash question that follows. There, Yes replaces the other file of that name in
// the folder, which changes the picture of every test there that shows it. No keeps both and saves
// the chosen file under %3, the free name. Cancel changes nothing.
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
// Upper-case words written where a count would stand: one for nobody and one for everyone.
inline const QString kNoneCount = QStringLiteral("НЕТ");
inline const QString kEveryoneCount = QStringLiteral("ВСЕ");
// Ends in a blank; the number is appended after it, not substituted.
inline const QString kOverviewTotal = QStringLiteral("всего: ");
// %1: the word that agrees with the number; %2: the number and its noun.
inline const QString kPersonsTableHint = QStringLiteral("Всего %1 %2 системы.");
// kUserForms lists the singular noun, the form used after 2 to 4, and the plural genitive, in that
// order. This constant gives the agreeing participle in the same order. Its last two forms are
// equal because Russian puts the verb in the neuter for any number that takes a plural noun.
// Filled into kPersonsTableHint this reads, for 5 users, "Всего зарегистрировано 5 пользователей
// системы."
inline const NounForms kRegisteredForms{QStringLiteral("зарегистрирован"),
                                        QStringLiteral("зарегистрировано"),
                                        QStringLiteral("зарегистрировано")};
inline const NounForms kUserForms{QStringLiteral("пользователь"), QStringLiteral("пользователя"),
                                  QStringLiteral("пользователей")};
// Unlike kPersonsTableHint, this text has no markers and ends in a colon and a blank, so the
// number of groups is appended to it.
inline const QString kGroupsTableHint = QStringLiteral("Всего подразделений/групп: ");

// The main window.
inline const QString kTestFilter = QStringLiteral("Тесты (*.TST *.tst)");
// The captions of the open and save dialogs. They sit beside kTestFilter, whose pattern names both
// the upper- and lower-case extension so that either spelling of a file name matches.
inline const QString kOpenTestCaption = QStringLiteral("Открыть тест");
inline const QString kSaveTestCaption = QStringLiteral("Сохранить тест");
inline const QString kTextEditorHint = QStringLiteral("Текстовый редактор");
// The captions of the main window's six tab pages, one constant each.
inline const QString kDesignTab = QStringLiteral("Общий дизайн");
inline const QString kAccessTab = QStringLiteral("Разделение доступа");
inline const QString kIndicatorsTab = QStringLiteral("Индикаторы");
inline const QString kMessagesTab = QStringLiteral("Сообщения");
inline const QString kQuestionsTab = QStringLiteral("Вопросы");
inline const QString kStructureTab = QStringLiteral("Структура теста");
// Menu and item captions, grouped by menu: File, then View, Test and Question.
inline const QString kFileMenu = QStringLiteral("Файл");
inline const QString kNewItem = QStringLiteral("Новый");
inline const QString kOpenItem = QStringLiteral("Открыть");
inline const QString kSaveItem = QStringLiteral("Сохранить");
inline const QString kSaveAsItem = QStringLiteral("Сохранить как");
// The "x" of this item is a Latin letter.
inline const QString kExitItem = QStringLiteral("Выxод");
// The View menu's items switch the toolbar and status bar, the text-editor mode and the preview.
inline const QString kViewMenu = QStringLiteral("Вид");
inline const QString kToolbarItem = QStringLiteral("Панель инструментов");
inline const QString kStatusBarItem = QStringLiteral("Статусная строка");
// The item that opens the test for editing as plain text; kTextEditorHint is its short hint.
inline const QString kTextModeItem = QStringLiteral("Редактировать тест в текстовом редакторе");
inline const QString kPreviewItem = QStringLiteral("Предварительный просмотр");
inline const QString kTestMenu = QStringLiteral("Тест");
inline const QString kQuestionMenu = QStringLiteral("Вопрос");
// The Question menu's items: question text, answer list, picture and the window's look.
inline const QString kQuestionTextItem = QStringLiteral("Текст вопроса");
inline const QString kAnswersItem = QStringLiteral("Список ответов");
inline const QString kPictureItem = QStringLiteral("Картинка");
inline const QString kWindowItem = QStringLiteral("Оформление");
// The help item has no help material to open. kNoHelpText is what it shows instead, and it sends
// the user to the administrator of the testing system.
inline const QString kHelpItem = QStringLiteral("Справка");
inline const QString kNoHelpText =
    QStringLiteral("Редактор тестов Examora поставляется без справочных материалов.\n"
                   "По вопросам работы с программой обращайтесь к администратору системы "
                   "тестирования Вашего учебного заведения.");
// Singular and plural picture titles. kPictureTitle has the same text as kPictureClashTitle but is
// a separate constant, so changing one leaves the other as it was.
inline const QString kPictureTitle = QStringLiteral("Examora: Картинка");
inline const QString kPicturesTitle = QStringLiteral("Examora: Картинки");
// Ends in a line break, so a reason appended after it starts on its own line.
inline const QString kNotSavedText = QStringLiteral("Тест не сохранён.\n");
// The title for kLostMessagesText. Its %1 is the number of rows the messages table holds, and the
// messages that did not fit are listed after it. The text says they are not shown and will not be
// saved.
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

// The tab pages, the status bar, the toolbar, the preview and the dialogs.
inline const QString kAboutText = QStringLiteral(
    "Средство визуальной разработки тестов.              Включает в себя беспрецедентные "
    "возможности по проектированию и отладке тестов: разделение доступа, включение графики в "
    "тесты, продвинутые средства визуального оформления и т.д.");
inline const QString kAboutSubtitle = QStringLiteral("Редактор тестов");
// The leading blanks are part of the layout. The access overview title is indented by one blank,
// and the four count captions under it are indented further.
inline const QString kAccessOverviewTitle = QStringLiteral(" Разделение доступа к тесту");
inline const QString kEditorsCaption = QStringLiteral("       Редактировать тест могут: ");
inline const QString kUnlimitedCaption = QStringLiteral("       Сдавать без ограничений могут: ");
inline const QString kLimitedCaption = QStringLiteral("       Сдавать несколько раз могут: ");
inline const QString kNoAccessCaption = QStringLiteral("       Доступа к тесту не имеют: ");
inline const QString kUnknownTotal = QStringLiteral("всего ?? человек");
// The captions for the cases where every user of the system may edit the test, or may take it.
inline const QString kAnyoneMayEditCaption =
    QStringLiteral(" Любой пользователь системы может редактировать этот тест");
inline const QString kAnyoneMayTakeCaption =
    QStringLiteral(" Любой пользователь системы может сдавать этот тест");
// Column headings of the access tables; each starts with a blank, like the other headings on these
// pages.
inline const QString kLevelHeading = QStringLiteral(" Доступ");
inline const QString kNameHeading = QStringLiteral(" Имя");
inline const QString kRoleHeading = QStringLiteral(" Статус");
inline const QString kGroupHeading = QStringLiteral(" Подразделение/группа");
// Buttons of the access page: change a person's access, switch between users and groups, forbid
// everyone, and view.
inline const QString kChangeAccessCaption = QStringLiteral("Сменить доступ");
inline const QString kPersonsTab = QStringLiteral("Пользователи");
inline const QString kGroupsTab = QStringLiteral("Группы");
inline const QString kForbidAllCaption = QStringLiteral("Запретить всем");
inline const QString kViewAccessCaption = QStringLiteral("Просмотр");
// The attempts limit is followed by a number and kTimesCaption. Its "раз(а)" covers both noun
// forms that can follow that number.
inline const QString kAttemptsLimitCaption =
    QStringLiteral("Ограничение на количество попыток сдачи теста:");
inline const QString kTimesCaption = QStringLiteral("раз(а)");
// The answer-table headings and the reaction texts for a right and a wrong answer.
inline const QString kAnswerTextHeading = QStringLiteral(" Текст");
inline const QString kAnswerScoreHeading = QStringLiteral(" Баллов");
inline const QString kMessageHeading = QStringLiteral(" Сообщение");
inline const QString kRightAnswerReaction = QStringLiteral("Ответ верный!");
inline const QString kWrongAnswerReaction = QStringLiteral("Ответ неверный!");
// Captions and hints for the test title's font, screen position, shadow colour and shadow offset;
// the offset is counted in kPixelsCaption.
inline const QString kFontHint = QStringLiteral("Шрифт");
inline const QString kTitlePositionCaption = QStringLiteral("разместить на экране в позиции:");
inline const QString kShadowCaption = QStringLiteral("тень");
inline const QString kTitlePositionHint = QStringLiteral("положение надписи на экране");
inline const QString kShadowColorHint = QStringLiteral("Цвет тени");
inline const QString kShadowOffsetHint = QStringLiteral("положение тени относительно надписи");
inline const QString kTitleBoxCaption = QStringLiteral(" Название: ");
inline const QString kPixelsCaption = QStringLiteral("пикселей");
// The look box: colours of the header and main parts, and a texture that can be changed or
// removed. kNoTextureCaption is written when there is none.
inline const QString kLookBoxCaption = QStringLiteral(" Оформление: ");
inline const QString kHeaderColorCaption = QStringLiteral("Сменить цвет заголовочной части");
inline const QString kMainColorCaption = QStringLiteral("Сменить цвет основной части");
inline const QString kChangeTextureCaption = QStringLiteral("Сменить текстуру");
inline const QString kRemoveTextureCaption = QStringLiteral("Убрать текстуру");
inline const QString kNoTextureCaption = QStringLiteral("нет текстуры");
// Introduction, score indicator and time-control captions. The time limit is set in hours and
// minutes for the whole test.
inline const QString kIntroductionCaption = QStringLiteral(" Введение к тесту:");
inline const QString kScoreIndicatorCaption =
    QStringLiteral(" Отражать на экране количество набранных баллов");
inline const QString kTimeControlCaption = QStringLiteral(" Контроль времени:");
inline const QString kTimeIndicatorCaption = QStringLiteral("отражать индикатор на экране");
inline const QString kHoursCaption = QStringLiteral("часов");
inline const QString kMinutesCaption = QStringLiteral("минут на весь тест (");
// The report after the test and the score-range messages. Each message row has a lower and an
// upper score bound, headed by kLowerScoreHeading and kUpperScoreHeading.
inline const QString kReportCaption = QStringLiteral(" Статистический отчёт после теста");
inline const QString kLowerScoreHeading = QStringLiteral(" от (баллов)");
inline const QString kUpperScoreHeading = QStringLiteral(" до (баллов)");
inline const QString kScoreMessagesCaption =
    QStringLiteral(" Сообщения после завершения теста, в зависимости от количества баллов: ");
// Captions of the questions page: copy or delete the variant, its id, and three text alignments.
// Each alignment has a short caption and a longer hint.
inline const QString kCopyVariantCaption = QStringLiteral("Копировать");
inline const QString kDeleteVariantCaption = QStringLiteral("Удалить");
inline const QString kVariantIdCaption = QStringLiteral("Вопрос ID:");
inline const QString kAlignLeftCaption = QStringLiteral("Влево");
inline const QString kAlignLeftHint = QStringLiteral("Выравнивание по левому краю");
inline const QString kAlignCentreCaption = QStringLiteral("По центру");
inline const QString kAlignCentreHint = QStringLiteral("Выравнивание по центру");
inline const QString kAlignRightCaption = QStringLiteral("Вправо");
inline const QString kAlignRightHint = QStringLiteral("Выравнивание по правому краю");
// The height of the question text, and whether several answers may be chosen.
inline const QString kTextHeightCaption = QStringLiteral("Высота надписи:");
inline const QString kMultipleChoiceCaption =
    QStringLiteral("Можно выбирать несколько вариантов ответа");
// Row editing in the answer list, and whether answers are shown as a list or as pictures.
inline const QString kDeleteRowCaption = QStringLiteral("Удалить строку");
inline const QString kInsertRowCaption = QStringLiteral("Вставить строку");
inline const QString kAnswersAsListCaption = QStringLiteral("Ответы списком");
inline const QString kAnswersAsPicturesCaption = QStringLiteral("Ответы в картинках");
inline const QString kRowHeightCaption = QStringLiteral("Высота строки:");
// Picture controls: change or remove the picture, and its width and height.
inline const QString kChangePictureCaption = QStringLiteral("Сменить картинку");
inline const QString kRemovePictureCaption = QStringLiteral("Убрать картинку");
inline const QString kSizeBoxCaption = QStringLiteral(" Размер: ");
inline const QString kWidthCaption = QStringLiteral("ширина");
inline const QString kHeightCaption = QStringLiteral("высота");
inline const QString kPlacementBoxCaption = QStringLiteral(" Расположение: ");
// Radio captions for where the picture sits and how it is framed; like the headings, each starts
// with a blank.
inline const QString kPlacementLeft = QStringLiteral(" слева");
inline const QString kPlacementRight = QStringLiteral(" справа");
inline const QString kPlacementTop = QStringLiteral(" сверху");
inline const QString kPlacementBottom = QStringLiteral(" снизу");
inline const QString kFrameBoxCaption = QStringLiteral(" Обрамление: ");
inline const QString kFrameLine = QStringLiteral(" в рамке");
inline const QString kFrameRaised = QStringLiteral(" приподнятая");
inline const QString kFrameSunken = QStringLiteral(" утопленная");
inline const QString kFrameNone = QStringLiteral(" без обрамления");
// The question window's size and background colour.
inline const QString kWindowBoxCaption = QStringLiteral(" Размер и цвет окна вопроса: ");
inline const QString kWindowSizeHint = QStringLiteral("размер окна вопроса");
inline const QString kWindowColorCaption = QStringLiteral("Цвет фона");
// Help for a variant can be typed into a memo or started as an external document from a command
// line. kHelpCommandHint gives an example of such a command line.
inline const QString kShowHelpCaption = QStringLiteral(" Показывать справку:");
inline const QString kHelpMemoHint =
    QStringLiteral("В этом редакторе можно ввести текст справки которую можно будет запросить во "
                   "время сдачи теста");
inline const QString kHelpCommandHint =
    QStringLiteral("Командная строка для запуска внешнего документа (например: "
                   "C:\\WINWORD\\WINWORD.EXE C:\\МОИДОКУМЕНТЫ\\DOC1.DOC)");
// Written in place of a picture name when the variant has none.
inline const QString kNoPictureCaption = QStringLiteral("нет");
// The structure page's counts: questions, variants, maximum score and access. The three hints
// explain the editor, unlimited and limited counts.
inline const QString kQuestionsCountCaption = QStringLiteral(" Всего вопросов:");
inline const QString kUnlimitedHint =
    QStringLiteral("Количество человек, которым позволено сдавать тест без ограничений");
inline const QString kEditorsHint =
    QStringLiteral("Количество пользователей, которым позволено редактировать тест");
inline const QString kLimitedHint =
    QStringLiteral("Количество человек, которым позволено сдавать тест несколько раз");
inline const QString kVariantsCountCaption = QStringLiteral(" Всего вариантов вопросов:");
inline const QString kMaxScoreCaption = QStringLiteral(" Максимум баллов:");
inline const QString kAccessCaption = QStringLiteral(" Доступ:");
// The two ways of building a test. Either variants and order are drawn at random when the test
// starts, or they are fixed while editing by filling in the question map.
inline const QString kRandomModeCaption = QStringLiteral(
    "определять варианты и/или порядок вопросов случайным образом при запуске теста");
inline const QString kMapModeCaption =
    QStringLiteral("определить варианты и порядок вопросов на этапе разработки теста (заполнить "
                   "таблицу \"Карта вопросов\")");
// Controls of the question map: the most variants, automatic filling, the column headings and the
// most questions.
inline const QString kMaxVariantsCaption = QStringLiteral("Максимум вариантов:");
inline const QString kAutoFillCaption = QStringLiteral("Определить варианты автоматически");
inline const QString kQuestionHeading = QStringLiteral("Вопрос");
inline const QString kVariantsHeading = QStringLiteral("Варианты");
inline const QString kMaxQuestionsCaption = QStringLiteral("Максимум вопросов:");
// Toolbar hints for preview and save.
inline const QString kPreviewHint = QStringLiteral("Просмотр теста");
inline const QString kSaveHint = QStringLiteral("Сохранить файл");

// Question banks (GIFT, Aiken, Moodle XML): menu items, dialogs and the import report.
inline const QString kImportQuestionsItem = QStringLiteral("Импорт вопросов…");
// The export item and the titles of the import and export dialogs.
inline const QString kExportQuestionsItem = QStringLiteral("Экспорт вопросов…");
inline const QString kImportTitle = QStringLiteral("Examora: Импорт вопросов");
inline const QString kExportTitle = QStringLiteral("Examora: Экспорт вопросов");
// *.txt matches both GIFT and Aiken, so a file's extension alone does not tell these two apart.
inline const QString kBankOpenFilter =
    QStringLiteral("GIFT (*.txt *.gift);;Aiken (*.txt);;Moodle XML (*.xml)");
// Aiken is absent here: saving offers only GIFT and Moodle XML.
inline const QString kBankSaveFilter = QStringLiteral("GIFT (*.txt *.gift);;Moodle XML (*.xml)");
// %1: how many questions can be imported; the report follows.
inline const QString kImportAsk = QStringLiteral("Можно импортировать вопросов: %1.");
// Begins with two line breaks, so the question stands apart from the report that follows
// kImportAsk.
inline const QString kImportAgree = QStringLiteral("\n\nДобавить их в тест как новые варианты?");
// The result when no question in the file can be imported; kImportDone's %1 is the number of
// variants added.
inline const QString kImportNothing =
    QStringLiteral("В файле нет вопросов, которые можно импортировать.");
// %1: how many variants were added.
inline const QString kImportDone = QStringLiteral("Добавлено вариантов вопросов: %1.");
// %1: how many questions were written, %2: the file.
inline const QString kExportDone = QStringLiteral("Записано вопросов: %1 в файл «%2».");
// %1: the file, %2: the line, %3: the reason.
inline const QString kBankLine = QStringLiteral("%1:%2: %3");
// A reason for kBankLine's %3. For example, kBankLine.arg("bank.gift").arg(12).arg(reason) puts
// the file and line before this reason.
inline const QString kBankCannotRead = QStringLiteral("файл не прочитан, ничего не записано");
// The answer texts meaning true and false.
inline const QString kTrueAnswer = QStringLiteral("Верно");
inline const QString kFalseAnswer = QStringLiteral("Неверно");
// %1: the question type.
inline const QString kBankSkippedType =
    QStringLiteral("вопрос пропущен: в тесте нет вопросов типа «%1»");
// The six question types that fill kBankSkippedType's %1; questions of these types are skipped
// with that message.
inline const QString kBankTypeEssay = QStringLiteral("эссе");
inline const QString kBankTypeNumerical = QStringLiteral("числовой ответ");
inline const QString kBankTypeShortAnswer = QStringLiteral("короткий ответ");
inline const QString kBankTypeMatching = QStringLiteral("на соответствие");
inline const QString kBankTypeCloze = QStringLiteral("вложенные ответы");
inline const QString kBankTypeDescription = QStringLiteral("описание (без ответов)");
// Refusals, as the learning platform refuses them; %1: the fraction in per cent.
inline const QString kBankFractionNotListed = QStringLiteral(
    "вопрос отклонён: доля %1 % не из списка допустимых (--nearest берёт ближайшую)");
// Used when a fraction is not listed and --nearest is given. %1 is the fraction as it was, %2 the
// nearest allowed one.
inline const QString kBankNearestFraction =
    QStringLiteral("доля %1 % заменена ближайшей допустимой %2 %");
// A single-answer question is refused when no answer is worth 100 %.
inline const QString kBankNoFullAnswer =
    QStringLiteral("вопрос отклонён: с одним ответом, но ни один ответ не даёт 100 %");
// %1: the sum in per cent.
inline const QString kBankSumNot100 = QStringLiteral(
    "вопрос отклонён: с несколькими ответами, положительные доли дают %1 %, а не 100 %");
// Refusals for a question with fewer than two answers or with no question text.
inline const QString kBankNoAnswers = QStringLiteral("вопрос отклонён: меньше двух ответов");
inline const QString kBankNoText = QStringLiteral("вопрос отклонён: нет текста вопроса");
// %1: the character, %2: its code, %3: the text that holds it.
inline const QString kBankUnencodable =
    QStringLiteral("вопрос отклонён: символа «%1» (U+%2) нет в кодировке Windows-1251: %3 "
                   "(--replace-unencodable заменяет его)");
// %1: the character, %2: its code, %3: the replacement.
inline const QString kBankReplaced = QStringLiteral("символ «%1» (U+%2) заменён на «%3»");
// %1: the text as it was.
inline const QString kBankCutAnswer = QStringLiteral("ответ длиннее 61 символа обрезан: %1");
// The 61 in these two texts is the same figure as FieldLimits::kPrefixedLine, but it is written
// out as literal text, so a change to that limit does not reach them.
inline const QString kBankCutReaction = QStringLiteral("отзыв длиннее 61 символа обрезан: %1");
// %1 takes one of the phrases that follow, each naming something the test has no place for.
inline const QString kBankNotCarried = QStringLiteral("не переносится: %1");
inline const QString kBankGeneralFeedback = QStringLiteral("общий отзыв «%1»");
// Answer shuffling is not carried over because the test shows answers in their order.
inline const QString kBankShuffle =
    QStringLiteral("перемешивание ответов (тест показывает их по порядку)");
// %1: a picture's name or address.
inline const QString kBankSecondPicture = QStringLiteral("вторая картинка «%1»");
// Pictures that are not carried: one only named in GIFT, one inside an answer, one behind a link,
// one missing from the file. kBankPictureUndecodable covers a picture that is present but
// unreadable.
inline const QString kBankGiftPictureNotCarried =
    QStringLiteral("картинка «%1» (файла картинки в GIFT нет)");
inline const QString kBankAnswerPictureNotCarried = QStringLiteral("картинка в ответе «%1»");
inline const QString kBankLinkedPictureNotCarried = QStringLiteral("картинка по ссылке «%1»");
inline const QString kBankMissingPicture = QStringLiteral("картинка «%1», которой нет в файле");
inline const QString kBankPictureUndecodable = QStringLiteral("картинка «%1» не читается");
// %1: the tag: audio, video, object, embed or iframe.
inline const QString kBankMediaNotCarried = QStringLiteral("вложение <%1> (звук, видео, объект)");
// %1: the file name the picture was stored under.
inline const QString kBankPictureStored = QStringLiteral("картинка сохранена как «%1»");
// %1: the category.
inline const QString kBankCategorySplit =
    QStringLiteral("категория «%1»: в строке карты не больше 20 вариантов, дальше её вопросы "
                   "стоят в новой строке карты");
// The 1000 rows here and the 20 variants per row in kBankCategorySplit are written out as literal
// numbers in these texts.
inline const QString kBankMapFull =
    QStringLiteral("в карте вопросов уже 1000 строк: вопрос добавлен как вариант, но не в карту");
// Reading errors.
inline const QString kGiftUnclosedTitle = QStringLiteral("название «::» не закрыто");
// GIFT reading errors: an unclosed answer block, a second answer block in one question, and a
// closing brace with no opening one.
inline const QString kGiftUnclosedAnswers = QStringLiteral("ответы «{» не закрыты «}»");
inline const QString kGiftSecondAnswers = QStringLiteral("второй блок ответов «{» в одном вопросе");
inline const QString kGiftStrayBrace = QStringLiteral("«}» без «{»");
// The % here is GIFT's weight sign, not an arg marker; this text has no marker. kGiftBadWeight's
// %1 is the weight that failed to parse.
inline const QString kGiftUnclosedWeight = QStringLiteral("вес ответа «%» не закрыт");
inline const QString kGiftBadWeight = QStringLiteral("вес ответа «%1» не число");
// %1 is the stray text. In GIFT, an answer starts with "~" or "=", so anything before the first of
// them is an error.
inline const QString kGiftTextBeforeAnswer =
    QStringLiteral("«%1» перед первым ответом: ответ начинается с «~» или «=»");
// Aiken reading errors. An Aiken question lists lettered options and ends with a line "ANSWER:"
// and a letter, which must name one of its options.
inline const QString kAikenAnswerWithoutQuestion = QStringLiteral("«ANSWER:» без вопроса");
inline const QString kAikenTooFewOptions = QStringLiteral("меньше двух вариантов ответа");
inline const QString kAikenAnswerWithoutOption =
    QStringLiteral("в «ANSWER: %1» нет такого варианта");
inline const QString kAikenOptionWithoutQuestion =
    QStringLiteral("вариант ответа без текста вопроса");
inline const QString kAikenDuplicateOption = QStringLiteral("вариант «%1» повторяется");
inline const QString kAikenTextAfterOptions =
    QStringLiteral("«%1» после вариантов ответа: ждём «ANSWER: буква»");
inline const QString kAikenNoAnswer = QStringLiteral("вопрос без строки «ANSWER: буква»");
// A Moodle XML file without a quiz element is refused.
inline const QString kXmlNoQuiz = QStringLiteral("нет элемента <quiz>");
// Export. %1: the variant's id.
inline const QString kExportNoScore =
    QStringLiteral("вариант %1 не записан: ни один ответ не даёт баллов больше 0");
// An export is refused when a score does not parse as a number. %2 is the score text.
inline const QString kExportBadScore = QStringLiteral("вариант %1 не записан: балл «%2» не число");
// A warning, not a refusal: %2 is a fraction that is not on the platform's list.
inline const QString kExportUnlistedFraction =
    QStringLiteral("вариант %1: доля %2 % не из списка, который принимает Moodle");
inline const QString kExportPictureNamed =
    QStringLiteral("картинка «%1» названа в комментарии, в GIFT её файла нет");
// Notes on a picture that is missing or only named in a comment; kExportPictureComment's %1 is the
// picture's name.
inline const QString kExportPictureMissing = QStringLiteral("вариант %1: картинки «%2» нет");
inline const QString kExportPictureComment = QStringLiteral("картинка: %1");
// %1 is a position number.
inline const QString kExportPosition = QStringLiteral("Позиция %1");

// Why a test does not open. %1: the line's number; %2: its text.
inline const QString kNotIntegerReason = QStringLiteral("строка %1 «%2» не является целым числом");
// Like kNotIntegerReason, %1 is the line's number and %2 its text; here the line is a font written
// wrongly.
inline const QString kBadFontReason = QStringLiteral("строка %1 «%2»: шрифт записан неверно");
// %1: the question's id; the reason follows.
inline const QString kVariantReasonPrefix = QStringLiteral("вопрос id %1: ");
// Refuses a test with no variant at all. kVariantReasonPrefix's %1 is a question id put before a
// reason.
inline const QString kNoVariantsReason = QStringLiteral("в тесте нет ни одного варианта вопроса");

// The names of a test's parts in the warnings about its text.
namespace FieldNames {
// Names of the test's parts as they appear in the warnings about its text.
inline const QString kTitle = QStringLiteral("Название теста");
inline const QString kTitleFont = QStringLiteral("Шрифт названия теста");
inline const QString kTexture = QStringLiteral("Текстура");
inline const QString kQuestionMap = QStringLiteral("Карта вопросов");
inline const QString kGroups = QStringLiteral("Группы");
inline const QString kUsers = QStringLiteral("Пользователи");
inline const QString kIntroduction = QStringLiteral("Введение к тесту");
inline const QString kMessages = QStringLiteral("Сообщения");
// Followed by the variant's id and, after a comma, one of its parts below.
inline const QString kVariant = QStringLiteral("Вопрос id: ");
// These start in lower case because each follows kVariant, an id and a comma, as in "Вопрос id: 7,
// текст вопроса".
inline const QString kQuestionFont = QStringLiteral("шрифт вопроса");
inline const QString kQuestionText = QStringLiteral("текст вопроса");
inline const QString kAnswersFont = QStringLiteral("шрифт ответов");
inline const QString kAnswers = QStringLiteral("список ответов");
inline const QString kPicture = QStringLiteral("картинка");
inline const QString kHelpCommand = QStringLiteral("командная строка справки");
inline const QString kHelpText = QStringLiteral("текст справки");
} // namespace FieldNames

// The warnings about a test's text.
inline const QString kFormatWarningTitle = QStringLiteral("Examora: Некорректный формат");
// The 63 here is the same figure as FieldLimits::kWholeLine, but it is literal text that does not
// follow that constant.
inline const QString kLineLimitText = QStringLiteral(
    "Никакая строка текста в Quorvel не может быть длинней 63 символов.\nИмейте это в виду!");
// Starts with a blank line, so the list of cut lines that follows sits apart from kLineLimitText.
inline const QString kCutLinesHeading = QStringLiteral("\n\nОбрезаны строки:");
// Ends in a colon; the names of the fields with characters outside Windows-1251 are listed after
// it. The text says the test will not be saved while they remain.
inline const QString kUnencodableText =
    QStringLiteral("Эти поля содержат символы, которых нет в кодировке "
                   "Windows-1251; тест не будет сохранён, пока они там есть:");

} // namespace examora::editor
