// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace vellorin {

// Builds a column of radio buttons whose button-group ids are their positions in the item list, so
// an id serves as the index throughout. Toggling a button, however it happens, passes through one
// connection that first moves the Tab stop and then raises Click. Key presses on the items reach
// eventFilter first, which turns arrows into a focus change and a selection. The items are placed
// by hand, on construction and at each resize.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        item->setObjectName(QStringLiteral("Item%1").arg(i));
        item->installEventFilter(this);
        item->setAccessibleName(items[i]);
        buttons_->addButton(item, i);
    }
    // Moving the selection toggles two buttons, one off and one on; only the one switched on
    // raises Click, so a change is reported once.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        UpdateTabStops();
        if (checked) emit Click();
    });
    UpdateTabStops();
    LayOutItems();
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

// An index without a button, -1 included, changes nothing, so this cannot clear the selection.
// Choosing the selected item again raises no Click.
void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* item = buttons_->button(index)) item->setChecked(true);
}

QRadioButton* TRadioGroup::Item(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

int TRadioGroup::Count() const {
    return static_cast<int>(buttons_->buttons().size());
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys move to the neighbouring item, wrapping round, focus it and select it; what
    // the selection's handler does with the focus then stands.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1
                         : (key == Qt::Key_Up || key == Qt::Key_Left)  ? -1
                                                                       : 0;
        const int current = buttons_->id(static_cast<QAbstractButton*>(watched));
        if (step != 0 && current >= 0) {
            // Adding Count() keeps the left operand of % from going negative: of two items, Up on
            // item 0 gives (0 - 1 + 2) % 2 = 1.
            QRadioButton* next = Item((current + step + Count()) % Count());
            next->setFocus(Qt::TabFocusReason);
            next->setChecked(true);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void TRadioGroup::UpdateTabStops() {
    // Tab enters the group on its selected item (on the first while none is selected).
    const int stop = std::max(ItemIndex(), 0);
    for (int i = 0; i < Count(); ++i)
        Item(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    LayOutItems();
}

void TRadioGroup::LayOutItems() {
    // The items share the room under the caption evenly.
    const QRect area = contentsRect();
    const int count = Count();
    if (count == 0) return;
    // Whole-pixel division: a remainder stays empty below the last item.
    const int rowHeight = area.height() / count;
    for (int i = 0; i < count; ++i)
        Item(i)->setGeometry(area.left() + 8, area.top() + i * rowHeight, area.width() - 12,
                             rowHeight);
}

} // namespace vellorin
