/*
 * Shows and edits the stage count of a staged-construction analysis. The check box and the count
 * field are kept in step: a count of 1 means no staging, and turning staging on moves the field to
 * at least 2. The field takes 1 from typing or from the program, while its arrows stay within 2 to
 * 5. OK reads the field, passes the count to the apply callback given at construction and closes
 * the dialog.
 */
#include "staged_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace keldor::qt {

namespace {

// The arrow range of a staged run; 1 is reached only through setValue or typing and means
// unstaged.
constexpr int kFewestStages = 2;
constexpr int kMostStages = 5;

// Paragraphs as single lines, so that the note wraps to the width of its box.
constexpr const char* kNote =
    "The staged-construction analysis is a simplified approach. It does not trace the stress history of the "
    "soil and the wall from one construction stage to the next. Instead, the earth pressure, the restraints "
    "and the p-y curves of each stage are taken as the initial condition of that stage.\n\n"
    "The p-y curves are generated anew for every stage from the excavation depth, the wall height and the "
    "water table of that stage. Loads, restraints and supports entered for a stage apply to that stage "
    "only.\n\n"
    "The results give general ideas of the pattern of wall deformation and of the stresses that develop "
    "during construction. They are not a substitute for an analysis that follows the loading history. The "
    "user is expected to judge whether the results are reasonable and to check them against experience, "
    "field measurements or other methods before relying on them in a design.\n\n"
    "Up to five stages can be analysed in one run.";

}  // namespace

void StageCountField::stepBy(int steps) {
  // Clamping keeps every step inside 2 to 5: from 1 one step up gives 2, and ten steps up from 4
  // give 5, not 14.
  setValue(std::clamp(value() + steps, kFewestStages, kMostStages));
}

QAbstractSpinBox::StepEnabled StageCountField::stepEnabled() const {
  // A disabled field offers neither arrow.
  if (!isEnabled()) return StepNone;
  StepEnabled enabled = StepNone;
  // At 1 or 2 only the up arrow is on, since stepping down would leave the arrow range.
  if (value() < kMostStages) enabled |= StepUpEnabled;
  if (value() > kFewestStages) enabled |= StepDownEnabled;
  return enabled;
}

TDlgStaged::TDlgStaged(std::function<void(int count)> apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName("DlgStaged");
  setWindowTitle("Staged Construction Options");
  stage_analysis_ = new QCheckBox("Conduct &Staged-Construction Analysis", this);
  stage_analysis_->setObjectName("StageAnalysis");
  stages_ = new StageCountField(this);
  stages_->setObjectName("deStage");
  // The range admits 1 so that load and clearing the box can show the unstaged value.
  stages_->setRange(1, kMostStages);
  auto* label = new QLabel("Enter the total number of stages (Max. = 5, Min =2)", this);
  label->setBuddy(stages_);
  auto* note = new QPlainTextEdit(kNote, this);
  note->setObjectName("Memo2");
  note->setReadOnly(true);
  // Tall enough for the whole note at its width: it is read, not scrolled.
  note->setMinimumHeight(note->fontMetrics().lineSpacing() * 21);
  note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 64);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Button2");

  auto* count_row = new QHBoxLayout;
  count_row->addWidget(label);
  count_row->addWidget(stages_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stage_analysis_);
  layout->addLayout(count_row);
  layout->addWidget(note);
  layout->addLayout(buttons);

  connect(stage_analysis_, &QCheckBox::clicked, this, &TDlgStaged::stageAnalysisClicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, [this] {
    // Commits text still being typed; without it value() would return the last accepted number.
    stages_->interpretText();
    apply_(stages_->value());
    accept();
  });
}

void TDlgStaged::load(int stage_count) {
  stages_->setValue(stage_count);
  // A count above 1 checks the box and enables the field; 1 leaves the box clear and the field
  // disabled, still showing the count as given.
  const bool staged = stage_count > 1;
  stage_analysis_->setChecked(staged);
  stages_->setEnabled(staged);
}

void TDlgStaged::stageAnalysisClicked(bool checked) {
  // Clearing the box sets the unstaged count of 1; checking it raises a count of 1 to 2 and keeps
  // any count already above 1.
  if (!checked) {
    stages_->setValue(1);
  } else if (stages_->value() == 1) {
    stages_->setValue(kFewestStages);
  }
  stages_->setEnabled(checked);
}

}  // namespace keldor::qt
