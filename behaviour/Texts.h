// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace vellorin {

// Every text the window shows or speaks, in UTF-8, for both front ends.
namespace texts {

inline constexpr std::string_view Caption = "Vellorin 3";
inline constexpr std::string_view LabelA = "A";
inline constexpr std::string_view LabelB = "B";
inline constexpr std::string_view Results = "Результаты перевода";
inline constexpr std::string_view DecimalsLabel = "Количество знаков после запятой";
inline constexpr std::string_view Direction = "Направление перевода";
// The direction items, by ConversionDirection.
inline constexpr std::string_view DirectionItems[] = {"с показательной в алгебраическую",
                                                      "с алгебраической в показательную"};
inline constexpr std::string_view Convert = "Перевести";
// The decimals box's list, and the item chosen at start.
inline constexpr std::string_view DecimalsItems[] = {"1", "2", "3", "4", "5", "6"};
inline constexpr int DecimalsStartItem = 3;

// Descriptions for screen readers of the controls whose label does not say enough.
inline constexpr std::string_view ResultDescription =
    "Число в другой форме записи; Ctrl+C копирует его";
inline constexpr std::string_view ConvertDescription = "Перевести число в другую форму записи";
inline constexpr std::string_view FormulaPrefix = "Формула: ";
inline constexpr std::string_view FormulaDescription = "Какое число вводится в каждое поле";
// The formulas as they are read out, by ConversionDirection.
inline constexpr std::string_view FormulasSpoken[] = {
    "A умножить на e в степени jB равно альфа плюс j бета",
    "A плюс jB равно альфа умножить на e в степени j фи"};
// The formulas as they are drawn, by ConversionDirection: runs of text on the line or raised
// as an exponent; an empty run ends a formula early.
struct FormulaRun {
    std::string_view text;
    bool superscript;
};
inline constexpr FormulaRun FormulaRuns[][3] = {
    {{"A e", false}, {"jB", true}, {" = α + jβ", false}},
    {{"A + jB = α e", false}, {"jφ", true}, {"", false}}};

// Announcements: a result, cleared fields, a new direction ("Направление перевода: " and the
// item).
inline constexpr std::string_view ResultAnnouncement = "Результат: ";
inline constexpr std::string_view ClearedAnnouncement = "Поля очищены";
inline constexpr std::string_view DirectionAnnouncement = "Направление перевода: ";

// What a number field holds, in each direction: its name and its description.
struct FieldNames {
    std::string_view first, firstDescription, second, secondDescription;
};
inline constexpr FieldNames FieldNamesByDirection[] = {
    {"A, модуль", "Модуль числа в показательной форме", "B, угол в градусах",
     "Угол в градусах; Enter переводит в алгебраическую форму"},
    {"A, действительная часть", "Действительная часть числа в алгебраической форме",
     "B, мнимая часть", "Мнимая часть; Enter переводит в показательную форму"}};

// What the page says where the program cannot start (the web edition). The page holds these
// before any program runs, so they are written without a semicolon, a quote or markup (the
// build copies them into it).
inline constexpr std::string_view WebNoScript =
    "Vellorin 3 работает на JavaScript, а он в этом браузере выключен. Включите JavaScript для "
    "этой страницы в настройках браузера и обновите её.";
inline constexpr std::string_view WebNoWebAssembly =
    "Этот браузер не выполняет WebAssembly, без которого Vellorin 3 не работает. Откройте "
    "страницу в свежей версии Chrome, Firefox, Safari или Edge.";
inline constexpr std::string_view WebLoadFailed =
    "Vellorin 3 не загрузился. Проверьте соединение и обновите страницу.";
// What a search engine shows of the page (its description).
inline constexpr std::string_view WebDescription =
    "Перевод комплексного числа из показательной формы в алгебраическую и обратно, с заданным "
    "числом знаков после запятой. Работает в браузере и без сети.";
inline constexpr std::string_view WebFromDisk =
    "Браузер не даёт странице, открытой с диска, загрузить программу. Откройте из той же папки "
    "файл vellorin3.html: в нём вся программа, и он работает с диска.";

} // namespace texts

} // namespace vellorin
