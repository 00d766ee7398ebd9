/*
 * Runs analyse_file over the command's data files, on the calling thread when at most one worker
 * is needed. Otherwise workers claim file indices from a shared atomic counter and store each
 * outcome in its own slot under a mutex. The calling thread waits on the slots in file order, so
 * emit is only ever called from that thread and in the given order, even when later files finish
 * first.
 */
#include "cli/batch_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace keldor::engine::cli {

void analyse_files(const CliOptions& options, const std::function<void(const FileOutcome&)>& emit) {
  const std::vector<std::filesystem::path>& files = options.data_files;
  const bool name_files = files.size() > 1;
  // No more threads than files: --jobs 8 with 3 files starts 3.
  const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(options.jobs), files.size());
  if (workers <= 1) {
    for (const auto& file : files) emit(analyse_file(file, options, name_files));
    return;
  }

  // Workers take the next file; this thread hands the outcomes over in
  // order, each as soon as it and all before it are done.
  std::vector<std::optional<FileOutcome>> outcomes(files.size());
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  auto work = [&] {
    // fetch_add gives each index to exactly one worker, and a worker stops once the counter passes
    // the last file.
    for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
      FileOutcome outcome = analyse_file(files[i], options, name_files);
      {
        std::lock_guard lock(mutex);
        outcomes[i] = std::move(outcome);
      }
      // notify_one is enough because only the calling thread waits.
      finished.notify_one();
    }
  };
  // jthread joins on destruction, so every worker has stopped before the function returns.
  std::vector<std::jthread> threads;
  for (std::size_t w = 0; w < workers; ++w) threads.emplace_back(work);
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::optional<FileOutcome> outcome;
    {
      std::unique_lock lock(mutex);
      finished.wait(lock, [&] { return outcomes[i].has_value(); });
      outcome = std::move(outcomes[i]);
      outcomes[i].reset();
    }
    emit(*outcome);
  }
}

}  // namespace keldor::engine::cli
