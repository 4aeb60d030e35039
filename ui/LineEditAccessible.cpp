// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LineEditAccessible.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace vellorin {

namespace {

struct Range {
    int start;
    int end;
};

bool IsBlank(QChar c) {
    return c.isSpace();
}

// A word starts at the text's first character and wherever a non-blank follows a blank.
bool IsWordStart(const QString& text, int position) {
    return position == 0 || (IsBlank(text[position - 1]) && !IsBlank(text[position]));
}

// Returns the unit holding position p, 0 <= p < n. One scan each way, bounded by the unit.
Range UnitAt(const QString& text, QAccessible::TextBoundaryType boundary, int p) {
    const int n = static_cast<int>(text.size());
    switch (boundary) {
    case QAccessible::CharBoundary: {
        if (text[p].isLowSurrogate() && p > 0 && text[p - 1].isHighSurrogate()) --p;
        const bool pair = text[p].isHighSurrogate() && p + 1 < n && text[p + 1].isLowSurrogate();
        return {p, p + (pair ? 2 : 1)};
    }
    case QAccessible::WordBoundary: {
        int start = p;
        while (!IsWordStart(text, start))
            --start;
        int end = p + 1;
        while (end < n && !IsWordStart(text, end))
            ++end;
        return {start, end};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return {0, n};
}

QString Answer(const QString& text, Range range, int* startOffset, int* endOffset) {
    *startOffset = range.start;
    *endOffset = range.end;
    return text.mid(range.start, range.end - range.start);
}

} // namespace

TLineEditAccessible::TLineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TLineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

QString TLineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return lineEdit()->text();
    QString result = QAccessibleWidget::text(t);
    if (result.isEmpty() && t == QAccessible::Description) result = lineEdit()->placeholderText();
    return result;
}

void TLineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!lineEdit()->isReadOnly()) lineEdit()->setText(text);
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
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int TLineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void TLineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) lineEdit()->deselect();
}

void TLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const int n = characterCount();
    startOffset = std::clamp(startOffset, 0, n);
    endOffset = std::clamp(endOffset, 0, n);
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int TLineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void TLineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString TLineEditAccessible::text(int startOffset, int endOffset) const {
    const QString all = lineEdit()->text();
    const int n = static_cast<int>(all.size());
    if (endOffset < 0 || endOffset > n) endOffset = n; // -1 asks for the rest
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

QString TLineEditAccessible::Unit(int offset, QAccessible::TextBoundaryType boundary, int step,
                                  int* startOffset, int* endOffset) const {
    const QString all = lineEdit()->text();
    const int n = static_cast<int>(all.size());
    const Range none{std::clamp(offset, 0, n), std::clamp(offset, 0, n)};
    if (offset < 0 || offset > n || n == 0) return Answer(all, none, startOffset, endOffset);

    // The caret at the end of the text: no character there, but the last unit of the others.
    Range unit = offset < n                              ? UnitAt(all, boundary, offset)
                 : boundary == QAccessible::CharBoundary ? Range{n, n}
                                                         : UnitAt(all, boundary, n - 1);
    if (step < 0) {
        if (unit.start == 0) return Answer(all, {0, 0}, startOffset, endOffset);
        unit = UnitAt(all, boundary, unit.start - 1);
    } else if (step > 0) {
        if (unit.end >= n) return Answer(all, {n, n}, startOffset, endOffset);
        unit = UnitAt(all, boundary, unit.end);
    }
    return Answer(all, unit, startOffset, endOffset);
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
    return static_cast<int>(lineEdit()->text().size());
}

QRect TLineEditAccessible::characterRect(int offset) const {
    // The caret's rectangle places the text (margins, alignment, scrolling); the characters
    // before the offset are measured from it.
    const QLineEdit* edit = lineEdit();
    const QString all = edit->text();
    if (offset < 0 || offset >= all.size()) return {};
    const QFontMetrics metrics(edit->font());
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = metrics.horizontalAdvance(all.left(edit->cursorPosition()));
    const int left = caret.x() - caretX + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)),
                      caret.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int TLineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void TLineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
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
    replaceText(offset, offset, text);
}

void TLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (lineEdit()->isReadOnly()) return;
    const QString all = lineEdit()->text();
    const int n = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, n);
    endOffset = std::clamp(endOffset, startOffset, n);
    lineEdit()->setText(all.left(startOffset) + text + all.mid(endOffset));
}

} // namespace vellorin
