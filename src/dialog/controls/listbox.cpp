#include "dialog/controls/listbox.h"

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::selectNothing() {
  clearSelection();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::Clear() {
  clear();
  selectNothing();
}

void ListBox::AddItem(const QString& text) { addItem(text); }

bool ListBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) return false;
  delete takeItem(index);
  // QListWidget would move the current row, and with it the selection, to a neighbour.
  selectNothing();
  return true;
}

int ListBox::ListCount() const { return count(); }

int ListBox::ListIndex() const {
  // currentRow() is no selection: it can point at a row nobody selected.
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

bool ListBox::setListIndex(int index) {
  if (index < -1 || index >= count()) return false;
  if (index == -1) {
    selectNothing();
  } else {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
  return true;
}

QString ListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}
