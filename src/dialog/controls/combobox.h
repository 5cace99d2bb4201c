#pragma once

#include <QComboBox>
#include <optional>

// Drop-down list. Click is raised by a player's choice (also of the entry
// already selected) and, at once, by setting ListIndex from code; Clear and
// AddItem raise nothing and never select an entry by themselves.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  void Clear();
  void AddItem(const QString& text);
  int ListCount() const;
  int ListIndex() const;
  // Refuses (returns false, raises nothing) a position outside -1..ListCount-1.
  bool setListIndex(int index);
  // ItemData of a position; nullopt / false for a position with no entry.
  std::optional<qint32> ItemData(int index) const;
  bool setItemData(int index, qint32 value);
  QString List(int index) const;
 Q_SIGNALS:
  void Click();
};
