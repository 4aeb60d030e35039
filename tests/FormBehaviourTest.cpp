// SPDX-License-Identifier: GPL-3.0-or-later

// The window's behaviour without a toolkit: a recording view stands for the controls.
#include "behaviour/ErrorText.h"
#include "behaviour/Errors.h"
#include "behaviour/Form.h"
#include "behaviour/Keys.h"
#include "behaviour/NumberField.h"
#include "behaviour/Separator.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace vellorin;

namespace {

// Drives the form's handlers and the text functions behind them with no real window, checking what
// they leave in plain values. FakeView holds the controls' texts and focus and logs each read,
// announcement and error box; FormBehaviour works on that view and on a ConversionState which the
// tests inspect as well. The fixture sets a comma as separator, then runs FormCreate and
// FormActivate, so a test starts with empty fields and fires handlers itself. The tests after the
// fixture's are tables over free functions: typed characters, pastes, length limits, number
// reading and error texts.
constexpr int Enter = Code(VirtualKey::Return);
constexpr int Esc = Code(VirtualKey::Escape);

// The controls as plain values; every call the behaviour makes is logged.
class FakeView : public FormView {
public:
    // Only the decimals box has a text from the start, which is why results show four decimals by
    // default. The other three keys must be put in before Text asks for them, because at() throws
    // on a missing key; SetUp does that.
    std::map<Field, std::string> text{{Field::ComboBox1, "4"}};
    int itemIndex = ExpToAlg;
    Field focus = Field::Edit3; // nowhere the behaviour puts it
    // Starts at -1, which is neither direction, so a formula found here was put there by a call.
    int shownFormula = -1;
    std::string firstName, secondName;
    std::vector<std::string> announcements, errorBoxes, reads;

    std::string Text(Field field) const override { return text.at(field); }
    void SetText(Field field, std::string_view value) override { text[field] = value; }
    // Stands for a real number field: it parses with the current separator and empties a text that
    // is no number. "-" gives 0 and leaves the field empty. EOverflow passes through to the
    // handler, and the text then stays as typed because the clearing is never reached.
    float Numb(Field field) override {
        // Logged before the parsing, so that a read which throws is recorded too; the overflow
        // test depends on it.
        reads.push_back(field == Field::NumEdit1 ? "A" : "B");
        const FieldNumber number = ReadFieldNumber(text[field], CurrentSeparator());
        if (number.clearField) text[field].clear();
        return number.value;
    }
    void Focus(Field field) override { focus = field; }
    int ItemIndex() const override { return itemIndex; }
    void ShowFormula(ConversionDirection direction) override { shownFormula = direction; }
    void NameFields(const texts::FieldNames& names) override {
        firstName = names.first;
        secondName = names.second;
    }
    // The message is copied into a string of its own, so the log stays valid after the caller's
    // buffer is gone.
    void Announce(std::string_view message) override { announcements.emplace_back(message); }
    void ShowErrorBox(std::string_view message) override { errorBoxes.emplace_back(message); }
};

class FormBehaviourTest : public testing::Test {
protected:
    // The separator comes first because both the reading in Numb and the comma in the expected
    // results depend on it. The three empty texts must exist before the form's handlers run, as
    // Text throws for an absent field.
    void SetUp() override {
        SetSeparator(",");
        view.text[Field::NumEdit1] = view.text[Field::NumEdit2] = view.text[Field::Edit3] = "";
        form.FormCreate();
        form.FormActivate();
    }
    // Writes straight into the view without calling a handler, so nothing converts until the test
    // fires one. The decimals box and the result keep what they held.
    void Fill(const std::string& a, const std::string& b, int direction = ExpToAlg) {
        view.itemIndex = direction;
        view.text[Field::NumEdit1] = a;
        view.text[Field::NumEdit2] = b;
    }

    // Members are constructed in the order of declaration: state and view must stay above form,
    // which is built from them.
    ConversionState state;
    FakeView view;
    FormBehaviour form{state, view};
};

// The view's focus begins in Edit3, so finding it in A proves that starting the form moved it.
TEST_F(FormBehaviourTest, StartShowsTheFirstFormulaAndFocusesA) {
    EXPECT_EQ(view.shownFormula, ExpToAlg);
    EXPECT_EQ(view.firstName, "A, модуль");
    EXPECT_EQ(view.secondName, "B, угол в градусах");
    EXPECT_EQ(view.focus, Field::NumEdit1);
    EXPECT_EQ(state.Decimals, 0); // nothing converted
}

// 3 + j4 has modulus 5 and angle atan(4/3) = 53.1301 degrees. Conversion sends the focus back to
// A, ready for the next pair.
TEST_F(FormBehaviourTest, EnterInAMovesToBThenEnterInBConverts) {
    view.itemIndex = AlgToExp;
    view.text[Field::NumEdit1] = "3";
    form.NumEdit1KeyDown(Enter);
    EXPECT_EQ(view.focus, Field::NumEdit2);
    view.text[Field::NumEdit2] = "4";
    form.NumEdit2KeyDown(Enter);
    EXPECT_EQ(view.text[Field::Edit3], "5,0000 e^ j 53,1301");
    EXPECT_EQ(view.focus, Field::NumEdit1);
    EXPECT_EQ(view.announcements.back(), "Результат: 5,0000 e^ j 53,1301");
    EXPECT_EQ(state.Decimals, 4);
}

// Each field's Enter looks at its own text: an empty A does not pass the focus on, and an empty B
// starts no conversion. The empty read log shows that the handler stopped before reading either
// number.
TEST_F(FormBehaviourTest, EnterInAnEmptyFieldGoesNowhere) {
    form.NumEdit1KeyDown(Enter);
    EXPECT_EQ(view.focus, Field::NumEdit1);
    view.text[Field::NumEdit1] = "1";
    form.NumEdit1KeyDown('5'); // any other key keeps the focus in A
    EXPECT_EQ(view.focus, Field::NumEdit1);
    view.focus = Field::NumEdit2;
    form.NumEdit2KeyDown(Enter); // B empty: nothing happens
    EXPECT_EQ(view.focus, Field::NumEdit2);
    EXPECT_TRUE(view.reads.empty());
    EXPECT_EQ(view.text[Field::Edit3], "");
}

// The button and the decimals box convert only with both fields filled. The button and a pick
// from the list end with the keyboard in field A; an edit of the box leaves it in the box.
TEST_F(FormBehaviourTest, TwoFieldGuard) {
    // Only the last row converts: 2 at 30 degrees is 2·cos 30 = 1.7321 and 2·sin 30 = 1.0000. In
    // the other rows the result must stay empty.
    struct Case {
        const char *a, *b, *result;
    } cases[] = {{"", "", ""}, {"", "5", ""}, {"2", "", ""}, {"2", "30", "1,7321 +j 1,0000"}};
    // The lambdas capture nothing, so they convert to plain function pointers. The expected focus
    // holds for every row, whether or not anything was converted.
    struct Trigger {
        const char* name;
        void (*fire)(FormBehaviour&);
        Field focusAfter;
    } triggers[] = {
        {"button", [](FormBehaviour& f) { f.Button1Click(); }, Field::NumEdit1},
        {"list pick", [](FormBehaviour& f) { f.ComboBox1Change(DecimalsChange::Chosen); },
         Field::NumEdit1},
        {"box edit", [](FormBehaviour& f) { f.ComboBox1Change(DecimalsChange::Edited); },
         Field::ComboBox1},
    };
    for (const Case& c : cases) {
        for (const Trigger& trigger : triggers) {
            SCOPED_TRACE(std::string(trigger.name) + ": " + c.a + " | " + c.b);
            Fill(c.a, c.b);
            // Emptied before each firing, since one form serves all the rounds: in the last row
            // the button's result would otherwise let the list pick pass without converting.
            view.text[Field::Edit3] = "";
            view.focus = Field::ComboBox1; // the box, or the button: neither a number field
            trigger.fire(form);
            EXPECT_EQ(view.text[Field::Edit3], c.result);
            EXPECT_EQ(view.focus, trigger.focusAfter);
        }
    }
}

// Typing a count of two digits converts at each digit; the keyboard stays in the box, so the
// second digit never reaches field A.
TEST_F(FormBehaviourTest, ACountTypedDigitByDigitStaysInTheBox) {
    Fill("3", "4", AlgToExp);
    view.focus = Field::ComboBox1;
    for (const char* typed : {"1", "10"}) {
        view.text[Field::ComboBox1] = typed;
        form.ComboBox1Change(DecimalsChange::Edited);
        // The fake view routes no keystrokes, so this check after each digit is what shows where
        // the next one would land.
        EXPECT_EQ(view.focus, Field::ComboBox1) << typed;
    }
    EXPECT_EQ(state.Decimals, 10);
    EXPECT_EQ(view.text[Field::NumEdit1], "3");
    EXPECT_EQ(view.text[Field::Edit3], "5,0000000000 e^ j 53,1301023542");
    EXPECT_EQ(view.announcements.back(), "Результат: 5,0000000000 e^ j 53,1301023542");
    EXPECT_TRUE(view.errorBoxes.empty());
}

// Unlike the button, Enter in B asks only that B be filled. The empty A reads as 0, and modulus 0
// gives 0 + j0 at any angle, here 5 degrees.
TEST_F(FormBehaviourTest, EnterInBReadsAnEmptyAAsZero) {
    Fill("", "5");
    form.NumEdit2KeyDown(Enter);
    EXPECT_EQ(view.text[Field::Edit3], "0,0000 +j 0,0000");
    EXPECT_EQ(view.reads, (std::vector<std::string>{"A", "B"})); // A first, then B
}

// The "-" counts as filled when the button checks the fields; it is emptied only by the reading
// that follows. What is converted is 0 + j5: modulus 5, angle 90 degrees.
TEST_F(FormBehaviourTest, UnparsableFieldIsClearedAndReadsZero) {
    Fill("-", "5", AlgToExp);
    form.Button1Click();
    EXPECT_EQ(view.text[Field::NumEdit1], "");
    EXPECT_EQ(view.text[Field::Edit3], "5,0000 e^ j 90,0000");
}

TEST_F(FormBehaviourTest, DecimalsNotAnIntegerStopsBeforeReadingAnything) {
    Fill("3", "4", AlgToExp);
    form.Button1Click();
    // A copy, not a reference, so the comparison at the end is with the values from before the
    // failed edit.
    const ConversionState before = state;
    view.text[Field::ComboBox1] = "";
    view.focus = Field::NumEdit2; // wherever it is, it stays
    // The button's conversion has already logged A and B; without this the check for no reads
    // would fail.
    view.reads.clear();
    form.ComboBox1Change(DecimalsChange::Edited);
    ASSERT_EQ(view.errorBoxes.size(), 1u);
    EXPECT_EQ(view.errorBoxes[0], "\"\" — не целое число.");
    EXPECT_TRUE(view.reads.empty());
    EXPECT_EQ(view.text[Field::Edit3], "5,0000 e^ j 53,1301");
    EXPECT_EQ(view.focus, Field::NumEdit2);
    EXPECT_EQ(state.Decimals, before.Decimals);
}

// The quotation is cut to 40 characters and an ellipsis marks the cut, so a pasted text of 300
// cannot swell the box.
TEST_F(FormBehaviourTest, ALongDecimalsTextIsQuotedShort) {
    Fill("3", "4");
    view.text[Field::ComboBox1] = std::string(300, 'x');
    form.ComboBox1Change(DecimalsChange::Edited);
    ASSERT_EQ(view.errorBoxes.size(), 1u);
    EXPECT_EQ(view.errorBoxes[0], "\"" + std::string(40, 'x') + "…\" — не целое число.");
}

// Forty nines are nearly 1e40, above the largest single, about 3.4e38, so reading A throws. The
// handler ends there: A keeps its text, the earlier result 7 + j0 stays and the focus does not
// move. The number is quoted whole because forty characters is just within the quoting limit.
TEST_F(FormBehaviourTest, OverflowEndsTheHandlerAtTheField) {
    Fill("7", "0");
    form.Button1Click();
    const std::string nines(40, '9');
    Fill(nines, "1");
    view.focus = Field::NumEdit2;
    form.Button1Click();
    ASSERT_EQ(view.errorBoxes.size(), 1u);
    EXPECT_EQ(view.errorBoxes[0],
              "Число \"" + nines + "\" не умещается в диапазон одинарной точности.");
    EXPECT_EQ(view.reads.back(), "A"); // B is never read
    EXPECT_EQ(view.text[Field::NumEdit1], nines);
    EXPECT_EQ(view.text[Field::Edit3], "7,0000 +j 0,0000");
    EXPECT_EQ(view.focus, Field::NumEdit2);
}

// The same expectations run for both fields' handlers, with the fields filled and converted afresh
// each round. Esc empties texts only: the direction, the decimals and the last computed modulus
// and angle (5 and 53.13 degrees) survive.
TEST_F(FormBehaviourTest, EscClearsFromEitherFieldAndKeepsTheRest) {
    for (void (FormBehaviour::*keyDown)(int) :
         {&FormBehaviour::NumEdit1KeyDown, &FormBehaviour::NumEdit2KeyDown}) {
        Fill("3", "4", AlgToExp);
        form.Button1Click();
        const ConversionState before = state;
        // Put in B in both rounds, so that the move to A is visible even when A's handler gets the
        // key.
        view.focus = Field::NumEdit2;
        (form.*keyDown)(Esc);
        EXPECT_EQ(view.text[Field::NumEdit1], "");
        EXPECT_EQ(view.text[Field::NumEdit2], "");
        EXPECT_EQ(view.text[Field::Edit3], "");
        EXPECT_EQ(view.text[Field::ComboBox1], "4");
        EXPECT_EQ(view.itemIndex, AlgToExp);
        EXPECT_EQ(view.focus, Field::NumEdit1);
        EXPECT_EQ(view.announcements.back(), "Поля очищены");
        EXPECT_EQ(state.Modulus, before.Modulus);
        EXPECT_EQ(state.AngleDeg, before.AngleDeg);
    }
}

// The switch changes the formula and the field names but converts nothing: the result remains in
// the algebraic form of the old direction until the next conversion.
TEST_F(FormBehaviourTest, DirectionSwitchRenamesAndKeepsTheResult) {
    Fill("2", "30");
    form.Button1Click();
    view.itemIndex = AlgToExp;
    view.focus = Field::Edit3;
    form.RadioGroup1Click();
    EXPECT_EQ(view.shownFormula, AlgToExp);
    EXPECT_EQ(view.firstName, "A, действительная часть");
    EXPECT_EQ(view.secondName, "B, мнимая часть");
    EXPECT_EQ(view.text[Field::Edit3], "1,7321 +j 1,0000");
    EXPECT_EQ(view.focus, Field::NumEdit1);
    EXPECT_EQ(view.announcements.back(), "Направление перевода: с алгебраической в показательную");
}

// An index of -1 means that no direction is chosen. "abc" would be emptied by a read, so its
// survival confirms the empty log. Unlike after an overflow or bad decimals, the focus still goes
// to A.
TEST_F(FormBehaviourTest, NoDirectionReadsNothingAndStillFocusesA) {
    Fill("abc", "4", -1);
    form.Button1Click();
    EXPECT_TRUE(view.reads.empty());
    EXPECT_EQ(view.text[Field::NumEdit1], "abc"); // not read, so not cleared
    EXPECT_EQ(view.focus, Field::NumEdit1);
}

TEST(KeystrokeFilter, Table) {
    // In each row, text is what the field holds and typed is what arrives. A minus enters only an
    // empty field and the separator only once; backspace and carriage return pass while the other
    // control characters listed are refused. An exponent letter is refused here although reading
    // accepts one, as in "1,5e2". The separator "٫" takes two bytes in UTF-8, so one character
    // does not mean one byte.
    struct Case {
        const char *text, *typed, *separator;
        bool accepted;
    } cases[] = {
        {"", "-", ",", true},      {"1", "-", ",", false},    {"12", "7", ",", true},
        {"1", ",", ",", true},     {"1,2", ",", ",", false},  {"1", ".", ",", false},
        {"1", ".", ".", true},     {"1.5", ".", ".", false},  {"", "e", ",", false},
        {"", "E", ",", false},     {"", " ", ",", false},     {"", "ж", ",", false},
        {"", "\b", ",", true},     {"", "\r", ",", true},     {"", "\x01", ",", false},
        {"1", "\x03", ",", false}, {"1", "\x16", ",", false}, {"1", "\x18", ",", false},
        {"1", "\x1A", ",", false}, {"1", "\x7F", ",", false}, {"", "+", ",", false},
        {"1", "٫", "٫", true},     {"1٫", "٫", "٫", false},   {"", "٫", ",", false},
        {"", "12", ",", false}, // one character at a time
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptsCharacter(c.text, c.typed, c.separator), c.accepted)
            << "'" << c.text << "' + '" << c.typed << "'";
}

TEST(FieldPaste, ASeveralLinePasteKeepsItsFirstLine) {
    // A lone \r, a lone \n and the pair each end the first line, so a paste that begins with a
    // line break keeps nothing. Spaces and tabs stay, and U+2028 does not count as a line end.
    struct Case {
        const char *pasted, *kept;
    } cases[] = {{"12\n34", "12"},
                 {"12\r\n", "12"},
                 {"12\r34", "12"},
                 {"\n12", ""},
                 {"1,5e2 ", "1,5e2 "},
                 {"", ""},
                 {"abc\tdef\n", "abc\tdef"},
                 {"12\u2028"
                  "3",
                  "12\u2028"
                  "3"}};
    for (const Case& c : cases)
        EXPECT_EQ(PastedText(c.pasted), c.kept) << c.pasted;
}

// An edit past the longest text is refused whole, never cut to fit, and one that does not lengthen
// the text always goes in; sizes near the limit and near the size type's own end.
TEST(FieldLength, AnEditPastTheLimitIsRefusedWhole) {
    // The huge size catches arithmetic that wraps round: adding it to a non-zero length would
    // overflow to a small sum that seems to fit.
    constexpr std::size_t max = MaxFieldLength, huge = std::numeric_limits<std::size_t>::max();
    // The length after the edit is what counts: 12 - 2 + 249990 = 250000 fits, one more does not.
    // A field already too long may still shrink, and replacing 4 characters of 3 is refused.
    struct Case {
        std::size_t length, replaced, inserted;
        bool fits;
    } cases[] = {{0, 0, 250000, true},  {0, 0, 250001, false},  {250000, 0, 0, true},
                 {250000, 0, 1, false}, {250000, 1, 1, true},   {12, 12, 250000, true},
                 {12, 2, 249990, true}, {12, 2, 249991, false}, {0, 0, huge, false},
                 {max + 5, 1, 0, true}, {max + 5, 0, 1, false}, {max, max, max, true},
                 {3, 4, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(EditFits(c.length, c.replaced, c.inserted), c.fits)
            << c.length << " " << c.replaced << " " << c.inserted;
}

// Text that reaches a field other than by a key (a paste, a drop, an accessibility tool, another
// program) keeps its first line and is refused whole where that line would make the field too
// long; the line is counted in UTF-16 code units, as every front end counts a field's text.
TEST(FieldIncoming, OnlyTheFirstLineCountsAndALongOneIsRefusedWhole) {
    const std::string digits(250000, '7');
    // Four bytes in UTF-8 but two UTF-16 units: at length 249998 it just reaches 250000, at 249999
    // it would make 250001 and is refused.
    const std::string emoji = "\U0001F600"; // two code units
    struct Case {
        std::size_t length, replaced;
        std::string arriving;
        // No value means refused, with the field left alone; an empty string means accepted with
        // nothing to insert, so the replaced part simply goes.
        std::optional<std::string> put;
    } cases[] = {{0, 0, "12\n34", "12"},
                 {0, 0, "12\r\n34", "12"},
                 {5, 5, "\n12", ""},
                 {2, 2, "5", "5"},
                 {0, 0, digits, digits},
                 {0, 0, digits + "7", std::nullopt},
                 {1, 0, digits, std::nullopt},
                 {1, 1, digits, digits},
                 {0, 0, "12\n" + digits + "7", "12"},
                 {0, 0, digits + "\n" + digits, digits},
                 {249998, 0, emoji, emoji},
                 {249999, 0, emoji, std::nullopt},
                 {250000, 0, "", ""},
                 {250000, 3, "\r\n", ""}};
    for (const Case& c : cases) {
        // The result is a view, which may point into the arriving text; the table owns that string
        // and keeps it alive through the comparison.
        const std::optional<std::string_view> put = IncomingText(c.length, c.replaced, c.arriving);
        // ASSERT rather than EXPECT, because both optionals are dereferenced below. The message
        // shows only the first 20 bytes, as some inputs run to half a million.
        ASSERT_EQ(put.has_value(), c.put.has_value())
            << c.length << " " << c.replaced << " " << c.arriving.substr(0, 20);
        if (put) {
            EXPECT_EQ(*put, *c.put) << c.arriving.substr(0, 20);
        }
    }
}

// A value of 0 does not by itself mean that the field is cleared: "," reads as 0 and stays, while
// "" and "-" read as 0 and clear. "12.5" is no number while the separator is a comma; surrounding
// spaces and an exponent are accepted.
TEST(FieldReading, TextsThatAreNotNumbersClearTheField) {
    struct Case {
        const char* text;
        float value;
        bool clear;
    } cases[] = {{"12,5", 12.5f, false},  {"", 0, true},     {"-", 0, true},
                 {",", 0, false},         {"12.5", 0, true}, {" 1,5e2 ", 150, false},
                 {"100,1", 100.1f, false}};
    for (const Case& c : cases) {
        const FieldNumber number = ReadFieldNumber(c.text, ",");
        // Compared exactly, without a tolerance: "100,1" must give the very single that the
        // literal 100.1f does.
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.clearField, c.clear) << c.text;
    }
    // Too large a number is an exception, not a cleared field, so the caller can report it and
    // keep the text.
    EXPECT_THROW(ReadFieldNumber(std::string(40, '9'), ","), EOverflow);
}

TEST(ErrorText, ApplicationTitleFromPath) {
    // The title is the part after the last slash or backslash, up to its first dot, so
    // "Conv.Tool.exe" gives "Conv" and ".hidden" gives nothing. The first letter keeps its case
    // and the rest become lower case, beyond ASCII too: "vellorin3" stays as it is, "ЁЛКА" becomes
    // "Ёлка".
    struct Case {
        const char *path, *title;
    } cases[] = {{"/usr/bin/vellorin3", "vellorin3"},
                 {"/opt/VELLORIN.bin", "Vellorin"},
                 {"/x/Conv.Tool.exe", "Conv"},
                 {"/a.b/Tool", "Tool"},
                 {"C:\\Program Files\\Vellorin 3\\VELLORIN3.EXE", "Vellorin3"},
                 {"Z:\\a.b\\ПРОГРАММА.exe", "Программа"},
                 {"/bin/ЁЛКА", "Ёлка"},
                 {"/bin/ÀÉÎ", "Àéî"},
                 {"/bin/ΑΒΓ", "Αβγ"},
                 {"/bin/.hidden", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title) << c.path;
}

// A stop is added only when the last character sorts after ".": "/" (0x2F) gets one, while ")"
// (0x29) and "." (0x2E) do not. An empty text stays empty.
TEST(ErrorText, FullStopRule) {
    EXPECT_EQ(ErrorBoxText("\"x\" — не целое число"), "\"x\" — не целое число.");
    EXPECT_EQ(ErrorBoxText("done."), "done.");
    EXPECT_EQ(ErrorBoxText("(42)"), "(42)"); // ")" sorts before "."
    EXPECT_EQ(ErrorBoxText("/"), "/.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

// "ж" is two bytes, so forty of them are 80 bytes and still quoted whole; the 41st character
// brings the cut and the ellipsis. Fifty stray bytes shrink to 40 plus the ellipsis's own bytes.
TEST(ErrorText, QuotingCountsCharactersNotBytes) {
    const std::string forty = [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "ж";
        return s;
    }();
    EXPECT_EQ(Quoted(forty), forty);
    EXPECT_EQ(Quoted(forty + "ж"), forty + "…");
    EXPECT_EQ(Quoted(std::string(41, '1')), std::string(40, '1') + "…");
    // A broken byte sequence still quotes, each bad byte as one character.
    EXPECT_EQ(Quoted(std::string(50, '\xff')).size(), 40u + std::string("…").size());
}

} // namespace
