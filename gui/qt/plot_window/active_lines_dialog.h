// The active-curves dialog: one row per curve, " yes : " or " no  : "
// before its name; rows are toggled one by one (double-click, the
// Activate/Desactivate button on the selected rows) or all at once. A
// graph with a limit on its active curves refuses OK beyond the limit.
#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

#include "inform.h"

class QListWidget;
class QPushButton;

namespace keldor::qt {

class TfrmActiveLines : public QDialog {
  Q_OBJECT

 public:
  // `limit`: most curves that may be active; 0 for no limit.
  TfrmActiveLines(const QStringList& names, const std::vector<bool>& active, int limit, Inform inform,
                  QWidget* parent = nullptr);
  std::vector<bool> active() const;
  void accept() override;

  QListWidget* lbLines;
  QPushButton* ActivateDesactivateButton;
  QPushButton* ActivateButton;
  QPushButton* DesactivateButton;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  void toggle(int row);
  void toggleSelected();
  void setAll(bool active);
  void rebuildRow(int row);

  QStringList names_;
  QStringList states_;
  int limit_;
  Inform inform_;
};

}  // namespace keldor::qt
