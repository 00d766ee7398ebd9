/*
 * Holds the problem object and its observers, and tells changes once per outermost batch. Each
 * mutator opens its own TBatch, so outside a command it flushes at once, while inside one it only
 * adds to pending_ and replaced_ until the outer batch ends.
 */
#include "commands/current_problem.h"

#include <algorithm>
#include <utility>

namespace keldor::gui {

void TCurrentProblem::RemoveObserver(TProblemObserver& observer) { std::erase(observers_, &observer); }

void TCurrentProblem::Edit(TProblemChanges changes, const std::function<void(TProgramData&)>& edit) {
  TBatch batch(*this);
  edit(*data_);
  Raise(changes);
}

void TCurrentProblem::Replace(std::unique_ptr<TProgramData> data) {
  TBatch batch(*this);
  data_ = std::move(data);
  replaced_ = true;
}

void TCurrentProblem::RaiseReplaced() {
  TBatch batch(*this);
  replaced_ = true;
}

void TCurrentProblem::Raise(TProblemChanges changes) {
  TBatch batch(*this);
  pending_ |= changes;
}

void TCurrentProblem::Flush() {
  // The inner batch's end below calls Flush again while flushing_ is set, and that call returns
  // here; whatever BeforeTelling raised is collected after it.
  if (flushing_) return;
  flushing_ = true;
  if (BeforeTelling) {
    TBatch batch(*this);  // what it raises joins this flush
    BeforeTelling();
  }
  flushing_ = false;
  const bool replaced = std::exchange(replaced_, false);
  TProblemChanges changes = std::exchange(pending_, {});
  // After a replacement, observers get ProblemReplaced, and of the other changes only Modified and
  // Results are still sent; for example, Title|Modified becomes Modified.
  if (replaced) changes = changes & (TProblemChange::Modified | TProblemChange::Results);
  for (std::size_t i = 0; replaced && i < observers_.size(); ++i) observers_[i]->ProblemReplaced();
  for (std::size_t i = 0; !changes.Empty() && i < observers_.size(); ++i) observers_[i]->ProblemChanged(changes);
}

}  // namespace keldor::gui
