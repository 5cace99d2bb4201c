#pragma once

#include <QListWidget>

// List box with one selected entry at most; ListIndex -1 when none, and
// nothing is selected after a removal or a Clear.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  void Clear();
  void AddItem(const QString& text);
  bool RemoveItem(int index);
  int ListCount() const;
  int ListIndex() const;
  bool setListIndex(int index);
  QString List(int index) const;

 private:
  void selectNothing();
};
