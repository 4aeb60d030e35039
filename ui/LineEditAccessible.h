// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QFont>
#include <QMargins>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QLineEdit;

namespace vellorin {

// What a screen reader sees of a single-line field (the number fields, the result line, the
// decimals box's text): an editable or read-only text with its name, value, caret and selection.
//
// It stands in for Qt 6.4's own line-edit interface, which has faults a screen reader meets at
// once: a word query at the end of the text never returns (QTextBoundaryFinder spins), every
// attribute run is empty, so Orca reads each value one character short, and offsets count UTF-16
// units, so a character beyond the BMP (an emoji) counts twice and Orca's reading falls one
// character short for each. Here the text is cut into units by plain rules, each query is one
// bounded scan, the attribute run of any offset is the whole text, and every offset and count is
// in characters (Unicode code points), as AT-SPI counts them.
//
// Units, for a text of n characters:
//   character  [o, o + 1); none at n.
//   word       from a word's first character up to the next word's first one, so the blanks
//              after a word belong to it: "5,0000 e^ j 53,1301" is "5,0000 ", "e^ ", "j ",
//              "53,1301"; leading blanks are a unit of their own. The caret at n is in the last.
//   line, sentence, paragraph, none: the whole text.
// An offset outside 0..n has no unit: the answer is empty, at the nearest end of the text.
//
// Cost: Qt's AT-SPI bridge answers a range's extents by asking for every character's rectangle
// in turn, so no query may measure the text from its start (that froze the program for hours on
// a pasted 200 000 digits). The text is counted and the characters' advances summed once for
// each text and font (one pass); where the text starts in the field is asked of Qt (one pass)
// again only after the field has painted, or changed its caret, size, alignment or margins: a
// screen reader asks for each character's box in a call of its own, and between paints (the
// caret's blink) each costs what a short text's does. Each query then costs no more than what it
// returns, but for a point's offset, which is Qt's own hit test (one pass). A box's left edge
// is the sum of the advances before it from the caret, so kerning may shift it by a pixel.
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

    // QAccessibleEditableTextInterface, and setText of the Value: a number field takes each
    // edit as it takes a paste (TNumEdit::PutIncoming); another field takes it whole.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Returns the character offset of the field's UTF-16 position `unit` (how Qt's line edit
    // counts in its own events), clamped to the text.
    int CharacterOffset(int unit) const;

private:
    // The field's text counted in characters. A surrogate pair is one character; a lone
    // surrogate is one too.
    struct Characters {
        QString text;           // shared with the field: the same data means the same text
        int count = 0;          // characters
        std::vector<int> units; // UTF-16 start of each character and the text's length; empty
                                // when every character is one unit
        // Counts text; one pass.
        void Read(const QString& text);
        // Returns where character starts in UTF-16; count gives the text's length.
        int Unit(int character) const;
        // Returns the character that starts at unit or holds it.
        int Character(int unit) const;
        char32_t At(int character) const;
        // Returns the characters [start, end).
        QString Mid(int start, int end) const;
        // A word starts at the text's first character and wherever a non-blank follows a blank.
        bool IsWordStart(int character) const;
        // Returns the [start, end) of the unit holding character p, 0 <= p < count. One scan each
        // way, bounded by the unit.
        std::pair<int, int> UnitAt(QAccessible::TextBoundaryType boundary, int p) const;
    };
    // Where the characters are drawn.
    struct Placement {
        QString text; // the text the positions were measured for, and in what font
        QFont font;
        std::vector<double> x; // left edge of each character from the text's start, and its end
        // Where the text starts in the field, valid while the field has not painted since (a
        // paint scrolls the text) and keeps its caret, size, alignment and margins.
        std::uint64_t paints = ~std::uint64_t{0};
        int cursor = -1;
        QSize size;
        Qt::Alignment alignment;
        QMargins margins;
        QPointF start; // the text's start at the caret's top, in the field's coordinates
        int height = 0;
    };

    QLineEdit* lineEdit() const;
    // Returns the field's text, counted again only when it has changed.
    const Characters& Counted() const;
    // Returns where the field's characters are drawn, measured again only when needed.
    const Placement& Placed() const;
    // Returns the text's unit of `boundary` that is `step` units from the one at offset.
    QString Unit(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset,
                 int* endOffset) const;

    mutable Characters characters_;
    mutable Placement placement_;
    std::shared_ptr<const std::uint64_t> paints_; // the field's paints so far
};

} // namespace vellorin
