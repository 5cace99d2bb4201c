#include "dialog/controls/combobox.h"

#include <QSignalBlocker>

namespace {
constexpr int kItemDataRole = Qt::UserRole;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // activated also fires for the entry already selected, unlike currentIndexChanged.
  connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void ComboBox::Clear() {
  const QSignalBlocker blocker(this);
  clear();
}

void ComboBox::AddItem(const QString& text) {
  const QSignalBlocker blocker(this);
  const int before = currentIndex();
  addItem(text);
  // QComboBox selects the first entry of an empty list by itself.
  if (currentIndex() != before) setCurrentIndex(before);
}

int ComboBox::ListCount() const { return count(); }

int ComboBox::ListIndex() const { return currentIndex(); }

bool ComboBox::setListIndex(int index) {
  if (index < -1 || index >= count()) return false;
  setCurrentIndex(index);
  emit Click();
  return true;
}

std::optional<qint32> ComboBox::ItemData(int index) const {
  if (index < 0 || index >= count()) return std::nullopt;
  // An entry whose data was never set reads 0, as a fresh entry's number does.
  return static_cast<qint32>(itemData(index, kItemDataRole).toInt());
}

bool ComboBox::setItemData(int index, qint32 value) {
  if (index < 0 || index >= count()) return false;
  QComboBox::setItemData(index, QVariant::fromValue<qint32>(value), kItemDataRole);
  return true;
}

QString ComboBox::List(int index) const {
  if (index < 0 || index >= count()) return {};
  return itemText(index);
}
