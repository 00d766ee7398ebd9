// The problem being edited, as views see it: always the current one. New
// and Open replace the problem object behind this handle, so a view holds
// the handle (from the main-window model), never the object. Changes are
// collected while a command runs and told to the observers once, when the
// outermost command ends.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "problem/problem_events.h"
#include "problem/program_data.h"

namespace keldor::gui {

class TCurrentProblem {
 public:
  TCurrentProblem() = default;
  TCurrentProblem(const TCurrentProblem&) = delete;
  TCurrentProblem& operator=(const TCurrentProblem&) = delete;

  const TProgramData& operator*() const { return *data_; }
  const TProgramData* operator->() const { return data_.get(); }

  void AddObserver(TProblemObserver& observer) { observers_.push_back(&observer); }
  void RemoveObserver(TProblemObserver& observer);

  // A dialog's or menu's change of fields; the observers hear `changes`.
  // The modified state is the caller's: menu toggles leave it alone.
  void Edit(TProblemChanges changes, const std::function<void(TProgramData&)>& edit);

  // Holds back the events of everything done while it lives.
  class TBatch {
   public:
    explicit TBatch(TCurrentProblem& problem) : problem_(problem) { ++problem_.batch_depth_; }
    ~TBatch() {
      if (--problem_.batch_depth_ == 0) problem_.Flush();
    }
    TBatch(const TBatch&) = delete;
    TBatch& operator=(const TBatch&) = delete;

   private:
    TCurrentProblem& problem_;
  };

  // Used by the model that owns the problem.
  TProgramData& Data() { return *data_; }
  void Replace(std::unique_ptr<TProgramData> data);
  void Free() { data_.reset(); }
  void Raise(TProblemChanges changes);
  // The problem was reloaded as a whole (another stage's data).
  void RaiseReplaced();
  // Runs before the observers are told: the owner brings derived state
  // (caption, stage status) up to date and raises what that changed.
  std::function<void()> BeforeTelling;

 private:
  void Flush();

  std::unique_ptr<TProgramData> data_;
  std::vector<TProblemObserver*> observers_;
  int batch_depth_ = 0;
  bool flushing_ = false;
  bool replaced_ = false;
  TProblemChanges pending_;
};

}  // namespace keldor::gui
