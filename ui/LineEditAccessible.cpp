// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LineEditAccessible.h"

#include "ui/NumEdit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace vellorin {

namespace {

// Counts the paints of one field into paints. QLineEdit scrolls its text, so that the caret
// shows, when it paints: where the text starts moves with a paint, not with any other event.
class PaintCounter : public QObject {
public:
    // Both this counter, a child of the field, and the accessible interface hold the count, so it
    // lives on until the last of them is gone, whichever order they are destroyed in.
    PaintCounter(QObject* field, std::shared_ptr<std::uint64_t> paints)
        : QObject(field), paints_(std::move(paints)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs before the field handles the event, so the count has already moved on
        // when the paint scrolls the text, and a position recorded under the old count no longer
        // matches.
        if (event->type() == QEvent::Paint) ++*paints_;
        // False passes the event on; true would keep the field from painting at all.
        return false;
    }

private:
    std::shared_ptr<std::uint64_t> paints_;
};

// Whether a surrogate pair, one character, starts at UTF-16 index i.
bool IsPairAt(const QString& text, qsizetype i) {
    // The bound is tested before the next unit is read, so a high surrogate at the very end of the
    // text counts as a character by itself.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Returns piece, the text of range, and reports range.
QString Answer(const QString& piece, std::pair<int, int> range, int* startOffset, int* endOffset) {
    *startOffset = range.first;
    *endOffset = range.second;
    return piece;
}

// The advance of each character in one font, each measured once.
class Advances {
public:
    // A negative entry marks an ASCII advance not measured yet.
    explicit Advances(const QFont& font) : metrics_(font) { ascii_.fill(-1); }

    // Returns the advance of c.
    double Of(char32_t c) {
        // ASCII, which covers digits and signs, is answered from the array; other characters go
        // through the hash.
        if (c < ascii_.size()) {
            if (ascii_[c] < 0) ascii_[c] = Measure(c);
            return ascii_[c];
        }
        const auto known = others_.constFind(c);
        if (known != others_.constEnd()) return *known;
        return others_[c] = Measure(c);
    }

private:
    // Returns the advance of c alone.
    double Measure(char32_t c) const {
        return metrics_.horizontalAdvance(QString::fromUcs4(&c, 1));
    }

    QFontMetricsF metrics_;
    std::array<double, 128> ascii_;
    QHash<char32_t, double> others_;
};

} // namespace

// Pairs are counted first, so that a text without any needs no table. For "a", an emoji and "b",
// size is 4 and pairs 1, so count is 3 and units becomes {0, 1, 3, 4}.
void TLineEditAccessible::Characters::Read(const QString& newText) {
    text = newText;
    // Cleared before the early return below: a table left from an earlier text would make Unit and
    // Character convert by the wrong offsets.
    units.clear();
    const qsizetype size = text.size();
    qsizetype pairs = 0;
    for (qsizetype i = 0; i < size; ++i)
        if (IsPairAt(text, i)) ++pairs, ++i;
    count = static_cast<int>(size - pairs);
    if (pairs == 0) return;
    units.reserve(count + 1);
    for (qsizetype i = 0; i < size; ++i) {
        units.push_back(static_cast<int>(i));
        if (IsPairAt(text, i)) ++i;
    }
    // The closing entry lets Unit(count) give the text's length, so the end of a range converts
    // like its start.
    units.push_back(static_cast<int>(size));
}

// The argument is not checked here: callers keep it within 0..count.
int TLineEditAccessible::Characters::Unit(int character) const {
    return units.empty() ? character : units[character];
}

int TLineEditAccessible::Characters::Character(int unit) const {
    unit = std::clamp(unit, 0, static_cast<int>(text.size()));
    if (units.empty()) return unit;
    // Finds the last entry not above unit. With units {0, 1, 3, 4}, unit 2, the emoji's second
    // half, gives index 2 less 1, character 1; unit 4 gives 3, which is count. The clamp above and
    // the first entry 0 keep the result from falling below 0.
    return static_cast<int>(std::upper_bound(units.begin(), units.end(), unit) - units.begin()) - 1;
}

// Needs character < count, since it reads the text there. A lone surrogate comes back as its own
// code.
char32_t TLineEditAccessible::Characters::At(int character) const {
    const int i = Unit(character);
    return IsPairAt(text, i) ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

QString TLineEditAccessible::Characters::Mid(int start, int end) const {
    return text.mid(Unit(start), Unit(end) - Unit(start));
}

bool TLineEditAccessible::Characters::IsWordStart(int character) const {
    // Position 0 is tested first: it keeps At from being asked for character -1, and it ends
    // UnitAt's backward scan even when the text opens with blanks.
    return character == 0 || (QChar::isSpace(At(character - 1)) && !QChar::isSpace(At(character)));
}

std::pair<int, int> TLineEditAccessible::Characters::UnitAt(QAccessible::TextBoundaryType boundary,
                                                            int p) const {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return {p, p + 1};
    case QAccessible::WordBoundary: {
        // In "ab  cd" with p = 2, the scan back stops at 0; the scan on passes the blank at 3 and
        // stops at 4, where "c" follows a blank, giving [0, 4).
        int start = p;
        while (!IsWordStart(start))
            --start;
        int end = p + 1;
        // The bound comes first because IsWordStart reads the character at end, and there is none
        // at count.
        while (end < count && !IsWordStart(end))
            ++end;
        return {start, end};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return {0, count};
}

TLineEditAccessible::TLineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    // Objects connected to these signals are reported as controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
    auto paints = std::make_shared<std::uint64_t>(0);
    new PaintCounter(edit, paints);
    paints_ = std::move(paints);
}

QLineEdit* TLineEditAccessible::lineEdit() const {
    // The cast holds because the constructor takes nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

const TLineEditAccessible::Characters& TLineEditAccessible::Counted() const {
    const QString text = lineEdit()->text();
    // The copy kept here holds the old text's data, so a changed text has other data.
    if (text.constData() != characters_.text.constData() || text.size() != characters_.text.size())
        characters_.Read(text);
    // The reference is to the cache itself: a call made after the text has changed rewrites what
    // earlier callers still refer to. Convert offsets before editing the field.
    return characters_;
}

const TLineEditAccessible::Placement& TLineEditAccessible::Placed() const {
    const QLineEdit* edit = lineEdit();
    const Characters& chars = Counted();
    Placement& p = placement_;
    if (chars.text.constData() != p.text.constData() || chars.text.size() != p.text.size() ||
        edit->font() != p.font) {
        p.text = chars.text;
        p.font = edit->font();
        Advances advances(p.font);
        // Running sums with one entry more than there are characters: advances 6, 6 and 3 give {0,
        // 6, 12, 15}, so character i spans x[i] to x[i + 1].
        p.x.assign(chars.count + 1, 0.0);
        for (int i = 0; i < chars.count; ++i)
            p.x[i + 1] = p.x[i] + advances.Of(chars.At(i));
        // A count the field will not reach, so the start is asked for again below even if nothing
        // has been painted since the text or font changed.
        p.paints = ~std::uint64_t{0};
    }
    const std::uint64_t paints = *paints_;
    const int cursor = edit->cursorPosition();
    if (p.paints != paints || p.cursor != cursor || p.size != edit->size() ||
        p.alignment != edit->alignment() || p.margins != edit->textMargins()) {
        // The caret's box is centred on the caret, which stands at the left edge of the
        // character after it: that places the text (margins, alignment, scrolling).
        const QRectF caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // Qt gives the caret in UTF-16 units while x is indexed by character, hence the
        // conversion. A caret centred at 40 with 12 of advances before it puts the start at 28; in
        // a scrolled field the start can be negative.
        p.start = QPointF(caret.center().x() - p.x[chars.Character(cursor)], caret.top());
        p.height = qRound(caret.height());
        p.paints = paints;
        p.cursor = cursor;
        p.size = edit->size();
        p.alignment = edit->alignment();
        p.margins = edit->textMargins();
    }
    return p;
}

QString TLineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return lineEdit()->text();
    QString result = QAccessibleWidget::text(t);
    // The placeholder serves only where no description has been set.
    if (result.isEmpty() && t == QAccessible::Description) result = lineEdit()->placeholderText();
    return result;
}

void TLineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The field's read-only flag stops the user's edits but not setText called from code, so it is
    // tested here.
    if (lineEdit()->isReadOnly()) return;
    // A number field takes it as it takes a paste.
    if (auto* field = qobject_cast<TNumEdit*>(lineEdit()))
        field->PutIncoming(0, static_cast<int>(field->text().size()), text);
    else
        lineEdit()->setText(text);
}

QAccessible::State TLineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void* TLineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The caller gets a bare pointer and treats it as the interface asked for. With several base
    // classes each has its own address, so the cast to the exact base must come before the
    // conversion to void*.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TLineEditAccessible::CharacterOffset(int unit) const {
    return Counted().Character(unit);
}

void TLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // With no selection, or an index other than 0, the range stays 0 to 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) return;
    *startOffset = CharacterOffset(lineEdit()->selectionStart());
    *endOffset = CharacterOffset(lineEdit()->selectionEnd());
}

int TLineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void TLineEditAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit holds a single selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void TLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) lineEdit()->deselect();
}

void TLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const Characters& chars = Counted();
    const int start = chars.Unit(std::clamp(startOffset, 0, chars.count));
    const int end = chars.Unit(std::clamp(endOffset, 0, chars.count));
    // The length is taken after conversion, in UTF-16 units: selecting just the emoji of "a",
    // emoji, "b" is characters 1 to 2 but units 1 to 3, length 2. An end before the start gives a
    // negative length, which QLineEdit accepts as a backward selection.
    lineEdit()->setSelection(start, end - start);
}

int TLineEditAccessible::cursorPosition() const {
    return CharacterOffset(lineEdit()->cursorPosition());
}

void TLineEditAccessible::setCursorPosition(int position) {
    const Characters& chars = Counted();
    lineEdit()->setCursorPosition(chars.Unit(std::clamp(position, 0, chars.count)));
}

QString TLineEditAccessible::text(int startOffset, int endOffset) const {
    const Characters& chars = Counted();
    if (endOffset < 0 || endOffset > chars.count) endOffset = chars.count; // -1 asks for the rest
    // Clamped against the end already settled above, so a start beyond it yields an empty text.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return chars.Mid(startOffset, endOffset);
}

// Finds the unit at offset, then steps to a neighbour by asking for the unit of the character just
// outside it. In "5,0000 e^ j 53,1301", offset 8 lies in [7, 10); step -1 looks up character 6 and
// gives [0, 7), step 1 looks up character 10 and gives [10, 12).
QString TLineEditAccessible::Unit(int offset, QAccessible::TextBoundaryType boundary, int step,
                                  int* startOffset, int* endOffset) const {
    const Characters& chars = Counted();
    const int n = chars.count;
    const int nearest = std::clamp(offset, 0, n);
    if (offset < 0 || offset > n || n == 0)
        return Answer({}, {nearest, nearest}, startOffset, endOffset);

    // The caret at the end of the text: no character there, but the last unit of the others.
    std::pair<int, int> unit = offset < n ? chars.UnitAt(boundary, offset)
                               : boundary == QAccessible::CharBoundary
                                   ? std::pair{n, n}
                                   : chars.UnitAt(boundary, n - 1);
    if (step < 0) {
        // Nothing precedes the first unit. For lines, sentences and paragraphs, whose unit is the
        // whole text, the answers before and after are therefore empty.
        if (unit.first == 0) return Answer({}, {0, 0}, startOffset, endOffset);
        unit = chars.UnitAt(boundary, unit.first - 1);
    } else if (step > 0) {
        if (unit.second >= n) return Answer({}, {n, n}, startOffset, endOffset);
        unit = chars.UnitAt(boundary, unit.second);
    }
    return Answer(chars.Mid(unit.first, unit.second), unit, startOffset, endOffset);
}

QString TLineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                              int* startOffset, int* endOffset) const {
    return Unit(offset, boundary, -1, startOffset, endOffset);
}

QString TLineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    return Unit(offset, boundary, 1, startOffset, endOffset);
}

QString TLineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* startOffset, int* endOffset) const {
    return Unit(offset, boundary, 0, startOffset, endOffset);
}

int TLineEditAccessible::characterCount() const {
    return Counted().count;
}

QRect TLineEditAccessible::characterRect(int offset) const {
    // The end of the text has no box. Testing first also keeps offset + 1 within the positions and
    // spares measuring for a bad offset.
    if (offset < 0 || offset >= Counted().count) return {};
    const Placement& p = Placed();
    const QPointF origin = lineEdit()->mapToGlobal(p.start);
    const int left = static_cast<int>(std::lround(origin.x() + p.x[offset]));
    // Both edges are rounded, not the width, so neighbouring boxes meet. From origin 100, edges
    // 6.4 and 12.8 become 106 and 113: this box is 7 wide and the next starts at 113.
    const int right = static_cast<int>(std::lround(origin.x() + p.x[offset + 1]));
    return QRect(left, static_cast<int>(std::lround(origin.y())), right - left, p.height);
}

int TLineEditAccessible::offsetAtPoint(const QPoint& point) const {
    // Qt answers with a caret position in UTF-16 units, within the field's own coordinates, so
    // both the point and the result are converted.
    return CharacterOffset(lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point)));
}

void TLineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    setCursorPosition(endIndex);
    // The later call decides where the caret is left: at startIndex.
    setCursorPosition(startIndex);
}

QString TLineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of default attributes over the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TLineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TLineEditAccessible::insertText(int offset, const QString& text) {
    // An empty range at offset removes nothing, so the replacement is a pure insertion.
    replaceText(offset, offset, text);
}

// A number field's edit can be undone. Any other field gets its whole text set anew, which in
// QLineEdit clears the undo history and moves the caret to the end.
void TLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (lineEdit()->isReadOnly()) return;
    const Characters& chars = Counted();
    const int start = std::clamp(startOffset, 0, chars.count);
    // Clamped from start upwards, so a reversed range becomes an insertion at start.
    const int end = std::clamp(endOffset, start, chars.count);
    // A number field takes it as it takes a paste: the first line, or nothing where the field
    // would grow too long.
    if (auto* field = qobject_cast<TNumEdit*>(lineEdit()))
        field->PutIncoming(chars.Unit(start), chars.Unit(end), text);
    else
        lineEdit()->setText(chars.Mid(0, start) + text + chars.Mid(end, chars.count));
}

} // namespace vellorin
