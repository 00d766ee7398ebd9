// Base of the data dialogs: a fixed-size child window that reads the
// problem when it becomes active and stores its fields when it loses
// activation or closes, refusing both while the focused numeric field
// holds an invalid entry. Numeric fields are bound to problem fields.
#pragma once

#include <QWidget>

#include <vector>

#include "inform.h"
#include "mdi_child.h"
#include "problem_binding.h"

class QGridLayout;

namespace keldor::qt {

class TDataEdit;

inline constexpr double kNoLowerBound = -1.7976931348623157e308;
inline constexpr double kNoUpperBound = 1.7976931348623157e308;

// The bounds and kind of a bound numeric field.
struct DialogField {
  const char* object_name;
  QString caption;
  QString units_code;
  ProblemField field;
  double min = kNoLowerBound;
  double max = kNoUpperBound;
  bool integer_only = false;
};

class DataDialog : public QWidget, public MdiChild {
  Q_OBJECT

 public:
  DataDialog(ProblemBinding& problem, Inform inform, const QString& caption, QWidget* parent = nullptr);

  void activated() override;
  bool deactivated() override;
  // Fields by object name, for the window that hosts the dialog and tests.
  TDataEdit* field(const char* object_name) const;

 protected:
  // A numeric field with its label in the next row of `grid`.
  TDataEdit* addField(QGridLayout& grid, const DialogField& entry);
  // What the dialog shows and stores besides its bound fields.
  virtual void loadExtra() {}
  virtual void storeExtra() {}
  void closeEvent(QCloseEvent* event) override;

  ProblemBinding& problem_;
  Inform inform_;

 private:
  bool typedFieldsValid();
  void store();

  struct Binding {
    TDataEdit* edit;
    ProblemField field;
  };
  std::vector<Binding> bindings_;
};

}  // namespace keldor::qt
