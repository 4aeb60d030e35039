// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace vellorin {

// What a screen reader sees of a single-line field (the number fields, the result line, the
// decimals box's text): an editable or read-only text with its name, value, caret and selection.
//
// It stands in for Qt 6.4's own line-edit interface, which has two faults a screen reader meets
// at once: a word query at the end of the text never returns (QTextBoundaryFinder spins), and
// every attribute run is empty, so Orca reads each value one character short. Here the text is
// cut into units by plain rules, each query is one bounded scan, and the attribute run of any
// offset is the whole text.
//
// Units, for a text of length n:
//   character  [o, o + 1), a surrogate pair as one unit; none at n.
//   word       from a word's first character up to the next word's first one, so the blanks
//              after a word belong to it: "5,0000 e^ j 53,1301" is "5,0000 ", "e^ ", "j ",
//              "53,1301"; leading blanks are a unit of their own. The caret at n is in the last.
//   line, sentence, paragraph, none: the whole text.
// An offset outside 0..n has no unit: the answer is empty, at the nearest end of the text.
class TLineEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TLineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* lineEdit() const;
    // Returns the text's unit of `boundary` that is `step` units from the one at offset.
    QString Unit(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset,
                 int* endOffset) const;
};

} // namespace vellorin
