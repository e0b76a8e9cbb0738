// The model of the high-score list: GBK names, converted for display only when a
// row is drawn, so that hundreds of thousands of names append cheaply.
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <functional>
#include <vector>

#include "base/gbk.h"

namespace mirevo {

class NameListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Appends the names at the end, in one insertion.
  void Append(std::vector<Gbk> names);
  void Clear();

  const Gbk& NameAt(int row) const { return names_[static_cast<std::size_t>(row)]; }
  int size() const { return static_cast<int>(names_.size()); }
  // Every name, in list order.
  QStringList Lines() const;

  // The tooltip of a row, asked for only when the view shows one.
  using ToolTip = std::function<QString(const Gbk& name)>;
  void SetToolTip(ToolTip tip) { tool_tip_ = std::move(tip); }

 private:
  std::vector<Gbk> names_;
  ToolTip tool_tip_;
};

}  // namespace mirevo
